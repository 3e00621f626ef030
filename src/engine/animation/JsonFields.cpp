/*
 * Reads typed members from one JSON object and turns a mistyped or missing required key into an
 * error carrying the source and the object's position. Each reader wraps a single object; nested
 * objects get their own reader, with a longer prefix made by Where.
 */
#include "engine/animation/JsonFields.h"

#include "engine/animation/DataChecks.h"

namespace engine::detail {
namespace {
// Objects returns a reference, so a missing key needs an empty array that outlives the call.
const nlohmann::json kEmptyArray = nlohmann::json::array();
}

nlohmann::json JsonFields::ParseObject(std::string_view text, const std::string& source) {
    // Exceptions are turned off, so bad text gives a discarded value and fails with the same error
    // type as the other checks.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) Fail(source, "not valid JSON");
    if (!doc.is_object()) Fail(source, "the top level must be a JSON object");
    return doc;
}

// Keeps only the object's address, so the document must outlive the reader.
JsonFields::JsonFields(const nlohmann::json& object, std::string source, std::string where)
    : object_(&object), source_(std::move(source)), where_(std::move(where)) {
    if (!object.is_object()) Fail(source_, where_ + "must be a JSON object");
}

void JsonFields::Bad(const char* key, const char* expected) const {
    Fail(source_, where_ + "key '" + key + "' " + expected);
}

std::string JsonFields::String(const char* key) const {
    auto it = object_->find(key);
    if (it == object_->end()) Bad(key, "is missing");
    if (!it->is_string()) Bad(key, "must be a string");
    return it->get<std::string>();
}

// The fallback covers only a missing key; a value of the wrong type, null included, still fails.
std::string JsonFields::String(const char* key, std::string fallback) const {
    return Has(key) ? String(key) : std::move(fallback);
}

float JsonFields::Number(const char* key) const {
    auto it = object_->find(key);
    if (it == object_->end()) Bad(key, "is missing");
    if (!it->is_number()) Bad(key, "must be a number");
    return it->get<float>();
}

float JsonFields::Number(const char* key, float fallback) const { return Has(key) ? Number(key) : fallback; }

bool JsonFields::Bool(const char* key, bool fallback) const {
    auto it = object_->find(key);
    if (it == object_->end()) return fallback;
    if (!it->is_boolean()) Bad(key, "must be true or false");
    return it->get<bool>();
}

const nlohmann::json& JsonFields::Objects(const char* key) const {
    auto it = object_->find(key);
    if (it == object_->end()) return kEmptyArray;
    if (!it->is_array()) Bad(key, "must be an array");
    for (const auto& element : *it)
        if (!element.is_object()) Bad(key, "must hold only objects");
    return *it;
}

std::string JsonFields::Where(std::string_view item) const { return where_ + std::string(item); }

}  // namespace engine::detail
