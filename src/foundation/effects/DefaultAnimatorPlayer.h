#pragma once
// DefaultAnimatorPlayer: sets the trigger `defaultTriggerName` (chosen on the object template)
// on the animator of its scene object each time the component is enabled. The animator is
// looked up once and kept; while there is none, it is looked up again at the next enable.

#include <string>

#include "foundation/core/CachedComponent.h"

namespace bloomhold {

class DefaultAnimatorPlayer : public CachedComponent {
public:
    std::string defaultTriggerName;

protected:
    void OnEnable() override;
};

}  // namespace bloomhold
