/*
 * Picks a font file that holds a Chinese probe character. The answer from fontconfig is treated as
 * a suggestion: like the fixed paths tried after it, the file is read whole and the character
 * looked up with stb_truetype before the path is returned. Failures along the way give empty
 * values, so the caller sees just an empty path.
 */
#include "engine/immediate/GuiFont.h"

#include <array>
#include <fstream>
#include <iterator>

#include <fontconfig/fontconfig.h>
#include <stb/stb_truetype.h>

namespace engine::detail {
namespace {

// 修, the first character of the panel's edit button.
constexpr unsigned kProbe = 0x4FEE;

// Files of Debian's small CJK font packages, smallest first.
constexpr std::array<const char*, 4> kKnownFiles = {
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
    "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
};

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool Usable(const GuiFontFile& f) { return !f.path.empty() && FontHolds(ReadFile(f.path), f.faceIndex, kProbe); }

GuiFontFile AskFontconfig() {
    GuiFontFile found;
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (config == nullptr) return found;
    FcPattern* pattern = FcPatternCreate();
    FcCharSet* chars = FcCharSetCreate();
    FcCharSetAddChar(chars, kProbe);
    FcPatternAddCharSet(pattern, FC_CHARSET, chars);
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("zh-cn"));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // FcFontMatch returns the closest font, which may still lack the character, hence the charset
    // check below.
    if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
        FcChar8* file = nullptr;
        int index = 0;
        FcCharSet* has = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
            FcPatternGetCharSet(match, FC_CHARSET, 0, &has) == FcResultMatch && FcCharSetHasChar(has, kProbe)) {
            // Copied here because file points into match, which is destroyed below.
            found.path = reinterpret_cast<const char*>(file);
            if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) found.faceIndex = index;
        }
        FcPatternDestroy(match);
    }
    FcCharSetDestroy(chars);
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return found;
}

}  // namespace

bool FontHolds(const std::string& bytes, int faceIndex, unsigned probe) {
    // An unreadable file arrives here as an empty string and stops at this check.
    if (bytes.size() < 12) return false;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    // stb_truetype is given no length, so the offset is compared with the size here. It is
    // negative when the file has no face of that index.
    const int offset = stbtt_GetFontOffsetForIndex(data, faceIndex);
    if (offset < 0 || static_cast<std::size_t>(offset) >= bytes.size()) return false;
    stbtt_fontinfo info{};
    if (stbtt_InitFont(&info, data, offset) == 0) return false;
    // Glyph index 0 is the font's missing-glyph entry.
    return stbtt_FindGlyphIndex(&info, static_cast<int>(probe)) != 0;
}

GuiFontFile FindCjkFont() {
    if (GuiFontFile f = AskFontconfig(); Usable(f)) return f;
    for (const char* file : kKnownFiles) {
        GuiFontFile f{file, 0};
        if (Usable(f)) return f;
    }
    return {};
}

}  // namespace engine::detail
