#pragma once
// Builds the lookup dictionaries of loaded rows. A key that two rows share is a
// TableError (DuplicateKey) naming the asset, the later row and the key field.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/tables/JsonTableLoader.h"
#include "foundation/tables/OrderedMap.h"
#include "foundation/tables/TableError.h"

namespace bloomhold {

// Throws the duplicate-key TableError of `row` (its index in the asset).
[[noreturn]] void ThrowDuplicateKey(std::string_view tableName, std::size_t row, std::string_view keyField,
                                    const std::string& keyText);

// Adds `value` under `key`, turning a duplicate into the table's DuplicateKey error.
template <typename K, typename V>
void AddRow(OrderedMap<K, V>& map, const K& key, V value, std::string_view tableName, std::size_t row,
            std::string_view keyField) {
    if (map.Contains(key)) {
        std::ostringstream text;
        text << key;
        ThrowDuplicateKey(tableName, row, keyField, text.str());
    }
    map.Add(key, std::move(value));
}

// Rows by the key `keyOf(row)` in file order; `keyField` names that key in errors.
template <TableRow Row, typename KeyOf>
auto IndexRows(std::vector<Row> rows, std::string_view keyField, KeyOf keyOf) {
    using Key = std::decay_t<decltype(keyOf(rows.front()))>;
    OrderedMap<Key, Row> map(std::string(Row::kTableName) + " by " + std::string(keyField));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Key key = keyOf(rows[i]);
        AddRow(map, key, std::move(rows[i]), Row::kTableName, i, keyField);
    }
    return map;
}

// Rows keyed 0, 1, 2 ... by their position in the file, whatever their fields say.
template <TableRow Row>
OrderedMap<std::int32_t, Row> IndexByPosition(std::vector<Row> rows) {
    OrderedMap<std::int32_t, Row> map(std::string(Row::kTableName) + " by position");
    for (std::size_t i = 0; i < rows.size(); ++i) map.Add(static_cast<std::int32_t>(i), std::move(rows[i]));
    return map;
}

// The first row of a one-row table; an empty table is a TableError (EmptyTable).
template <TableRow Row>
Row FirstRow(const std::vector<Row>& rows) {
    if (rows.empty()) {
        throw TableError(TableErrorKind::EmptyTable, TableAssetPath(Row::kTableName), std::nullopt, {},
                         "the table has no rows; its first row is required");
    }
    return rows.front();
}

}  // namespace bloomhold
