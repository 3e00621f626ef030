#pragma once
// Reading the animation JSON shapes with errors that name the source and the key (engine use
// only; .cpp files include it).

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine::detail {

class JsonFields {
public:
    // Parses `text`; throws AnimationDataError("<source>: not valid JSON (...)").
    static nlohmann::json ParseObject(std::string_view text, const std::string& source);

    JsonFields(const nlohmann::json& object, std::string source, std::string where);

    std::string String(const char* key) const;  // required
    std::string String(const char* key, std::string fallback) const;
    float Number(const char* key) const;  // required
    float Number(const char* key, float fallback) const;
    bool Has(const char* key) const { return object_->contains(key); }
    bool Bool(const char* key, bool fallback) const;
    // An array member (missing: empty); each element must be an object.
    const nlohmann::json& Objects(const char* key) const;

    const std::string& Source() const { return source_; }
    std::string Where(std::string_view item) const;  // "<where>item"

private:
    [[noreturn]] void Bad(const char* key, const char* expected) const;
    const nlohmann::json* object_;
    std::string source_;
    std::string where_;
};

}  // namespace engine::detail
