/*
 * Turns JSON text into a path group made of scene objects. BuildAuthoredGroup checks the outer
 * shape first, then makes the group object and, piece by piece, a child object with its maker, its
 * settings and its points. The small readers check a value's type before converting it, and carry
 * a "where" text such as file.makers[0].points[2] down the calls so that an error names the exact
 * spot. An exception thrown once the group object exists destroys that object before it goes on to
 * the caller.
 */
#include "PathMaker/AuthoredPath.h"

#include <string>

#include <nlohmann/json.hpp>

#include "PathMaker/BezierWaypointMaker.h"
#include "PathMaker/PathGroup.h"
#include "PathMaker/StraightWaypointMaker.h"
#include "engine/core/GameObject.h"

namespace bloomhold::PathMaker {

namespace {

using Json = nlohmann::json;

// Returns a pointer into the object itself, valid only while that JSON value lives. A key that is
// present with the value null is not treated as absent: the pointer is set, and the type check
// that follows refuses it.
const Json* Optional(const Json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// Here "where" names the holder of the key, as in: file: the key "name" is missing.
const Json& Required(const Json& object, const char* key, const std::string& where) {
    const Json* value = Optional(object, key);
    if (value == nullptr) throw AuthoringError(where + ": the key \"" + key + "\" is missing");
    return *value;
}

std::string Text(const Json& value, const std::string& where) {
    if (!value.is_string()) throw AuthoringError(where + " is not a text");
    return value.get<std::string>();
}

// Whole and fractional numbers both pass and become float, so 10 and 10.0 read the same.
float Number(const Json& value, const std::string& where) {
    if (!value.is_number()) throw AuthoringError(where + " is not a number");
    return value.get<float>();
}

// Two numbers leave z at 0, so [3, 8] becomes (3, 8, 0). The array check comes first because an
// object also has a size and could otherwise pass with two entries.
engine::Vec3 Place(const Json& value, const std::string& where) {
    if (!value.is_array() || value.size() < 2 || value.size() > 3)
        throw AuthoringError(where + " is not a place [x, y] or [x, y, z]");
    engine::Vec3 p{Number(value[0], where + "[0]"), Number(value[1], where + "[1]"), 0.0f};
    if (value.size() == 3) p.z = Number(value[2], where + "[2]");
    return p;
}

// The kind must match exactly, capitals included. The object already exists when an unknown kind
// throws, and the caller's catch block clears it away with the group.
WaypointMaker& AddMaker(engine::GameObject& object, const std::string& kind, const std::string& where) {
    if (kind == "straight") return object.AddComponent<StraightWaypointMaker>();
    if (kind == "bezier") return object.AddComponent<BezierWaypointMaker>();
    throw AuthoringError(where + ".kind is \"" + kind + "\", not \"straight\" or \"bezier\"");
}

// An absent key leaves the maker's own default in place, so only the settings that are written
// down change.
void ReadSettings(const Json& spec, WaypointMaker& maker, const std::string& where) {
    if (const Json* v = Optional(spec, "pathDetail")) maker.pathDetail = Number(*v, where + ".pathDetail");
    if (const Json* v = Optional(spec, "pathDetailMultiplier")) {
        // The check goes by how the number is written: 2 passes, while 2.0 is parsed as a
        // floating-point value and refused.
        if (!v->is_number_integer()) throw AuthoringError(where + ".pathDetailMultiplier is not a whole number");
        maker.pathDetailMultiplier = v->get<int>();
    }
    if (const Json* v = Optional(spec, "customDetail")) {
        if (!v->is_boolean()) throw AuthoringError(where + ".customDetail is not true or false");
        maker.customDetail = v->get<bool>();
    }
    if (const Json* v = Optional(spec, "segmentDetail")) {
        if (!v->is_array()) throw AuthoringError(where + ".segmentDetail is not a list");
        // The list replaces what the maker held rather than adding to it, so an empty list leaves
        // no segment details.
        maker.segmentDetail.clear();
        for (std::size_t i = 0; i < v->size(); ++i)
            maker.segmentDetail.push_back(Number((*v)[i], where + ".segmentDetail[" + std::to_string(i) + "]"));
    }
}

// A point comes in two forms: a bare place such as [10, 0], or an object with "at" and optional
// "controls". The bare form ends after the position is set, and its errors name the point itself
// instead of its "at" key.
void AddPoint(const Json& spec, engine::GameObject& makerObject, bool bezier, std::size_t k, const std::string& where) {
    const bool bare = spec.is_array();
    if (!bare && !spec.is_object()) throw AuthoringError(where + " is not a place or a point object");
    engine::GameObject& point = engine::CreateObject("Waypoint " + std::to_string(k), &makerObject);
    // The point is placed in world space but its controls in local space. For an unturned,
    // unscaled point at [10, 0], the control [3, 8] lies at (13, 8) in the world.
    point.transform().SetPosition(Place(bare ? spec : Required(spec, "at", where), bare ? where : where + ".at"));
    if (bare) return;
    const Json* controls = Optional(spec, "controls");
    if (controls == nullptr) return;
    // On a straight piece the key alone is an error, even with an empty list.
    if (!bezier) throw AuthoringError(where + ".controls: only Bezier points have control points");
    if (!controls->is_array()) throw AuthoringError(where + ".controls is not a list");
    // The controls become children in list order, which is the order in which BezierWaypointMaker
    // feeds them to the curve.
    for (std::size_t c = 0; c < controls->size(); ++c) {
        const std::string at = where + ".controls[" + std::to_string(c) + "]";
        engine::GameObject& control = engine::CreateObject(c == 0 ? "control 01" : "control 0" + std::to_string(c + 1), &point);
        control.transform().SetLocalPosition(Place((*controls)[c], at));
    }
}

}  // namespace

// Checks the text, the name and the makers list before making any object, so a failure up to there
// leaves the scene untouched. The returned reference belongs to a component of the group object
// and is good only while that object lives.
PathGroup& BuildAuthoredGroup(std::string_view text) {
    // With exceptions off, the parser returns a discarded value for bad text, which lets callers
    // get an AuthoringError here too.
    const Json root = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) throw AuthoringError("the text is not valid JSON");
    if (!root.is_object()) throw AuthoringError("the authoring file is not a JSON object");
    const std::string name = Text(Required(root, "name", "file"), "file.name");
    const Json& makers = Required(root, "makers", "file");
    if (!makers.is_array() || makers.empty()) throw AuthoringError("file.makers is not a list of pieces");

    engine::GameObject& groupObject = engine::CreateObject(name);
    PathGroup& group = groupObject.AddComponent<PathGroup>();
    // Starts right after the group object is made and catches every exception type, so errors from
    // the engine or the makers clean up as well.
    try {
        // PathGroup::Start later finds this child by exactly this name.
        if (const Json* target = Optional(root, "targetPoint"))
            engine::CreateObject("targetPoint", &groupObject).transform().SetPosition(Place(*target, "file.targetPoint"));
        for (std::size_t m = 0; m < makers.size(); ++m) {
            const std::string where = "file.makers[" + std::to_string(m) + "]";
            const Json& spec = makers[m];
            if (!spec.is_object()) throw AuthoringError(where + " is not an object");
            const std::string kind = Text(Required(spec, "kind", where), where + ".kind");
            engine::GameObject& makerObject =
                engine::CreateObject(Text(Required(spec, "name", where), where + ".name"), &groupObject);
            WaypointMaker& maker = AddMaker(makerObject, kind, where);
            ReadSettings(spec, maker, where);
            const Json& points = Required(spec, "points", where);
            if (!points.is_array()) throw AuthoringError(where + ".points is not a list");
            for (std::size_t k = 0; k < points.size(); ++k)
                AddPoint(points[k], makerObject, kind == "bezier", k, where + ".points[" + std::to_string(k) + "]");
            // Counted after the points are read, so a malformed point is reported before a list
            // that is too short.
            if (points.size() < 2) throw AuthoringError(where + ": a piece needs at least 2 points");
            // Runs last, when the settings and all the point objects are in place.
            maker.Create(nullptr);
        }
    } catch (...) {
        engine::Destroy(&groupObject);  // nothing half-built stays behind
        throw;
    }
    return group;
}

}  // namespace bloomhold::PathMaker
