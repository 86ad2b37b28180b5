#pragma once

// The face of the wall a request's joint heights are measured on.

#include "core/enum_text.h"

namespace dovrin {

enum class JointHeightBasis { outside, inside };

// Compared normalized.
inline constexpr EnumTexts<JointHeightBasis, 4> kJointHeightBases = {{
    {JointHeightBasis::outside, "outside"},
    {JointHeightBasis::inside, "inside"},
    {JointHeightBasis::inside, "inside-height"},
    {JointHeightBasis::inside, "inside_height"},
}};

}  // namespace dovrin
