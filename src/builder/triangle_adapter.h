// Plain-vector front of the Triangle library; the library's header stays inside the .cpp
// because its macros (REAL, VOID, org(, dest(, mark(...) break the host headers.
#pragma once

#include <vector>

struct TriangleInput {
    std::vector<double> points;         // x, y per point
    std::vector<int> segments;          // two point indices per segment
    std::vector<int> segmentMarkers;    // one per segment
};

struct TriangleOutput {
    std::vector<double> points;         // x, y per point, input points first
    std::vector<int> triangles;         // three point indices per triangle
    std::vector<int> segments;          // two point indices per segment piece, in either direction
    std::vector<int> segmentMarkers;    // one per segment piece
};

// Added points the quality refinement may place for an input of pointCount points: generous
// enough never to bind on ordinary terrain, but it stops runaway refinement near slivers.
long long TriangleSteinerCap(long long pointCount);

// The input the library survives: at least three finite points at two or more distinct
// positions, consistent segment arrays, and counts whose arrays its int sizes can hold.
bool TriangleInputUsable(const TriangleInput& in);

// Constrained quality triangulation ("zpq15Q" with the Steiner cap). False, with out left
// empty, when the input is not usable or a result array cannot be allocated.
bool TriangulateQuality(const TriangleInput& in, TriangleOutput& out);
