// Class IDs and super-class IDs.
//
// Super-class values are the ones the plug-in relies on. The class IDs of the host's own object
// classes (triObjectClassID and the others below) are this stand-in's choice: no plug-in data
// depends on their values, only on their being distinct.
#pragma once

#include <windows.h>

typedef ULONG SClass_ID;

class Class_ID {
 public:
  // The default ID is Class_ID(0, 0), which no class uses: "no class".
  constexpr Class_ID() = default;
  constexpr Class_ID(ULONG a, ULONG b) : a_(a), b_(b) {}

  constexpr ULONG PartA() const { return a_; }
  constexpr ULONG PartB() const { return b_; }
  constexpr void SetPartA(ULONG a) { a_ = a; }
  constexpr void SetPartB(ULONG b) { b_ = b; }

  constexpr bool operator==(const Class_ID& o) const = default;
  constexpr bool operator<(const Class_ID& o) const {
    return a_ < o.a_ || (a_ == o.a_ && b_ < o.b_);
  }

 private:
  ULONG a_ = 0;
  ULONG b_ = 0;
};

// Super classes. (TEXMAP_CLASS_ID lives with the shading classes.)
constexpr SClass_ID BASENODE_CLASS_ID = 0x1;
constexpr SClass_ID PARAMETER_BLOCK_CLASS_ID = 0x8;
constexpr SClass_ID GEOMOBJECT_CLASS_ID = 0x10;
constexpr SClass_ID CAMERA_CLASS_ID = 0x20;
constexpr SClass_ID LIGHT_CLASS_ID = 0x30;
constexpr SClass_ID SHAPE_CLASS_ID = 0x40;
constexpr SClass_ID HELPER_CLASS_ID = 0x50;
constexpr SClass_ID PARAMETER_BLOCK2_CLASS_ID = 0x82;
constexpr SClass_ID REF_MAKER_CLASS_ID = 0x100;
constexpr SClass_ID OSM_CLASS_ID = 0x810;
constexpr SClass_ID WSM_CLASS_ID = 0x820;
constexpr SClass_ID WSM_OBJECT_CLASS_ID = 0x830;
constexpr SClass_ID REF_TARGET_CLASS_ID = 0x900;
constexpr SClass_ID MATERIAL_CLASS_ID = 0xC00;
constexpr SClass_ID UVGEN_CLASS_ID = 0xC20;
constexpr SClass_ID TEXOUTPUT_CLASS_ID = 0xC40;

// The host's own object classes (values of this stand-in).
inline constexpr Class_ID triObjectClassID(0x0009, 0);
inline constexpr Class_ID splineShapeClassID(0x000A, 0);
inline constexpr Class_ID genericShapeClassID(0x000B, 0);
inline constexpr Class_ID polyObjectClassID(0x000C, 0);
inline constexpr Class_ID mapObjectClassID(0x000D, 0);
inline constexpr Class_ID defObjectClassID(0x000E, 0);
