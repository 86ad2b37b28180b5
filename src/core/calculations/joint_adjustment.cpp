#include "core/calculations/joint_adjustment.h"

namespace dovrin {

void to_json(Json& out, const JointAdjustmentRow& row) {
  out = Json::object();
  out["part"] = row.part;
  out["side"] = row.side;
  out["label"] = row.label;
  out["kind"] = row.kind;
  out["component"] = row.component;
}

}  // namespace dovrin
