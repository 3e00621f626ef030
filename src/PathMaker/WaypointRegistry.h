#pragma once
// WaypointRegistry: the authored path pieces and groups by name, their guide drawing, and the
// export of a group as a path file.
// - Registration: makers and groups add themselves under their object's name (a taken name
//   throws std::invalid_argument) and leave when destroyed. RegisterMaker instead finds a free
//   name ("#1", "#2", ... appended), renames the object and logs the rename.
//   The registrations belong to the running engine (a new engine starts empty).
// - Export: a group's samples, unit after unit (an inverted unit backwards), become a path file:
//   points relative to the first one, each with its share of the length, the target point
//   relative to the first point too. A group name that is not registered is logged and the
//   call throws std::out_of_range. WritePathFile writes "<name>.json" into ExportFolder() only,
//   for names made of letters, digits, '_', '-' and '#' (1 to 64 of them); others throw
//   std::invalid_argument before anything is written.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "PathMaker/PathSampling.h"
#include "battle/paths/PathInfo.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace bloomhold::PathMaker {

class GizmoPainter;
class PathGroup;
class WaypointMaker;

class WaypointRegistry {
public:
    WaypointRegistry() = delete;

    // Editor shortcuts: place a point, place a control point.
    static constexpr char placeKey = 'P';
    static constexpr char controlKey = 'C';

    // ---- Registration.
    static void AddMaker(WaypointMaker& maker);
    static void RemoveMaker(const WaypointMaker& maker);  // only its own entry
    static void AddGroup(PathGroup& group);
    static void RemoveGroup(const PathGroup& group);
    // Registers under the object's name without "(Clone)", made unique with "#n" when taken.
    static void RegisterMaker(WaypointMaker& maker);
    // Forgets entries whose maker no longer exists.
    static void PurgeMakers();
    static WaypointMaker* FindMaker(std::string_view name);
    static PathGroup* FindGroup(std::string_view name);
    static std::vector<std::string> MakerNames();
    static std::vector<std::string> GroupNames();

    // ---- Drawing.
    static void DrawPolyline(const Points& points, GizmoPainter& painter);
    static void DrawSmoothPolyline(const Points& points, GizmoPainter& painter);
    static Points SmoothPoints(const Points& points) { return PathMaker::SmoothPoints(points); }
    static engine::Vec3 CatmullRomPoint(const Points& points, float t) { return PathMaker::CatmullRomPoint(points, t); }
    static Points ResamplePoints(const Points& points, int n) { return PathMaker::ResamplePoints(points, n); }

    // ---- Export.
    static Points GetGroupPoints(std::string_view name);
    // For each pair of consecutive units: the end of the first and the start of the second.
    static Points GetGroupJoints(std::string_view name);
    static float GetGroupLength(std::string_view name) { return PathLength(GetGroupPoints(name)); }
    static float PathLength(const Points& points) { return PathMaker::PathLength(points); }
    static PathInfo ExportGroup(std::string_view name, const engine::GameObject* target);
    // Throws std::invalid_argument for no points or a path of length 0 (it could not be run).
    static PathInfo BuildPathInfo(std::string_view name, const Points& points, const engine::GameObject* target);
    // Writes (replacing) ExportFolder()/<name>.json and returns that file.
    static std::filesystem::path WritePathFile(std::string_view name, std::string_view text);

    static bool IsSafePathName(std::string_view name);
    // Default: "Outputs/Resources/Jsons" below the working folder; created when written to.
    static std::filesystem::path ExportFolder();
    static void SetExportFolder(std::filesystem::path folder);
};

}  // namespace bloomhold::PathMaker
