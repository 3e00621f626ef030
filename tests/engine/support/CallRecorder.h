#pragma once
// Test support: a component that writes every callback it gets into a shared journal as
// "<label>.<Hook>", and a fixture that gives each test a fresh engine.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/log/Log.h"

namespace engine_test {

using Journal = std::vector<std::string>;

class Recorder : public engine::Component {
public:
    Recorder(Journal& journal, std::string label) : journal_(&journal), label_(std::move(label)) {}

    // Optional extra behaviour per hook, run after the entry is written.
    std::function<void()> onAwake, onEnable, onStart, onUpdate, onLateUpdate, onFixedUpdate, onDisable, onDestroy;
    bool recordFrames = true;  // Update/LateUpdate/FixedUpdate entries

    const std::string& Label() const { return label_; }

protected:
    void Awake() override { Note("Awake", onAwake); }
    void OnEnable() override { Note("OnEnable", onEnable); }
    void Start() override { Note("Start", onStart); }
    void Update() override { NoteFrame("Update", onUpdate); }
    void LateUpdate() override { NoteFrame("LateUpdate", onLateUpdate); }
    void FixedUpdate() override { NoteFrame("FixedUpdate", onFixedUpdate); }
    void OnDisable() override { Note("OnDisable", onDisable); }
    void OnDestroy() override { Note("OnDestroy", onDestroy); }
    void OnApplicationPause(bool paused) override { journal_->push_back(label_ + (paused ? ".Pause" : ".Resume")); }
    void OnApplicationQuit() override { journal_->push_back(label_ + ".Quit"); }

private:
    void Note(const char* hook, const std::function<void()>& extra) {
        journal_->push_back(label_ + "." + hook);
        if (extra) extra();
    }
    void NoteFrame(const char* hook, const std::function<void()>& extra) {
        if (recordFrames) journal_->push_back(label_ + "." + hook);
        if (extra) extra();
    }

    Journal* journal_;
    std::string label_;
};

// One engine with a journal and helpers; the journal outlives the engine's teardown.
struct Stage {
    Stage() { engine::Log::SetEchoEnabled(false); }
    ~Stage() = default;

    engine::Scene& scene() { return runner.scene(); }
    engine::GameObject& Object(const std::string& name, engine::GameObject* parent = nullptr) {
        return scene().CreateObject(name, parent);
    }
    Recorder& Record(engine::GameObject& object, const std::string& label) {
        return object.AddComponent<Recorder>(journal, label);
    }
    // The journal's entries since the last call.
    Journal Take() {
        Journal out;
        out.swap(journal);
        return out;
    }

    Journal journal;
    engine::HeadlessRunner runner;
};

// A fresh engine per test.
class EngineTest : public ::testing::Test, public Stage {};

}  // namespace engine_test
