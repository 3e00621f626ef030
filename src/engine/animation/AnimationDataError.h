#pragma once
// Thrown when animator or skeleton data is malformed; the message names the data (its game path
// or builder name) and the offending item, e.g. "Animators\Window: state 'Show' names unknown
// clip 'Pop'".

#include <stdexcept>

namespace engine {

class AnimationDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
