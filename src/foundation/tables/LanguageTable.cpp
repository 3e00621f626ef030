/*
 * Merges two language tables into one dictionary and answers text requests from it. Load feeds
 * Build from a loader, and GetText keeps the result in static variables and queries it through
 * Text. A failed lookup falls back to the id, while a table that cannot be built ends in a
 * TableError.
 */
#include "foundation/tables/LanguageTable.h"

#include <filesystem>
#include <optional>

#include "engine/assets/TextAssets.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "foundation/tables/TableIndex.h"

namespace bloomhold {

LanguageTable LanguageTable::Build(const std::vector<UILanguageInfo>& uiRows, const std::vector<LanguageInfo>& rows) {
    LanguageTable table;
    for (std::size_t i = 0; i < uiRows.size(); ++i) {
        // UI rows are converted to LanguageInfo so that both kinds share one dictionary; a
        // duplicate is still reported under the table and row it came from.
        AddRow(table.entries_, uiRows[i].id, LanguageInfo{uiRows[i].id, uiRows[i].en, uiRows[i].cn},
               UILanguageInfo::kTableName, i, "id");
    }
    for (std::size_t i = 0; i < rows.size(); ++i) AddRow(table.entries_, rows[i].id, rows[i], LanguageInfo::kTableName, i, "id");
    return table;
}

LanguageTable LanguageTable::Load(const JsonTableLoader& loader) {
    // C++ leaves the order of these two loads open, so with two bad tables either may be the one
    // reported.
    return Build(loader.Load<UILanguageInfo>(), loader.Load<LanguageInfo>());
}

std::string LanguageTable::Text(std::string_view id, std::string_view language) const {
    const LanguageInfo* entry = entries_.Find(std::string(id));
    if (!entry) {
        engine::Log::Error("未包含此语言id==" + std::string(id), "LanguageTable");
        return std::string(id);
    }
    if (language == "en") return entry->en;
    if (language == "cn") return entry->cn;
    engine::Log::Error("未包含此语言类型==" + std::string(id), "LanguageTable");
    return std::string(id);
}

std::string LanguageTable::GetText(std::string_view id) {
    // Kept per assets root: a process that changes its root (tests, tools) reads that root's table.
    static std::filesystem::path root;
    static std::optional<LanguageTable> table;
    static std::optional<TableError> failure;
    if (const std::filesystem::path current = engine::TextAssets::Root(); current != root) {
        root = current;
        table.reset();
        failure.reset();
    }
    if (!table) {
        if (failure) throw *failure;
        try {
            table = Load();
        } catch (const TableError& e) {
            failure = e;
            throw;
        }
    }
    // The language is read on every call, so a changed setting takes effect without rebuilding the
    // table.
    return table->Text(id, engine::Prefs::Current().GetString("LangugeCurrent", "en"));
}

}  // namespace bloomhold
