#include "builder/triangle_adapter.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include <triangle.h>

namespace {

// The library sizes its result arrays in int bytes (about 24 bytes per added point for its
// triangles alone), so the input stays far below what an int counts.
constexpr long long kMaxInputPoints = 1LL << 24;
constexpr long long kMaxInputSegments = 1LL << 24;

bool PointsUsable(const std::vector<double>& points)
{
    if (points.size() % 2 != 0) return false;
    const long long n = static_cast<long long>(points.size() / 2);
    if (n < 3 || n > kMaxInputPoints) return false;
    bool distinct = false;
    for (long long i = 0; i < n; ++i) {
        const double x = points[2 * i], y = points[2 * i + 1];
        if (!std::isfinite(x) || !std::isfinite(y)) return false;
        if (x != points[0] || y != points[1]) distinct = true;
    }
    return distinct;
}

bool SegmentsUsable(const TriangleInput& in)
{
    const long long n = static_cast<long long>(in.points.size() / 2);
    if (in.segments.size() % 2 != 0) return false;
    const long long s = static_cast<long long>(in.segments.size() / 2);
    if (s > kMaxInputSegments || static_cast<long long>(in.segmentMarkers.size()) != s) return false;
    for (int index : in.segments)
        if (index < 0 || index >= n) return false;
    return true;
}

template <typename T>
bool CopyResult(std::vector<T>& to, const T* from, long long count)
{
    if (count <= 0 || from == nullptr) {
        to.clear();
        return true;
    }
    to.assign(from, from + count);
    return true;
}

void FreeResult(triangulateio& out)
{
    // holelist and regionlist are the input's own pointers, copied out: never freed here.
    trifree(out.pointlist);
    trifree(out.pointattributelist);
    trifree(out.pointmarkerlist);
    trifree(out.trianglelist);
    trifree(out.triangleattributelist);
    trifree(out.trianglearealist);
    trifree(out.neighborlist);
    trifree(out.segmentlist);
    trifree(out.segmentmarkerlist);
    trifree(out.edgelist);
    trifree(out.edgemarkerlist);
    trifree(out.normlist);
}

}  // namespace

long long TriangleSteinerCap(long long pointCount)
{
    return 4 * pointCount + 1000;
}

bool TriangleInputUsable(const TriangleInput& in)
{
    return PointsUsable(in.points) && SegmentsUsable(in);
}

bool TriangulateQuality(const TriangleInput& in, TriangleOutput& out)
{
    out = TriangleOutput{};
    if (!TriangleInputUsable(in)) return false;

    const int pointCount = static_cast<int>(in.points.size() / 2);
    const int segmentCount = static_cast<int>(in.segments.size() / 2);

    triangulateio input;
    std::memset(&input, 0, sizeof input);
    // The library takes non-const arrays but only reads its input.
    input.pointlist = const_cast<double*>(in.points.data());
    input.numberofpoints = pointCount;
    if (segmentCount > 0) {
        input.segmentlist = const_cast<int*>(in.segments.data());
        input.segmentmarkerlist = const_cast<int*>(in.segmentMarkers.data());
        input.numberofsegments = segmentCount;
    }
    input.numberofcorners = 3;

    triangulateio result;
    std::memset(&result, 0, sizeof result);
    result.numberofcorners = 3;

    char switches[64];
    std::snprintf(switches, sizeof switches, "zpq15QS%lld", TriangleSteinerCap(pointCount));
    triangulate(switches, &input, &result, nullptr);

    const bool copied =
        CopyResult(out.points, result.pointlist, 2LL * result.numberofpoints) &&
        CopyResult(out.triangles, result.trianglelist, 3LL * result.numberoftriangles) &&
        CopyResult(out.segments, result.segmentlist, 2LL * result.numberofsegments) &&
        CopyResult(out.segmentMarkers, result.segmentmarkerlist,
                   result.segmentmarkerlist ? static_cast<long long>(result.numberofsegments) : 0);
    FreeResult(result);
    if (!copied) out = TriangleOutput{};
    return copied;
}
