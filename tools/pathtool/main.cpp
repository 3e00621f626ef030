// pathtool: turns path authoring files (tools/paths/*.json, see PathMaker/AuthoredPath.h)
// into the path files the game reads.
//   pathtool --out <folder> <authoring file>...          writes <folder>/<name>.json for each
//   pathtool --check --out <folder> <authoring file>...  writes nothing; fails when a file in
//                                                        <folder> is not what its authoring file makes
// Each group is built in a headless scene, exported through the path registry and written only
// inside <folder>, under its (checked) name.

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "PathMaker/AuthoredPath.h"
#include "PathMaker/PathGroup.h"
#include "PathMaker/WaypointRegistry.h"
#include "battle/paths/PathFile.h"
#include "engine/core/GameObject.h"
#include "engine/headless/HeadlessRunner.h"

namespace {

namespace fs = std::filesystem;
using namespace bloomhold::PathMaker;

int Usage() {
    std::cerr << "usage: pathtool [--check] --out <folder> <authoring file>...\n";
    return 2;
}

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The path the authoring file describes.
PathInfo Export(const std::string& authored) {
    engine::HeadlessRunner runner;
    PathGroup& group = BuildAuthoredGroup(authored);
    const std::string name = group.gameObject().Name();
    runner.Step();  // the group gathers its pieces and registers
    if (WaypointRegistry::FindGroup(name) == nullptr) throw std::runtime_error("the group '" + name + "' did not register");
    return WaypointRegistry::ExportGroup(name, group.targetPoint.Get());
}

}  // namespace

int main(int argc, char** argv) {
    bool check = false;
    fs::path out;
    std::vector<fs::path> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--check") check = true;
        else if (arg == "--out" && i + 1 < argc) out = argv[++i];
        else if (arg.starts_with("--")) return Usage();
        else files.emplace_back(arg);
    }
    if (out.empty() || files.empty()) return Usage();

    int failures = 0;
    for (const fs::path& file : files) {
        try {
            const PathInfo path = Export(Read(file));
            const std::string text = PathInfoToJson(path);
            if (!WaypointRegistry::IsSafePathName(path.name))
                throw std::invalid_argument("'" + path.name + "' cannot name a path file");
            const fs::path target = out / (path.name + ".json");
            if (check) {
                if (!fs::exists(target) || Read(target) != text) {
                    std::cerr << target.string() << " is not what " << file.string() << " makes\n";
                    ++failures;
                }
                continue;
            }
            WaypointRegistry::SetExportFolder(out);
            const fs::path written = WaypointRegistry::WritePathFile(path.name, text);
            std::cout << "wrote " << written.string() << " (" << path.waypoints.size() << " points, length "
                      << path.totalDist << ")\n";
        } catch (const std::exception& e) {
            std::cerr << file.string() << ": " << e.what() << "\n";
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
