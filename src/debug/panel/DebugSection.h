#pragma once
// The page the debug panel shows. FPS is the collapsed window (its button only).

namespace bloomhold {

enum class DebugSection { FPS = 0, Console = 1, PlayerData = 2, Memory = 3, System = 4, Screen = 5, Quality = 6, Environment = 7 };

}  // namespace bloomhold
