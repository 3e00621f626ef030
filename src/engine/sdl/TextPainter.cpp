/*
 * Turns strings into SDL textures with SDL_ttf and keeps them for reuse. The render methods build
 * a key from the inputs that shape the picture and pass Cache a callback, which runs on a miss and
 * opens fonts on demand. Hits and misses alike stamp the entry with the frame counter, which
 * EndFrame advances before dropping stale entries. The textures handed out stay owned by the
 * cache, so callers need to ask again each frame rather than hold a pointer across many EndFrame
 * calls.
 */
#include "engine/sdl/TextPainter.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/sdl/DrawFormat.h"

namespace engine::sdl {
namespace {

// Measured in EndFrame calls: an entry last used at frame 0 is still kept when the counter reads
// 120 and is erased at 121.
constexpr std::uint64_t kKeepFrames = 120;

SurfacePtr RenderSurface(TTF_Font* font, const std::string& text, int wrapWidth) {
    const SDL_Color white{255, 255, 255, 255};
    return SurfacePtr(TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, static_cast<Uint32>(std::max(0, wrapWidth))));
}

}  // namespace

std::filesystem::path TextPainter::DefaultFontFile() {
#ifdef BLOOMHOLD_FONT_FILE
    return BLOOMHOLD_FONT_FILE;
#else
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
#endif
}

TextPainter::TextPainter(SDL_Renderer* renderer, std::filesystem::path fontFile)
    : renderer_(renderer), fontFile_(std::move(fontFile)) {}

bool TextPainter::Usable() { return Font(12) != nullptr; }

// Opens a font on first request for a clamped size and outline, then returns the stored one. The
// pointer is borrowed from fonts_, where fonts stay as long as the painter does.
TTF_Font* TextPainter::Font(int pixelSize, int outlinePixels) {
    // One failed open is final for this painter: later calls stop here, so the error is logged
    // once and the file is not retried for every text.
    if (failed_) return nullptr;
    pixelSize = std::clamp(pixelSize, 4, 400);
    outlinePixels = std::clamp(outlinePixels, 0, 16);
    auto it = fonts_.find({pixelSize, outlinePixels});
    if (it != fonts_.end()) return it->second.get();
    FontPtr font(TTF_OpenFont(fontFile_.string().c_str(), pixelSize));
    if (!font) {
        failed_ = true;
        Log::Error("desktop: cannot open the font " + fontFile_.string() + " (" + TTF_GetError() + "); texts are not drawn",
                   "sdl");
        return nullptr;
    }
    // A font of its own per outline: setting one on a font drops the glyphs it has rendered.
    if (outlinePixels > 0) TTF_SetFontOutline(font.get(), outlinePixels);
    // Taken before the move below, which leaves `font` empty.
    TTF_Font* raw = font.get();
    fonts_.emplace(std::pair{pixelSize, outlinePixels}, std::move(font));
    return raw;
}

template <class Make>
TextImage TextPainter::Cache(Key key, Make&& make) {
    auto it = cache_.find(key);
    if (it == cache_.end()) {
        SurfacePtr surface = make();
        // Failures are not stored, so the next request for the same key runs `make` again.
        if (!surface) return {};
        Cached c;
        c.texture = MakeTexture(renderer_, surface.get()).texture;
        if (!c.texture) return {};
        c.width = surface->w;
        c.height = surface->h;
        it = cache_.emplace(std::move(key), std::move(c)).first;
    }
    it->second.lastUsed = frame_;
    return {it->second.texture.get(), it->second.width, it->second.height};
}

namespace {

// Alignment is state on the font, and one font serves texts of every alignment, so it has to be
// set before each rendering.
void SetAlign(TTF_Font* font, TextPainter::Align align) {
    TTF_SetFontWrappedAlign(font, align == TextPainter::Align::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                  : align == TextPainter::Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                       : TTF_WRAPPED_ALIGN_LEFT);
}

// Packs a colour into one integer for the cache key, as 0xRRGGBBAA: opaque red gives 0xFF0000FF.
Uint32 Packed(SDL_Color c) {
    return static_cast<Uint32>(c.r) << 24 | static_cast<Uint32>(c.g) << 16 | static_cast<Uint32>(c.b) << 8 | c.a;
}

}  // namespace

TextImage TextPainter::Render(const std::string& text, int pixelSize, int wrapWidth, Align align) {
    if (text.empty()) return {};
    return Cache({text, pixelSize, wrapWidth, align, 0, 0, 0}, [&]() -> SurfacePtr {
        TTF_Font* font = Font(pixelSize);
        if (font == nullptr) return nullptr;
        SetAlign(font, align);
        return RenderSurface(font, text, wrapWidth);
    });
}

TextImage TextPainter::RenderOutlined(const std::string& text, int pixelSize, int wrapWidth, Align align, int outlinePixels,
                                      SDL_Color fill, SDL_Color edge) {
    if (outlinePixels <= 0) return Render(text, pixelSize, wrapWidth, align);
    if (text.empty()) return {};
    // Forced opaque before the key is built, so fills differing only in alpha share one texture
    // and the edge colour does not show through the glyphs.
    fill.a = 255;
    return Cache({text, pixelSize, wrapWidth, align, outlinePixels, Packed(fill), Packed(edge)}, [&]() -> SurfacePtr {
        TTF_Font* plain = Font(pixelSize);
        TTF_Font* outlined = Font(pixelSize, outlinePixels);
        if (plain == nullptr || outlined == nullptr) return nullptr;
        SetAlign(plain, align);
        SetAlign(outlined, align);
        // The outline widens each line by its width on both ends: wrapped that much wider, the
        // two renderings break their lines at the same words.
        const Uint32 wrap = static_cast<Uint32>(std::max(0, wrapWidth));
        // Zero must stay zero, since it means no wrapping; otherwise a wrap of 100 with a 2 pixel
        // outline becomes 104.
        const Uint32 outlinedWrap = wrap == 0 ? 0 : wrap + 2u * static_cast<Uint32>(outlinePixels);
        SurfacePtr under(TTF_RenderUTF8_Blended_Wrapped(outlined, text.c_str(), edge, outlinedWrap));
        SurfacePtr glyphs(TTF_RenderUTF8_Blended_Wrapped(plain, text.c_str(), fill, wrap));
        if (!under || !glyphs) return nullptr;
        // The outlined glyphs stand `outlinePixels` further in from every side.
        SDL_SetSurfaceBlendMode(glyphs.get(), SDL_BLENDMODE_BLEND);
        SDL_Rect at{outlinePixels, outlinePixels, glyphs->w, glyphs->h};
        SDL_BlitSurface(glyphs.get(), nullptr, under.get(), &at);
        return under;
    });
}

void TextPainter::EndFrame() {
    ++frame_;
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames)
            it = cache_.erase(it);
        else
            ++it;
    }
}

}  // namespace engine::sdl
