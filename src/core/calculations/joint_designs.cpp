/*
 * Reads stored joint design records into JointDesign values and writes them back, and also
 * supplies the first-start library and new ids. Each half is read by trying a list of key
 * spellings in turn, then made consistent with its profile. Flat profiles carry no operation and
 * no height, the full inner slab always adds, and unusable operation or position texts fall back
 * to the profile's defaults. Writing puts out the prefixed keys of both halves plus unprefixed
 * copies of the lower half.
 */
#include "core/calculations/joint_designs.h"

#include <QUuid>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>

#include "core/unicode_text.h"

namespace dovrin {

namespace {

// The key names one half is read from, newest spelling first.
struct HalfKeys {
  std::initializer_list<std::string_view> profile;
  std::initializer_list<std::string_view> operation;
  std::initializer_list<std::string_view> position;
  std::initializer_list<std::string_view> height;
  std::initializer_list<std::string_view> width;
  // The profile a half takes when none of its profile keys is present: tongue for the lower half,
  // bell for the upper.
  std::string_view missing_profile;
};

// The lower half also answers to `top_` keys, being the top of the lower piece; the plain keys
// come last and are shared with the upper half.
const HalfKeys kLowerKeys = {
    {"lower_profile", "top_profile", "profile"},
    {"lower_operation", "top_operation", "operation"},
    {"lower_circumference_position", "top_circumference_position", "circumference_position"},
    {"lower_height_in", "top_height_in", "height_in", "heightIn"},
    {"lower_width_in", "top_width_in", "width_in", "widthIn"},
    "tongue",
};

const HalfKeys kUpperKeys = {
    {"upper_profile", "bottom_profile", "profile"},
    {"upper_operation", "bottom_operation", "operation"},
    {"upper_circumference_position", "bottom_circumference_position", "circumference_position"},
    {"upper_height_in", "bottom_height_in", "height_in", "heightIn"},
    {"upper_width_in", "bottom_width_in", "width_in", "widthIn"},
    "bell",
};

// The first of `keys` that the record holds with a value other than null.
const Json* first_present(const Json& record, std::initializer_list<std::string_view> keys) {
  // A key holding null is passed over, so {"lower_profile": null, "top_profile": "bell"} reads
  // bell.
  for (std::string_view key : keys) {
    const auto it = record.find(key);
    if (it != record.end() && !it->is_null()) return &*it;
  }
  return nullptr;
}

template <std::size_t N>
std::optional<std::string> one_of(const Json* value, const std::array<JointChoice, N>& choices) {
  // Matching is exact and case-sensitive; non-strings and texts outside `choices` give nothing,
  // which leaves the caller's default.
  if (!value || !value->is_string()) return std::nullopt;
  const auto& text = value->get_ref<const std::string&>();
  const bool known = std::any_of(choices.begin(), choices.end(), [&](const JointChoice& c) { return c.value == text; });
  return known ? std::optional<std::string>(text) : std::nullopt;
}

const JointProfile* find_profile(std::string_view value) {
  const auto it = std::find_if(kJointProfiles.begin(), kJointProfiles.end(),
                               [&](const JointProfile& p) { return p.value == value; });
  return it == kJointProfiles.end() ? nullptr : &*it;
}

// An unknown profile reads as "none".
const JointProfile& profile_or_none(const Json& value) {
  const JointProfile* profile = value.is_string() ? find_profile(value.get_ref<const std::string&>()) : nullptr;
  // front() is the "none" profile.
  return profile ? *profile : kJointProfiles.front();
}

// Non-numbers, NaN, infinities, zero and negatives all read as 0.
double positive_length_or_zero(const Json* value) {
  if (!value || !value->is_number()) return 0;
  const double length_in = value->get<double>();
  return std::isfinite(length_in) && length_in > 0 ? length_in : 0;
}

std::string trimmed_text(const Json* value) {
  return value && value->is_string() ? trim_white_space(value->get_ref<const std::string&>()) : std::string();
}

JointHalf normalize_half(const Json& record, const HalfKeys& keys) {
  const Json* stored_profile = first_present(record, keys.profile);
  // A stored profile that is unknown or not a string becomes none, while a profile missing
  // altogether becomes the half's default, so an empty record yields tongue below and bell above.
  const JointProfile& profile = stored_profile ? profile_or_none(*stored_profile) : *find_profile(keys.missing_profile);
  const bool flat = profile.value == "none" || profile.value == "butt-flat";

  JointHalf half;
  half.profile = profile.value;
  // Flat halves get no operation and zero height, whatever is stored; their position and width are
  // still read.
  if (flat) {
    half.operation = "none";
  } else if (profile.value == "full-inner-slab") {
    half.operation = "add";
  } else {
    half.operation = one_of(first_present(record, keys.operation), kJointOperations)
                         .value_or(std::string(profile.default_operation));
  }
  half.circumference_position =
      one_of(first_present(record, keys.position), kJointPositions).value_or(std::string(profile.default_position));
  half.height_in = flat ? 0 : positive_length_or_zero(first_present(record, keys.height));
  half.width_in = positive_length_or_zero(first_present(record, keys.width));
  return half;
}

JointHalf half(std::string_view profile, std::string_view operation, std::string_view position, double height_in,
               double width_in) {
  return {std::string(profile), std::string(operation), std::string(position), height_in, width_in};
}

// Tongue below and bell above, both adding concrete, of the given height.
JointDesign tongue_and_bell(std::string_view id, std::string_view name, std::string_view use_for, double height_in) {
  return {std::string(id), std::string(name), std::string(use_for),
          half("tongue", "add", "inner-quarter", height_in, 0), half("bell", "add", "outer-quarter", height_in, 0)};
}

// Heights and widths are left to to_json, which writes them beside these keys.
void put_half(Json& out, std::string_view prefix, const JointHalf& half) {
  const std::string p(prefix);
  out[p + "profile"] = half.profile;
  out[p + "operation"] = half.operation;
  out[p + "circumference_position"] = half.circumference_position;
}

}  // namespace

std::vector<JointDesign> first_start_joint_designs() {
  return {
      tongue_and_bell("joint-design-26b6140a-97c3-4e25-8181-8e2f8b267fc6", "Custom", "All Custom Structures", 1.5),
      {"3aa51a2e-2b91-4f15-a422-6fe5873e1da6", "No Joint", "", half("butt-flat", "none", "mid", 0, 0),
       half("butt-flat", "none", "mid", 0, 0)},
      {"ecfe2ab0-3c42-4af9-ae6a-983cadccc994", "Standard Joint", "", half("v-notch-female", "subtract", "mid", 2, 3),
       half("v-notch-male", "add", "mid", 2, 3)},
      tongue_and_bell("39bf33ea-e94d-4995-9c94-2b76a35d2cef", "Manhole 48", "", 2.5),
      tongue_and_bell("4452ca85-cbe1-4b19-a920-e3ef1535bfeb", "Manhole 60", "", 2.5),
      tongue_and_bell("2bbe7dc5-9803-4c28-a7dc-039bdede757b", "Manhole 72", "", 5),
      tongue_and_bell("afe07bd1-bb7e-4d3b-a3a6-3f1869ca863d", "Manhole 96", "", 4),
  };
}

JointDesign normalize_joint_design(const Json& stored, const std::function<std::string()>& new_id) {
  // A non-object record is read as an empty one, so it comes out with a new id, empty texts and
  // default halves: the lower half tongue with add at inner-quarter, the upper half bell with add
  // at outer-quarter, all lengths 0.
  const Json& record = stored.is_object() ? stored : Json::object();
  JointDesign design;
  design.id = trimmed_text(first_present(record, {"id"}));
  // An id that is missing, not a string, or empty after trimming gets a new one.
  if (design.id.empty()) design.id = new_id();
  design.name = trimmed_text(first_present(record, {"name"}));
  design.use_for = trimmed_text(first_present(record, {"use_for", "useFor"}));
  design.lower = normalize_half(record, kLowerKeys);
  design.upper = normalize_half(record, kUpperKeys);
  return design;
}

// QUuid's text form without the surrounding braces.
std::string new_joint_design_id() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString(); }

void to_json(Json& out, const JointDesign& design) {
  out = Json::object();
  out["id"] = design.id;
  out["name"] = design.name;
  out["use_for"] = design.use_for;
  put_half(out, "lower_", design.lower);
  out["lower_height_in"] = design.lower.height_in;
  out["lower_width_in"] = design.lower.width_in;
  put_half(out, "upper_", design.upper);
  out["upper_height_in"] = design.upper.height_in;
  out["upper_width_in"] = design.upper.width_in;
  put_half(out, "", design.lower);
  // The legacy height is the larger of the two halves, e.g. lower 2 and upper 2.5 give 2.5, while
  // the legacy width is the lower half's alone.
  out["height_in"] = std::max(design.lower.height_in, design.upper.height_in);
  out["width_in"] = design.lower.width_in;
}

}  // namespace dovrin
