#pragma once
// The one error a bad configuration table raises. Its text names the asset, and where
// it applies the row (index into the `data` array, from 0) and the field, so a broken
// shipped table can be found from the message alone.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace bloomhold {

enum class TableErrorKind {
    MissingFile,   // no text asset under that name
    BadJson,       // the text does not parse as JSON
    BadShape,      // not an object with a `data` array of row objects
    WrongType,     // a value of the wrong JSON type, or out of the field's range
    BadValue,      // right JSON type, unusable content (a big number that is not digits)
    MissingKey,    // a row lacks a field the table is indexed by
    DuplicateKey,  // two rows of one dictionary share a key
    EmptyTable,    // a table the game needs rows of has none
    DuplicateField,  // one row object gives the same field twice
    UnknownId,     // a row names an id (a zombie, a pet, a level) its table lacks
    OutOfRange,    // a count, rate, speed, weight or interval outside what the game can run
    MissingRow,    // a row the game reaches (a mission, a level, a slot) is absent
    ListMismatch,  // lists read side by side have different lengths
};

std::string_view ToString(TableErrorKind kind);

class TableError : public std::runtime_error {
public:
    // `detail` says what is wrong; the asset, row and field are prefixed to it.
    TableError(TableErrorKind kind, std::string asset, std::optional<std::size_t> row, std::string field,
               const std::string& detail);

    TableErrorKind Kind() const { return kind_; }
    const std::string& Asset() const { return asset_; }
    std::optional<std::size_t> Row() const { return row_; }
    const std::string& Field() const { return field_; }

private:
    TableErrorKind kind_;
    std::string asset_;
    std::optional<std::size_t> row_;
    std::string field_;
};

}  // namespace bloomhold
