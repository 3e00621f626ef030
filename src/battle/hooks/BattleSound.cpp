/*
 * Turns a sound's name into its SoundType and plays it; an unknown name is logged and dropped, and
 * without a SoundController the call does nothing.
 */
#include "battle/hooks/BattleSound.h"

#include <string>

#include "foundation/log/Dbg.h"
#include "foundation/sound/SoundController.h"
#include "foundation/sound/SoundType.h"

namespace bloomhold {

void PlayBattleSound(std::string_view soundType) {
    const std::optional<SoundType> type = ParseSoundType(soundType);
    if (!type) {
        Dbg::LogErrorFormat("no sound named {0}", std::string(soundType));
        return;
    }
    if (auto sounds = SoundController::Instance()) sounds->PlaySound(*type);
}

}  // namespace bloomhold
