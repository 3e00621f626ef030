/*
 * A mutex-guarded queue that many threads fill and one call empties.
 */
#include "engine/native/NativeInbox.h"

#include <utility>

namespace engine {

void NativeInbox::Post(NativeMessage message) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(message));
}

void NativeInbox::Post(std::string target, std::string method, std::string argument) {
    Post(NativeMessage{std::move(target), std::move(method), std::move(argument)});
}

std::vector<NativeMessage> NativeInbox::TakeAll() {
    std::lock_guard lock(mutex_);
    // Swaps the whole queue out under the lock, so the caller handles messages without holding it
    // and a receiver may post again.
    return std::exchange(queue_, {});
}

std::size_t NativeInbox::Pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

}  // namespace engine
