#include "battle/hooks/BattleSound.h"

#include "foundation/log/Dbg.h"

namespace bloomhold {

// The sound controller is not in this build yet: the request leaves a debug line.
void PlayBattleSound(std::string_view soundType) { Dbg::LogFormat("sound: {0}", std::string(soundType)); }

}  // namespace bloomhold
