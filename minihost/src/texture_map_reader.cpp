/*
 * Turns the JSON of one texture map into a TextureMapDescription, refusing bad input with an error
 * at the JSON element that caused it. ReadTextureMap runs ReadFields over a table that pairs each
 * field name with a reader function, and markers go through a second table of the same form. Rules
 * that span several values, such as the gap between markers or the active marker's index, are
 * checked after the values concerned have been read.
 */
#include "texture_map_reader.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>
#include <numeric>
#include <vector>

#include "field_table.h"
#include "texture_map_class.h"

namespace {

// Markers this close count as one on the ramp.
constexpr float kMinMarkerGap = 0.0001f;

std::string NumberText(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
  return text;
}

// A curve by its name or its value.
std::uint32_t ReadCurve(const JsonCursor& v) {
  // An integer is not limited to the named curves: the whole unsigned 32-bit range is accepted, so
  // 7 is stored as 7.
  if (v.value().is_number_integer()) {
    return static_cast<std::uint32_t>(v.Integer(0, std::numeric_limits<std::uint32_t>::max()));
  }
  if (!v.value().is_string())
    v.Fail("expected a curve name or an integer, found " + JsonTypeName(v.value()));
  const std::string name = v.String();
  for (std::uint32_t i = 0; i < std::size(kCurveNames); ++i) {
    // A name stands for its index in kCurveNames, so "Gamma" gives 2; the match is case-sensitive.
    if (name == kCurveNames[i]) return i;
  }
  v.Fail("unknown curve \"" + name + "\"; known curves: " + KnownFieldList(kCurveNames));
}

void ReadPos(const JsonCursor& v, MarkerDescription& out) {
  out.pos = v.Float();
  if (out.pos < 0.0f || out.pos > 1.0f)
    v.Fail("the marker position " + NumberText(out.pos) + " is outside 0 to 1");
}

void ReadColor(const JsonCursor& v, MarkerDescription& out) {
  out.color = ReadRgba(v);
}
void ReadTransparency(const JsonCursor& v, MarkerDescription& out) {
  out.transparency = ReadRgba(v);
}
void ReadInCurve(const JsonCursor& v, MarkerDescription& out) {
  out.inCurve = ReadCurve(v);
}
void ReadOutCurve(const JsonCursor& v, MarkerDescription& out) {
  out.outCurve = ReadCurve(v);
}
void ReadBaseMapOn(const JsonCursor& v, MarkerDescription& out) {
  out.baseMapOn = v.Bool();
}
void ReadTransparencyMapOn(const JsonCursor& v, MarkerDescription& out) {
  out.transparencyMapOn = v.Bool();
}
void ReadBaseMap(const JsonCursor& v, MarkerDescription& out) {
  out.baseMap = ReadRgba(v);
}
void ReadTransparencyMap(const JsonCursor& v, MarkerDescription& out) {
  out.transparencyMap = ReadRgba(v);
}

constexpr std::array<FieldSpec<MarkerDescription>, 9> kMarkerFields = {{
    {"pos", true, ReadPos},
    {"color", true, ReadColor},
    {"transparency", false, ReadTransparency},
    {"in_curve", false, ReadInCurve},
    {"out_curve", false, ReadOutCurve},
    {"base_map_on", false, ReadBaseMapOn},
    {"transparency_map_on", false, ReadTransparencyMapOn},
    {"base_map", false, ReadBaseMap},
    {"transparency_map", false, ReadTransparencyMap},
}};

// Two markers closer than the ramp tells apart would become one.
void CheckMarkerGaps(const JsonCursor& v, const std::vector<MarkerDescription>& markers) {
  std::vector<std::size_t> order(markers.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return markers[a].pos < markers[b].pos; });
  // In sorted order the smallest gap lies between neighbours, so one pass over adjacent pairs
  // finds a clash.
  for (std::size_t k = 1; k < order.size(); ++k) {
    const MarkerDescription& a = markers[order[k - 1]];
    const MarkerDescription& b = markers[order[k]];
    if (b.pos - a.pos < kMinMarkerGap) {
      // The error goes to the marker listed later in the description, wherever it lies on the
      // ramp: with positions 0.5, 0.2 and 0.50005, order is {1, 0, 2}, the last gap is about
      // 0.00005, and marker 2 is reported against marker 0.
      const std::size_t later = std::max(order[k - 1], order[k]);
      const std::size_t earlier = std::min(order[k - 1], order[k]);
      v.Element(later).Member("pos").Fail(
          "the marker at " + NumberText(markers[later].pos) + " is closer than 0.0001 to marker " +
          std::to_string(earlier) + " at " + NumberText(markers[earlier].pos));
    }
  }
}

void ReadMarkers(const JsonCursor& v, TextureMapDescription& out) {
  const std::size_t n = v.ArraySize();
  // Since an empty list is refused, out.markers is empty after reading only when the field was
  // absent; the builder then skips its marker step.
  if (n == 0) v.Fail("the marker list is empty: give at least one marker, or leave the field out");
  out.markers.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    out.markers[i].pointer = v.Element(i).pointer();
    ReadFields<MarkerDescription>(v.Element(i), kMarkerFields, out.markers[i]);
  }
  CheckMarkerGaps(v, out.markers);
}

// Keeps each kind of value in one double, which holds every 32-bit integer exactly; the builder
// casts it back according to the setting's kind.
void ReadSetting(const JsonCursor& v, const MapSetting& setting, MapSettingDescription& out) {
  out.name = setting.name;
  out.pointer = v.pointer();
  switch (setting.kind) {
    case SettingKind::Number:
      out.value = v.Float();
      break;
    case SettingKind::Integer:
      out.value = static_cast<double>(v.Integer(std::numeric_limits<std::int32_t>::min(),
                                                std::numeric_limits<std::int32_t>::max()));
      break;
    case SettingKind::Boolean:
      out.value = v.Bool() ? 1.0 : 0.0;
      break;
  }
}

// Settings by the block's internal names; ranges are checked once the module is loaded.
void ReadSettings(const JsonCursor& v, TextureMapDescription& out) {
  v.ExpectObject();
  std::vector<const char*> names;
  for (const MapSetting& s : kMapSettings) names.push_back(s.name);
  for (const auto& item : v.value().items()) {
    if (FindMapSetting(item.key()) == nullptr) {
      v.Member(item.key())
          .Fail("unknown parameter \"" + item.key() +
                "\"; known parameters: " + KnownFieldList(names));
    }
  }
  // Walking the table instead of the JSON object puts the settings in table order: "Angle" written
  // before "Distance" still comes second. Unknown names were refused above, so this loop drops
  // nothing silently.
  for (const MapSetting& s : kMapSettings) {
    if (!v.value().contains(s.name)) continue;
    out.settings.emplace_back();
    ReadSetting(v.Member(s.name), s, out.settings.back());
  }
}

void ReadName(const JsonCursor& v, TextureMapDescription& out) {
  out.name = v.NonEmptyString();
}

// Checks only the number's own range, since the marker list may not have been read yet;
// ReadTextureMap compares it with the marker count.
void ReadActiveMarker(const JsonCursor& v, TextureMapDescription& out) {
  out.activeMarker =
      static_cast<std::size_t>(v.Integer(0, std::numeric_limits<std::int32_t>::max()));
}

constexpr std::array<FieldSpec<TextureMapDescription>, 4> kTextureMapFields = {{
    {"name", true, ReadName},
    {"settings", false, ReadSettings},
    {"markers", false, ReadMarkers},
    {"active_marker", false, ReadActiveMarker},
}};

}  // namespace

Rgba ReadRgba(const JsonCursor& v) {
  const std::size_t n = v.ArraySize();
  if (n != 3 && n != 4) v.Fail("expected an array of 3 or 4 values, found " + std::to_string(n));
  // Alpha starts at 1 and is overwritten only when a fourth value is given, so [0.2, 0.4, 0.6]
  // becomes {0.2, 0.4, 0.6, 1}.
  Rgba c{0.0f, 0.0f, 0.0f, 1.0f};
  for (std::size_t k = 0; k < n; ++k) c[k] = v.Element(k).Float();
  return c;
}

TextureMapDescription ReadTextureMap(const JsonCursor& value) {
  TextureMapDescription out;
  out.pointer = value.pointer();
  ReadFields<TextureMapDescription>(value, kTextureMapFields, out);
  // Tested only when the field is given, so a map without markers passes with its default index. A
  // given index fails if there are no markers, and with 3 markers the highest one allowed is 2.
  if (value.value().contains("active_marker") && out.activeMarker >= out.markers.size()) {
    value.Member("active_marker")
        .Fail("marker " + std::to_string(out.activeMarker) + " does not exist: the map has " +
              std::to_string(out.markers.size()) + " described markers");
  }
  return out;
}
