// The engine's native side: answers posted from any thread reach the named scene object's
// receivers on the main thread at frame step 1, in order; undeliverable ones are logged.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/log/Log.h"
#include "engine/native/NativeMessageReceiver.h"
#include "engine/native/NativeService.h"

namespace {

// Besides the message itself, the thread and the frame number are kept, so the tests can check
// where and when it was delivered.
struct Received {
    std::string method;
    std::string argument;
    std::thread::id thread;
    std::uint64_t frame;
};

class Receiver : public engine::Component, public engine::NativeMessageReceiver {
public:
    explicit Receiver(std::vector<Received>* out) : out_(out) {}
    void OnNativeMessage(std::string_view method, const std::string& argument) override {
        // Recorded before the branches below, so a message whose handling throws still counts as
        // received.
        out_->push_back({std::string(method), argument, std::this_thread::get_id(),
                         engine::Engine::Current().clock().FrameCount()});
        if (method == "throw") throw std::runtime_error("receiver failed");
        // Posts from inside a delivery, the case where a new message could slip into the batch
        // being handed out.
        if (method == "answerBack" && inbox) inbox->Post("Bridge", "late", "");
    }
    // Stays null unless a test sets it, and "answerBack" then posts nothing.
    std::shared_ptr<engine::NativeInbox> inbox;

private:
    // Not owned: the vector must be alive whenever a message is delivered.
    std::vector<Received>* out_;
};

// Notes in its Update how many messages had arrived by then.
class UpdateProbe : public engine::Component {
public:
    explicit UpdateProbe(const std::vector<Received>* seen) : seen_(seen) {}
    // Keeps one count per frame, so the last entry belongs to the latest frame.
    void Update() override { seenAtUpdate.push_back(seen_->size()); }
    std::vector<std::size_t> seenAtUpdate;

private:
    const std::vector<Received>* seen_;
};

class NativeServiceTest : public ::testing::Test {
protected:
    // The body runs after all members below are initialised, so the service, the bridge object and
    // the vector are ready to use here.
    NativeServiceTest() {
        bridge.AddComponent<Receiver>(&received).inbox = service.Inbox();
    }

    // The order of these members matters: the service and the bridge object are both made from the
    // runner, which must exist first.
    engine::HeadlessRunner runner;
    engine::NativeService& service = engine::NativeService::Install(runner.engine());
    engine::GameObject& bridge = runner.scene().CreateObject("Bridge");
    std::vector<Received> received;
    engine::LogCapture log;
};

TEST_F(NativeServiceTest, MessagesFromAnotherThreadArriveOnTheMainThreadInOrderAtTheFrameStep) {
    auto& probe = bridge.AddComponent<UpdateProbe>(&received);
    // This is frame 1, so the messages posted afterwards are expected in frame 2.
    runner.Step();  // the probe has started
    // The thread holds its own shared pointer to the inbox and touches nothing else of the engine.
    std::thread native([inbox = service.Inbox()] {
        for (int i = 0; i < 50; ++i) inbox->Post("Bridge", "tick", std::to_string(i));
    });
    // Joining first makes the pending count below exact: all 50 posts have finished, and no frame
    // has run to deliver them.
    native.join();
    EXPECT_TRUE(received.empty()) << "nothing is delivered between frames";
    EXPECT_EQ(service.Inbox()->Pending(), 50u);

    runner.Step();
    ASSERT_EQ(received.size(), 50u);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(received[static_cast<std::size_t>(i)].argument, std::to_string(i));
        EXPECT_EQ(received[static_cast<std::size_t>(i)].thread, std::this_thread::get_id());
        EXPECT_EQ(received[static_cast<std::size_t>(i)].frame, 2u);
    }
    // Step 1 comes before the components' updates of the same frame.
    EXPECT_EQ(probe.seenAtUpdate.back(), 50u);
}

TEST_F(NativeServiceTest, AnswersPostedDuringADeliveryWaitForTheNextFrame) {
    service.Inbox()->Post("Bridge", "answerBack", "");
    // Delivers only "answerBack". The "late" message it posts stays queued for the next step, so a
    // receiver that keeps answering cannot hold one frame up forever.
    runner.Step();
    ASSERT_EQ(received.size(), 1u);
    runner.Step();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[1].method, "late");
    EXPECT_EQ(received[1].frame, received[0].frame + 1);
}

TEST_F(NativeServiceTest, UndeliverableMessagesAreLoggedAndDropped) {
    engine::GameObject& hidden = runner.scene().CreateObject("Hidden");
    std::vector<Received> hiddenGot;
    hidden.AddComponent<Receiver>(&hiddenGot);
    // This object does have a receiver, but while inactive it is reported just like a name that
    // does not exist.
    hidden.SetActive(false);
    runner.scene().CreateObject("NoReceiver");

    service.Inbox()->Post("Nobody", "tick", "");
    service.Inbox()->Post("Hidden", "tick", "");
    service.Inbox()->Post("NoReceiver", "tick", "");
    // Two messages for the same receiver: the first throws, and the second must still arrive in
    // the same frame.
    service.Inbox()->Post("Bridge", "throw", "");
    service.Inbox()->Post("Bridge", "after", "");
    runner.Step();

    EXPECT_TRUE(hiddenGot.empty());
    EXPECT_TRUE(log.Contains("no active object named 'Nobody'"));
    EXPECT_TRUE(log.Contains("no active object named 'Hidden'"));
    EXPECT_TRUE(log.Contains("'NoReceiver' has no receiver"));
    EXPECT_TRUE(log.Contains("receiver failed"));
    ASSERT_EQ(received.size(), 2u) << "a throwing receiver ends only its own delivery";
    EXPECT_EQ(received[1].method, "after");
}

TEST_F(NativeServiceTest, WithoutANativeSideNothingIsAvailableAndCallsAreDropped) {
    // The fixture installs the service but sets no channel. A call is still allowed then, and it
    // leaves no answer in the inbox.
    EXPECT_FALSE(service.Channel().IsAvailable());
    service.Channel().Call("showBanner", {});
    EXPECT_EQ(service.Inbox()->Pending(), 0u);
    EXPECT_EQ(engine::NativeService::Current(), &service);
    // Installing again returns the existing service, so independent helpers can each call it
    // without replacing the inbox others already hold.
    EXPECT_EQ(&engine::NativeService::Install(runner.engine()), &service) << "one service per engine";
}

TEST(NativeArgsText, DescribesEveryArgumentKind) {
    // The explicit types choose the kind of each argument. Text is shown in quotes and a list in
    // brackets, so "7" and 7 can be told apart in a log line.
    const engine::NativeArgs args{true, std::int32_t{-1}, std::string("lv"), std::vector<std::int64_t>{0, 10}};
    EXPECT_EQ(engine::DescribeNativeArgs(args), "(true, -1, \"lv\", [0, 10])");
    EXPECT_EQ(engine::DescribeNativeArgs({}), "()");
}

}  // namespace
