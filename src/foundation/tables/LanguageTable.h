#pragma once
// The two-language text table: every UILanguageInfo row, then every LanguageInfo row, by
// `id`. An id in both tables (or twice in one) is a TableError (DuplicateKey) and leaves
// the table unusable. Nothing in play asks it for a text; it is kept ready as designed.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/tables/JsonTableLoader.h"
#include "foundation/tables/LanguageRows.h"
#include "foundation/tables/OrderedMap.h"

namespace bloomhold {

class LanguageTable {
public:
    static LanguageTable Build(const std::vector<UILanguageInfo>& uiRows, const std::vector<LanguageInfo>& rows);
    static LanguageTable Load(const JsonTableLoader& loader = JsonTableLoader());

    // The text of `id` in `language` ("en" or "cn"). An unknown id or language logs an
    // error ("未包含此语言id==" / "未包含此语言类型==" followed by the id) and gives the id.
    std::string Text(std::string_view id, std::string_view language) const;

    // The process-wide table (built from the tables of the current assets root on first use,
    // again after the root changed; a failed load throws the same error until then) asked in
    // the stored language "LangugeCurrent" (default "en").
    static std::string GetText(std::string_view id);

    const OrderedMap<std::string, LanguageInfo>& Entries() const { return entries_; }

private:
    OrderedMap<std::string, LanguageInfo> entries_{"LanguageTable by id"};
};

}  // namespace bloomhold
