/*
 * Maps names to makers and groups, and turns a group into path data for export. Both maps sit in
 * one shared state and their references read null once an object is gone, so lookups and name
 * lists test the reference and not just the key. Export runs from the group's name through
 * UnitSamples and GetGroupPoints to BuildPathInfo. WritePathFile stands apart from that chain: it
 * takes finished text and puts it on disk.
 */
#include "PathMaker/WaypointRegistry.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "PathMaker/GizmoPainter.h"
#include "PathMaker/PathGroup.h"
#include "PathMaker/WaypointMaker.h"
#include "engine/core/GameObject.h"
#include "foundation/core/Singleton.h"
#include "foundation/log/Dbg.h"

namespace bloomhold::PathMaker {

namespace {

// One registration; `raw` tells an entry's owner apart even while it is being destroyed.
template <class T>
struct Entry {
    engine::Ref<T> ref;
    // Used for comparing addresses only and never dereferenced, because the object behind it may
    // be gone.
    const T* raw = nullptr;
};

// The transparent std::less<> lets find take a string_view without building a string, and the
// ordered map makes the name lists come out sorted.
template <class T>
using Entries = std::map<std::string, Entry<T>, std::less<>>;

class RegistryState final : public Singleton<RegistryState> {
public:
    Entries<WaypointMaker> makers;
    Entries<PathGroup> groups;
};

// Held apart from RegistryState, so a chosen folder lasts for the whole process even when the
// registrations start empty again.
std::optional<std::filesystem::path>& ExportFolderSetting() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

template <class T>
void Add(Entries<T>& entries, T& item, const char* kind) {
    const std::string& name = item.gameObject().Name();
    auto it = entries.find(name);
    // Only a live entry of another object blocks the name; a dead entry or the item's own is
    // overwritten below.
    if (it != entries.end() && it->second.ref.Get() != nullptr && it->second.raw != &item)
        throw std::invalid_argument(std::string("A path ") + kind + " named '" + name + "' is already registered");
    entries[name] = Entry<T>{engine::Ref<T>(item), &item};
}

template <class T>
void RemoveOwn(Entries<T>& entries, const T& item) {
    // Matches by address and not by name, so the entry is found even after its object was renamed,
    // and another owner's entry under the same name stays.
    std::erase_if(entries, [&](const auto& pair) { return pair.second.raw == &item; });
}

template <class T>
std::vector<std::string> Names(const Entries<T>& entries) {
    std::vector<std::string> names;
    for (const auto& [name, entry] : entries)
        if (entry.ref.Get() != nullptr) names.push_back(name);
    return names;
}

std::string StripClone(std::string name) {
    static constexpr std::string_view kClone = "(Clone)";
    // Each search starts from the front again, so a marker that forms when the rest closes up is
    // cut as well: "(Clo(Clone)ne)" ends up empty.
    for (auto at = name.find(kClone); at != std::string::npos; at = name.find(kClone)) name.erase(at, kClone.size());
    return name;
}

PathGroup& RequireGroup(std::string_view name) {
    PathGroup* group = WaypointRegistry::FindGroup(name);
    // Null covers both an unknown name and an entry whose group was destroyed.
    if (group == nullptr) {
        Dbg::LogError("No path group named " + std::string(name) + " is registered");
        throw std::out_of_range("no path group named '" + std::string(name) + "'");
    }
    return *group;
}

// Each unit's maker samples, in the maker's own order.
std::vector<std::pair<Points, bool>> UnitSamples(std::string_view name) {
    std::vector<std::pair<Points, bool>> units;
    for (const WaypointRef& unit : RequireGroup(name).waypointUnits) {
        const WaypointMaker* maker = unit.maker.Get();
        // One lost piece stops the whole export, since leaving it out would join its neighbours by
        // a straight jump.
        if (maker == nullptr) throw std::runtime_error("path group '" + std::string(name) + "': a piece no longer exists");
        units.emplace_back(maker->GetWaypointPositions(), unit.inverted);
    }
    return units;
}

}  // namespace

void WaypointRegistry::AddMaker(WaypointMaker& maker) { Add(RegistryState::Instance().makers, maker, "maker"); }
void WaypointRegistry::RemoveMaker(const WaypointMaker& maker) { RemoveOwn(RegistryState::Instance().makers, maker); }
void WaypointRegistry::AddGroup(PathGroup& group) { Add(RegistryState::Instance().groups, group, "group"); }
void WaypointRegistry::RemoveGroup(const PathGroup& group) { RemoveOwn(RegistryState::Instance().groups, group); }

void WaypointRegistry::PurgeMakers() {
    std::erase_if(RegistryState::Instance().makers, [](const auto& pair) { return pair.second.ref.Get() == nullptr; });
}

void WaypointRegistry::RegisterMaker(WaypointMaker& maker) {
    auto& makers = RegistryState::Instance().makers;
    std::string name = StripClone(maker.gameObject().Name());
    // Dead entries and the maker's own have to go first, because contains() below looks at the key
    // alone and would count them as taken.
    PurgeMakers();
    RemoveOwn(makers, maker);  // its own earlier entry does not make the name taken
    if (makers.contains(name)) {
        // With "Path" and "Path#1" taken, the loop stops at n = 2 and the maker becomes "Path#2".
        int n = 1;
        while (makers.contains(name + "#" + std::to_string(n))) ++n;
        const std::string renamed = name + "#" + std::to_string(n);
        Dbg::Log("Renamed " + name + " to " + renamed + " because a path with the same name was found.");
        name = renamed;
    }
    // The object is renamed even when the name was free, so a stripped "(Clone)" disappears from
    // it too and the key equals the object's name.
    maker.gameObject().SetName(name);
    makers[name] = Entry<WaypointMaker>{engine::Ref<WaypointMaker>(maker), &maker};
}

WaypointMaker* WaypointRegistry::FindMaker(std::string_view name) {
    auto& makers = RegistryState::Instance().makers;
    auto it = makers.find(name);
    return it == makers.end() ? nullptr : it->second.ref.Get();
}

PathGroup* WaypointRegistry::FindGroup(std::string_view name) {
    auto& groups = RegistryState::Instance().groups;
    auto it = groups.find(name);
    return it == groups.end() ? nullptr : it->second.ref.Get();
}

std::vector<std::string> WaypointRegistry::MakerNames() { return Names(RegistryState::Instance().makers); }
std::vector<std::string> WaypointRegistry::GroupNames() { return Names(RegistryState::Instance().groups); }

void WaypointRegistry::DrawPolyline(const Points& points, GizmoPainter& painter) {
    for (std::size_t i = 1; i < points.size(); ++i) painter.DrawLine(points[i - 1], points[i]);
}

void WaypointRegistry::DrawSmoothPolyline(const Points& points, GizmoPainter& painter) {
    if (points.size() < 2) return;
    // Three points are smoothed into 10 x (3 + 2) + 1 = 51 samples and so drawn as 50 lines.
    DrawPolyline(SmoothPoints(points), painter);
}

Points WaypointRegistry::GetGroupPoints(std::string_view name) {
    Points all;
    for (auto& [samples, inverted] : UnitSamples(name)) {
        // UnitSamples returned copies, so turning them round here does not touch the maker.
        if (inverted) std::reverse(samples.begin(), samples.end());
        all.insert(all.end(), samples.begin(), samples.end());
    }
    return all;
}

Points WaypointRegistry::GetGroupJoints(std::string_view name) {
    const auto units = UnitSamples(name);
    Points joints;
    // Written as i + 1 < size because size - 1 would wrap around to a huge value for a group
    // without units.
    for (std::size_t i = 0; i + 1 < units.size(); ++i) {
        const auto& [first, firstInverted] = units[i];
        const auto& [second, secondInverted] = units[i + 1];
        if (first.empty() || second.empty()) continue;
        // An inverted unit is run backwards, so it is left at its first sample and entered at its
        // last. Three units with samples give four joint points, two for each neighbouring pair.
        joints.push_back(firstInverted ? first.front() : first.back());
        joints.push_back(secondInverted ? second.back() : second.front());
    }
    return joints;
}

PathInfo WaypointRegistry::ExportGroup(std::string_view name, const engine::GameObject* target) {
    return BuildPathInfo(name, GetGroupPoints(name), target);
}

PathInfo WaypointRegistry::BuildPathInfo(std::string_view name, const Points& points, const engine::GameObject* target) {
    if (points.empty()) throw std::invalid_argument("path '" + std::string(name) + "' has no points");
    const float total = PathLength(points);
    // The negated test also refuses a NaN total, which total <= 0 would let through. A total of 0
    // would make the shares below divide by zero.
    if (!(total > 0.0f)) throw std::invalid_argument("path '" + std::string(name) + "' has no length");
    // Makes a position relative to the first point and sets z to 0: with a first point of (2, 3,
    // 5), the point (5, 7, 5) becomes (3, 4, 0).
    auto flat = [&](engine::Vec3 p) { return engine::Vec3{p.x - points[0].x, p.y - points[0].y, 0.0f}; };

    PathInfo path;
    path.name = std::string(name);
    path.totalDist = total;
    path.waypoints.push_back({0.0f, {0.0f, 0.0f, 0.0f}});
    float along = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i) {
        // Steps of length 3 and 1 make a total of 4 and shares of 0, 0.75 and 1. A point repeated
        // at a joint adds 0, so two waypoints then carry the same share.
        along += engine::Distance(points[i - 1], points[i]);
        path.waypoints.push_back({along / total, flat(points[i])});
    }
    path.endpoint = path.waypoints.back().pos;
    // Relative to the first point, like the waypoints, wherever the path was drawn.
    path.targetPoint = target != nullptr ? flat(target->transform().Position()) : path.endpoint;
    return path;
}

bool WaypointRegistry::IsSafePathName(std::string_view name) {
    if (name.empty() || name.size() > 64) return false;
    // Dots and slashes are left out, so a name cannot lead to another folder. '#' is let in for
    // the names RegisterMaker makes, and the ranges are spelled out so that the locale plays no
    // part.
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '#';
    });
}

std::filesystem::path WaypointRegistry::ExportFolder() {
    const auto& folder = ExportFolderSetting();
    // Worked out on each call, so until a folder is set the default follows the current working
    // folder.
    return folder ? *folder : std::filesystem::current_path() / "Outputs" / "Resources" / "Jsons";
}

void WaypointRegistry::SetExportFolder(std::filesystem::path folder) { ExportFolderSetting() = std::move(folder); }

std::filesystem::path WaypointRegistry::WritePathFile(std::string_view name, std::string_view text) {
    if (!IsSafePathName(name))
        throw std::invalid_argument("'" + std::string(name) +
                                    "' cannot name a path file: use 1 to 64 letters, digits, '_', '-' or '#'");
    const std::filesystem::path folder = ExportFolder();
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / (std::string(name) + ".json");
    // The partial file sits in the same folder as the final one, so the rename below stays within
    // one file system.
    const std::filesystem::path part = folder / (std::string(name) + ".json.part");
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        // Closed before the test, because buffered text may fail only when it is flushed. A failed
        // open is caught here too, as the stream keeps its error state; an existing .json file is
        // then left as it was.
        out.close();
        if (!out) throw std::runtime_error("cannot write the path file " + part.string());
    }
    std::filesystem::rename(part, file);  // whole files only: a reader never sees half of one
    return file;
}

}  // namespace bloomhold::PathMaker
