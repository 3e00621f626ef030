#pragma once
// The engine's native side: owns the channel the game calls through and the inbox the native
// side answers into. Register it once per engine (Install); at frame step 1 it first lets the
// channel's real time pass, then delivers every message posted before this frame's delivery
// began to the NativeMessageReceiver components of the scene object named by the message
// (an active object found by name anywhere in the scene). Messages posted during a delivery
// wait for the next frame. A message whose object or receiver is missing is logged and dropped.
// Without a registered service (or with the absent channel) there is no native side.

#include <memory>
#include <string_view>

#include "engine/core/FrameService.h"
#include "engine/native/NativeChannel.h"
#include "engine/native/NativeInbox.h"

namespace engine {

class Engine;

class NativeService final : public FrameService {
public:
    NativeService();

    // The current engine's service, or nullptr when there is no engine or none registered.
    static NativeService* Current();
    // The engine's service, registered (with the absent channel) when it has none yet.
    static NativeService& Install(Engine& engine);

    // Replaces the channel; null installs the absent one. The old channel is destroyed.
    void SetChannel(std::unique_ptr<NativeChannel> channel);
    NativeChannel& Channel() { return *channel_; }

    // The queue native sides post to from any thread; shared, so a native thread may keep it
    // past the service's life (its late messages are then never delivered).
    const std::shared_ptr<NativeInbox>& Inbox() const { return inbox_; }

    // Frame step 1: Tick(unscaled delta) on the channel, then DeliverPending().
    void CollectInput() override;
    // Delivers the messages waiting now, oldest first.
    void DeliverPending();

private:
    void Deliver(const NativeMessage& message);

    std::unique_ptr<NativeChannel> channel_;
    std::shared_ptr<NativeInbox> inbox_;
};

}  // namespace engine
