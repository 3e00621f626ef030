/*
 * Drives the TimeController through pauses, resumes and speed changes and checks the engine's time
 * scale, its log and its game time. Pauses nest: the scale is 0 while one is open, and only the
 * Resume that closes the last one brings back the saved scale, including changes asked for
 * meanwhile. The scale is global engine state, so each sequence and test creates its own
 * HeadlessRunner before it fetches the controller.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/headless/HeadlessRunner.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "foundation/time/TimeController.h"

namespace {

using bloomhold::TimeController;

// One step of a sequence: 'P' Pause, 'R' Resume, 'T' TryApplyTimeScaleSet(delta).
struct Op {
    char kind;
    // Read only for 'T'; the 0 given with 'P' and 'R' is a filler.
    float delta = 0.0f;
    // The engine's scale expected right after this step, so 0 while a pause is open.
    float scaleAfter = 0.0f;
};

struct Sequence {
    const char* name;
    float startScale;
    std::vector<Op> ops;
};

TEST(TimeController, ScaleSequences) {
    // In "pending deltas in order" the scale stays 0 while 1, -0.5 and 2 are collected, then the
    // Resume gives 1 + 1 - 0.5 + 2 = 3.5. Starting at 0, a Pause must not save that 0, or the
    // Resume would leave the game stopped.
    const Sequence sequences[] = {
        {"nested pauses", 1.0f, {{'P', 0, 0}, {'P', 0, 0}, {'R', 0, 0}, {'R', 0, 1}}},
        {"speed-up ends behind a popup", 2.0f, {{'P', 0, 0}, {'T', -1, 0}, {'R', 0, 1}}},
        {"speed-up while running", 1.0f, {{'T', 1, 2}, {'T', -1, 1}}},
        {"pending deltas in order", 1.0f, {{'P', 0, 0}, {'T', 1, 0}, {'T', -0.5f, 0}, {'T', 2, 0}, {'R', 0, 3.5f}}},
        {"boost starts behind one popup and ends behind another",
         1.0f,
         {{'P', 0, 0}, {'T', 1, 0}, {'P', 0, 0}, {'T', -1, 0}, {'R', 0, 0}, {'R', 0, 1}}},
        {"pause while already stopped keeps the saved scale", 0.0f, {{'P', 0, 0}, {'R', 0, 1}}},
        // A Resume with no open pause changes nothing, so the boost survives and ends cleanly.
        {"stray resume", 1.0f, {{'T', 1, 2}, {'R', 0, 2}, {'T', -1, 1}}},
        {"stray resume after a matched pair", 1.0f, {{'P', 0, 0}, {'R', 0, 1}, {'T', 1, 2}, {'R', 0, 2}}},
    };
    engine::Log::SetEchoEnabled(false);
    for (const Sequence& s : sequences) {
        SCOPED_TRACE(s.name);
        engine::HeadlessRunner runner;
        engine::Time::SetTimeScale(s.startScale);
        engine::Ref<TimeController> controller = TimeController::Instance();
        for (std::size_t i = 0; i < s.ops.size(); ++i) {
            const Op& op = s.ops[i];
            if (op.kind == 'P') controller->Pause();
            else if (op.kind == 'R') controller->Resume();
            else controller->TryApplyTimeScaleSet(op.delta);
            EXPECT_FLOAT_EQ(engine::Time::TimeScale(), op.scaleAfter) << "after step " << i;
        }
    }
    engine::Log::SetEchoEnabled(true);
}

TEST(TimeController, AStrayResumeOnlyWarns) {
    engine::HeadlessRunner runner;
    engine::LogCapture log;
    engine::Ref<TimeController> controller = TimeController::Instance();
    controller->TryApplyTimeScaleSet(1.0f);
    controller->Resume();
    EXPECT_EQ(controller->OpenPauses(), 0u);
    // The boost raised the running scale to 2 but not the saved one, which stays at 1.
    EXPECT_FLOAT_EQ(controller->SavedTimeScale(), 1.0f);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].severity, engine::LogSeverity::Info);  // warnings go out as information
    EXPECT_NE(log.Entries()[0].text.find("no pause is open"), std::string::npos);
}

TEST(TimeController, PausedGameTimeStandsStillUntilTheLastResume) {
    engine::HeadlessRunner runner;
    engine::Ref<TimeController> controller = TimeController::Instance();
    runner.Step(6);
    const double before = engine::Time::GameTime();
    controller->Pause();
    controller->Pause();
    runner.Step(30);
    controller->Resume();
    runner.Step(30);
    // One of the two pauses is still open during the second run of steps, so the time must match
    // exactly.
    EXPECT_DOUBLE_EQ(engine::Time::GameTime(), before);
    controller->Resume();
    runner.Step(30);
    // 30 steps make half a second, so one step is 1/60 s at scale 1. The tolerance absorbs the
    // rounding of the summed steps.
    EXPECT_NEAR(engine::Time::GameTime() - before, 0.5, 1e-9);
}

}  // namespace
