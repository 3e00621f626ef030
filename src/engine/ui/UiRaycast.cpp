#include "engine/ui/UiRaycast.h"

#include <algorithm>
#include <cstddef>
#include <tuple>

#include "engine/core/Scene.h"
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

bool DrawnAbove(const Candidate& a, const Candidate& b) {
    auto key = [](const Candidate& c) {
        return std::tie(c.tier, c.cameraDepth, c.result.sortingLayer, c.result.sortingOrder);
    };
    if (key(a) != key(b)) return key(a) > key(b);
    if (a.path != b.path) return a.path > b.path;
    return a.creation > b.creation;
}

}  // namespace

std::vector<RaycastResult> RaycastUi(const Scene& scene, Vec2 screen) {
    std::vector<Candidate> hits;
    std::size_t creation = 0;
    for (Graphic* g : scene.FindComponents<Graphic>()) {
        ++creation;
        if (!g->IsActiveAndEnabled() || !g->RaycastTarget()) continue;
        const Canvas* canvas = g->GetCanvas();
        if (canvas == nullptr || !canvas->IsActiveAndEnabled() || !canvas->RootCanvas().Enabled()) continue;
        if (!canvas->CoversScreenPoint(screen)) continue;
        GameObject& object = g->gameObject();
        const RectTransform* rect = object.rectTransform();
        if (rect == nullptr) continue;
        const Vec3 world = canvas->ScreenToWorldPoint(screen);
        if (!rect->ContainsWorldPoint(world.xy())) continue;
        if (!CanvasGroup::AllowsRaycasts(object) || !Mask::PassesAll(object, world.xy())) continue;

        Candidate c;
        const Canvas& sorting = canvas->SortingCanvas();
        const Camera* cam = canvas->EventCamera();
        c.tier = cam == nullptr ? 1 : 0;
        c.cameraDepth = cam == nullptr ? 0.0f : cam->Depth();
        c.result.gameObject = &object;
        c.result.graphic = g;
        c.result.worldPosition = world;
        c.result.screenPosition = screen;
        c.result.sortingLayer = sorting.SortingLayerValue();
        c.result.sortingOrder = sorting.SortingOrder();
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
