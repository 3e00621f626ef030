/*
 * Builds and throws the error for a repeated key; AddRow's template code calls it with the key
 * already turned to text.
 */
#include "foundation/tables/TableIndex.h"

namespace bloomhold {

void ThrowDuplicateKey(std::string_view tableName, std::size_t row, std::string_view keyField,
                       const std::string& keyText) {
    throw TableError(TableErrorKind::DuplicateKey, TableAssetPath(tableName), row, std::string(keyField),
                     "key " + keyText + " appears in an earlier row too");
}

}  // namespace bloomhold
