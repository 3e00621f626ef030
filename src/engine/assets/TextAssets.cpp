/*
 * Turns game paths into files below one root shared by the whole process, and reads them. Load
 * goes through Resolve, which has RelativePath check and split the path and then tries the
 * extensions in turn. The root is read on each call, so SetRoot applies from the next lookup on.
 */
#include "engine/assets/TextAssets.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/log/Log.h"

namespace engine {
namespace {

std::filesystem::path StartRoot() {
    const char* env = std::getenv("BLOOMHOLD_ASSETS");
    // A variable that is set but empty counts as unset.
    return std::filesystem::path(env && *env ? env : "assets");
}

std::filesystem::path& RootRef() {
    static std::filesystem::path root = StartRoot();
    return root;
}

// Splits a game path on either separator; refuses anything that could escape the root.
std::optional<std::filesystem::path> RelativePath(std::string_view gamePath) {
    if (gamePath.empty()) return std::nullopt;
    // Joining an absolute path to the root with / would replace the root, and so would a Windows
    // drive such as "C:".
    if (gamePath.front() == '/' || gamePath.front() == '\\') return std::nullopt;
    if (gamePath.find(':') != std::string_view::npos) return std::nullopt;
    if (gamePath.find('\0') != std::string_view::npos) return std::nullopt;
    std::filesystem::path rel;
    std::size_t start = 0;
    // Runs up to and including size(), so a path ending in a separator yields one last empty part,
    // which is skipped.
    while (start <= gamePath.size()) {
        std::size_t end = gamePath.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = gamePath.size();
        std::string_view part = gamePath.substr(start, end - start);
        if (part == "..") return std::nullopt;
        if (!part.empty() && part != ".") rel /= std::string(part);
        start = end + 1;
    }
    if (rel.empty()) return std::nullopt;
    return rel;
}

}  // namespace

void TextAssets::SetRoot(std::filesystem::path root) { RootRef() = std::move(root); }
std::filesystem::path TextAssets::Root() { return RootRef(); }
void TextAssets::ResetRoot() { RootRef() = StartRoot(); }

std::optional<std::filesystem::path> TextAssets::Resolve(std::string_view gamePath) {
    auto rel = RelativePath(gamePath);
    if (!rel) return std::nullopt;
    const std::filesystem::path base = RootRef() / *rel;
    for (const char* ext : {".json", ".txt", ""}) {
        std::filesystem::path candidate = base;
        // Appends to the file name itself; replacing the extension would cut a name that contains
        // a dot.
        candidate += ext;
        // With an error code the check doesn't throw; a failure just means no match.
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> TextAssets::Load(std::string_view gamePath) {
    auto file = Resolve(gamePath);
    if (!file) return std::nullopt;
    // Binary mode keeps the bytes as stored, without line-end conversion on Windows.
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        Log::Warning("cannot read text asset " + file->string(), "TextAssets");
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace engine
