/*
 * Presses and drags an item inside a sideways scroll view and checks who ends up with the drag.
 * InteractableObjectScroller passes it on to the ScrollRect and switches off both itself and the
 * item's tap trigger until EnableTriggerEvent is called. InteractableObjectScrollerEventsHolder
 * logs the pointer events and switches the trigger off, but the view does not move. Tests add one
 * of the two to the first item, which already has its trigger.
 */
#include <gtest/gtest.h>

#include "engine/ui/EventTrigger.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIFixture.h"
#include "support/LogCapture.h"
#include "ui/widgets/InteractableObjectScroller.h"
#include "ui/widgets/InteractableObjectScrollerEventsHolder.h"

namespace {

using engine::Vector2;

// A sideways scroll view 100 x 100 at x 50..150 of the 200 x 100 screen, showing a row of three 100-wide
// items; the first carries a tap trigger that counts clicks.
class ScrollerHandOver : public uitest::UIFixture {
protected:
    ScrollerHandOver() {
        MakeCamera("Camera");
        engine::Canvas& canvas = MakeCanvas("Canvas");
        engine::ScrollViewDef def;
        def.placement = engine::Placement::At({50, 0}, {100, 100}, {0, 0}, {0, 0});
        def.spacing = 0.0f;
        def.horizontal = true;
        def.vertical = false;
        scroll = &engine::UIBuilder::CreateScrollView(canvas.GetTransform(), def);
        // Without inertia the content stops where the pointer leaves it, so the scroll position
        // can be compared with an exact figure.
        scroll->SetInertia(false);
        for (const char* name : {"First", "Second", "Third"}) {
            engine::PanelDef item;
            item.name = name;
            item.placement = engine::Placement::At({}, {100, 100});
            items.push_back(&engine::UIBuilder::CreatePanel(scroll->Content()->GetTransform(), item));
        }
        trigger = &items[0]->GetGameObject().AddComponent<engine::EventTrigger>();
        trigger->EntryFor(engine::EventTriggerType::PointerClick)
            .AddListener([this](engine::PointerEventData&) { ++clicks; });
        Frame();
    }

    // Presses the first item at (100, 50) and drags the pointer through the points.
    void Drag(std::initializer_list<Vector2> through) {
        Press({100, 50});
        Frame();
        for (Vector2 point : through) {
            MoveTo(point);
            Frame();
        }
        Release();
        Frame();
    }

    engine::ScrollRect* scroll = nullptr;
    std::vector<engine::Image*> items;
    engine::EventTrigger* trigger = nullptr;
    int clicks = 0;
};

TEST_F(ScrollerHandOver, ASidewaysDragOfAnItemScrollsTheView) {
    auto& scroller = items[0]->GetGameObject().AddComponent<InteractableObjectScroller>();
    scroller.SetScrollRect(scroll);
    ASSERT_NEAR(scroll->HorizontalNormalizedPosition(), 0.0f, 1e-4f);

    // Past the drag threshold the item hands the drag over; the next 40 pixels move the content.
    Drag({{88, 50}, {48, 50}});
    // Three items of 100 make 300 of content in a view of 100, which leaves 200 to move. The first
    // 12 pixels, from 100 to 88, only pass the threshold and do not scroll.
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0.2f, 1e-3f);  // 40 of the 200 it can move
    EXPECT_FALSE(scroll->IsDragging());
    // The trigger is off by the end of the drag, and the release must not have counted as a tap on
    // the item.
    EXPECT_FALSE(trigger->Enabled());
    EXPECT_FALSE(scroller.Enabled());
    EXPECT_EQ(clicks, 0);

    // Neither component comes back by itself after a drag; this call switches both on again.
    scroller.EnableTriggerEvent();
    EXPECT_TRUE(trigger->Enabled());
    EXPECT_TRUE(scroller.Enabled());
}

TEST_F(ScrollerHandOver, ADragThatKeepsItsXLeavesTheTapTriggerOn) {
    auto& scroller = items[0]->GetGameObject().AddComponent<InteractableObjectScroller>();
    scroller.SetScrollRect(scroll);
    // The pointer moves up to 40 pixels but x stays at 100, so there is no sideways movement to
    // hand over and both components stay on.
    Drag({{100, 70}, {100, 90}, {100, 50}});
    EXPECT_TRUE(trigger->Enabled());
    EXPECT_TRUE(scroller.Enabled());
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0.0f, 1e-4f);
}

TEST_F(ScrollerHandOver, TheLoggingVariantSwitchesTheTriggerOffButKeepsTheDrag) {
    // Capturing starts before the component is added, because its first message is logged while it
    // is being added.
    support::LogCapture log;
    auto& holder = items[0]->GetGameObject().AddComponent<InteractableObjectScrollerEventsHolder>();
    EXPECT_TRUE(log.Contains("DEFINE - EVENT TRIGGER"));
    Drag({{88, 50}, {48, 50}});
    EXPECT_FALSE(trigger->Enabled());
    EXPECT_TRUE(holder.Enabled());
    // The same drag that scrolls by 0.2 with the other component leaves the view at its start
    // here.
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0.0f, 1e-4f);
    for (const char* line :
         {"POINTER DOWN !!!", "Srabativaet", "MOVE DEFAULT !!! = ", "ZASHLO !!!", "DISABLE"})
        EXPECT_TRUE(log.Contains(line)) << line;
    // The drag has two moves, yet this message may appear only once.
    EXPECT_EQ(log.CountContaining("ZASHLO !!!"), 1);
}

}  // namespace
