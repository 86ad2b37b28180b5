#pragma once

#include <string>

#include "core/calculations/volume_component.h"
#include "core/json.h"

namespace dovrin {

// The concrete of one joint end of one piece, as both engines report it.
struct JointAdjustmentRow {
  std::string part;
  std::string side;
  std::string label;
  std::string kind;
  VolumeComponent component;
};

void to_json(Json& out, const JointAdjustmentRow& row);

}  // namespace dovrin
