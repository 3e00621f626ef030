/*
 * Finds a clip's length and sound file in the manifest of its folder, without opening the sound.
 * Load splits the game path, reads the manifest through TextAssets and passes the text to
 * FromManifest, which parses it and has ReadEntry check the matching entry. Nothing is cached
 * here: each Load reads the manifest again and makes a new clip.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/assets/TextAssets.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// Has no extension because TextAssets::Resolve tries ".json" first.
constexpr std::string_view kManifestName = "clips";

std::string ForwardSlashes(std::string_view path) {
    std::string out(path);
    for (char& c : out)
        if (c == '\\') c = '/';
    return out;
}

// Reports problems by throwing; FromManifest catches them and logs them with the manifest's name.
AudioClip ReadEntry(const nlohmann::json& entry, std::string_view name) {
    AudioClip clip;
    clip.name = std::string(name);
    auto length = entry.find("length");
    if (length == entry.end() || !length->is_number())
        throw std::runtime_error("clip '" + clip.name + "' needs a number \"length\"");
    clip.length = length->get<float>();
    if (!std::isfinite(clip.length) || clip.length < 0.0f)
        throw std::runtime_error("clip '" + clip.name + "' has a negative or non-finite \"length\"");
    // The file may be left out, but an entry that has one must give it as text.
    if (auto file = entry.find("file"); file != entry.end()) {
        if (!file->is_string()) throw std::runtime_error("clip '" + clip.name + "': \"file\" must be text");
        clip.file = file->get<std::string>();
    }
    return clip;
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view gamePath) {
    const std::string path = ForwardSlashes(gamePath);
    const std::size_t slash = path.rfind('/');
    // "Sounds/BGMain" splits into folder "Sounds" and name "BGMain", which leads to the manifest
    // "Sounds/clips". Without a slash the manifest is "clips" in the root itself.
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // Happens for an empty path and for one that ends in a separator.
    if (name.empty()) {
        Log::Error("audio clip path '" + path + "' names no clip", "AudioClip");
        return nullptr;
    }
    const std::string manifest = folder.empty() ? std::string(kManifestName) : folder + "/" + std::string(kManifestName);
    auto text = TextAssets::Load(manifest);
    if (!text) {
        Log::Error("audio clip manifest '" + manifest + "' not found (for clip '" + path + "')", "AudioClip");
        return nullptr;
    }
    return FromManifest(manifest, *text, name);
}

std::shared_ptr<const AudioClip> AudioClip::FromManifest(std::string_view manifestPath, std::string_view json,
                                                         std::string_view name) {
    const std::string manifest = ForwardSlashes(manifestPath);
    try {
        auto doc = nlohmann::json::parse(json);
        if (!doc.is_object()) throw std::runtime_error("the manifest must be a JSON object");
        auto clips = doc.find("clips");
        if (clips == doc.end() || !clips->is_array()) throw std::runtime_error("\"clips\" must be a list");
        for (const auto& entry : *clips) {
            if (!entry.is_object()) throw std::runtime_error("a clip entry must be an object");
            auto entryName = entry.find("name");
            if (entryName == entry.end() || !entryName->is_string())
                throw std::runtime_error("a clip entry needs a text \"name\"");
            // The first match wins and ends the search, so a broken entry before it fails the
            // lookup while one after it goes unnoticed.
            if (entryName->get<std::string>() == name) return std::make_shared<const AudioClip>(ReadEntry(entry, name));
        }
    } catch (const std::exception& e) {
        // Catches the parser's own exceptions as well as those thrown above and in ReadEntry.
        Log::Error("audio clip manifest '" + manifest + "' is malformed: " + e.what(), "AudioClip");
        return nullptr;
    }
    // Reached only when the list was read to its end without a match.
    Log::Error("audio clip '" + std::string(name) + "' is not listed in '" + manifest + "'", "AudioClip");
    return nullptr;
}

}  // namespace engine
