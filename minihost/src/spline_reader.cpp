/*
 * Reads a spline's JSON object into a SplineDescription, with one field table for the object
 * itself and a second one applied to the items of its polyline list.
 */
#include <array>

#include "field_table.h"
#include "object_readers.h"

namespace {

void ReadPoints(const JsonCursor& v, PolylineDescription& out) {
  const std::size_t n = v.ArraySize();
  out.points.reserve(n);
  for (std::size_t i = 0; i < n; ++i) out.points.push_back(v.Element(i).Point());
}

void ReadClosed(const JsonCursor& v, PolylineDescription& out) {
  out.closed = v.Bool();
}

constexpr std::array<FieldSpec<PolylineDescription>, 2> kPolylineFields = {{
    {"points", true, ReadPoints},
    {"closed", false, ReadClosed},
}};

// The vector gets its full size first, so each item's table can fill its own slot in place and the
// order of the array is kept. An empty array gives an empty list and no failure here.
void ReadPolylines(const JsonCursor& v, SplineDescription& out) {
  const std::size_t n = v.ArraySize();
  out.polylines.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    ReadFields<PolylineDescription>(v.Element(i), kPolylineFields, out.polylines[i]);
  }
}

constexpr std::array<FieldSpec<SplineDescription>, 1> kSplineFields = {{
    {"polylines", true, ReadPolylines},
}};

}  // namespace

SplineDescription ReadSpline(const JsonCursor& value) {
  SplineDescription out;
  ReadFields<SplineDescription>(value, kSplineFields, out);
  return out;
}
