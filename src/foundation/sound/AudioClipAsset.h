#pragma once
// Audio clips as ResourceLoader assets: a path names a clip in its folder's clip manifest
// (see engine/audio/AudioClip.h).

#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "foundation/pools/ResourceLoader.h"

namespace bloomhold {

template <>
struct AssetLoader<engine::AudioClip> {
    static std::shared_ptr<const engine::AudioClip> Load(std::string_view path) { return engine::AudioClip::Load(path); }
};

}  // namespace bloomhold
