#pragma once

#include <string>

#include "core/calculations/joint_mode.h"
#include "core/calculations/volume_component.h"
#include "core/json.h"
#include "core/json_writer.h"

namespace dovrin {

// The concrete of one joint end of one piece, as both engines report it.
struct JointAdjustmentRow {
  std::string part;
  std::string side;
  std::string label;
  JointMode kind = JointMode::add;
  VolumeComponent component;
};

void write_json(JsonWriter& out, const JointAdjustmentRow& row);

}  // namespace dovrin
