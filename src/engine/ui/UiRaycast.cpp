#include "engine/ui/UiRaycast.h"

#include <algorithm>
#include <cstddef>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

namespace engine {
namespace {

struct Candidate {
    RaycastResult result;
    int tier = 0;  // 1: overlay, 0: camera or world space
    float cameraDepth = 0.0f;
    std::vector<std::size_t> path;  // sibling indices from the scene root down to the element
    std::size_t creation = 0;       // tie-break: later-created on top
};

std::vector<std::size_t> HierarchyPath(const GameObject& object) {
    std::vector<std::size_t> path;
    for (const GameObject* o = &object; o != nullptr; o = o->Parent()) path.push_back(o->SiblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}

// What every element of one canvas shares for one screen point (worked out once per canvas).
struct CanvasView {
    const Canvas* canvas = nullptr;
    bool usable = false;  // enabled, root enabled, covering the point
    Vec3 world{};
    int tier = 0;
    float cameraDepth = 0.0f;
    int sortingLayer = 0;
    int sortingOrder = 0;
};

CanvasView View(const Canvas& canvas, Vec2 screen) {
    CanvasView v;
    v.canvas = &canvas;
    v.usable = canvas.IsActiveAndEnabled() && canvas.RootCanvas().Enabled() && canvas.CoversScreenPoint(screen);
    if (!v.usable) return v;
    v.world = canvas.ScreenToWorldPoint(screen);
    const Camera* cam = canvas.EventCamera();
    v.tier = cam == nullptr ? 1 : 0;
    v.cameraDepth = cam == nullptr ? 0.0f : cam->Depth();
    const Canvas& sorting = canvas.SortingCanvas();
    v.sortingLayer = sorting.SortingLayerValue();
    v.sortingOrder = sorting.SortingOrder();
    return v;
}

bool DrawnAbove(const Candidate& a, const Candidate& b) {
    auto key = [](const Candidate& c) {
        return std::tie(c.tier, c.cameraDepth, c.result.sortingLayer, c.result.sortingOrder);
    };
    if (key(a) != key(b)) return key(a) > key(b);
    if (a.path != b.path) return a.path > b.path;
    return a.creation > b.creation;
}

}  // namespace

std::vector<RaycastResult> RaycastUi(std::span<Graphic* const> graphics, Vec2 screen) {
    std::vector<Candidate> hits;
    std::vector<CanvasView> views;
    std::size_t creation = 0;
    for (Graphic* g : graphics) {
        ++creation;
        if (!g->IsAlive() || !g->IsActiveAndEnabled() || !g->RaycastTarget()) continue;
        const Canvas* canvas = g->GetCanvas();
        if (canvas == nullptr) continue;
        auto view = std::find_if(views.begin(), views.end(), [&](const CanvasView& v) { return v.canvas == canvas; });
        if (view == views.end()) view = views.insert(views.end(), View(*canvas, screen));
        if (!view->usable) continue;
        GameObject& object = g->gameObject();
        const RectTransform* rect = object.rectTransform();
        if (rect == nullptr || !rect->ContainsWorldPoint(view->world.xy())) continue;
        if (!CanvasGroup::AllowsRaycasts(object) || !Mask::PassesAll(object, view->world.xy())) continue;

        Candidate c;
        c.tier = view->tier;
        c.cameraDepth = view->cameraDepth;
        c.result.gameObject = &object;
        c.result.graphic = g;
        c.result.worldPosition = view->world;
        c.result.screenPosition = screen;
        c.result.sortingLayer = view->sortingLayer;
        c.result.sortingOrder = view->sortingOrder;
        c.path = HierarchyPath(object);
        c.creation = creation;
        hits.push_back(std::move(c));
    }
    std::sort(hits.begin(), hits.end(), DrawnAbove);
    std::vector<RaycastResult> out;
    out.reserve(hits.size());
    for (auto& h : hits) {
        h.result.index = static_cast<int>(out.size());
        out.push_back(std::move(h.result));
    }
    return out;
}

}  // namespace engine
