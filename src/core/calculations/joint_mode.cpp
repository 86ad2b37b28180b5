#include "core/calculations/joint_mode.h"

#include <string>

#include "core/json_read.h"

namespace dovrin {

std::string_view joint_mode_text(JointMode mode) {
  switch (mode) {
    case JointMode::add: return "add";
    case JointMode::subtract: return "subtract";
    case JointMode::none: break;
  }
  return "none";
}

JointMode swapped(JointMode mode) {
  switch (mode) {
    case JointMode::add: return JointMode::subtract;
    case JointMode::subtract: return JointMode::add;
    case JointMode::none: break;
  }
  return JointMode::none;
}

template <typename Record>
JointMode read_joint_mode(const Record& joint_record) {
  const std::string text = json_read::string_one_of_or(joint_record, "mode", {"none", "add", "subtract"}, "none");
  if (text == joint_mode_text(JointMode::add)) return JointMode::add;
  if (text == joint_mode_text(JointMode::subtract)) return JointMode::subtract;
  return JointMode::none;
}

template JointMode read_joint_mode(const Json&);
template JointMode read_joint_mode(const JsonNode&);

}  // namespace dovrin
