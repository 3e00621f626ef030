// The UI event system: who receives presses, clicks and drags, through the real input road.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/log/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui_support/UiStage.h"

namespace {

using engine::Rect;
using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;
using ui_test::UiStage;

// The shared target covers x 100 to 300 and y 100 to 200, and kInLeft is its centre. Tests stack
// several objects on this one rectangle, so a single touch point decides between them by drawing
// order alone.
constexpr Rect kLeft{100, 100, 200, 100};
constexpr Vec2 kInLeft{200, 150};

// Both buttons cover the touch point, so the journal must hold one entry. A second "Under.click"
// would mean the click reached covered objects as well.
TEST(UiClick, TopmostButtonReceivesTheClickAndTheCoveredOneNone) {
    UiStage s;
    s.Button("Under", kLeft);
    s.Button("Over", kLeft);  // later sibling: drawn on top
    s.ui.Tap(kInLeft);
    EXPECT_THAT(s.Take(), ElementsAre("Over.click"));
}

// The path runs from the root object down to the button, whose rectangle (900 to 1020 by 1700 to
// 1820) lies inside the full-screen popup. A path that names no object throws, so a misspelt name
// in a test fails loudly instead of tapping nothing.
TEST(UiClick, ClickByObjectPathGoesThroughTheScreen) {
    UiStage s;
    auto& popup = s.Panel("UIPopup", {0, 0, 1080, 1920});
    s.Button("BtnClose", {900, 1700, 120, 120}, &popup);
    s.ui.Click("Canvas/UIPopup/BtnClose");
    EXPECT_THAT(s.Take(), ElementsAre("BtnClose.click"));
    EXPECT_THROW(s.ui.Click("Canvas/UIPopup/NoSuchButton"), std::invalid_argument);
}

// Clicks normally climb from the hit object to a parent that takes them, and the parent here is a
// full-screen button. A locked child must stop that climb: it consumes the click without reporting
// it. The second tap shows that the lock leaves no lasting state behind.
TEST(UiClick, NonInteractableButtonTakesNoClickAndDoesNotPassItOn) {
    UiStage s;
    auto& parentButton = s.Button("Parent", {0, 0, 1080, 1920});
    auto& locked = s.Button("Locked", kLeft, &parentButton.gameObject());
    locked.SetInteractable(false);
    s.ui.Tap(kInLeft);
    EXPECT_THAT(s.Take(), IsEmpty());
    locked.SetInteractable(true);
    s.ui.Tap(kInLeft);
    EXPECT_THAT(s.Take(), ElementsAre("Locked.click"));
}

// The two flags differ in what happens beneath the group. Without interaction, Inside is still hit
// and Below gets nothing; without ray-cast blocking, Inside is not hit at all and the cast goes on
// to Below.
TEST(UiClick, CanvasGroupTurnsInteractionAndRaycastsOff) {
    UiStage s;
    s.Button("Below", kLeft);
    auto& panel = s.Panel("Group", {0, 0, 1080, 1920});
    auto& group = panel.AddComponent<engine::CanvasGroup>();
    s.Button("Inside", kLeft, &panel);

    group.SetInteractable(false);
    s.ui.Tap(kInLeft);
    EXPECT_THAT(s.Take(), IsEmpty()) << "a non-interactable group swallows the click";

    group.SetInteractable(true);
    group.SetBlocksRaycasts(false);
    s.ui.Tap(kInLeft);
    EXPECT_THAT(s.Take(), ElementsAre("Below.click")) << "a group that blocks no ray-casts lets it through";
}

// Cover is a plain image with no handler, added after Below and therefore on top of it. Being hit
// and handling a click are separate matters: while Cover is a target it takes the press away from
// Below, because Below is a sibling and not a parent the click could climb to.
TEST(UiClick, RaycastTargetOffAndInactiveObjectsLetTheClickThrough) {
    UiStage s;
    s.Button("Below", kLeft);
    auto& cover = s.ImagePanel("Cover", kLeft);
    cover.SetRaycastTarget(false);
    s.ui.Tap(kInLeft);
    EXPECT_THAT(s.Take(), ElementsAre("Below.click"));

    cover.SetRaycastTarget(true);
    s.ui.Tap(kInLeft);
    EXPECT_THAT(s.Take(), IsEmpty()) << "an image on top catches the press (nothing handles it)";

    cover.gameObject().SetActive(false);
    s.ui.Tap(kInLeft);
    EXPECT_THAT(s.Take(), ElementsAre("Below.click"));
}

// The Text fills the whole button and is its child, so it is the front hit at the touch point. It
// has no click receiver, so the click has to be sent up the parents until the button takes it.
TEST(UiClick, ALabelInsideAButtonBubblesTheClickUpToTheButton) {
    UiStage s;
    auto& b = s.Button("Btn", kLeft);
    auto& label = s.Panel("Label", kLeft, &b.gameObject());
    label.AddComponent<engine::Text>().SetText("<b>Go</b>");
    s.ui.Tap(kInLeft);
    EXPECT_THAT(s.Take(), ElementsAre("Btn.click"));
}

// The release point (700, 1500) is far outside the button. A click needs the press and the release
// on the same receiver, so going down on it is not enough.
TEST(UiClick, ReleaseAwayFromThePressedButtonIsNoClick) {
    UiStage s;
    s.Button("Btn", kLeft);
    s.ui.Press(kInLeft);
    s.ui.MoveTo({700, 1500});
    s.ui.Release();
    EXPECT_THAT(s.Take(), IsEmpty());
}

// The finger never leaves the button here, so the missing click is due to the cancel alone and not
// to the position.
TEST(UiClick, CanceledTouchIsNoClick) {
    UiStage s;
    s.Button("Btn", kLeft);
    s.ui.Press(kInLeft);
    s.ui.Cancel();
    EXPECT_THAT(s.Take(), IsEmpty());
}

// The state of the system at the moment of the press decides for the whole touch. Enabling it
// between press and release must not revive that touch, or the receiver would get an up without a
// down. The last tap proves that a new touch works normally again.
TEST(UiEventSystem, SwitchedOffDeliversNothingAndAnOldPressNeverClicks) {
    UiStage s;
    auto& b = s.Button("Btn", kLeft);
    s.Record(b.gameObject(), "R");
    auto& events = engine::EventSystem::Current();

    events.SetEnabled(false);
    s.ui.Tap(kInLeft);
    EXPECT_THAT(s.Take(), IsEmpty());

    s.ui.Press(kInLeft);
    events.SetEnabled(true);
    s.ui.Release();
    EXPECT_THAT(s.Take(), IsEmpty()) << "a touch that went down while off stays ignored until it ends";

    s.ui.Tap(kInLeft);
    // Within the click, the button reports before the recorder because it was added to the object
    // first. The exit comes last, since a lifted finger no longer points at anything.
    EXPECT_THAT(s.Take(), ElementsAre("R.OnPointerEnter", "R.OnPointerDown", "R.OnPointerUp", "Btn.click",
                                      "R.OnPointerClick", "R.OnPointerExit"));
}

// Take() throws away the enter and down of the press, so the final check sees what came later. The
// extra Step runs a frame with the system on again, in which a press still remembered could
// deliver a late up, click or exit.
TEST(UiEventSystem, SwitchingOffMidPressDropsThePressWithoutEvents) {
    UiStage s;
    auto& b = s.Button("Btn", kLeft);
    s.Record(b.gameObject(), "R");
    s.ui.Press(kInLeft);
    s.Take();
    engine::EventSystem::Current().SetEnabled(false);
    s.ui.Release();
    engine::EventSystem::Current().SetEnabled(true);
    s.runner.Step();
    EXPECT_THAT(s.Take(), IsEmpty());
}

// Item gets a PressRecorder, which has no drag interfaces, so the drag climbs to List while the
// press stays with Item. Giving Item a full PointerRecorder would make it take the drag itself and
// change the expected order.
TEST(UiDrag, BeginDragDragEndDragInOrderAndThePressedChildLosesItsClick) {
    UiStage s;
    auto& list = s.ImagePanel("List", {0, 0, 1080, 1920});
    s.Record(list.gameObject(), "List");
    auto& item = s.Button("Item", kLeft, &list.gameObject());
    s.RecordPresses(item.gameObject(), "Item");

    s.ui.Press(kInLeft);
    EXPECT_THAT(s.Take(), ElementsAre("Item.OnPointerEnter", "List.OnPointerEnter", "Item.OnPointerDown"));
    s.ui.MoveTo(kInLeft + Vec2{4, 0});  // below the 10-pixel threshold
    EXPECT_THAT(s.Take(), IsEmpty());
    // At 40 pixels from the press point the drag begins on List. Item gets its up right then,
    // between the begin and the first drag, so the later release brings it neither a second up nor
    // a click.
    s.ui.MoveTo(kInLeft + Vec2{40, 0});
    EXPECT_THAT(s.Take(), ElementsAre("List.OnBeginDrag", "Item.OnPointerUp", "List.OnDrag"));
    s.ui.MoveTo(kInLeft + Vec2{60, 0});
    EXPECT_THAT(s.Take(), ElementsAre("List.OnDrag"));
    s.ui.Release();
    EXPECT_THAT(s.Take(), ElementsAre("List.OnEndDrag", "Item.OnPointerExit", "List.OnPointerExit"));
}

// Card stays the receiver of the drag even when the pointer is over Slot, while enter and exit go
// to whatever lies under the pointer. Card is both the pressed and the dragged object, so its up
// waits for the release and comes just before the end of the drag. Neither recorder gets a click.
TEST(UiDrag, EnterAndExitFollowThePointerDuringADrag) {
    UiStage s;
    auto& dragged = s.ImagePanel("Card", {0, 0, 100, 100});
    s.Record(dragged.gameObject(), "Card");
    auto& slot = s.ImagePanel("Slot", {500, 500, 100, 100});
    s.Record(slot.gameObject(), "Slot");

    // Two steps split the way into moves of 250 pixels on each axis. Another step count would
    // change the number of OnDrag entries expected below.
    s.ui.Drag({50, 50}, {550, 550}, 2);  // halfway point (300, 300) is over neither
    EXPECT_THAT(s.Take(), ElementsAre("Card.OnPointerEnter", "Card.OnPointerDown",       // press
                                      "Card.OnPointerExit", "Card.OnBeginDrag", "Card.OnDrag",  // to (300, 300)
                                      "Slot.OnPointerEnter", "Card.OnDrag",                   // to (550, 550)
                                      "Card.OnPointerUp", "Card.OnEndDrag", "Slot.OnPointerExit"));
}

// The press is remembered across frames, so the receiver can go inactive before the release. The
// journal must then stay empty: no up and no exit either.
TEST(UiEventSystem, UpGoesToThePressedObjectOnlyWhileItIsActive) {
    UiStage s;
    auto& a = s.ImagePanel("A", kLeft);
    s.Record(a.gameObject(), "A");
    s.ui.Press(kInLeft);
    s.Take();
    a.gameObject().SetActive(false);
    s.ui.Release();
    EXPECT_THAT(s.Take(), IsEmpty());
}

// Destroys its own object while handling the down. Its up handler throws, so that a wrong delivery
// shows as a logged exception, which the test counts.
class Destroyer : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    void OnPointerDown(engine::PointerEventData&) override { engine::Destroy(&gameObject()); }
    void OnPointerUp(engine::PointerEventData&) override { throw std::logic_error("a destroyed object got its up"); }
};

// A tap sends down and then up, so the pressed object is already destroyed when the up falls due.
// The capture has to exist before the tap to see an exception logged during it. One more frame
// runs before the lookup by path, which must then find no object.
TEST(UiEventSystem, AnObjectDestroyedByItsHandlerGetsNothingMore) {
    UiStage s;
    auto& a = s.ImagePanel("A", kLeft);
    a.gameObject().AddComponent<Destroyer>();
    engine::LogCapture log;
    s.ui.Tap(kInLeft);
    s.runner.Step();
    EXPECT_EQ(log.Count(engine::LogSeverity::Exception), 0u);
    EXPECT_EQ(s.runner.scene().Find("Canvas/A"), nullptr);
}

class Thrower : public engine::Component, public engine::IPointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData&) override { throw std::runtime_error("boom"); }
};

// The components run in the order they were added: first button, Thrower, second button. Thrower
// stands in the middle on purpose, because "second.click" can appear only if the delivery goes on
// after the exception, whose text must reach the log.
TEST(UiEventSystem, AThrowingReceiverIsLoggedAndTheOthersStillRun) {
    UiStage s;
    auto& b = s.Button("Btn", kLeft);
    b.gameObject().AddComponent<Thrower>();
    auto& second = b.gameObject().AddComponent<engine::Button>();
    auto sub = second.OnClick().Subscribe([&] { s.journal.push_back("second.click"); });
    engine::LogCapture log;
    s.ui.Tap(kInLeft);
    EXPECT_THAT(s.Take(), ElementsAre("Btn.click", "second.click"));
    EXPECT_TRUE(log.Contains("boom"));
}

// Four of the five images lie under the point. OnHigh wins by the order 5 of its canvas; within
// the main canvas Front, a later sibling, precedes Back, and Child precedes its parent. Elsewhere
// covers x 800 to 810 and must not be listed.
TEST(UiRaycast, AllHitsFrontToBackByCanvasOrderThenHierarchy) {
    UiStage s;
    auto& back = s.ImagePanel("Back", kLeft);
    s.ImagePanel("Child", kLeft, &back.gameObject());
    auto& front = s.ImagePanel("Front", kLeft);
    auto& higher = s.runner.scene().CreateObject("HighCanvas");
    higher.AddComponent<engine::Canvas>().SetSortingOrder(5);
    s.ImagePanel("OnHigh", kLeft, &higher);
    higher.SetAsFirstSibling();  // first in the hierarchy, still on top by its order
    s.ImagePanel("Elsewhere", {800, 800, 10, 10});

    auto names = [&] {
        std::vector<std::string> out;
        for (const auto& r : engine::EventSystem::Current().RaycastAll(kInLeft)) out.push_back(r.gameObject->Name());
        return out;
    };
    EXPECT_THAT(names(), ElementsAre("OnHigh", "Front", "Child", "Back"));
    // As first sibling, Front drops below Back and below Back's child too, because a child is
    // drawn along with its parent. OnHigh keeps its lead, since the canvas order is compared
    // before the hierarchy.
    front.gameObject().SetAsFirstSibling();
    EXPECT_THAT(names(), ElementsAre("OnHigh", "Child", "Back", "Front"));
}

// The top-only cast answers what the full list puts first, through every ordering rule: canvas
// order over hierarchy, child over parent, later sibling over earlier, the later of two
// graphics on one object, groups that block casts, and nothing under the point.
TEST(UiRaycast, TheTopHitIsTheFirstOfTheFullList) {
    UiStage s;
    auto& back = s.ImagePanel("Back", kLeft);
    auto& child = s.ImagePanel("Child", kLeft, &back.gameObject());
    auto& both = s.Panel("Both", {150, 120, 60, 60});
    both.AddComponent<engine::Image>();
    both.AddComponent<engine::Text>();
    auto& blocked = s.ImagePanel("Blocked", {400, 400, 100, 100});
    blocked.gameObject().AddComponent<engine::CanvasGroup>().SetBlocksRaycasts(false);
    auto& under = s.ImagePanel("Under", {400, 400, 100, 100});
    // Under goes to the back so that Blocked lies over it on the same rectangle. The hit at (450,
    // 450) must then pass through Blocked and reach Under.
    under.gameObject().SetAsFirstSibling();
    auto& higher = s.runner.scene().CreateObject("HighCanvas");
    auto& highCanvas = higher.AddComponent<engine::Canvas>();
    s.ImagePanel("OnHigh", {600, 100, 100, 100}, &higher);
    higher.SetAsFirstSibling();
    auto& events = engine::EventSystem::Current();

    // As first built, the points meet in turn: Both over Child and Back (twice), Child over Back,
    // Under through Blocked, OnHigh alone, and nothing.
    const Vec2 points[] = {kInLeft, {180, 150}, {120, 110}, {450, 450}, {650, 150}, {900, 900}};
    auto checkAll = [&](const char* when) {
        for (const Vec2 p : points) {
            const auto all = events.RaycastAll(p);
            const engine::RaycastResult top = events.RaycastTop(p);
            SCOPED_TRACE(std::string(when) + " at " + std::to_string(p.x) + "," + std::to_string(p.y));
            // With no hit, the top cast must return an invalid result. Skipping the rest is needed
            // here, as an empty list has no first element to compare with.
            if (all.empty()) {
                EXPECT_FALSE(top.IsValid());
                continue;
            }
            EXPECT_EQ(top.gameObject.Get(), all.front().gameObject.Get());
            EXPECT_EQ(top.graphic.Get(), all.front().graphic.Get());
            EXPECT_EQ(top.worldPosition.x, all.front().worldPosition.x);
            EXPECT_EQ(top.worldPosition.y, all.front().worldPosition.y);
            EXPECT_EQ(top.sortingOrder, all.front().sortingOrder);
            EXPECT_EQ(top.index, 0);
        }
    };
    checkAll("as built");
    // KeepWorld holds the child on the same pixels, so its place in the order is what changes. It
    // now lies over Both, which was on top of it at the first two points.
    child.gameObject().SetParent(&s.canvasObject, engine::Reparent::KeepWorld);
    checkAll("the child moved to the end");
    both.SetAsFirstSibling();
    checkAll("two graphics moved first");
    s.ImagePanel("HighOver", kLeft, &higher);
    checkAll("a panel on the other canvas");
    // Neither canvas set an order up to now, so the two were equal. With -5 this one falls behind,
    // and HighOver must give way to the panels of the main canvas.
    highCanvas.SetSortingOrder(-5);
    checkAll("the other canvas sorted below");
}

// A cast looks only at graphics active and enabled now; one that goes off and on again keeps
// the place it had among the others, so it never jumps over a graphic added after it.
TEST(UiRaycast, SeesOnlyWhatIsOnNowAndAGraphicSwitchedBackOnKeepsItsPlace) {
    UiStage s;
    auto& both = s.Panel("Both", kLeft);
    auto& image = both.AddComponent<engine::Image>();
    auto& text = both.AddComponent<engine::Text>();  // later on the same object: hit first
    // The window is switched off before its image is added, so InWindow has never been active when
    // the first cast runs.
    auto& hidden = s.Panel("Window", kLeft);
    hidden.SetActive(false);
    auto& inWindow = s.ImagePanel("InWindow", kLeft, &hidden);
    auto& events = engine::EventSystem::Current();
    // Returns graphics and not object names, because the image and the text sit on one object and
    // would look the same by name.
    auto cast = [&] {
        std::vector<const engine::Graphic*> out;
        for (const auto& r : events.RaycastAll(kInLeft)) out.push_back(r.graphic.Get());
        return out;
    };
    ASSERT_THAT(cast(), ElementsAre(&text, &image)) << "a window never shown is not cast at";

    image.SetEnabled(false);
    EXPECT_THAT(cast(), ElementsAre(&text));
    image.SetEnabled(true);
    EXPECT_THAT(cast(), ElementsAre(&text, &image)) << "switched back on, it stays below the later one";

    hidden.SetActive(true);
    EXPECT_THAT(cast(), ElementsAre(&inWindow, &text, &image));
    hidden.SetActive(false);
    // Repeats the off-and-on check through the object instead of the component. Both graphics go
    // and return together, and the text must still come ahead of the image.
    both.SetActive(false);
    both.SetActive(true);
    EXPECT_THAT(cast(), ElementsAre(&text, &image));

    engine::Destroy(&text);
    EXPECT_THAT(cast(), ElementsAre(&image)) << "destroyed: not hit from that moment on";
    s.runner.Step();
    EXPECT_THAT(cast(), ElementsAre(&image));
    // The live list must have dropped the destroyed text, and it leaves out InWindow, whose window
    // is hidden.
    EXPECT_THAT(events.LiveGraphics(), ElementsAre(&image));
}

// Both buttons are children of the masked viewport, which ends at 300 on each axis. Outside starts
// at 500, so its tap must miss, although the button is active and nothing covers it.
TEST(UiRaycast, AMaskHidesChildrenOutsideItsRectangle) {
    UiStage s;
    auto& viewport = s.ImagePanel("Viewport", {0, 0, 300, 300});
    viewport.gameObject().AddComponent<engine::Mask>();
    s.Button("Inside", {100, 100, 100, 100}, &viewport.gameObject());
    s.Button("Outside", {500, 500, 100, 100}, &viewport.gameObject());
    s.ui.Tap({150, 150});
    s.ui.Tap({550, 550});
    EXPECT_THAT(s.Take(), ElementsAre("Inside.click"));
}

// The target follows the pointer while the finger is held and does not stick to the pressed
// object. Once the touch ends, the data kept for pointer 0 is gone, so callers must expect null
// there.
TEST(UiEventSystem, KnowsTheElementUnderThePointer) {
    UiStage s;
    auto& a = s.ImagePanel("A", kLeft);
    auto& events = engine::EventSystem::Current();
    s.ui.Press(kInLeft);
    EXPECT_EQ(events.CurrentPointerTarget(), &a.gameObject());
    s.ui.MoveTo({900, 1800});
    EXPECT_EQ(events.CurrentPointerTarget(), nullptr);
    s.ui.Release();
    EXPECT_EQ(events.PointerData(0), nullptr);
}

// Events are sent straight to an object here, with no touch and no ray-cast. Execute looks at the
// given object alone and tells whether something received the event; ExecuteHierarchy climbs the
// parents and returns the object that did. The two "Outer.click" entries come from one call of
// each kind, and an inactive object receives nothing.
TEST(ExecuteEventsTest, SendsToAChosenElementOrBubblesToTheNearestReceiver) {
    UiStage s;
    auto& outer = s.Button("Outer", kLeft);
    auto& icon = s.ImagePanel("Icon", kLeft, &outer.gameObject());
    engine::PointerEventData e;
    using engine::ExecuteEvents;
    using engine::PointerEventKind;

    EXPECT_FALSE(ExecuteEvents::Execute(&icon.gameObject(), e, PointerEventKind::PointerClick))
        << "an icon has no click receiver of its own";
    EXPECT_EQ(ExecuteEvents::ExecuteHierarchy(&icon.gameObject(), e, PointerEventKind::PointerClick),
              &outer.gameObject());
    EXPECT_TRUE(ExecuteEvents::Execute(&outer.gameObject(), e, PointerEventKind::PointerClick));
    EXPECT_THAT(s.Take(), ElementsAre("Outer.click", "Outer.click"));

    outer.gameObject().SetActive(false);
    EXPECT_FALSE(ExecuteEvents::Execute(&outer.gameObject(), e, PointerEventKind::PointerClick));
    EXPECT_THAT(s.Take(), IsEmpty());
}

}  // namespace
