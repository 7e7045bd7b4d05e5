#include "UIFixture.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/ScrollRect.h"

using namespace engine;

namespace {

// A vertical scroll view 100 x 100 at x 50..150 showing a column of three 100-high items, top first.
class ScrollView : public uitest::UIFixture {
protected:
    ScrollView() {
        Canvas& canvas = MakeCanvas("Canvas");
        ScrollViewDef def;
        def.placement = Placement::At({50, 0}, {100, 100}, {0, 0}, {0, 0});
        def.spacing = 0.0f;
        def.horizontal = horizontal;
        scroll = &UIBuilder::CreateScrollView(canvas.GetTransform(), def);
        for (const char* name : {"First", "Second", "Third"}) {
            PanelDef item;
            item.name = name;
            item.placement = Placement::At({}, {100, 100});
            items.push_back(&UIBuilder::CreatePanel(scroll->Content()->GetTransform(), item));
        }
        Frame();
    }

    // Presses at y 20, crosses the drag threshold, then moves `distance` further up.
    void DragUp(float distance) {
        Press({100, 20});
        Frame();
        MoveTo({100, 30});
        Frame();
        MoveTo({100, 30 + distance});
        Frame();
        Release();
        Frame();
    }

    bool horizontal = false;
    ScrollRect* scroll = nullptr;
    std::vector<Image*> items;
};

}  // namespace

TEST_F(ScrollView, ADragMovesTheNormalisedPosition) {
    scroll->SetInertia(false);
    EXPECT_NEAR(scroll->Content()->Size().y, 300.0f, 1e-3f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f, 1e-4f);
    std::vector<Vector2> heard;
    scroll->OnValueChanged().AddListener([&](Vector2 position) { heard.push_back(position); });
    DragUp(100.0f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.5f, 1e-3f);
    ASSERT_FALSE(heard.empty());
    EXPECT_NEAR(heard.back().y, 0.5f, 1e-3f);
    // The middle item now fills the view.
    EXPECT_EQ(HitNames({100, 50}).front(), "Second");
}

TEST_F(ScrollView, AnItemThatTakesDragsPassesThemOnOnlyWhenItForwards) {
    for (bool forward : {false, true}) {
        SCOPED_TRACE(forward ? "forwarding" : "swallowing");
        scroll->SetInertia(false);
        scroll->SetVerticalNormalizedPosition(1.0f);
        auto& trigger = items[0]->GetGameObject().AddComponent<EventTrigger>();
        GameObject* view = &scroll->GetGameObject();
        if (forward) {
            trigger.EntryFor(EventTriggerType::BeginDrag).AddListener([view](PointerEventData& data) {
                ExecuteEvents::Execute<IBeginDragHandler>(view, data);
            });
            trigger.EntryFor(EventTriggerType::Drag).AddListener([view](PointerEventData& data) {
                ExecuteEvents::ExecuteHierarchy<IDragHandler>(view, data);
            });
            trigger.EntryFor(EventTriggerType::EndDrag).AddListener([view](PointerEventData& data) {
                ExecuteEvents::Execute<IEndDragHandler>(view, data);
            });
        }
        Frame();
        DragUp(100.0f);
        EXPECT_NEAR(scroll->VerticalNormalizedPosition(), forward ? 0.5f : 1.0f, 1e-3f);
        DestroyImmediate(trigger);
    }
}

TEST_F(ScrollView, ContentDraggedPastItsEdgeSpringsBackAndGlidesWithInertia) {
    // Pulled down past the top: after release it returns to the top within a second.
    Press({100, 80});
    Frame();
    MoveTo({100, 70});
    Frame();
    MoveTo({100, 30});
    Frame();
    EXPECT_GT(scroll->VerticalNormalizedPosition(), 1.05f);
    Release();
    harness.RunSeconds(1.0);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f, 1e-3f);
    // A quick flick keeps the content moving after the release, and it comes to rest inside its bounds.
    DragUp(60.0f);
    float atRelease = scroll->VerticalNormalizedPosition();
    EXPECT_GT(scroll->Velocity().y, 0.0f);
    harness.RunSeconds(3.0);
    EXPECT_LT(scroll->VerticalNormalizedPosition(), atRelease);
    EXPECT_GE(scroll->VerticalNormalizedPosition(), -1e-3f);
    EXPECT_EQ(scroll->Velocity(), (Vector2{}));
}

TEST_F(ScrollView, SettingTheNormalisedPositionMovesTheContentAtOnce) {
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(scroll->Content()->AnchoredPosition().y, 200.0f, 1e-3f);
    EXPECT_EQ(HitNames({100, 50}).front(), "Third");
    scroll->SetNormalizedPosition({0.0f, 0.25f});
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.25f, 1e-4f);
    // The mask keeps the items outside the view from taking the pointer.
    EXPECT_TRUE(HitNames({100, 120}).empty());
}
