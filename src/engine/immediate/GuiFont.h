#pragma once
// Finding the immediate-mode UI's font (internal): a font file with Chinese glyphs, by
// fontconfig first, then the files Debian's font packages install. Each candidate is checked
// to open as a font and to hold the probe character; none found gives an empty path.

#include <filesystem>
#include <string>

namespace engine::detail {

struct GuiFontFile {
    std::filesystem::path path;
    int faceIndex = 0;
};

GuiFontFile FindCjkFont();

// True when `bytes` open as a font (face `faceIndex`) holding the Unicode code point `probe`.
bool FontHolds(const std::string& bytes, int faceIndex, unsigned probe);

}  // namespace engine::detail
