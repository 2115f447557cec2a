#include "builder/height_grid.h"

#include <cstring>

#include "builder/surface_builder.h"

namespace {

constexpr float kRelaxGain = 0.3f;
constexpr float kLineWeight = 0.125f;
constexpr float kDiagonalWeight = 0.0625f;

// Adds the line (minus, centre, plus)'s share to the change array.
void SmoothLine(const float* h, float* d, int64_t minus, int64_t centre, int64_t plus, float w)
{
    const float c = (h[centre] - (h[minus] + h[plus]) * 0.5f) * w;
    d[minus] += c;
    d[plus] += c;
    d[centre] -= 2.0f * c;
}

void SmoothRows(const float* h, float* d, int n)
{
    for (int y = 0; y < n; ++y)
        for (int x = 1; x <= n - 2; ++x)
            SmoothLine(h, d, GridIndex(x - 1, y, n), GridIndex(x, y, n), GridIndex(x + 1, y, n),
                       kLineWeight);
}

void SmoothColumns(const float* h, float* d, int n)
{
    for (int y = 1; y <= n - 2; ++y)
        for (int x = 0; x < n; ++x)
            SmoothLine(h, d, GridIndex(x, y - 1, n), GridIndex(x, y, n), GridIndex(x, y + 1, n),
                       kLineWeight);
}

void SmoothDiagonals(const float* h, float* d, int n)
{
    for (int y = 1; y <= n - 2; ++y)
        for (int x = 1; x <= n - 2; ++x)
            SmoothLine(h, d, GridIndex(x - 1, y - 1, n), GridIndex(x, y, n),
                       GridIndex(x + 1, y + 1, n), kDiagonalWeight);
    for (int y = 1; y <= n - 2; ++y)
        for (int x = 1; x <= n - 2; ++x)
            SmoothLine(h, d, GridIndex(x - 1, y + 1, n), GridIndex(x, y, n),
                       GridIndex(x + 1, y - 1, n), kDiagonalWeight);
}

// Bilinear height in cell (i, j) at fractions (fx, fy); the fractions may lie outside 0..1.
float Bilinear(const float* h, int n, int i, int j, float fx, float fy)
{
    const float a = h[GridIndex(i, j, n)];
    const float b = h[GridIndex(i + 1, j, n)];
    const float c = h[GridIndex(i, j + 1, n)];
    const float d = h[GridIndex(i + 1, j + 1, n)];
    return (a * (1.0f - fx) + b * fx) * (1.0f - fy) + (c * (1.0f - fx) + d * fx) * fy;
}

void RelaxTowards(SurfaceBuilder& builder, const Point3& p)
{
    const float gx = (p.x - builder.origin.x) / builder.cell;
    const float gy = (p.y - builder.origin.y) / builder.cell;
    // Rounding far from the world origin can put a point outside the square: skip it.
    const float last = float(builder.n - 1);
    if (!(gx > -1.0f && gx < last && gy > -1.0f && gy < last)) return;
    const int i = int(gx);
    const int j = int(gy);
    const float fx = gx - float(i);
    const float fy = gy - float(j);
    const int n = builder.n;
    float* h = builder.heights;
    const float e = (p.z - Bilinear(h, n, i, j, fx, fy)) * kRelaxGain;
    h[GridIndex(i, j, n)] += e * (1.0f - fx) * (1.0f - fy);
    h[GridIndex(i + 1, j, n)] += e * fx * (1.0f - fy);
    h[GridIndex(i, j + 1, n)] += e * (1.0f - fx) * fy;
    h[GridIndex(i + 1, j + 1, n)] += e * fx * fy;
}

}  // namespace

int ClampedGridIndex(float g, int hi)
{
    if (!(g > 0.0f)) return 0;
    if (g >= float(hi)) return hi;
    return int(g);
}

bool InitHeightGrid(SurfaceBuilder& builder)
{
    float* h = AllocateBuilderArrayOf<float>(4);
    if (!h) return false;
    std::memset(h, 0, 4 * sizeof(float));
    FreeBuilderArray(builder.heights);
    builder.heights = h;
    builder.n = 2;
    builder.cell = builder.extent / float(builder.n - 1);
    return true;
}

bool RefineHeightGrid(SurfaceBuilder& builder)
{
    const int n = builder.n;
    const int m = 2 * n - 1;
    float* g = AllocateBuilderArrayOf<float>(int64_t(m) * m);
    if (!g) return false;
    const float* old = builder.heights;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) g[GridIndex(2 * x, 2 * y, m)] = old[GridIndex(x, y, n)];
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n - 1; ++x)
            g[GridIndex(2 * x + 1, 2 * y, m)] =
                0.5f * (g[GridIndex(2 * x, 2 * y, m)] + g[GridIndex(2 * x + 2, 2 * y, m)]);
    for (int y = 0; y < n - 1; ++y)
        for (int c = 0; c < m; ++c)
            g[GridIndex(c, 2 * y + 1, m)] =
                0.5f * (g[GridIndex(c, 2 * y, m)] + g[GridIndex(c, 2 * y + 2, m)]);
    builder.cell = builder.cell * 0.5f;
    builder.n = m;
    FreeBuilderArray(builder.heights);
    builder.heights = g;
    return true;
}

void RelaxHeightGrid(SurfaceBuilder& builder, int stride)
{
    for (int pass = 0; pass < 4; ++pass)
        for (int64_t k = 0; k < builder.controlPointCount; k += stride)
            RelaxTowards(builder, builder.controlPoints[k]);
}

bool SmoothHeightGrid(float* heights, int n)
{
    const int64_t count = int64_t(n) * n;
    float* d = AllocateBuilderArrayOf<float>(count);
    if (!d) return false;
    std::memset(d, 0, size_t(count) * sizeof(float));
    SmoothRows(heights, d, n);
    SmoothColumns(heights, d, n);
    SmoothDiagonals(heights, d, n);
    for (int64_t i = 0; i < count; ++i) heights[i] = heights[i] + 0.5f * d[i];
    FreeBuilderArray(d);
    return true;
}

float GridHeightAt(const SurfaceBuilder& builder, Point2 p)
{
    if (!builder.valid) return 0.0f;
    const float gx = (p.x - builder.origin.x) / builder.cell;
    const float gy = (p.y - builder.origin.y) / builder.cell;
    const int i = ClampedGridIndex(gx, builder.n - 2);
    const int j = ClampedGridIndex(gy, builder.n - 2);
    // Unclamped fractions: outside the square the border cell extends linearly.
    return Bilinear(builder.heights, builder.n, i, j, gx - float(i), gy - float(j));
}

Point3 GridPointAt(const SurfaceBuilder& builder, Point2 p)
{
    return Point3(p.x, p.y, GridHeightAt(builder, p));
}
