/*
 * Turns the live scene into sorted lists of things to draw. UI elements are first grouped under
 * the canvas that sorts them; then each camera gathers canvases or renderers as entries, sorts the
 * entries and flattens them into its pass, and the overlay pass is appended last. Clips are worked
 * out per camera, because the same mask lands on different pixels through different cameras. The
 * items hold plain pointers to scene components, so the passes are usable only while those
 * components exist.
 */
#include "engine/sdl/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <tuple>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Slider.h"

namespace engine::sdl {
namespace {

using Path = std::vector<std::size_t>;

// Sibling indices from the root down to the object, collected upwards and then reversed. Comparing
// two paths as vectors gives hierarchy order: {2} comes before {2, 0}, which comes before {2, 1},
// so a parent precedes its children.
Path HierarchyPath(const GameObject& object) {
    Path path;
    for (const GameObject* o = &object; o != nullptr; o = o->Parent()) path.push_back(o->SiblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}

// No `a` means no limit yet, so `b` is taken whole. Rectangles that miss each other give a zero
// size, never a negative one: x 0..10 with x 20..30 yields x 20, width 0, a clip that lets nothing
// through.
std::optional<PixelRect> Intersect(std::optional<PixelRect> a, const PixelRect& b) {
    if (!a) return b;
    const float x0 = std::max(a->x, b.x);
    const float y0 = std::max(a->y, b.y);
    const float x1 = std::min(a->x + a->width, b.x + b.width);
    const float y1 = std::min(a->y + a->height, b.y + b.height);
    return PixelRect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Half a pixel of slack on each side keeps rounding in the camera rectangles from making a covered
// one look uncovered.
bool Contains(const PixelRect& outer, const PixelRect& inner) {
    constexpr float e = 0.5f;
    return inner.x >= outer.x - e && inner.y >= outer.y - e && inner.x + inner.width <= outer.x + outer.width + e &&
           inner.y + inner.height <= outer.y + outer.height + e;
}

// The upright box around the four projected corners; a rotated shape therefore gets a box larger
// than itself.
PixelRect ScreenBox(const Camera* camera, const std::array<Vec3, 4>& corners) {
    Vec2 lo{1e30f, 1e30f};
    Vec2 hi{-1e30f, -1e30f};
    for (const Vec3& c : corners) {
        const Vec2 s = ToScreen(camera, c);
        lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
        hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Only the face at the lowest z is used, so the depth of the bounds plays no part in the screen
// box.
std::array<Vec3, 4> BoundsCorners(const Bounds& b) {
    const Vec3 lo = b.Min();
    const Vec3 hi = b.Max();
    return {Vec3{lo.x, lo.y, lo.z}, Vec3{lo.x, hi.y, lo.z}, Vec3{hi.x, hi.y, lo.z}, Vec3{hi.x, lo.y, lo.z}};
}

// Touching edges count as overlapping, which also keeps boxes of zero width or height in play.
bool Overlaps(const PixelRect& a, const PixelRect& b) {
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

// The clip of every enabled UI mask at or above `object`.
std::optional<PixelRect> UiMaskClip(const GameObject& object, const Camera* camera) {
    // The walk starts at the object itself, so a mask clips its own graphic too. Nested masks
    // intersect, and a disabled one is passed over without ending the walk.
    std::optional<PixelRect> clip;
    for (const GameObject* o = &object; o != nullptr; o = o->Parent()) {
        const Mask* m = o->GetComponent<Mask>();
        if (m == nullptr || !m->IsActiveAndEnabled() || o->rectTransform() == nullptr) continue;
        clip = Intersect(clip, ScreenBox(camera, o->rectTransform()->WorldCorners()));
    }
    return clip;
}

// A renderer drawn only inside masks is clipped to the masks over it that affect it.
std::optional<PixelRect> SpriteMaskClip(const Renderer& renderer, const std::vector<SpriteMask*>& masks, const Camera* camera) {
    const auto* sprite = dynamic_cast<const SpriteRenderer*>(&renderer);
    if (sprite == nullptr || sprite->GetMaskInteraction() != MaskInteraction::VisibleInsideMask) return std::nullopt;
    const PixelRect own = ScreenBox(camera, BoundsCorners(renderer.WorldBounds()));
    std::optional<PixelRect> area;
    for (const SpriteMask* mask : masks) {
        if (!mask->Affects(renderer)) continue;
        const PixelRect box = ScreenBox(camera, BoundsCorners(mask->WorldBounds()));
        // A mask away from the sprite is left out, or it would stretch the joined box below for
        // nothing.
        if (!Overlaps(box, own)) continue;
        if (!area) {
            area = box;
            continue;
        }
        // A clip is one rectangle, so several masks are joined into the box around them: x 0..10
        // and x 20..30 become x 0..30, the gap included.
        const float x0 = std::min(area->x, box.x);
        const float y0 = std::min(area->y, box.y);
        const float x1 = std::max(area->x + area->width, box.x + box.width);
        const float y1 = std::max(area->y + area->height, box.y + box.height);
        area = PixelRect{x0, y0, x1 - x0, y1 - y0};
    }
    return area;
}

// One entry of a camera pass before sorting.
struct Entry {
    int layer = 0;
    int order = 0;
    float distance = 0.0f;  // along the camera's view; farther is drawn first
    int group = 0;          // 0 renderers, 1 canvases: a canvas goes after a renderer in its place
    // Index in the list the entry came from, renderers or canvases, so it only has meaning between
    // entries of the same group.
    std::size_t creation = 0;
    std::vector<DrawItem> items;
};

// Layer outranks order, and order outranks depth: layer 0 with order 9 is drawn before layer 1
// with order 0. Group and creation index decide only when the depths differ by no more than 1e-4.
bool DrawnBefore(const Entry& a, const Entry& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (std::fabs(a.distance - b.distance) > 1e-4f) return a.distance > b.distance;
    if (a.group != b.group) return a.group < b.group;
    return a.creation < b.creation;
}

// The UI elements of every sorting canvas, each list in hierarchy order.
struct CanvasContent {
    const Canvas* sorting = nullptr;
    std::vector<std::pair<Path, DrawItem>> items;
};

std::vector<CanvasContent> CollectCanvasContent(const Scene& scene) {
    std::map<const Canvas*, CanvasContent> byCanvas;
    // The map is keyed by address, so walking it would give an order that can change from run to
    // run. This list keeps the canvases in the order they were first met, and that position later
    // breaks ties.
    std::vector<const Canvas*> order;
    auto add = [&](const Canvas* canvas, const GameObject& object, DrawItem item) {
        // An element is dropped when its own canvas or the root canvas is off. A canvas gets an
        // entry only once an element is added, so one with nothing to show never appears in the
        // result.
        if (canvas == nullptr || !canvas->IsActiveAndEnabled() || !canvas->RootCanvas().IsActiveAndEnabled()) return;
        const Canvas* sorting = &canvas->SortingCanvas();
        auto [it, fresh] = byCanvas.try_emplace(sorting);
        if (fresh) {
            it->second.sorting = sorting;
            order.push_back(sorting);
        }
        it->second.items.emplace_back(HierarchyPath(object), item);
    };
    if (const EventSystem* events = scene.engine().GetService<EventSystem>()) {
        for (const Graphic* g : events->Graphics()) {
            if (!g->IsAlive() || !g->IsActiveAndEnabled()) continue;
            const GameObject& object = g->gameObject();
            // A mask that hides its graphic is not listed here, yet it still narrows the elements
            // below it through UiMaskClip.
            if (const Mask* m = object.GetComponent<Mask>(); m != nullptr && m->IsActiveAndEnabled() && !m->ShowMaskGraphic())
                continue;
            DrawItem item;
            item.kind = DrawItem::Kind::Graphic;
            item.graphic = g;
            add(g->GetCanvas(), object, item);
        }
    }
    for (const Slider* s : scene.FindComponents<Slider>()) {
        if (!s->IsActiveAndEnabled() || s->FillRect() != nullptr || s->GetComponent<Graphic>() != nullptr) continue;
        DrawItem item;
        item.kind = DrawItem::Kind::Slider;
        item.slider = s;
        add(s->GetComponentInParent<Canvas>(), s->gameObject(), item);
    }
    std::vector<CanvasContent> out;
    for (const Canvas* c : order) {
        CanvasContent content = std::move(byCanvas[c]);
        // Only paths are compared, so two items on one object keep the order they were collected
        // in.
        std::stable_sort(content.items.begin(), content.items.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        out.push_back(std::move(content));
    }
    return out;
}

const GameObject& ItemObject(const DrawItem& item) {
    if (item.graphic != nullptr) return item.graphic->gameObject();
    if (item.slider != nullptr) return item.slider->gameObject();
    return item.renderer->gameObject();
}

// A whole canvas becomes a single entry, so no renderer can be sorted in between its elements.
// Without a camera the distance stays 0, leaving layer, order and creation index to decide.
Entry CanvasEntry(const CanvasContent& content, const Camera* camera, std::size_t creation) {
    Entry e;
    e.layer = content.sorting->SortingLayerValue();
    e.order = content.sorting->SortingOrder();
    e.group = 1;
    e.creation = creation;
    if (camera != nullptr) {
        const Transform& ct = camera->transform();
        const Vec3 forward = ct.Rotation().Rotate({0, 0, 1});
        e.distance = Dot(content.sorting->transform().Position() - ct.Position(), forward);
    }
    for (const auto& [path, item] : content.items) {
        DrawItem placed = item;
        placed.clip = UiMaskClip(ItemObject(item), camera);
        e.items.push_back(placed);
    }
    return e;
}

bool InView(const Camera& camera, const Bounds& bounds) {
    const PixelRect box = ScreenBox(&camera, BoundsCorners(bounds));
    return Overlaps(box, camera.PixelRect());
}

}  // namespace

Vec2 ToScreen(const Camera* camera, Vec3 world) {
    if (camera == nullptr) return world.xy();
    return camera->WorldToScreenPoint(world).xy();
}

std::vector<DrawPass> BuildDrawPasses(const Scene& scene, int screenWidth, int screenHeight) {
    std::vector<DrawPass> passes;
    // Collected once and shared by all passes; CanvasEntry copies the items before setting clips,
    // so one pass cannot leave its clips in another.
    const std::vector<CanvasContent> canvases = CollectCanvasContent(scene);
    std::vector<Renderer*> renderers = scene.FindComponents<Renderer>();
    std::vector<SpriteMask*> masks;
    for (Renderer* r : renderers)
        if (auto* m = dynamic_cast<SpriteMask*>(r); m != nullptr && m->IsVisible()) masks.push_back(m);

    std::vector<PixelRect> covered;
    for (const Camera* camera : Camera::AllCameras()) {
        DrawPass pass;
        pass.camera = camera;
        pass.pixelRect = camera->PixelRect();
        const bool coveredAlready = std::any_of(covered.begin(), covered.end(),
                                                [&](const PixelRect& r) { return Contains(r, pass.pixelRect); });
        if (!coveredAlready) pass.clear = camera->BackgroundColor();
        // Added after the test above, or every camera would find itself covered and none would
        // clear. The first camera always clears, as the list is still empty.
        covered.push_back(pass.pixelRect);

        std::vector<Entry> entries;
        bool uiCamera = false;
        for (std::size_t i = 0; i < canvases.size(); ++i) {
            const Canvas& root = canvases[i].sorting->RootCanvas();
            // This loop must finish before any renderer is gathered, since a single matching
            // canvas turns off world drawing for this camera. Canvases without listed elements are
            // absent, so they do not make it a UI camera.
            if (root.GetRenderMode() == RenderMode::ScreenSpaceCamera && root.WorldCamera() == camera) {
                uiCamera = true;
                entries.push_back(CanvasEntry(canvases[i], camera, i));
            }
        }
        if (!uiCamera) {
            const Transform& ct = camera->transform();
            const Vec3 forward = ct.Rotation().Rotate({0, 0, 1});
            for (std::size_t i = 0; i < renderers.size(); ++i) {
                const Renderer* r = renderers[i];
                if (!r->IsVisible() || dynamic_cast<const SpriteMask*>(r) != nullptr) continue;
                const Bounds bounds = r->WorldBounds();
                if (!InView(*camera, bounds)) continue;
                Entry e;
                e.layer = r->SortingLayerValue();
                e.order = r->SortingOrder();
                // Depth along the view direction, not straight-line distance. With the camera at z
                // -10 looking along +z, a renderer at z 5 gets 15 and is drawn before one at z 0,
                // which gets 10, however far either lies to the side.
                e.distance = Dot(r->transform().Position() - ct.Position(), forward);
                e.creation = i;
                DrawItem item;
                item.renderer = r;
                item.clip = SpriteMaskClip(*r, masks, camera);
                e.items.push_back(item);
                entries.push_back(std::move(e));
            }
            for (std::size_t i = 0; i < canvases.size(); ++i) {
                const Canvas& root = canvases[i].sorting->RootCanvas();
                if (root.GetRenderMode() != RenderMode::WorldSpace) continue;
                // A world-space canvas with no camera assigned is shown by every camera that
                // reaches this loop.
                if (root.WorldCamera() != nullptr && root.WorldCamera() != camera) continue;
                const RectTransform* rect = root.gameObject().rectTransform();
                if (rect == nullptr) continue;
                // The root's rectangle decides visibility for nested sorting canvases as well.
                const PixelRect box = ScreenBox(camera, rect->WorldCorners());
                if (!Overlaps(box, pass.pixelRect)) continue;
                entries.push_back(CanvasEntry(canvases[i], camera, i));
            }
        }
        std::stable_sort(entries.begin(), entries.end(), DrawnBefore);
        for (Entry& e : entries)
            for (DrawItem& item : e.items) pass.items.push_back(item);
        passes.push_back(std::move(pass));
    }

    DrawPass overlay;
    overlay.pixelRect = {0, 0, static_cast<float>(screenWidth), static_cast<float>(screenHeight)};
    // With no active camera nothing else clears the screen, so the overlay does; otherwise it must
    // leave the camera passes visible beneath it.
    if (covered.empty()) overlay.clear = Color::Black();
    std::vector<Entry> entries;
    for (std::size_t i = 0; i < canvases.size(); ++i) {
        const Canvas& root = canvases[i].sorting->RootCanvas();
        // A camera-space canvas without a camera matches none of the passes above, so it is drawn
        // as an overlay instead.
        const bool asOverlay = root.GetRenderMode() == RenderMode::ScreenSpaceOverlay ||
                               (root.GetRenderMode() == RenderMode::ScreenSpaceCamera && root.WorldCamera() == nullptr);
        if (asOverlay) entries.push_back(CanvasEntry(canvases[i], nullptr, i));
    }
    std::stable_sort(entries.begin(), entries.end(), DrawnBefore);
    for (Entry& e : entries)
        for (DrawItem& item : e.items) overlay.items.push_back(item);
    // Appended even when it has no items, so the result always holds at least one pass.
    passes.push_back(std::move(overlay));
    return passes;
}

}  // namespace engine::sdl
