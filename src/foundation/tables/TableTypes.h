#pragma once
// Value types shared by the row types.

#include <string>

namespace bloomhold {

// A big number as the tables hold it: a non-negative decimal digit string ("0", "1500"),
// computed with BigNumberUtil.
using BigNumberText = std::string;

}  // namespace bloomhold
