/*
 * Reads a path from JSON text into a PathInfo and writes one back out. Reading goes through small
 * checked helpers that carry a dotted location, such as path.waypoints[2].pos, down to the value,
 * so that an error can name the exact spot. Writing lays out the outer object by hand and leaves
 * the formatting of the values to the JSON library. No state is kept between calls.
 */
#include "battle/paths/PathFile.h"

#include <charconv>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

namespace bloomhold::PathMaker {

namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// The result points into `object`, so the parsed document must outlive it. Using find turns an
// absent key into an error, where operator[] on a const object has no defined result.
const Json& Member(const Json& object, const char* key, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) throw PathFileError(where + ": the key \"" + key + "\" is missing");
    return *it;
}

float Number(const Json& value, const std::string& where) {
    // Whole numbers pass too: 5 and 5.0 read the same.
    if (!value.is_number()) throw PathFileError(where + " is not a number");
    const double d = value.get<double>();
    if (!std::isfinite(d)) throw PathFileError(where + " is not a finite number");
    return static_cast<float>(d);
}

float NumberAt(const Json& object, const char* key, const std::string& where) {
    return Number(Member(object, key, where), where + "." + key);
}

engine::Vec3 Vector(const Json& value, const std::string& where) {
    if (!value.is_object()) throw PathFileError(where + " is not a vector object");
    engine::Vec3 v{NumberAt(value, "x", where), NumberAt(value, "y", where), 0.0f};
    // Only an absent z becomes 0; a z that is present but not a number is still an error.
    if (value.contains("z")) v.z = NumberAt(value, "z", where);
    return v;
}

// The float as the double with the same shortest decimal form, so 0.3f is written "0.3".
double Shortest(float f) {
    // Widening 0.3f directly would give 0.30000001192092896; going through its decimal text gives
    // the double nearest to 0.3.
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, f);
    double d = 0.0;
    std::from_chars(buffer, written.ptr, d);
    return d;
}

OrderedJson VectorJson(engine::Vec3 v) {
    OrderedJson j;
    j["x"] = Shortest(v.x);
    j["y"] = Shortest(v.y);
    j["z"] = Shortest(v.z);
    return j;
}

}  // namespace

PathInfo PathInfoFromJson(std::string_view text) {
    // With exceptions off, bad text comes back as a discarded value, so it can be reported as a
    // PathFileError like the other failures.
    const Json root = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) throw PathFileError("the text is not valid JSON");
    if (!root.is_object()) throw PathFileError("the path is not a JSON object");

    PathInfo path;
    const Json& name = Member(root, "name", "path");
    if (!name.is_string()) throw PathFileError("path.name is not a string");
    path.name = name.get<std::string>();
    path.totalDist = NumberAt(root, "totalDist", "path");

    const Json& points = Member(root, "waypoints", "path");
    if (!points.is_array()) throw PathFileError("path.waypoints is not an array");
    if (points.empty()) throw PathFileError("path.waypoints is empty");
    path.waypoints.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::string where = "path.waypoints[" + std::to_string(i) + "]";
        const Json& point = points[i];
        if (!point.is_object()) throw PathFileError(where + " is not an object");
        path.waypoints.push_back({NumberAt(point, "progress", where), Vector(Member(point, "pos", where), where + ".pos")});
    }
    path.endpoint = Vector(Member(root, "endpoint", "path"), "path.endpoint");
    path.targetPoint = Vector(Member(root, "targetPoint", "path"), "path.targetPoint");
    return path;
}

std::string PathInfoToJson(const PathInfo& path) {
    // One waypoint a line: the files stay short and read well in a diff.
    std::string text = "{\n";
    text += "  \"name\": " + OrderedJson(path.name).dump() + ",\n";
    text += "  \"totalDist\": " + OrderedJson(Shortest(path.totalDist)).dump() + ",\n";
    text += "  \"waypoints\": [";
    for (std::size_t i = 0; i < path.waypoints.size(); ++i) {
        // The ordered type keeps keys as inserted; the plain one sorts them and would put "pos"
        // before "progress".
        OrderedJson point;
        point["progress"] = Shortest(path.waypoints[i].progress);
        point["pos"] = VectorJson(path.waypoints[i].pos);
        // The comma goes before each waypoint but the first, so none trails the last one, which
        // JSON forbids.
        text += (i == 0 ? "\n    " : ",\n    ") + point.dump();
    }
    text += "\n  ],\n";
    text += "  \"endpoint\": " + VectorJson(path.endpoint).dump() + ",\n";
    text += "  \"targetPoint\": " + VectorJson(path.targetPoint).dump() + "\n";
    text += "}\n";
    return text;
}

}  // namespace bloomhold::PathMaker
