/*
 * Finds the graphics under a screen point and ranks them as they are drawn, topmost first.
 * ForEachHit does the filtering for both entry points and works out each canvas's view of the
 * point once per call. RaycastUi collects every hit and sorts them, while RaycastTopUi keeps a
 * running best and reuses the caller's buffers. Both must rank alike: tier, camera depth, sorting
 * layer, sorting order, hierarchy path, then creation. A change to one ranking has to be made in
 * the other.
 */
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

using detail::CanvasPointView;

struct Candidate {
    RaycastResult result;
    int tier = 0;
    float cameraDepth = 0.0f;
    std::vector<std::size_t> path;  // sibling indices from the scene root down to the element
    std::size_t creation = 0;       // tie-break: later-created on top
};

void HierarchyPath(const GameObject& object, std::vector<std::size_t>& path) {
    path.clear();
    for (const GameObject* o = &object; o != nullptr; o = o->Parent()) path.push_back(o->SiblingIndex());
    // The climb collects the element first; reversing puts the root first, so comparing two paths
    // starts at their topmost ancestors.
    std::reverse(path.begin(), path.end());
}

CanvasPointView View(const Canvas& canvas, Vec2 screen) {
    CanvasPointView v;
    v.canvas = &canvas;
    v.usable = canvas.IsActiveAndEnabled() && canvas.RootCanvas().Enabled() && canvas.CoversScreenPoint(screen);
    // An unusable view keeps its other fields at their defaults, so callers must test `usable`
    // before reading them.
    if (!v.usable) return v;
    v.world = canvas.ScreenToWorldPoint(screen);
    const Camera* cam = canvas.EventCamera();
    // A canvas without a camera gets the higher tier, which puts it above every canvas seen
    // through one, whatever their depths and layers.
    v.tier = cam == nullptr ? 1 : 0;
    v.cameraDepth = cam == nullptr ? 0.0f : cam->Depth();
    const Canvas& sorting = canvas.SortingCanvas();
    v.sortingLayer = sorting.SortingLayerValue();
    v.sortingOrder = sorting.SortingOrder();
    return v;
}

// Calls hit(graphic, object, view, creation) for every element under the point, in the order
// of `graphics`; `creation` counts from 1 over all of them.
template <class OnHit>
void ForEachHit(std::span<Graphic* const> graphics, Vec2 screen, std::vector<CanvasPointView>& views, OnHit&& hit) {
    // Views hold for one point only, so those left from an earlier call must go; clearing keeps
    // the vector's storage for reuse.
    views.clear();
    std::size_t creation = 0;
    for (Graphic* g : graphics) {
        // Counted before the filters, so the number reflects the place in `graphics` even when
        // earlier entries are skipped.
        ++creation;
        if (!g->IsAlive() || !g->IsActiveAndEnabled() || !g->RaycastTarget()) continue;
        const Canvas* canvas = g->GetCanvas();
        if (canvas == nullptr) continue;
        auto view = std::find_if(views.begin(), views.end(), [&](const CanvasPointView& v) { return v.canvas == canvas; });
        // Unusable views are stored too, so a canvas that misses the point is examined once and
        // not for each of its graphics. Inserting may move the vector's elements, so the reference
        // passed to `hit` is good only during that call.
        if (view == views.end()) view = views.insert(views.end(), View(*canvas, screen));
        if (!view->usable) continue;
        GameObject& object = g->gameObject();
        const RectTransform* rect = object.rectTransform();
        if (rect == nullptr || !rect->ContainsWorldPoint(view->world.xy())) continue;
        if (!CanvasGroup::AllowsRaycasts(object) || !Mask::PassesAll(object, view->world.xy())) continue;
        hit(*g, object, *view, creation);
    }
}

auto DrawKey(int tier, float cameraDepth, int layer, int order) { return std::make_tuple(tier, cameraDepth, layer, order); }

bool DrawnAbove(const Candidate& a, const Candidate& b) {
    const auto ka = DrawKey(a.tier, a.cameraDepth, a.result.sortingLayer, a.result.sortingOrder);
    const auto kb = DrawKey(b.tier, b.cameraDepth, b.result.sortingLayer, b.result.sortingOrder);
    // Tuples compare from the left, so layer 1 with order 0 beats layer 0 with order 5.
    if (ka != kb) return ka > kb;
    // Larger paths are drawn later. A child {0, 2} beats its parent {0}, because a prefix compares
    // as smaller, and the sibling {0, 3} beats {0, 2} with all its descendants, such as {0, 2, 7}.
    if (a.path != b.path) return a.path > b.path;
    return a.creation > b.creation;
}

}  // namespace

std::vector<RaycastResult> RaycastUi(std::span<Graphic* const> graphics, Vec2 screen) {
    std::vector<Candidate> hits;
    std::vector<CanvasPointView> views;
    ForEachHit(graphics, screen, views, [&](Graphic& g, GameObject& object, const CanvasPointView& view, std::size_t creation) {
        Candidate c;
        c.tier = view.tier;
        c.cameraDepth = view.cameraDepth;
        c.result.gameObject = &object;
        c.result.graphic = &g;
        c.result.worldPosition = view.world;
        c.result.screenPosition = screen;
        c.result.sortingLayer = view.sortingLayer;
        c.result.sortingOrder = view.sortingOrder;
        HierarchyPath(object, c.path);
        c.creation = creation;
        hits.push_back(std::move(c));
    });
    // std::sort does not keep equal elements in order; the creation number leaves no two hits
    // equal, so the result is repeatable.
    std::sort(hits.begin(), hits.end(), DrawnAbove);
    std::vector<RaycastResult> out;
    out.reserve(hits.size());
    for (auto& h : hits) {
        // The index is the rank after sorting, with 0 on top.
        h.result.index = static_cast<int>(out.size());
        out.push_back(std::move(h.result));
    }
    return out;
}

RaycastResult RaycastTopUi(std::span<Graphic* const> graphics, Vec2 screen, RaycastScratch& scratch) {
    // The greatest hit in DrawnAbove's order, which is total, so it is the sorted list's first.
    GameObject* best = nullptr;
    Graphic* bestGraphic = nullptr;
    CanvasPointView bestView;
    bool bestPathKnown = false;
    const auto take = [&](Graphic& g, GameObject& object, const CanvasPointView& view) {
        best = &object;
        bestGraphic = &g;
        // Copied, because a reference into scratch.views could dangle once a later canvas makes
        // the vector grow.
        bestView = view;
    };
    const auto keyOf = [](const CanvasPointView& v) { return DrawKey(v.tier, v.cameraDepth, v.sortingLayer, v.sortingOrder); };
    ForEachHit(graphics, screen, scratch.views, [&](Graphic& g, GameObject& object, const CanvasPointView& view, std::size_t) {
        if (best == nullptr || keyOf(view) > keyOf(bestView)) {
            take(g, object, view);
            // scratch.bestPath may still describe the previous best, so it has to be rebuilt
            // before its next use.
            bestPathKnown = false;
            return;
        }
        if (keyOf(view) != keyOf(bestView)) return;
        if (&object == best) {  // a later graphic of the same object is over the earlier
            bestGraphic = &g;
            return;
        }
        // Different objects: their paths differ.
        if (!bestPathKnown) HierarchyPath(*best, scratch.bestPath);
        bestPathKnown = true;
        HierarchyPath(object, scratch.path);
        if (scratch.path < scratch.bestPath) return;
        // The winner's path becomes bestPath without copying, so bestPathKnown stays true, and the
        // old buffer is reused for the next challenger.
        std::swap(scratch.path, scratch.bestPath);
        take(g, object, view);
    });
    RaycastResult top;
    if (best == nullptr) return top;
    top.gameObject = best;
    top.graphic = bestGraphic;
    top.worldPosition = bestView.world;
    top.screenPosition = screen;
    top.sortingLayer = bestView.sortingLayer;
    top.sortingOrder = bestView.sortingOrder;
    return top;
}

}  // namespace engine
