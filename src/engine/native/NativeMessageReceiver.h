#pragma once
// Implemented by a component that takes native messages addressed to its scene object's name
// (derive from Component and from this). Called on the main thread at frame step 1; an
// exception that escapes is logged and ends only that delivery.

#include <string>
#include <string_view>

namespace engine {

class NativeMessageReceiver {
public:
    virtual ~NativeMessageReceiver() = default;
    // `method` names the receiver's operation; `argument` is the message's one string.
    virtual void OnNativeMessage(std::string_view method, const std::string& argument) = 0;

protected:
    NativeMessageReceiver() = default;
    NativeMessageReceiver(const NativeMessageReceiver&) = default;
    NativeMessageReceiver& operator=(const NativeMessageReceiver&) = default;
};

}  // namespace engine
