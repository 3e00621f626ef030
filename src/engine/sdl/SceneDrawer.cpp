#include "engine/sdl/SceneDrawer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/PlaceholderGuide.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/sdl/DrawList.h"
#include "engine/sdl/FillShape.h"
#include "engine/sdl/ShapeGeometry.h"
#include "engine/sdl/SizedTextures.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine::sdl {
namespace {

// The screen height the art's sizes are drawn for.
constexpr float kReferenceHeight = 1920.0f;
// See-through fills at least this many pixels large are copied from a solid picture of their
// colour: SDL blends a copy several times faster than it blends a fill.
constexpr int kSolidFillPixels = 128 * 128;
// Pictures are prepared at their drawn size up to this many pixels.
constexpr int kMostPreparedPixels = 2048 * 2048;
// The mark of a nine-sliced frame among prepared copies (the others are marked by their flip).
constexpr int kNineSliced = 16;
// Turned pictures are prepared at angles this many to the turn: 2.8 degrees apart, too close to
// tell apart on a rolling bean, and few enough to keep.
constexpr int kTurnSteps = 128;
// The mark of a turned picture: this plus twice its step (plus one when mirrored).
constexpr int kTurned = 32;

// A parallelogram on the output, in SDL's pixels (y down), by its corners.
struct Quad {
    SDL_FPoint bl{}, tl{}, tr{}, br{};

    SDL_FPoint Map(Vec2 uv) const {
        return {bl.x + uv.x * (br.x - bl.x) + uv.y * (tl.x - bl.x), bl.y + uv.x * (br.y - bl.y) + uv.y * (tl.y - bl.y)};
    }
    float Width() const { return std::hypot(br.x - bl.x, br.y - bl.y); }
    float Height() const { return std::hypot(tl.x - bl.x, tl.y - bl.y); }
    SDL_FRect Box() const {
        const float x0 = std::min({bl.x, tl.x, tr.x, br.x});
        const float x1 = std::max({bl.x, tl.x, tr.x, br.x});
        const float y0 = std::min({bl.y, tl.y, tr.y, br.y});
        const float y1 = std::max({bl.y, tl.y, tr.y, br.y});
        return {x0, y0, x1 - x0, y1 - y0};
    }
    // The part of the quad that a unit-space rectangle covers.
    Quad Sub(float u0, float v0, float u1, float v1) const { return {Map({u0, v0}), Map({u0, v1}), Map({u1, v1}), Map({u1, v0})}; }
};

// Picture coordinates of the unit square: a region of the texture, v counted from its top.
struct Uv {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    SDL_FPoint At(Vec2 unit) const { return {u0 + unit.x * (u1 - u0), v0 + (1.0f - unit.y) * (v1 - v0)}; }
    // The same kept half a texel inside a picture of `w` x `h`: SDL's software renderer reads
    // one texel past the edge at exactly 1, off the end of a large picture.
    Uv Inside(int w, int h) const {
        const float du = w > 0 ? 0.5f / static_cast<float>(w) : 0.0f;
        const float dv = h > 0 ? 0.5f / static_cast<float>(h) : 0.0f;
        return {std::clamp(u0, du, 1.0f - du), std::clamp(v0, dv, 1.0f - dv), std::clamp(u1, du, 1.0f - du),
                std::clamp(v1, dv, 1.0f - dv)};
    }
};

Uint8 Channel(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }
Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The tint a colour-tint widget shows for its state.
Color TintFor(SelectionState state) {
    switch (state) {
        case SelectionState::Normal: return Color::White();
        case SelectionState::Highlighted: return {0.96f, 0.96f, 0.96f, 1.0f};
        case SelectionState::Pressed: return {0.78f, 0.78f, 0.78f, 1.0f};
        case SelectionState::Disabled: return {0.78f, 0.78f, 0.78f, 0.5f};
    }
    return Color::White();
}

// The tint of the colour-tint widget that shows itself through `g`: one on the same object
// aiming at it (or at nothing, which means its own graphic), or one on the parent aiming at it.
Color TintOf(const Graphic& g) {
    for (const Selectable* s : g.gameObject().GetComponents<Selectable>())
        if (s->GetTransition() == Transition::ColorTint && (s->TargetGraphic() == nullptr || s->TargetGraphic() == &g))
            return TintFor(s->CurrentState());
    if (const GameObject* parent = g.gameObject().Parent())
        for (const Selectable* s : parent->GetComponents<Selectable>())
            if (s->GetTransition() == Transition::ColorTint && s->TargetGraphic() == &g) return TintFor(s->CurrentState());
    return Color::White();
}

// A sprite's colour with its flash: "_FillPhase" of the way toward "_FillColor".
Color Flashed(Color base, const MaterialProperties& m) {
    if (!m.HasFloat("_FillPhase")) return base;
    const float phase = std::clamp(m.GetFloat("_FillPhase"), 0.0f, 1.0f);
    const Color target = m.GetColor("_FillColor", Color::White());
    Color out = Lerp(base, target, phase);
    out.a = base.a;
    return out;
}

class Painter {
public:
    Painter(SDL_Renderer* r, TextPainter& text, PictureBook& pictures, SizedTextures& sized, int outputHeight, DrawCounts& counts,
            const PlaceholderGuide* guide)
        : r_(r), text_(text), pictures_(pictures), sized_(sized), height_(outputHeight), counts_(counts), guide_(guide) {}

    SDL_FPoint Out(Vec2 screen) const { return {screen.x, static_cast<float>(height_) - screen.y}; }

    SDL_Rect OutRect(const PixelRect& px) const {
        const int x0 = static_cast<int>(std::floor(px.x));
        const int x1 = static_cast<int>(std::ceil(px.x + px.width));
        const int top = static_cast<int>(std::floor(static_cast<float>(height_) - (px.y + px.height)));
        const int bottom = static_cast<int>(std::ceil(static_cast<float>(height_) - px.y));
        return {x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
    }

    Quad FromWorld(const Camera* camera, const std::array<Vec3, 4>& corners) const {
        return {Out(ToScreen(camera, corners[0])), Out(ToScreen(camera, corners[1])), Out(ToScreen(camera, corners[2])),
                Out(ToScreen(camera, corners[3]))};
    }

    void Triangles(const Quad& q, const std::vector<Triangle>& tris, Color color, SDL_Texture* texture = nullptr, Uv uv = {}) {
        if (tris.empty() || color.a <= 0.0f) return;
        if (const auto r = AsRectangle(tris)) {
            const auto [x0, y0, x1, y1] = *r;
            const float du = uv.u1 - uv.u0;
            const float dv = uv.v1 - uv.v0;
            const Uv part{uv.u0 + x0 * du, uv.v0 + (1.0f - y1) * dv, uv.u0 + x1 * du, uv.v0 + (1.0f - y0) * dv};
            if (Rectangle(q.Sub(x0, y0, x1, y1), color, texture, part)) return;
        }
        const SDL_Color c = ToSdl(color);
        verts_.clear();
        // Each triangle starts at its second corner: SDL's software renderer takes two triangles
        // that begin at the same point and share the next edge's end for a rectangle, and a
        // fan around a centre is just that.
        for (const Triangle& t : tris)
            for (const int k : {1, 2, 0}) verts_.push_back({q.Map(t[k]), c, uv.At(t[k])});
        // The picture's blend is set for every draw: preparing a copy leaves it unblended.
        if (texture != nullptr) SDL_SetTextureBlendMode(texture, preparing_ ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(r_, texture, verts_.data(), static_cast<int>(verts_.size()), nullptr, 0);
    }

    // A picture region on an unrotated quad, copied the ordinary way (flipped as the quad is):
    // SDL's software renderer crashes on large textured triangles. False when the quad turns.
    bool Copy(const Quad& q, const Picture& pic, Uv uv, Color color) {
        if (color.a <= 0.0f) return Upright(q).has_value();
        return Rectangle(q, color, pic.texture, uv, pic.opaque);
    }

    // The whole quad when it stands upright on the output, drawn as a filled or copied rectangle
    // (the software renderer fills those far faster than triangles); false when it is turned.
    bool Rectangle(const Quad& q, Color color, SDL_Texture* texture, Uv uv, bool opaque = false) {
        const std::optional<SDL_FRect> box = Upright(q);
        if (!box) return false;
        const bool mirrorX = q.br.x < q.bl.x;
        const bool mirrorY = q.tl.y > q.bl.y;  // unit up points down on the output
        // On whole pixels, each edge rounded on its own: rectangles that share an edge (the
        // parts of a nine-sliced frame) meet without a gap or an overlap between them.
        const float left = std::round(box->x);
        const float top = std::round(box->y);
        const SDL_FRect at{left, top, std::round(box->x + box->w) - left, std::round(box->y + box->h) - top};
        if (at.w < 0.01f || at.h < 0.01f) return true;  // nothing to see
        const SDL_Color c = ToSdl(color);
        if (texture == nullptr) {
            if (c.a < 255 && static_cast<int>(at.w) * static_cast<int>(at.h) >= kSolidFillPixels) {
                if (SDL_Texture* solid = sized_.Solid(static_cast<int>(at.w), static_cast<int>(at.h), c)) {
                    SDL_SetTextureAlphaMod(solid, c.a);
                    SDL_RenderCopyF(r_, solid, nullptr, &at);
                    return true;
                }
            }
            // An opaque colour is written, not blended: the same pixels, far fewer steps.
            SDL_SetRenderDrawBlendMode(r_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, c.a);
            SDL_RenderFillRectF(r_, &at);
            return true;
        }
        int tw = 0;
        int th = 0;
        if (SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0 || tw <= 0 || th <= 0) return false;
        float u0 = uv.u0, u1 = uv.u1, v0 = uv.v0, v1 = uv.v1;
        const bool flipU = u1 < u0;
        const bool flipV = v1 < v0;
        if (flipU) std::swap(u0, u1);
        if (flipV) std::swap(v0, v1);
        SDL_Rect from{static_cast<int>(std::lround(u0 * static_cast<float>(tw))), static_cast<int>(std::lround(v0 * static_cast<float>(th))), 0,
                      0};
        from.w = std::max(1, static_cast<int>(std::lround(u1 * static_cast<float>(tw))) - from.x);
        from.h = std::max(1, static_cast<int>(std::lround(v1 * static_cast<float>(th))) - from.y);
        int flip = SDL_FLIP_NONE;
        if (mirrorX != flipU) flip |= SDL_FLIP_HORIZONTAL;
        if (mirrorY != flipV) flip |= SDL_FLIP_VERTICAL;
        // Scaled or mirrored: a copy prepared at the drawn size and the right way round, once
        // the size holds (textures here are the picture book's, kept as long as the drawer).
        const int w = static_cast<int>(at.w);
        const int h = static_cast<int>(at.h);
        if (!preparing_ && (flip != SDL_FLIP_NONE || w != from.w || h != from.h) && w > 0 && h > 0 && w * h <= kMostPreparedPixels) {
            SDL_Texture* source = texture;
            const SDL_Rect part = from;
            SDL_Texture* copy = sized_.Prepared({source, part, w, h, flip}, [&] {
                SDL_SetTextureColorMod(source, 255, 255, 255);
                SDL_SetTextureAlphaMod(source, 255);
                SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
                const SDL_Rect to{0, 0, w, h};
                SDL_RenderCopyEx(r_, source, &part, &to, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
            });
            if (copy != nullptr) {
                texture = copy;
                from = {0, 0, w, h};
                flip = SDL_FLIP_NONE;
            }
        }
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
        // A picture without see-through pixels at full alpha is copied, not blended; so is a
        // part of a copy being prepared, which keeps the picture's own alpha.
        SDL_SetTextureBlendMode(texture, preparing_ || (opaque && c.a == 255) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        if (flip == SDL_FLIP_NONE)
            SDL_RenderCopyF(r_, texture, &from, &at);
        else
            SDL_RenderCopyExF(r_, texture, &from, &at, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
        return true;
    }

    // The unit-space rectangle that two triangles cover exactly (two halves of it split along a
    // diagonal), or nothing.
    static std::optional<std::array<float, 4>> AsRectangle(const std::vector<Triangle>& tris) {
        if (tris.size() != 2) return std::nullopt;
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (const Triangle& t : tris)
            for (const Vec2& p : t) {
                x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
            }
        if (!(x1 > x0) || !(y1 > y0)) return std::nullopt;
        const auto corner = [&](const Vec2& p) -> int {
            if ((p.x != x0 && p.x != x1) || (p.y != y0 && p.y != y1)) return -1;
            return (p.x == x1 ? 1 : 0) + (p.y == y1 ? 2 : 0);
        };
        int masks[2] = {0, 0};
        for (int i = 0; i < 2; ++i)
            for (const Vec2& p : tris[static_cast<std::size_t>(i)]) {
                const int c = corner(p);
                if (c < 0) return std::nullopt;
                masks[i] |= 1 << c;
            }
        // Three corners each, sharing a diagonal (corners 0 and 3, or 1 and 2), all four used.
        const int shared = masks[0] & masks[1];
        const bool halves = std::popcount(static_cast<unsigned>(masks[0])) == 3 && std::popcount(static_cast<unsigned>(masks[1])) == 3 &&
                            (masks[0] | masks[1]) == 0xF && (shared == 0x9 || shared == 0x6);
        if (!halves) return std::nullopt;
        return std::array<float, 4>{x0, y0, x1, y1};
    }

    // A line of text centred on `centre` no wider than `maxWidth`, white on a dark edge.
    void Label(const std::string& name, SDL_FPoint centre, float maxWidth, float maxHeight, float alpha) {
        const int px = static_cast<int>(std::clamp(maxHeight * 0.3f, 9.0f, 13.0f));
        const TextImage img = text_.Render(name, px, 0, TextPainter::Align::Center);
        if (img.texture == nullptr) return;
        const float scale = std::min(1.0f, (maxWidth - 4.0f) / static_cast<float>(img.width));
        if (scale <= 0.3f) return;
        if (counts_.labels++ == 0) counts_.firstLabel = name;
        const float w = static_cast<float>(img.width) * scale;
        const float h = static_cast<float>(img.height) * scale;
        const SDL_FRect at{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
        const SDL_Color dark = ToSdl(Color(0.05f, 0.05f, 0.05f, 0.85f));
        Outlined(text_.RenderOutlined(name, px, 0, TextPainter::Align::Center, 1, {255, 255, 255, 255}, dark), at, 1.0f * scale, alpha);
    }

    // Draws a text texture at `at` in `color`.
    void Blit(const TextImage& img, SDL_FRect at, Color color) {
        if (img.texture == nullptr || color.a <= 0.0f) return;
        const SDL_Color c = ToSdl(color);
        SDL_SetTextureColorMod(img.texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(img.texture, c.a);
        SDL_RenderCopyF(r_, img.texture, nullptr, &at);
    }

    // Draws an outlined text texture (its colours its own) so its glyphs cover `glyphs`: the
    // outline reaches `edge` pixels further on every side.
    void Outlined(const TextImage& img, SDL_FRect glyphs, float edge, float alpha) {
        if (img.texture == nullptr || alpha <= 0.0f) return;
        SDL_SetTextureColorMod(img.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(img.texture, Channel(alpha));
        const SDL_FRect at{glyphs.x - edge, glyphs.y - edge, glyphs.w + 2.0f * edge, glyphs.h + 2.0f * edge};
        SDL_RenderCopyF(r_, img.texture, nullptr, &at);
    }

    void Placeholder(const Quad& q, const PlaceholderLook& style, Color tint, const std::string& name) {
        const float w = q.Width();
        const float h = q.Height();
        if (w < 1.0f || h < 1.0f) return;
        const Color fill = Multiply(style.fill, tint);
        const Color outline = Multiply(style.outline, tint);
        const float edge = std::clamp(std::min(w, h) * 0.04f, 1.0f, 3.0f);
        ++counts_.placeholders;
        if (Spans(q, style.shape, fill, outline, edge)) {
            if (style.shape == PlaceholderShape::CrossedRect) Triangles(q, CrossTriangles(w, h, edge * 1.5f), outline);
            if (style.label && !name.empty() && w >= 28.0f && h >= 14.0f) Label(name, q.Map({0.5f, 0.5f}), w, h, tint.a);
            return;
        }
        const std::vector<Vec2> outer = ShapeRim(style.shape, w, h);
        if (outline.a > 0.0f) {
            const std::vector<Vec2> inner = ShapeRim(style.shape, w, h, edge);
            Triangles(q, RingTriangles(outer, inner), outline);
            Triangles(q, FanTriangles(inner), fill);
        } else {
            Triangles(q, FanTriangles(outer), fill);
        }
        if (style.shape == PlaceholderShape::CrossedRect) Triangles(q, CrossTriangles(w, h, edge * 1.5f), outline);
        if (style.label && !name.empty() && w >= 28.0f && h >= 14.0f) Label(name, q.Map({0.5f, 0.5f}), w, h, tint.a);
    }

    // An upright shape drawn row by row (its edge, then its inside), as filled rectangles;
    // false when the quad is turned.
    bool Spans(const Quad& q, PlaceholderShape shape, Color fill, Color outline, float edge) {
        const std::optional<SDL_FRect> box = Upright(q);
        if (!box) return false;
        const float w = box->w;
        const float h = box->h;
        const bool edged = outline.a > 0.0f;
        edgeRows_.clear();
        fillRows_.clear();
        const int rows = static_cast<int>(std::ceil(h));
        for (int row = 0; row < rows; ++row) {
            const float top = box->y + static_cast<float>(row);
            const float rowH = std::min(1.0f, box->y + h - top);
            const float y = h - (static_cast<float>(row) + 0.5f * rowH);  // from the bottom
            const RowSpan outer = ShapeRowSpan(shape, w, h, 0.0f, y);
            if (outer.to <= outer.from) continue;
            const RowSpan inner = edged ? ShapeRowSpan(shape, w, h, edge, y) : outer;
            if (inner.to <= inner.from) {
                edgeRows_.push_back({box->x + outer.from, top, outer.to - outer.from, rowH});
                continue;
            }
            if (edged) {
                edgeRows_.push_back({box->x + outer.from, top, inner.from - outer.from, rowH});
                edgeRows_.push_back({box->x + inner.to, top, outer.to - inner.to, rowH});
            }
            fillRows_.push_back({box->x + inner.from, top, inner.to - inner.from, rowH});
        }
        const auto draw = [&](const std::vector<SDL_FRect>& rects, Color color) {
            if (rects.empty() || color.a <= 0.0f) return;
            const SDL_Color c = ToSdl(color);
            SDL_SetRenderDrawBlendMode(r_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, c.a);
            SDL_RenderFillRectsF(r_, rects.data(), static_cast<int>(rects.size()));
        };
        if (edged) draw(edgeRows_, outline);
        draw(fillRows_, fill);
        return true;
    }

    // The quad's box on the output when it stands upright (mirrored or not), else nothing.
    static std::optional<SDL_FRect> Upright(const Quad& q) {
        constexpr float kTilt = 0.01f;
        if (std::fabs(q.bl.x - q.tl.x) > kTilt || std::fabs(q.br.x - q.tr.x) > kTilt || std::fabs(q.bl.y - q.br.y) > kTilt ||
            std::fabs(q.tl.y - q.tr.y) > kTilt)
            return std::nullopt;
        return SDL_FRect{std::min(q.bl.x, q.br.x), std::min(q.tl.y, q.bl.y), std::fabs(q.br.x - q.bl.x), std::fabs(q.bl.y - q.tl.y)};
    }

    // A sprite as a picture when it has one, else as its kind's placeholder.
    void Sprite(const Quad& q, const engine::Sprite& sprite, const GameObject& object, Color color,
                const std::vector<Triangle>& area, bool wholeShape) {
        const Picture pic = pictures_.For(sprite);
        if (pic.texture != nullptr) {
            ++counts_.pictures;
            if (wholeShape && pic.art != nullptr && pic.art->Sliced()) {
                NineSlice(q, pic, color);
                return;
            }
            Uv uv;
            const Rect& r = sprite.pictureRect;
            if (r.width > 0.0f && r.height > 0.0f && pic.width > 0 && pic.height > 0) {
                uv = {r.x / static_cast<float>(pic.width), r.y / static_cast<float>(pic.height),
                      (r.x + r.width) / static_cast<float>(pic.width), (r.y + r.height) / static_cast<float>(pic.height)};
            }
            if (wholeShape && Copy(q, pic, uv, color)) return;
            if (wholeShape && Turned(q, pic, uv.Inside(pic.width, pic.height), color)) return;
            Triangles(q, area, color, pic.texture, uv.Inside(pic.width, pic.height));
            return;
        }
        const PlaceholderLook look = guide_ != nullptr ? guide_->LookOf(object, sprite.name) : PlaceholderLook{};
        if (wholeShape) {
            Placeholder(q, look, color, sprite.name);
        } else {
            ++counts_.placeholders;
            Triangles(q, area, Multiply(look.fill, color));
        }
    }

    // A whole picture turned on the output: a copy prepared at its drawn size and at its angle to
    // the nearest step, copied unscaled; SDL's textured triangles cost many times more. False
    // when the quad is not a turned rectangle or no copy is ready (the first time a turn is seen).
    bool Turned(const Quad& q, const Picture& pic, Uv uv, Color color) {
        if (preparing_ || color.a <= 0.0f) return false;
        const Vec2 across{q.br.x - q.bl.x, q.br.y - q.bl.y};
        const Vec2 up{q.tl.x - q.bl.x, q.tl.y - q.bl.y};
        const float w = across.Length();
        const float h = up.Length();
        if (w < 1.0f || h < 1.0f || std::fabs(Dot(across, up)) > 0.02f * w * h) return false;
        const bool mirrored = across.x * up.y - across.y * up.x > 0.0f;  // y points down on the output
        const float angle = std::atan2(across.y, across.x);
        const float stepAngle = 2.0f * kPi / static_cast<float>(kTurnSteps);
        const int step = ((static_cast<int>(std::lround(angle / stepAngle)) % kTurnSteps) + kTurnSteps) % kTurnSteps;
        const float turn = static_cast<float>(step) * stepAngle - angle;  // to the step's angle
        const SDL_FPoint centre = q.Map({0.5f, 0.5f});
        const float cs = std::cos(turn);
        const float sn = std::sin(turn);
        const auto snapped = [&](SDL_FPoint p) {
            const float x = p.x - centre.x;
            const float y = p.y - centre.y;
            return SDL_FPoint{x * cs - y * sn, x * sn + y * cs};  // around the centre
        };
        Quad local{snapped(q.bl), snapped(q.tl), snapped(q.tr), snapped(q.br)};
        const SDL_FRect extent = local.Box();
        const int boxW = static_cast<int>(std::ceil(extent.w)) + 2;
        const int boxH = static_cast<int>(std::ceil(extent.h)) + 2;
        if (boxW * boxH > kMostPreparedPixels) return false;
        for (SDL_FPoint* p : {&local.bl, &local.tl, &local.tr, &local.br}) {
            p->x += static_cast<float>(boxW) * 0.5f;
            p->y += static_cast<float>(boxH) * 0.5f;
        }
        const SDL_Rect part{static_cast<int>(std::lround(uv.u0 * static_cast<float>(pic.width))),
                            static_cast<int>(std::lround(uv.v0 * static_cast<float>(pic.height))),
                            static_cast<int>(std::lround(uv.u1 * static_cast<float>(pic.width))),
                            static_cast<int>(std::lround(uv.v1 * static_cast<float>(pic.height)))};
        SizedTextures::Key key{pic.texture, part, boxW, boxH, kTurned + 2 * step + (mirrored ? 1 : 0),
                               static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h))};
        SDL_Texture* turned = sized_.Prepared(key, [&] {
            preparing_ = true;
            SDL_SetTextureColorMod(pic.texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(pic.texture, 255);
            Triangles(local, FillTriangles({}), Color::White(), pic.texture, uv);
            preparing_ = false;
        });
        if (turned == nullptr) return false;
        const SDL_Color c = ToSdl(color);
        SDL_SetTextureColorMod(turned, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(turned, c.a);
        const SDL_FRect at{centre.x - static_cast<float>(boxW) * 0.5f, centre.y - static_cast<float>(boxH) * 0.5f, static_cast<float>(boxW),
                           static_cast<float>(boxH)};
        SDL_RenderCopyF(r_, turned, nullptr, &at);
        return true;
    }

    // A drawn frame in nine parts: the corners keep their size on the screen, the edges and
    // the middle stretch.
    void NineSlice(const Quad& q, const Picture& pic, Color color) {
        // Upright and the right way round: the whole frame prepared once at its drawn size.
        const std::optional<SDL_FRect> box = Upright(q);
        if (!preparing_ && box && q.br.x >= q.bl.x && q.tl.y <= q.bl.y) {
            const int w = static_cast<int>(box->w);
            const int h = static_cast<int>(box->h);
            if (w > 0 && h > 0 && w * h <= kMostPreparedPixels) {
                SDL_Texture* framed = sized_.Prepared({pic.texture, {}, w, h, kNineSliced}, [&] {
                    preparing_ = true;
                    const float fw = static_cast<float>(w);
                    const float fh = static_cast<float>(h);
                    NineSliceParts({{0, fh}, {0, 0}, {fw, 0}, {fw, fh}}, pic, Color::White());
                    preparing_ = false;
                });
                if (framed != nullptr) {
                    const SDL_Color c = ToSdl(color);
                    SDL_SetTextureColorMod(framed, c.r, c.g, c.b);
                    SDL_SetTextureAlphaMod(framed, c.a);
                    SDL_RenderCopyF(r_, framed, nullptr, &*box);
                    return;
                }
            }
        }
        NineSliceParts(q, pic, color);
    }

    void NineSliceParts(const Quad& q, const Picture& pic, Color color) {
        const ArtEntry& art = *pic.art;
        const float screen = static_cast<float>(height_) / kReferenceHeight;
        const float w = std::max(1.0f, q.Width());
        const float h = std::max(1.0f, q.Height());
        const auto part = [](float border, float of) { return std::clamp(border / of, 0.0f, 0.5f); };
        const float xs[4] = {0, part(art.border[0] * screen, w), 1 - part(art.border[2] * screen, w), 1};
        const float ys[4] = {0, part(art.border[1] * screen, h), 1 - part(art.border[3] * screen, h), 1};
        const float us[4] = {0, part(art.border[0], art.size.x), 1 - part(art.border[2], art.size.x), 1};
        const float vs[4] = {0, part(art.border[1], art.size.y), 1 - part(art.border[3], art.size.y), 1};
        const std::vector<Triangle> whole = FillTriangles({});
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
                const Uv uv{us[i], 1 - vs[j + 1], us[i + 1], 1 - vs[j]};
                const Quad cell = q.Sub(xs[i], ys[j], xs[i + 1], ys[j + 1]);
                if (!Copy(cell, pic, uv, color)) Triangles(cell, whole, color, pic.texture, uv.Inside(pic.width, pic.height));
            }
    }

    // A plain UI rectangle that stands for a button or a panel draws their frame art.
    bool Frame(const Quad& q, const Image& image, Color color, const std::vector<Triangle>& area) {
        if (guide_ == nullptr) return false;
        const std::string_view name = guide_->FrameArtOf(image);
        if (name.empty()) return false;
        const Picture pic = pictures_.Art(name);
        if (pic.texture == nullptr) return false;
        const bool whole = image.Type() != ImageType::Filled || image.FillAmount() >= 1.0f;
        if (whole && pic.art->Sliced()) NineSlice(q, pic, color);
        else if (!(whole && Copy(q, pic, {}, color))) Triangles(q, area, color, pic.texture, Uv{}.Inside(pic.width, pic.height));
        return true;
    }

    void Text(const Quad& q, const engine::Text& text, Color color, float unitsHigh) {
        const std::string plain = text.PlainText();
        if (plain.find_first_not_of(" \t\r\n") == std::string::npos || color.a <= 0.0f) return;
        const SDL_FRect box = q.Box();
        if (box.w < 1.0f || box.h < 1.0f) return;
        const float pixelsPerUnit = unitsHigh > 1e-6f ? q.Height() / unitsHigh : 1.0f;
        int px = static_cast<int>(std::lround(static_cast<float>(text.FontSize()) * pixelsPerUnit));
        // One line stands about as tall as its font size: no bigger than the rectangle allows.
        px = std::clamp(std::min(px, static_cast<int>(box.h)), 6, 300);
        const TextAnchor a = text.Alignment();
        const int column = static_cast<int>(a) % 3;
        const int row = static_cast<int>(a) / 3;
        const auto align = column == 0 ? TextPainter::Align::Left : column == 1 ? TextPainter::Align::Center : TextPainter::Align::Right;
        const int wrap = std::max(1, static_cast<int>(box.w));
        TextImage img = text_.Render(plain, px, wrap, align);
        // Too tall for its rectangle: smaller until it fits (a label never spills far).
        for (int tries = 0; tries < 6 && img.texture != nullptr && static_cast<float>(img.height) > box.h * 1.15f + 1.0f && px > 6;
             ++tries) {
            px = std::max(6, static_cast<int>(static_cast<float>(px) * std::max(0.5f, box.h / static_cast<float>(img.height))));
            img = text_.Render(plain, px, wrap, align);
        }
        if (img.texture == nullptr) return;
        const float scale = std::min(1.0f, box.w / static_cast<float>(img.width));
        const float w = static_cast<float>(img.width) * scale;
        const float h = static_cast<float>(img.height) * scale;
        const float x = column == 0 ? box.x : column == 1 ? box.x + (box.w - w) * 0.5f : box.x + box.w - w;
        const float y = row == 0 ? box.y : row == 1 ? box.y + (box.h - h) * 0.5f : box.y + box.h - h;
        const SDL_FRect at{x, y, w, h};
        if (text.OutlineWidth() > 0.0f) {
            // The font's own outline, rendered once with the glyphs in their colours.
            const int edge = static_cast<int>(std::lround(std::clamp(text.OutlineWidth() * pixelsPerUnit, 1.0f, 4.0f)));
            SDL_Color fill = ToSdl(color);
            fill.a = 255;
            const TextImage outlined = text_.RenderOutlined(plain, px, wrap, align, edge, fill, ToSdl(text.OutlineColor()));
            Outlined(outlined, at, static_cast<float>(edge) * scale, color.a);
            return;
        }
        Blit(img, at, color);
    }

    void Bar(const Quad& q, float fraction, SliderDirection direction, float alpha) {
        const std::vector<Triangle> whole = FillTriangles({});
        Triangles(q, whole, Color(0.08f, 0.08f, 0.08f, 0.75f * alpha));
        const float f = std::clamp(fraction, 0.0f, 1.0f);
        if (f <= 0.0f) return;
        Quad fill = q;
        switch (direction) {
            case SliderDirection::LeftToRight: fill = q.Sub(0, 0, f, 1); break;
            case SliderDirection::RightToLeft: fill = q.Sub(1.0f - f, 0, 1, 1); break;
            case SliderDirection::BottomToTop: fill = q.Sub(0, 0, 1, f); break;
            case SliderDirection::TopToBottom: fill = q.Sub(0, 1.0f - f, 1, 1); break;
        }
        Triangles(fill, whole, Color(0.86f, 0.18f, 0.16f, alpha));
    }

private:
    SDL_Renderer* r_;
    TextPainter& text_;
    PictureBook& pictures_;
    SizedTextures& sized_;
    bool preparing_ = false;  // drawing into a copy being prepared
    int height_;
    DrawCounts& counts_;
    const PlaceholderGuide* guide_;  // the game's looks, or none
    std::vector<SDL_Vertex> verts_;
    std::vector<SDL_FRect> edgeRows_;  // scratch of Spans
    std::vector<SDL_FRect> fillRows_;
};

// The unit-space part of a rectangle a picture keeps when its aspect is preserved.
Quad PreservedAspect(const Quad& q, Vec2 spriteSize) {
    const float w = q.Width();
    const float h = q.Height();
    if (spriteSize.x <= 0.0f || spriteSize.y <= 0.0f || w <= 0.0f || h <= 0.0f) return q;
    const float want = spriteSize.x / spriteSize.y;
    const float have = w / h;
    if (have > want) {
        const float k = want / have;
        return q.Sub(0.5f - k * 0.5f, 0, 0.5f + k * 0.5f, 1);
    }
    const float k = have / want;
    return q.Sub(0, 0.5f - k * 0.5f, 1, 0.5f + k * 0.5f);
}

void DrawSpriteRenderer(Painter& p, const Camera* camera, const SpriteRenderer& sr) {
    const SpritePtr& sprite = sr.GetSprite();
    if (!sprite) return;
    const Rect r = sprite->LocalRect();
    const float fx = sr.FlipX() ? -1.0f : 1.0f;
    const float fy = sr.FlipY() ? -1.0f : 1.0f;
    const Transform& t = sr.transform();
    auto at = [&](float x, float y) { return t.TransformPoint({x * fx, y * fy, 0}); };
    const Quad q = p.FromWorld(camera, {at(r.x, r.y), at(r.x, r.y + r.height), at(r.x + r.width, r.y + r.height), at(r.x + r.width, r.y)});
    const Color color = Flashed(sr.GetColor(), sr.Properties());
    p.Sprite(q, *sprite, sr.gameObject(), color, FillTriangles({}), true);
}

void DrawTrail(Painter& p, const Camera* camera, const TrailRenderer& trail) {
    const std::vector<Vec3> points = trail.Points();
    if (points.size() < 2) return;
    const Vec2 origin = ToScreen(camera, points.back());
    const float pixelsPerUnit = std::max(0.5f, Distance(ToScreen(camera, points.back() + Vec3{1, 0, 0}), origin));
    const float half = std::max(0.5f, trail.Width() * pixelsPerUnit * 0.5f);
    const Color color = trail.GetColor();
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const SDL_FPoint a = p.Out(ToScreen(camera, points[i]));
        const SDL_FPoint b = p.Out(ToScreen(camera, points[i + 1]));
        const Vec2 n = Vec2{-(b.y - a.y), b.x - a.x}.Normalized() * half;
        if (n.SqrLength() <= 0.0f) continue;
        // Older points fade out: the oldest is clear, the newest has the trail's own alpha.
        const float fade = static_cast<float>(i + 1) / static_cast<float>(points.size());
        const Quad q{{a.x - n.x, a.y - n.y}, {a.x + n.x, a.y + n.y}, {b.x + n.x, b.y + n.y}, {b.x - n.x, b.y - n.y}};
        p.Triangles(q, FillTriangles({}), color.WithAlpha(color.a * fade));
    }
}

void DrawImage(Painter& p, const Quad& rectQuad, const Image& image, Color color) {
    const std::vector<Triangle> area = FillTriangles(FillSpec::Of(image));
    const SpritePtr& sprite = image.GetSprite();
    if (!sprite) {
        if (!p.Frame(rectQuad, image, color, area)) p.Triangles(rectQuad, area, color);
        return;
    }
    const Quad q = image.PreserveAspect() ? PreservedAspect(rectQuad, sprite->size) : rectQuad;
    const bool whole = image.Type() != ImageType::Filled || image.FillAmount() >= 1.0f;
    p.Sprite(q, *sprite, image.gameObject(), color, area, whole);
}

}  // namespace

SceneDrawer::SceneDrawer(SDL_Renderer* renderer, std::filesystem::path fontFile)
    : renderer_(renderer), text_(renderer, std::move(fontFile)), pictures_(renderer), sized_(renderer) {}

void SceneDrawer::Draw(const Scene& scene) {
    int w = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &outputHeight_);
    pictures_.SetScale(static_cast<float>(outputHeight_) / kReferenceHeight);
    counts_.pictures = counts_.placeholders = counts_.labels = 0;
    counts_.firstLabel.clear();
    guide_ = scene.engine().GetService<PlaceholderGuide>();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    for (const DrawPass& pass : BuildDrawPasses(scene, w, outputHeight_)) DrawPassItems(pass);
    SDL_RenderSetClipRect(renderer_, nullptr);
    text_.EndFrame();
    sized_.EndFrame();
}

void SceneDrawer::DrawPassItems(const DrawPass& pass) {
    Painter p(renderer_, text_, pictures_, sized_, outputHeight_, counts_, guide_);
    const SDL_Rect area = p.OutRect(pass.pixelRect);
    if (area.w <= 0 || area.h <= 0) return;
    SDL_RenderSetClipRect(renderer_, &area);
    if (pass.clear) {
        const SDL_Color c = ToSdl(*pass.clear);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);  // written, not blended
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
        SDL_RenderFillRect(renderer_, &area);
    }
    for (const DrawItem& item : pass.items) DrawItemOf(pass, item);
}

void SceneDrawer::DrawItemOf(const DrawPass& pass, const DrawItem& item) {
    Painter p(renderer_, text_, pictures_, sized_, outputHeight_, counts_, guide_);
    SDL_Rect area = p.OutRect(pass.pixelRect);
    if (item.clip) {
        const SDL_Rect clip = p.OutRect(*item.clip);
        SDL_Rect both{};
        if (!SDL_IntersectRect(&area, &clip, &both)) return;
        area = both;
    }
    SDL_RenderSetClipRect(renderer_, &area);
    const Camera* camera = pass.camera;

    if (item.kind == DrawItem::Kind::Renderer) {
        if (const auto* sr = dynamic_cast<const SpriteRenderer*>(item.renderer)) DrawSpriteRenderer(p, camera, *sr);
        else if (const auto* trail = dynamic_cast<const TrailRenderer*>(item.renderer)) DrawTrail(p, camera, *trail);
        return;
    }
    if (item.kind == DrawItem::Kind::Slider) {
        const Slider& s = *item.slider;
        const RectTransform* rect = s.gameObject().rectTransform();
        if (rect == nullptr) return;
        p.Bar(p.FromWorld(camera, rect->WorldCorners()), s.NormalizedValue(), s.Direction(),
              CanvasGroup::EffectiveAlpha(s.gameObject()));
        return;
    }
    const Graphic& g = *item.graphic;
    const RectTransform& rect = g.Rect();
    const Quad q = p.FromWorld(camera, rect.WorldCorners());
    Color color = g.GetColor();
    color.a = g.EffectiveAlpha();
    color = Multiply(color, TintOf(g));
    if (const auto* image = dynamic_cast<const Image*>(&g)) {
        DrawImage(p, q, *image, color);
    } else if (const auto* text = dynamic_cast<const engine::Text*>(&g)) {
        p.Text(q, *text, color, rect.LocalRect().height);
    }
}

}  // namespace engine::sdl
