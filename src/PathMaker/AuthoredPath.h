#pragma once
// Authoring files: a path group written down as JSON instead of drawn in an editor, for the path
// tool (tools/pathtool) and for tests.
//   {"name": "parabola01",                      the group's (and the path file's) name
//    "targetPoint": [10, 0],                    optional: the group's child "targetPoint"
//    "makers": [                                the pieces in order
//      {"name": "arc", "kind": "bezier",        "straight" or "bezier"; "_invert" at the end of
//                                               the name runs the piece backwards
//       "pathDetail": 16,                       optional settings of the maker (defaults 1, 1,
//       "pathDetailMultiplier": 1,              false, none)
//       "customDetail": false, "segmentDetail": [16],
//       "points": [{"at": [0, 0], "controls": [[3, 8], [7, 8]]},   world place, and for Bézier
//                  [10, 0]]}]}                                     points their control points
//                                                                  relative to it, in order
// Places are [x, y] or [x, y, z]. Anything else in the text is a AuthoringError naming the key.

#include <stdexcept>
#include <string_view>

namespace bloomhold::PathMaker {

class PathGroup;

class AuthoringError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Builds the group and its pieces as scene objects of the current engine (the group registers
// itself at its first frame, so run one before exporting it).
PathGroup& BuildAuthoredGroup(std::string_view text);

}  // namespace bloomhold::PathMaker
