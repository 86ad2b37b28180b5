#pragma once

// The operation a joint record asks for in its `mode` key.

#include <string_view>


namespace dovrin {

enum class JointMode { none, add, subtract };

// The mode as requests and answers spell it.
std::string_view joint_mode_text(JointMode mode);
JointMode swapped(JointMode mode);

// The `mode` key of a joint record: absent means none; any text other than exactly one
// of the modes' spellings is a reading error.
// `Record` is Json or JsonNode.
template <typename Record>
JointMode read_joint_mode(const Record& joint_record);

}  // namespace dovrin
