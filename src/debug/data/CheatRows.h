#pragma once
// The stored values the debug panel's data page edits, in the order it lists them: each with
// its label, the label of the store it belongs to, and where its value lives.

#include <span>
#include <string_view>

namespace bloomhold {

class PrefValue;

struct CheatRow {
    std::string_view storeLabel;  // the store's marker ("玩家数据"); not shown
    std::string_view label;
    PrefValue& (*value)();
};

std::span<const CheatRow> CheatRows();

}  // namespace bloomhold
