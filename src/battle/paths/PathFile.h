#pragma once
// The text form of a path file: one JSON object
//   {"name": "...", "totalDist": n, "waypoints": [{"progress": n, "pos": {"x","y","z"}}...],
//    "endpoint": {"x","y","z"}, "targetPoint": {"x","y","z"}}
// Extra keys are ignored; a vector's "z" may be left out (paths are flat).
// PathInfoFromJson throws PathFileError naming the key that is missing or of the wrong kind, or
// saying what else is wrong (no waypoints, a number that is not finite).
// PathInfoToJson writes the keys in the order above, numbers in their shortest exact form.

#include <stdexcept>
#include <string>
#include <string_view>

#include "battle/paths/PathInfo.h"

namespace bloomhold::PathMaker {

class PathFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

PathInfo PathInfoFromJson(std::string_view text);
std::string PathInfoToJson(const PathInfo& path);

}  // namespace bloomhold::PathMaker
