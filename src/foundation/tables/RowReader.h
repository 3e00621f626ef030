#pragma once
// Reads the fields of one row object of a configuration table into a row value. A row
// type lists its fields in its `Read` member; each call names the JSON key exactly as the
// table spells it. A key the row object lacks (or holds null) leaves the field at its
// default, unless the field is Required (the key the table is indexed by). A value of the
// wrong JSON type is a TableError naming the asset, the row and the field.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace bloomhold {

enum class Need { Optional, Required };

class RowReader {
public:
    RowReader(const nlohmann::json& row, std::string_view asset, std::size_t index);

    void Int(std::string_view key, std::int32_t& out, Need need = Need::Optional) const;
    void Float(std::string_view key, float& out, Need need = Need::Optional) const;
    void Bool(std::string_view key, bool& out, Need need = Need::Optional) const;
    void Text(std::string_view key, std::string& out, Need need = Need::Optional) const;
    // A non-negative decimal digit string without leading zeros ("0", "1500").
    void BigNumber(std::string_view key, std::string& out, Need need = Need::Optional) const;

    void IntList(std::string_view key, std::vector<std::int32_t>& out) const;
    void FloatList(std::string_view key, std::vector<float>& out) const;
    void TextList(std::string_view key, std::vector<std::string>& out) const;
    void BigNumberList(std::string_view key, std::vector<std::string>& out) const;

    std::string_view Asset() const { return asset_; }
    std::size_t Index() const { return index_; }

private:
    // The value under `key`, or nullptr when absent or null (a Required key then throws).
    const nlohmann::json* Value(std::string_view key, Need need) const;

    const nlohmann::json& row_;
    std::string_view asset_;
    std::size_t index_;
};

// True for "0" and for digit strings without a leading zero.
bool IsCanonicalDigits(std::string_view text);

}  // namespace bloomhold
