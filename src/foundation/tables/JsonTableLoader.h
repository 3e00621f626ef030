#pragma once
// Turns one configuration table asset into its rows. An asset is "Jsons\<name>" (by
// default the row type's name) holding {"data": [row, ...]}; rows come back in array
// order, keys no field bears are ignored. Every failure (missing asset, bad JSON, wrong
// shape, bad field) is a TableError naming the asset, and the row and field when known.

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/tables/RowReader.h"

namespace bloomhold {

// A loadable row type: its table name and the list of its fields.
template <typename Row>
concept TableRow = std::default_initializable<Row> && requires(Row row, const RowReader& reader) {
    { Row::kTableName } -> std::convertible_to<std::string_view>;
    row.Read(reader);
};

// Where table text comes from: a game path ("Jsons\MissionInfo") to the text, or nothing.
using TextSource = std::function<std::optional<std::string>(std::string_view gamePath)>;

// The engine's text assets (engine::TextAssets::Load).
TextSource AssetTextSource();

// The game path of a table asset: "Jsons" + backslash + name.
std::string TableAssetPath(std::string_view assetName);

class JsonTableLoader {
public:
    explicit JsonTableLoader(TextSource source = AssetTextSource()) : source_(std::move(source)) {}

    // The rows of the asset named after the row type.
    template <TableRow Row>
    std::vector<Row> Load() const {
        return Load<Row>(Row::kTableName);
    }

    // The rows of the asset `assetName` in the folder "Jsons".
    template <TableRow Row>
    std::vector<Row> Load(std::string_view assetName) const {
        std::vector<Row> rows;
        ForEachRow(assetName, [&rows](const RowReader& reader) {
            Row row;
            row.Read(reader);
            rows.push_back(std::move(row));
        });
        return rows;
    }

private:
    void ForEachRow(std::string_view assetName, const std::function<void(const RowReader&)>& visit) const;

    TextSource source_;
};

}  // namespace bloomhold
