/*
 * Runs the native side's part of a frame: CollectInput ticks the channel, then DeliverPending
 * empties the inbox and hands each message to Deliver. Deliver looks up the target object by name
 * for every message, so changes made by one receiver affect where later messages go. Calls into
 * the channel and the receivers go through CallGuarded.
 */
#include "engine/native/NativeService.h"

#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/log/Log.h"
#include "engine/native/NativeMessageReceiver.h"

namespace engine {
namespace {

constexpr std::string_view kLogContext = "NativeService";

// The first active object with this name, roots in order, depth first.
GameObject* FindActive(const GameObject& node, std::string_view name) {
    for (GameObject* child : node.Children()) {
        // An inactive object hides its whole subtree from the search.
        if (!child->ActiveInHierarchy()) continue;
        if (child->Name() == name) return child;
        if (GameObject* found = FindActive(*child, name)) return found;
    }
    return nullptr;
}

GameObject* FindActive(const Scene& scene, std::string_view name) {
    for (GameObject* root : scene.Roots()) {
        if (!root->ActiveInHierarchy()) continue;
        if (root->Name() == name) return root;
        if (GameObject* found = FindActive(*root, name)) return found;
    }
    return nullptr;
}

}  // namespace

NativeService::NativeService() : channel_(std::make_unique<AbsentNativeChannel>()), inbox_(std::make_shared<NativeInbox>()) {}

NativeService* NativeService::Current() {
    Engine* engine = Engine::CurrentOrNull();
    return engine != nullptr ? engine->GetService<NativeService>() : nullptr;
}

NativeService& NativeService::Install(Engine& engine) {
    if (auto* existing = engine.GetService<NativeService>()) return *existing;
    return engine.AddService<NativeService>();
}

void NativeService::SetChannel(std::unique_ptr<NativeChannel> channel) {
    // Never left null, because Channel() and CollectInput dereference it without a check.
    channel_ = channel ? std::move(channel) : std::make_unique<AbsentNativeChannel>();
}

void NativeService::CollectInput() {
    Engine* engine = Engine::CurrentOrNull();
    const double realDelta = engine != nullptr ? static_cast<double>(engine->clock().UnscaledDeltaTime()) : 0.0;
    NativeChannel& channel = *channel_;
    // Ticking comes before delivery, so an answer the channel posts from its Tick arrives in this
    // same frame. The type is read through the reference, which names the concrete channel in the
    // call site.
    CallGuarded(CallSite{"NativeChannel.Tick", nullptr, &typeid(channel)}, [&] { channel.Tick(realDelta); });
    DeliverPending();
}

void NativeService::DeliverPending() {
    // Only what waits now: answers posted while these run belong to the next delivery.
    for (const NativeMessage& message : inbox_->TakeAll()) Deliver(message);
}

void NativeService::Deliver(const NativeMessage& message) {
    Engine* engine = Engine::CurrentOrNull();
    // Checked for each message, so once the engine is quitting, the rest of the batch is dropped
    // without a warning.
    if (engine == nullptr || Engine::IsQuitting()) return;
    GameObject* target = FindActive(engine->scene(), message.target);
    if (target == nullptr) {
        Log::Warning("native message " + message.method + " dropped: no active object named '" + message.target + "'",
                     kLogContext);
        return;
    }
    bool delivered = false;
    for (Component* component : target->Components()) {
        // A cross-cast: the receiver interface is a separate base beside Component, so it is found
        // at run time. Every receiver on the object gets the message, not just the first.
        auto* receiver = dynamic_cast<NativeMessageReceiver*>(component);
        if (receiver == nullptr) continue;
        // Set before the alive check, so a receiver destroyed during this message still counts and
        // no "has no receiver" warning is logged.
        delivered = true;
        if (!component->IsAlive()) continue;  // destroyed by an earlier receiver of this message
        CallGuarded(CallSite{"native message", component, nullptr, message.method},
                    [&] { receiver->OnNativeMessage(message.method, message.argument); });
    }
    if (!delivered)
        Log::Warning("native message " + message.method + " dropped: '" + message.target + "' has no receiver",
                     kLogContext);
}

}  // namespace engine
