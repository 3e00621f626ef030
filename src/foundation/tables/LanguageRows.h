#pragma once
// Rows of the two language tables (keyed by `id` across both).
// Field names are the tables' JSON keys, spelled exactly as the shipped tables spell them.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/tables/RowReader.h"
#include "foundation/tables/TableTypes.h"

namespace bloomhold {

// A text of the screens in English and Chinese.
struct UILanguageInfo {
    static constexpr std::string_view kTableName = "UILanguageInfo";

    std::string id;
    std::string en;
    std::string cn;

    void Read(const RowReader& r) {
        r.Text("id", id, Need::Required);
        r.Text("en", en);
        r.Text("cn", cn);
    }
};

// A text of the game in English and Chinese.
struct LanguageInfo {
    static constexpr std::string_view kTableName = "LanguageInfo";

    std::string id;
    std::string en;
    std::string cn;

    void Read(const RowReader& r) {
        r.Text("id", id, Need::Required);
        r.Text("en", en);
        r.Text("cn", cn);
    }
};

}  // namespace bloomhold
