#pragma once
// Parses the text of one table asset into JSON, naming where it fails: a number too large for
// a double ("1e999") or a field given twice in one object is a TableError with the row (index
// in "data") and the field it sits in; any other syntax error names the row and field it was
// met in when it lies inside one, and keeps the parser's own account of the place.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace bloomhold {

nlohmann::json ParseTableJson(const std::string& text, std::string_view asset);

}  // namespace bloomhold
