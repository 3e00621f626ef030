#include "engine/sdl/TextPainter.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/sdl/DrawFormat.h"

namespace engine::sdl {
namespace {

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

TTF_Font* TextPainter::Font(int pixelSize) {
    if (failed_) return nullptr;
    pixelSize = std::clamp(pixelSize, 4, 400);
    auto it = fonts_.find(pixelSize);
    if (it != fonts_.end()) return it->second.get();
    FontPtr font(TTF_OpenFont(fontFile_.string().c_str(), pixelSize));
    if (!font) {
        failed_ = true;
        Log::Error("desktop: cannot open the font " + fontFile_.string() + " (" + TTF_GetError() + "); texts are not drawn",
                   "sdl");
        return nullptr;
    }
    TTF_Font* raw = font.get();
    fonts_.emplace(pixelSize, std::move(font));
    return raw;
}

TextImage TextPainter::Render(const std::string& text, int pixelSize, int wrapWidth, Align align) {
    if (text.empty()) return {};
    const auto key = std::make_tuple(text, pixelSize, wrapWidth, align);
    auto it = cache_.find(key);
    if (it == cache_.end()) {
        TTF_Font* font = Font(pixelSize);
        if (font == nullptr) return {};
        TTF_SetFontWrappedAlign(font, align == Align::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                      : align == Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                              : TTF_WRAPPED_ALIGN_LEFT);
        SurfacePtr surface = RenderSurface(font, text, wrapWidth);
        if (!surface) return {};
        Cached c;
        c.texture = MakeTexture(renderer_, surface.get()).texture;
        if (!c.texture) return {};
        c.width = surface->w;
        c.height = surface->h;
        it = cache_.emplace(key, std::move(c)).first;
    }
    it->second.lastUsed = frame_;
    return {it->second.texture.get(), it->second.width, it->second.height};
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
