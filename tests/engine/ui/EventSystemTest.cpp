/*
 * Drives scripted touches and mouse moves through the event system and checks which objects are
 * hit, which handlers are called and in what order. A test builds a small canvas, scripts input,
 * lets frames run so that the input is processed, then compares click counters or a text log.
 * Recorders on several objects can share one log owned by the test body, which turns deliveries to
 * different objects into a single sequence. Where a test runs its frames matters, because exits
 * arrive a frame later than the release that causes them.
 */
#include <string>
#include <vector>

#include "UIFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ExecuteEvents.h"

using namespace engine;

namespace {

class PointerEvents : public uitest::UIFixture {};

// Writes "<object>:<event>" for every pointer event its object receives.
class EventRecorder final : public Component,
                            public IPointerEnterHandler,
                            public IPointerExitHandler,
                            public IPointerDownHandler,
                            public IPointerUpHandler,
                            public IPointerClickHandler,
                            public IBeginDragHandler,
                            public IDragHandler,
                            public IEndDragHandler {
public:
    // The log is borrowed, not owned: the vector has to outlive every event delivered to this
    // component.
    explicit EventRecorder(std::vector<std::string>* log) : _log(log) {}
    void OnPointerEnter(PointerEventData&) override { Write("enter"); }
    void OnPointerExit(PointerEventData&) override { Write("exit"); }
    void OnPointerDown(PointerEventData&) override { Write("down"); }
    void OnPointerUp(PointerEventData&) override { Write("up"); }
    void OnPointerClick(PointerEventData&) override { Write("click"); }
    void OnBeginDrag(PointerEventData&) override { Write("begin"); }
    void OnDrag(PointerEventData&) override { Write("drag"); }
    void OnEndDrag(PointerEventData&) override { Write("end"); }

private:
    // The object's name goes in front so that recorders on nested objects can write to one log and
    // still be told apart.
    void Write(const char* what) { _log->push_back(GetGameObject().Name() + ":" + what); }
    std::vector<std::string>* _log;
};

// Notes, for each fresh press of the first pointer, whether it landed on screen elements.
class FieldTapProbe final : public Component {
public:
    // The answer has to be read in the frame of the press, since a lifted touch is over nothing
    // soon afterwards. Each press adds one entry, so indices follow the order of the taps.
    void Update() override {
        if (Input::GetMouseButtonDown(0))
            overScreenElements.push_back(EventSystem::Current().IsPointerOverGameObject());
    }
    std::vector<bool> overScreenElements;
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(PointerEvents, RaycastsGoThroughCanvasesBySortOrderThenHierarchy) {
    // Enabled first but sorted higher: drawn last, hit first.
    Canvas& front = MakeCanvas("Front", 5);
    Canvas& back = MakeCanvas("Back", 0);
    Image& backPanel = MakeImage(back, "BackPanel", {0, 0}, {200, 100});
    MakeImage(backPanel, "BackChild", {10, 10}, {50, 50});
    MakeImage(back, "BackLater", {20, 20}, {50, 50});
    MakeImage(front, "FrontPanel", {30, 30}, {20, 20});
    // The point lies in all four images: FrontPanel spans 30 to 50, BackLater 20 to 70, BackChild
    // 10 to 60 and BackPanel the whole screen. The higher sorting order comes first. Within one
    // canvas a later sibling precedes an earlier sibling's child, and a child precedes its parent.
    EXPECT_EQ(HitNames({40, 40}), (Names{"FrontPanel", "BackLater", "BackChild", "BackPanel"}));
    EXPECT_EQ(HitNames({150, 80}), (Names{"BackPanel"}));
    // Equal orders: the canvas enabled later is on top.
    front.SetSortingOrder(0);
    EXPECT_EQ(HitNames({40, 40}).front(), "BackLater");
    // A disabled canvas takes no raycasts, without deactivating anything.
    back.SetEnabled(false);
    EXPECT_EQ(HitNames({40, 40}), (Names{"FrontPanel"}));
    // The panel is still active, so its absence from the hits comes from the canvas component
    // alone.
    EXPECT_TRUE(backPanel.GetGameObject().ActiveInHierarchy());
}

TEST_F(PointerEvents, AClickReachesTheTopmostButtonOnly) {
    Canvas& canvas = MakeCanvas("Canvas");
    int lower = 0, upper = 0;
    ButtonDef def;
    // Positions count from the centre of the 200 x 100 screen, so Lower covers x 50 to 150 and
    // Upper, shifted by 30, covers 80 to 180. That is why x 110 hits both and x 60 only Lower.
    def.placement = Placement::At({0, 0}, {100, 60});
    def.name = "Lower";
    def.onClick = [&] { ++lower; };
    UIBuilder::CreateButton(canvas.GetTransform(), def);
    def.name = "Upper";
    def.placement = Placement::At({30, 0}, {100, 60});
    def.onClick = [&] { ++upper; };
    Button& upperButton = UIBuilder::CreateButton(canvas.GetTransform(), def);
    Frame();
    Tap({110, 50});  // both cover this point
    EXPECT_EQ(upper, 1);
    EXPECT_EQ(lower, 0);
    Tap({60, 50});  // only the lower one
    EXPECT_EQ(lower, 1);
    // A button that is not interactable still takes the press: nothing below is clicked.
    upperButton.SetInteractable(false);
    Tap({110, 50});
    // Both counts are left over from the earlier taps. An unchanged lower count shows that the
    // press was absorbed, not handed down.
    EXPECT_EQ(upper, 1);
    EXPECT_EQ(lower, 1);
}

TEST_F(PointerEvents, CanvasGroupsBlockOrLetPressesThrough) {
    struct Case {
        const char* name;
        bool blocksRaycasts;
        bool interactable;
        int expectedUpper;
        int expectedLower;
    };
    const Case cases[] = {
        {"default", true, true, 1, 0},
        {"not interactable", true, false, 0, 0},
        {"lets raycasts through", false, true, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas& canvas = MakeCanvas(std::string("Canvas ") + c.name);
        int lower = 0, upper = 0;
        ButtonDef def;
        def.onClick = [&] { ++lower; };
        UIBuilder::CreateButton(canvas.GetTransform(), def);
        RectTransform& group = UIBuilder::CreateElement(canvas.GetTransform(), "Group", Placement::Stretch());
        auto& canvasGroup = group.GetGameObject().AddComponent<CanvasGroup>();
        canvasGroup.SetBlocksRaycasts(c.blocksRaycasts);
        canvasGroup.SetInteractable(c.interactable);
        def.onClick = [&] { ++upper; };
        // Neither button sets a placement, so they share one rectangle. This one comes later in
        // the hierarchy and is in front, which leaves the group's flags to decide who gets the
        // tap.
        Button& button = UIBuilder::CreateButton(group.GetTransform(), def);
        Frame();
        Tap({100, 50});
        EXPECT_EQ(upper, c.expectedUpper);
        EXPECT_EQ(lower, c.expectedLower);
        // The group's interactable flag reaches the button although the button's own flag is never
        // touched. Blocking raycasts is separate: in the last case the button stays interactable
        // and still gets no click.
        EXPECT_EQ(button.IsInteractable(), c.interactable);
        // These buttons outlive the loop pass, but their callbacks refer to its local counters.
        // Switching the canvas off keeps later taps from reaching them.
        canvas.GetGameObject().SetActive(false);
    }
}

TEST_F(PointerEvents, APressOverScreenElementsIsMarkedForFieldCode) {
    Canvas& canvas = MakeCanvas("Canvas");
    MakeImage(canvas, "Panel", {0, 0}, {100, 100});
    Image& decoration = MakeImage(canvas, "Decoration", {150, 0}, {50, 100});
    decoration.SetRaycastTarget(false);
    // Field code looks at fresh presses in its Update, after the event system has seen them.
    auto& field = CreateGameObject("Field").AddComponent<FieldTapProbe>();
    // The three taps land on the panel (x 0 to 100), on bare screen, and on the decoration (x 150
    // to 200), which is visible but not a raycast target and so counts as bare screen.
    for (Vector2 at : {Vector2{50, 50}, Vector2{120, 50}, Vector2{170, 50}}) Tap(at);
    EXPECT_EQ(field.overScreenElements, (std::vector<bool>{true, false, false}));
    // Once the finger is lifted nothing is under it.
    Frame();
    EXPECT_FALSE(events.IsPointerOverGameObject());
}

TEST_F(PointerEvents, HandlersHearEnterDownUpClickAndExitInOrder) {
    std::vector<std::string> log;
    Canvas& canvas = MakeCanvas("Canvas");
    Image& outer = MakeImage(canvas, "Outer", {0, 0}, {100, 100});
    Image& inner = MakeImage(outer, "Inner", {10, 10}, {30, 30});
    outer.GetGameObject().AddComponent<EventRecorder>(&log);
    inner.GetGameObject().AddComponent<EventRecorder>(&log);
    Tap({20, 20});
    // Enter goes to the hit object and then up to its parent, while down, up and click stop at the
    // first object that handles them. No exit is logged yet.
    EXPECT_EQ(log, (Names{"Inner:enter", "Outer:enter", "Inner:down", "Inner:up", "Inner:click"}));
    log.clear();
    // A touch that has ended leaves everything it was over.
    Frame();
    EXPECT_EQ(log, (Names{"Inner:exit", "Outer:exit"}));
    log.clear();
    // Sliding from the inner object to the outer one leaves only the inner one, drags the pressed one, and
    // ends without a click.
    Press({20, 20});
    Frame();
    MoveTo({80, 80});
    Frame();
    Release();
    Frame();
    // Outer contains both points, so it is neither left nor entered again during the slide. Its
    // exit is still due, because a lifted touch leaves its objects only in the frame after the
    // release.
    EXPECT_EQ(log, (Names{"Inner:enter", "Outer:enter", "Inner:down", "Inner:exit", "Inner:begin",
                          "Inner:drag", "Inner:up", "Inner:end"}));
}

TEST_F(PointerEvents, AHoveringMouseStaysOverWhatItPointsAt) {
    std::vector<std::string> log;
    Canvas& canvas = MakeCanvas("Canvas");
    Image& panel = MakeImage(canvas, "Panel", {0, 0}, {100, 100});
    panel.GetGameObject().AddComponent<EventRecorder>(&log);
    input.Script({PointerEvent::Type::MouseMove, 0, {50, 50}});
    harness.RunFrames(3);
    EXPECT_EQ(log, (Names{"Panel:enter"}));
    EXPECT_TRUE(events.IsPointerOverGameObject());
    input.ScriptTap({60, 60});
    harness.RunFrames(2);
    // Resting for three frames gave a single enter. The tap at another point of the same panel
    // adds no second one and, unlike an ended touch, no exit, since the mouse is still there.
    EXPECT_EQ(log, (Names{"Panel:enter", "Panel:down", "Panel:up", "Panel:click"}));
    input.Script({PointerEvent::Type::MouseMove, 0, {150, 50}});
    Frame();
    EXPECT_EQ(log.back(), "Panel:exit");
    EXPECT_FALSE(events.IsPointerOverGameObject());
}

TEST_F(PointerEvents, ADragPastTheThresholdTakesThePressOverFromTheButtonUnderIt) {
    std::vector<std::string> log;
    Canvas& canvas = MakeCanvas("Canvas");
    Image& panel = MakeImage(canvas, "Panel", {0, 0}, {200, 100});
    panel.GetGameObject().AddComponent<EventRecorder>(&log);
    int clicks = 0;
    ButtonDef def;
    def.onClick = [&] { ++clicks; };
    Button& button = UIBuilder::CreateButton(panel.GetTransform(), def);
    Press({100, 50});
    Frame();
    MoveTo({105, 50});  // under the 10-pixel threshold: no drag yet
    Frame();
    EXPECT_TRUE(button.IsPressed());
    // The panel's recorder handles down as well, but the button in front of it took the press, so
    // the panel has heard only the enter.
    EXPECT_EQ(log, (Names{"Panel:enter"}));
    MoveTo({120, 50});
    Frame();
    // The pointer is now 20 pixels from the press. The button has no part in dragging, so the
    // panel behind it becomes the drag's target and the button loses its pressed state before the
    // release.
    EXPECT_FALSE(button.IsPressed());
    Release();
    Frame();
    // The release only ends the drag: the panel gets no up or click, as it was never the pressed
    // object.
    EXPECT_EQ(log, (Names{"Panel:enter", "Panel:begin", "Panel:drag", "Panel:end"}));
    EXPECT_EQ(clicks, 0);
    // Without the drag the same press is a click.
    Tap({100, 50});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEvents, AHandlerThatDestroysItsObjectEndsTheDeliveryQuietly) {
    Canvas& canvas = MakeCanvas("Canvas");
    ButtonDef def;
    Button* button = nullptr;
    // The callback must exist before the button does, so it captures the pointer variable by
    // reference and reads it at click time, after the assignment below. It destroys the button in
    // the middle of that button's own click delivery.
    def.onClick = [&] { DestroyImmediate(button->GetGameObject()); };
    button = &UIBuilder::CreateButton(canvas.GetTransform(), def);
    Frame();
    Tap({100, 50});
    // Further frames make the event system update its hover state with the object already gone.
    harness.RunFrames(2);
    // The pointer is stale after the tap, so the object is looked up by name.
    EXPECT_EQ(FindGameObject("Button"), nullptr);
    EXPECT_FALSE(events.IsPointerOverGameObject());
}
