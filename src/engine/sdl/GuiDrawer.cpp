/*
 * Turns the draw lists of an immediate-mode UI pass into SDL geometry calls. Draw first brings the
 * font texture up to date, then scales each list's vertices to pixels and issues its commands in
 * list order, so later ones land on top. The texture and the position buffer outlive a call, so a
 * drawer kept between frames uploads the font again only when the address of its pixels changes.
 */
#include "engine/sdl/GuiDrawer.h"

#include <imgui.h>

#include "engine/immediate/ImmediateUi.h"

namespace engine::sdl {

void GuiDrawer::Draw(const ImmediateUi& ui) {
    const ImDrawData* data = ui.DrawData();
    if (data == nullptr || data->CmdListsCount == 0) return;
    const GuiFontPicture picture = ui.FontPicture();
    if (picture.rgba != fontPixels_) {
        font_.reset();
        fontPixels_ = picture.rgba;
        if (picture.rgba != nullptr) {
            font_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, picture.width, picture.height));
            if (font_) {
                // Four bytes per pixel with no gaps between rows: a picture 512 wide has a pitch
                // of 2048.
                SDL_UpdateTexture(font_.get(), nullptr, picture.rgba, picture.width * 4);
                SDL_SetTextureBlendMode(font_.get(), SDL_BLENDMODE_BLEND);
            }
        }
    }
    const float sx = data->FramebufferScale.x;
    const float sy = data->FramebufferScale.y;
    SDL_Rect oldClip{};
    // The flag is kept beside the rectangle because it decides at the end whether the old clip is
    // put back or clipping is switched off.
    const bool clipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
    SDL_RenderGetClipRect(renderer_, &oldClip);
    for (int n = 0; n < data->CmdListsCount; ++n) {
        const ImDrawList* list = data->CmdLists[n];
        // Positions from UI units to pixels, into a buffer kept between frames.
        positions_.resize(static_cast<std::size_t>(list->VtxBuffer.Size) * 2);
        for (int i = 0; i < list->VtxBuffer.Size; ++i) {
            positions_[static_cast<std::size_t>(i) * 2] = list->VtxBuffer[i].pos.x * sx;
            positions_[static_cast<std::size_t>(i) * 2 + 1] = list->VtxBuffer[i].pos.y * sy;
        }
        const ImDrawVert* vertices = list->VtxBuffer.Data;
        const ImDrawIdx* indices = list->IdxBuffer.Data;
        constexpr int kStride = static_cast<int>(sizeof(ImDrawVert));
        for (const ImDrawCmd& cmd : list->CmdBuffer) {
            if (cmd.UserCallback != nullptr) continue;
            // The left and top edges round down and the right and bottom edges round up, so partly
            // covered pixels stay inside. At scale 1.5, x from 11 to 21 is 16.5 to 31.5 in pixels
            // and gives a clip from 16 to 32.
            const int x0 = static_cast<int>(cmd.ClipRect.x * sx);
            const int y0 = static_cast<int>(cmd.ClipRect.y * sy);
            const SDL_Rect clip{x0, y0, static_cast<int>(cmd.ClipRect.z * sx + 0.999f) - x0,
                                static_cast<int>(cmd.ClipRect.w * sy + 0.999f) - y0};
            if (clip.w <= 0 || clip.h <= 0 || cmd.ElemCount == 0) continue;
            SDL_RenderSetClipRect(renderer_, &clip);
            const ImDrawVert* v = vertices + cmd.VtxOffset;
            // Positions come from the scaled buffer, colours and texture coordinates straight from
            // the list's own vertices, hence the two strides. A command's indices count from its
            // VtxOffset, so all three pointers start there: an offset of 100 skips 200 floats.
            SDL_RenderGeometryRaw(renderer_, font_.get(), positions_.data() + static_cast<std::size_t>(cmd.VtxOffset) * 2,
                                  2 * static_cast<int>(sizeof(float)), reinterpret_cast<const SDL_Color*>(&v->col), kStride, &v->uv.x,
                                  kStride, list->VtxBuffer.Size - static_cast<int>(cmd.VtxOffset), indices + cmd.IdxOffset,
                                  static_cast<int>(cmd.ElemCount), static_cast<int>(sizeof(ImDrawIdx)));
        }
    }
    SDL_RenderSetClipRect(renderer_, clipped ? &oldClip : nullptr);
}

void DrawCurrentGui(SDL_Renderer* renderer) {
    const ImmediateUi* ui = ImmediateUi::CurrentOrNull();
    if (ui == nullptr || !ui->Drawn()) return;
    // This drawer lives for one call, so the font texture is made and freed with it.
    GuiDrawer drawer(renderer);
    drawer.Draw(*ui);
}

}  // namespace engine::sdl
