/*
 * Maps JointMode to and from its request spellings through one table, which serves both for
 * writing a mode's text and for reading a record's `mode` key.
 */
#include "core/calculations/joint_mode.h"

#include "core/enum_text.h"
#include "core/json_read.h"

namespace dovrin {

namespace {

constexpr EnumTexts<JointMode, 3> kJointModes = {{
    {JointMode::none, "none"},
    {JointMode::add, "add"},
    {JointMode::subtract, "subtract"},
}};

}  // namespace

std::string_view joint_mode_text(JointMode mode) { return enum_text(kJointModes, mode); }

// none has no opposite and stays none.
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
  return json_read::enum_one_of_or(joint_record, "mode", kJointModes, JointMode::none);
}

// These explicit instantiations let the template stay defined here for the two record types the
// header names.
template JointMode read_joint_mode(const Json&);
template JointMode read_joint_mode(const JsonNode&);

}  // namespace dovrin
