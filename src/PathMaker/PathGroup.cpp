/*
 * Gathers the makers below a group object with their running direction, and enters the group in
 * WaypointRegistry, through which it is also drawn by name.
 */
#include "PathMaker/PathGroup.h"

#include <string_view>

#include "PathMaker/WaypointMaker.h"
#include "PathMaker/WaypointRegistry.h"
#include "engine/core/GameObject.h"

namespace bloomhold::PathMaker {

namespace {

// The size test comes first because the unsigned subtraction would wrap for a text shorter than
// the ending.
bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

void PathGroup::Start() {
    waypointUnits.clear();
    for (WaypointMaker* maker : gameObject().GetComponentsInChildren<WaypointMaker>(true)) {
        // A maker on the group's own object is not a piece.
        if (&maker->gameObject() == &gameObject()) continue;
        waypointUnits.push_back({maker, EndsWith(maker->gameObject().Name(), "_invert")});
    }
    targetPoint = gameObject().FindChild("targetPoint");
    WaypointRegistry::AddGroup(*this);
    // Set only after AddGroup returns. If it throws, OnDestroy skips the registry and leaves the
    // holder of the name alone.
    registered_ = true;
}

void PathGroup::OnDestroy() {
    if (registered_) WaypointRegistry::RemoveGroup(*this);
}

void PathGroup::DrawGroup(GizmoPainter& painter) const {
    WaypointRegistry::DrawSmoothPolyline(WaypointRegistry::GetGroupJoints(gameObject().Name()), painter);
}

}  // namespace bloomhold::PathMaker
