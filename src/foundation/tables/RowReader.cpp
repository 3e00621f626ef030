/*
 * Converts JSON values into typed fields and turns whatever does not fit into a TableError. A
 * public reader first asks Value for the key; a null pointer means the field keeps its default,
 * otherwise a To... converter checks and narrows the value. Lists go through ReadList, which
 * applies the same converters per element. A FieldContext travels along so that a failure deep
 * inside can still name its asset, row and field.
 */
#include "foundation/tables/RowReader.h"

#include <cmath>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/tables/TableError.h"

namespace bloomhold {
namespace {

using Json = nlohmann::json;

// Where a value came from. `asset` is a view, so Fail copies it into the exception, which may
// outlive the viewed text.
struct FieldContext {
    std::string_view asset;
    std::size_t row;
    std::string field;

    // Being noreturn lets a converter such as ToInt end in a failing call without a return after
    // it.
    [[noreturn]] void Fail(TableErrorKind kind, const std::string& detail) const {
        throw TableError(kind, std::string(asset), row, field, detail);
    }
    [[noreturn]] void WrongType(std::string_view expected, const Json& got) const {
        Fail(TableErrorKind::WrongType, "expected " + std::string(expected) + ", got " + got.type_name());
    }
};

// Accepts 42 and 3.0; rejects 3.5, "42" and anything outside the 32-bit range.
std::int32_t ToInt(const Json& v, const FieldContext& at) {
    constexpr auto lo = std::numeric_limits<std::int32_t>::min();
    constexpr auto hi = std::numeric_limits<std::int32_t>::max();
    // Must come before the is_number_integer test, which is true for unsigned values too. Read as
    // int64, 18446744073709551615 would wrap to -1 and pass the range check.
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(hi)) at.Fail(TableErrorKind::WrongType, "integer " + v.dump() + " is out of the 32-bit range");
        return static_cast<std::int32_t>(u);
    }
    if (v.is_number_integer()) {
        const auto i = v.get<std::int64_t>();
        if (i < lo || i > hi) at.Fail(TableErrorKind::WrongType, "integer " + v.dump() + " is out of the 32-bit range");
        return static_cast<std::int32_t>(i);
    }
    if (v.is_number_float()) {
        // A whole number written with a fraction part ("3.0") is still an integer.
        const double d = v.get<double>();
        if (!std::isfinite(d) || std::trunc(d) != d) at.Fail(TableErrorKind::WrongType, "expected an integer, got " + v.dump());
        // A double holds both limits exactly, so this comparison is precise. It has to precede the
        // cast, which is undefined for values that do not fit.
        if (d < lo || d > hi) at.Fail(TableErrorKind::WrongType, "integer " + v.dump() + " is out of the 32-bit range");
        return static_cast<std::int32_t>(d);
    }
    at.WrongType("an integer", v);
}

float ToFloat(const Json& v, const FieldContext& at) {
    if (!v.is_number()) at.WrongType("a number", v);
    const double d = v.get<double>();
    // Checked while still a double: 1e39 is finite here but exceeds the largest float, about
    // 3.4e38.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
        at.Fail(TableErrorKind::WrongType, "number " + v.dump() + " is out of the 32-bit float range");
    return static_cast<float>(d);
}

bool ToBool(const Json& v, const FieldContext& at) {
    if (!v.is_boolean()) at.WrongType("true or false", v);
    return v.get<bool>();
}

std::string ToText(const Json& v, const FieldContext& at) {
    if (!v.is_string()) at.WrongType("a string", v);
    return v.get<std::string>();
}

std::string ToBigNumber(const Json& v, const FieldContext& at) {
    if (!v.is_string()) at.WrongType("a decimal digit string", v);
    std::string text = v.get<std::string>();
    // The JSON type is already right at this point, hence BadValue and not WrongType.
    if (!IsCanonicalDigits(text)) at.Fail(TableErrorKind::BadValue, "\"" + text + "\" is not a decimal digit string");
    return text;
}

template <typename T, typename Convert>
void ReadList(const Json* v, const FieldContext& at, std::vector<T>& out, std::string_view element, Convert convert) {
    // An absent list leaves `out` as it was, whereas an empty array replaces it with an empty
    // list.
    if (!v) return;
    if (!v->is_array()) at.WrongType("an array of " + std::string(element), *v);
    // Elements are gathered aside, so a bad one throws before `out` is touched.
    std::vector<T> values;
    values.reserve(v->size());
    for (std::size_t i = 0; i < v->size(); ++i) {
        // Gives the element its own name, for example "petIds[2]" for the third entry.
        FieldContext item{at.asset, at.row, at.field + "[" + std::to_string(i) + "]"};
        values.push_back(convert((*v)[i], item));
    }
    out = std::move(values);
}

}  // namespace

bool IsCanonicalDigits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    // "0" passes by its length, "10" by its first digit, and "00" or "007" fails. The empty check
    // above is what makes front() valid.
    return text.size() == 1 || text.front() != '0';
}

// Keeps a reference to the row and a view of the asset name, so both must outlive the reader.
RowReader::RowReader(const Json& row, std::string_view asset, std::size_t index)
    : row_(row), asset_(asset), index_(index) {}

// The returned pointer aims into the row itself and is valid only while that row is unchanged.
const Json* RowReader::Value(std::string_view key, Need need) const {
    auto it = row_.find(key);
    if (it == row_.end() || it->is_null()) {
        if (need == Need::Required)
            throw TableError(TableErrorKind::MissingKey, std::string(asset_), index_, std::string(key),
                             "the row has no value for this key");
        return nullptr;
    }
    return &*it;
}

// The scalar readers share this shape: `out` is assigned after the converter returns, so a failed
// conversion leaves it unchanged.
void RowReader::Int(std::string_view key, std::int32_t& out, Need need) const {
    if (const Json* v = Value(key, need)) out = ToInt(*v, {asset_, index_, std::string(key)});
}

void RowReader::Float(std::string_view key, float& out, Need need) const {
    if (const Json* v = Value(key, need)) out = ToFloat(*v, {asset_, index_, std::string(key)});
}

void RowReader::Bool(std::string_view key, bool& out, Need need) const {
    if (const Json* v = Value(key, need)) out = ToBool(*v, {asset_, index_, std::string(key)});
}

void RowReader::Text(std::string_view key, std::string& out, Need need) const {
    if (const Json* v = Value(key, need)) out = ToText(*v, {asset_, index_, std::string(key)});
}

void RowReader::BigNumber(std::string_view key, std::string& out, Need need) const {
    if (const Json* v = Value(key, need)) out = ToBigNumber(*v, {asset_, index_, std::string(key)});
}

void RowReader::IntList(std::string_view key, std::vector<std::int32_t>& out) const {
    // List readers take no Need argument, so a missing list is never an error.
    ReadList(Value(key, Need::Optional), {asset_, index_, std::string(key)}, out, "integers", ToInt);
}

void RowReader::FloatList(std::string_view key, std::vector<float>& out) const {
    ReadList(Value(key, Need::Optional), {asset_, index_, std::string(key)}, out, "numbers", ToFloat);
}

void RowReader::TextList(std::string_view key, std::vector<std::string>& out) const {
    ReadList(Value(key, Need::Optional), {asset_, index_, std::string(key)}, out, "strings", ToText);
}

void RowReader::BigNumberList(std::string_view key, std::vector<std::string>& out) const {
    ReadList(Value(key, Need::Optional), {asset_, index_, std::string(key)}, out, "digit strings", ToBigNumber);
}

}  // namespace bloomhold
