#pragma once

// The joint library record: a design describes the lower half of a joint (the top of
// the lower piece) and its upper half (the bottom of the upper piece).

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json.h"

namespace dovrin {

struct JointProfile {
  std::string_view value;
  std::string_view label;
  // What a half with this profile takes when its own operation or position is unusable.
  std::string_view default_operation;
  std::string_view default_position;
};

inline constexpr std::array<JointProfile, 11> kJointProfiles = {{
    {"none", "None", "none", "mid"},
    {"tg-male", "TG Male", "add", "mid"},
    {"tg-female", "TG Female", "subtract", "mid"},
    {"butt-flat", "Butt/Flat", "none", "mid"},
    {"tongue", "Tongue", "add", "inner-quarter"},
    {"bell", "Bell", "add", "outer-quarter"},
    {"v-notch-female", "V-Notch Female", "subtract", "mid"},
    {"v-notch-male", "V-Notch Male", "add", "mid"},
    {"full-notch", "Full Notch Female", "subtract", "inner"},
    {"full-joint", "Full Notch Male", "add", "inner"},
    {"full-inner-slab", "Full Inner Slab", "add", "mid"},
}};

struct JointChoice {
  std::string_view value;
  std::string_view label;
};

inline constexpr std::array<JointChoice, 3> kJointOperations = {{
    {"none", "No Add"},
    {"add", "Add"},
    {"subtract", "Subtract"},
}};

// The positions a design may hold (the engines read a few more spellings).
inline constexpr std::array<JointChoice, 4> kJointPositions = {{
    {"mid", "Wall Midpoint"},
    {"inner-quarter", "Inner 1/4"},
    {"outer-quarter", "Outer 1/4"},
    {"inner", "Inner"},
}};

struct JointHalf {
  std::string profile;
  std::string operation;
  std::string circumference_position;
  double height_in = 0;
  double width_in = 0;  // 0: half the wall thickness
};

struct JointDesign {
  std::string id;
  std::string name;
  std::string use_for;
  JointHalf lower;
  JointHalf upper;
};

// The library's content on first start; saved forms refer to these ids.
std::vector<JointDesign> first_start_joint_designs();

// A stored design made sound, older key spellings accepted; `new_id` names a design
// that has no id.
JointDesign normalize_joint_design(const Json& stored, const std::function<std::string()>& new_id);

// A random UUID for a new design.
std::string new_joint_design_id();

// The record with the lower half's copies kept for older readers (`profile`,
// `operation`, `circumference_position`, `height_in`, `width_in`).
void to_json(Json& out, const JointDesign& design);

}  // namespace dovrin
