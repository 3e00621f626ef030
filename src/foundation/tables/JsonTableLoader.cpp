/*
 * Fetches the text of a table asset, parses it and passes its rows one at a time to a visitor. The
 * shape is checked from the outside in and the first mismatch throws, so rows before a bad one
 * have already been visited.
 */
#include "foundation/tables/JsonTableLoader.h"

#include <nlohmann/json.hpp>

#include "engine/assets/TextAssets.h"
#include "foundation/tables/TableError.h"
#include "foundation/tables/TableJson.h"

namespace bloomhold {

TextSource AssetTextSource() {
    return [](std::string_view gamePath) { return engine::TextAssets::Load(gamePath); };
}

std::string TableAssetPath(std::string_view assetName) { return "Jsons\\" + std::string(assetName); }

void JsonTableLoader::ForEachRow(std::string_view assetName,
                                 const std::function<void(const RowReader&)>& visit) const {
    const std::string asset = TableAssetPath(assetName);
    // An empty source counts as a missing asset; calling an empty std::function would throw
    // std::bad_function_call instead of a TableError.
    std::optional<std::string> text = source_ ? source_(asset) : std::nullopt;
    if (!text) throw TableError(TableErrorKind::MissingFile, asset, std::nullopt, {}, "no such text asset");

    const nlohmann::json root = ParseTableJson(*text, asset);
    if (!root.is_object()) {
        throw TableError(TableErrorKind::BadShape, asset, std::nullopt, {},
                         std::string("expected an object with a \"data\" array, got ") + root.type_name());
    }
    auto data = root.find("data");
    if (data == root.end() || !data->is_array()) {
        throw TableError(TableErrorKind::BadShape, asset, std::nullopt, "data", "expected an array of rows");
    }
    for (std::size_t i = 0; i < data->size(); ++i) {
        const nlohmann::json& row = (*data)[i];
        if (!row.is_object()) {
            throw TableError(TableErrorKind::BadShape, asset, i, {},
                             std::string("expected a row object, got ") + row.type_name());
        }
        // The row belongs to root, which is destroyed when this function returns, so the visitor
        // must copy what it keeps.
        visit(RowReader(row, asset, i));
    }
}

}  // namespace bloomhold
