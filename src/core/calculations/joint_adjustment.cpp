/*
 * Writes a JointAdjustmentRow as a JSON object, with the joint mode given by its text spelling
 * under "kind".
 */
#include "core/calculations/joint_adjustment.h"

namespace dovrin {

void write_json(JsonWriter& out, const JointAdjustmentRow& row) {
  out.begin_object();
  out.field("part", row.part);
  out.field("side", row.side);
  out.field("label", row.label);
  out.key("kind").string(joint_mode_text(row.kind));
  out.field("component", row.component);
  out.end_object();
}

}  // namespace dovrin
