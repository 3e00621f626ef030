/*
 * Builds the message of a table error once, at construction, and keeps its parts for the
 * accessors. The kind is not part of that text; a handler gets it from Kind() and can word it with
 * ToString.
 */
#include "foundation/tables/TableError.h"

namespace bloomhold {
namespace {

// Gives, for example: table "PetInfo" row 3 field "id": the row has no value for this key.
std::string Compose(std::string_view asset, std::optional<std::size_t> row, std::string_view field,
                    const std::string& detail) {
    std::string text = "table \"" + std::string(asset) + "\"";
    // Tests whether a row was given, not its number, so row 0 is still printed.
    if (row) text += " row " + std::to_string(*row);
    if (!field.empty()) text += " field \"" + std::string(field) + "\"";
    return text + ": " + detail;
}

}  // namespace

std::string_view ToString(TableErrorKind kind) {
    switch (kind) {
        case TableErrorKind::MissingFile: return "missing file";
        case TableErrorKind::BadJson: return "bad JSON";
        case TableErrorKind::BadShape: return "bad shape";
        case TableErrorKind::WrongType: return "wrong type";
        case TableErrorKind::BadValue: return "bad value";
        case TableErrorKind::MissingKey: return "missing key";
        case TableErrorKind::DuplicateKey: return "duplicate key";
        case TableErrorKind::EmptyTable: return "empty table";
        case TableErrorKind::DuplicateField: return "duplicate field";
        case TableErrorKind::UnknownId: return "unknown id";
        case TableErrorKind::OutOfRange: return "out of range";
        case TableErrorKind::MissingRow: return "missing row";
        case TableErrorKind::ListMismatch: return "list mismatch";
    }
    // Reached only by a value outside the listed enumerators.
    return "table error";
}

// The base class is initialised first, so Compose reads `asset` and `field` before they are moved
// from.
TableError::TableError(TableErrorKind kind, std::string asset, std::optional<std::size_t> row, std::string field,
                       const std::string& detail)
    : std::runtime_error(Compose(asset, row, field, detail)),
      kind_(kind),
      asset_(std::move(asset)),
      row_(row),
      field_(std::move(field)) {}

}  // namespace bloomhold
