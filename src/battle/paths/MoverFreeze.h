#pragma once
// Every mover holds still while a tutorial step runs; the tutorial answers through the
// battle's hook (nobody answering means no step runs).

#include "battle/hooks/BattleHooks.h"

namespace bloomhold {

inline bool MoversFrozen() { return BattleHooks::Instance().IsGuiding(); }

}  // namespace bloomhold
