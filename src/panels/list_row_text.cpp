#include "panels/list_row_text.h"

#include <cstdio>

#include "host/node.h"
#include "host/paramblock.h"
#include "landblock/land_block.h"

namespace {

void InsertText(IParamBlock2* pb, int slot, const char* name, char (&out)[kRowTextSize]) {
  const char* suffix = pb->GetInt(land_insert_split, 0, slot) != 0 ? " | split" : "";
  switch (pb->GetInt(land_insert_type, 0, slot)) {
    case 1:
      std::snprintf(out, kRowTextSize, "%s | id: %d%s", name, pb->GetInt(land_insert_id, 0, slot),
                    suffix);
      break;
    case 2:
      std::snprintf(out, kRowTextSize, "%s | hole%s", name, suffix);
      break;
    case 3:
      std::snprintf(out, kRowTextSize, "%s | region%s", name, suffix);
      break;
    default:  // 0, and any type the rollout never writes
      std::snprintf(out, kRowTextSize, "%s%s", name, suffix);
      break;
  }
}

}  // namespace

void FormatRowText(const ListMember& member, IParamBlock2* pb, int slot, INode* node,
                   char (&line1)[kRowTextSize], char (&line2)[kRowTextSize]) {
  line1[0] = '\0';
  line2[0] = '\0';
  if (node == nullptr || pb == nullptr) return;
  const char* name = node->GetName();
  switch (member.textKind) {
    case ListText::kInsert:
      InsertText(pb, slot, name, line1);
      break;
    case ListText::kPlatform:
      std::snprintf(line1, kRowTextSize, "%s", name);
      std::snprintf(line2, kRowTextSize, "%.1f/%.1f   %d/%d/%d",
                    static_cast<double>(pb->GetFloat(land_slope_up, 0, slot)),
                    static_cast<double>(pb->GetFloat(land_slope_down, 0, slot)),
                    pb->GetInt(land_platform_id, 0, slot), pb->GetInt(land_slopeup_id, 0, slot),
                    pb->GetInt(land_slopedown_id, 0, slot));
      break;
    case ListText::kSpline:
      std::snprintf(line1, kRowTextSize, "%s", name);
      break;
    case ListText::kUVWMap:
      std::snprintf(line1, kRowTextSize, "%s | mc: %d | o:%.2f | w: %.2f | a:%.2f", name,
                    pb->GetInt(land_map_ch, 0, slot),
                    static_cast<double>(pb->GetFloat(land_uvw_zone, 0, slot)),
                    static_cast<double>(pb->GetFloat(land_uvw_width, 0, slot)),
                    static_cast<double>(pb->GetFloat(land_uvw_angle, 0, slot)));
      break;
  }
}
