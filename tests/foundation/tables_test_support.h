#pragma once
// Table sources for the table tests: a fixture folder, optionally with overlays on top
// (files of the first folder that has one win) and names hidden as if missing.

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/tables/JsonTableLoader.h"

namespace tables_test {

inline std::filesystem::path FixtureDir(std::string_view relative) {
    return std::filesystem::path(BLOOMHOLD_TEST_FIXTURES) / "tables" / std::filesystem::path(relative);
}

// "Jsons\MissionInfo" looked up as <dir>/Jsons/MissionInfo.json in each folder in turn.
inline bloomhold::TextSource FolderSource(std::vector<std::filesystem::path> folders,
                                          std::set<std::string> hidden = {}) {
    return [folders = std::move(folders), hidden = std::move(hidden)](std::string_view gamePath) -> std::optional<std::string> {
        std::string rel(gamePath);
        for (char& c : rel)
            if (c == '\\') c = '/';
        if (hidden.contains(rel)) return std::nullopt;
        for (const auto& dir : folders) {
            std::ifstream in(dir / (rel + ".json"), std::ios::binary);
            if (!in) continue;
            std::ostringstream text;
            text << in.rdbuf();
            return text.str();
        }
        return std::nullopt;
    };
}

// The minimal valid set, with the broken overlay `name` (empty for none) on top.
inline bloomhold::JsonTableLoader MinimalLoader(std::string_view overlay = {}, std::set<std::string> hidden = {}) {
    std::vector<std::filesystem::path> folders;
    if (!overlay.empty()) folders.push_back(FixtureDir(std::string("broken/") + std::string(overlay)));
    folders.push_back(FixtureDir("minimal"));
    return bloomhold::JsonTableLoader(FolderSource(std::move(folders), std::move(hidden)));
}

}  // namespace tables_test
