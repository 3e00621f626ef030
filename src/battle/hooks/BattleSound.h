#pragma once
// The battle's sounds, by SoundType name ("Bossappear2", "reborn", "boxdrop").

#include <string_view>

namespace bloomhold {

void PlayBattleSound(std::string_view soundType);

}  // namespace bloomhold
