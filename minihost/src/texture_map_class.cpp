/*
 * Looks up the texture map's settings, marker record fields and registered descriptor; the setting
 * and descriptor lookups give null when nothing matches.
 */
#include "texture_map_class.h"

#include <string>

const MapSetting* FindMapSetting(const std::string& name) {
  for (const MapSetting& s : kMapSettings) {
    if (name == s.name) return &s;
  }
  return nullptr;
}

const MarkerRecordField& MarkerFieldAt(std::uint32_t offset) {
  for (const MarkerRecordField& f : kMarkerRecordFields) {
    if (offset >= f.offset && offset < f.offset + f.size) return f;
  }
  // The fields cover bytes 0 to 81 without a gap, so only an offset of 82 or more gets here.
  return kMarkerRecordFields[0];
}

ClassDesc2* FindTextureMapDesc() {
  return dynamic_cast<ClassDesc2*>(GetClassRegistry().Find(TEXMAP_CLASS_ID, kTextureMapClassID));
}
