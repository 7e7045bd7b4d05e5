/*
 * Checks the registry that keeps icon receivers under their goal ids. On level-built the holder
 * empties itself and raises a request that carries a registration callback; receivers answer by
 * calling it, and they can also be registered directly. A lookup fills a vector with the receivers
 * that accept now, while its return value tells only whether the id is registered.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/events/EventsHolderCommon.h"
#include "engine/scene/GameObject.h"
#include "support/HeadlessHarness.h"
#include "ui/IGoalIconReceiver.h"
#include "ui/goals/GoalIconReceiversHolder.h"

namespace {

struct Receiver : IGoalIconReceiver {
    explicit Receiver(std::string goal) : goalId(std::move(goal)) {}
    engine::GameObject* IGetTargetObject() override { return nullptr; }
    std::string GoalObjectStringId() const override { return goalId; }
    bool ICanReceiveIcon() const override { return accepts; }
    void GoalIconReceived(engine::GameObject*, const std::string&, float) override {}

    std::string goalId;
    // Switched off by a test to make a registered receiver refuse icons without taking it out of
    // the registry.
    bool accepts = true;
};

// Answers the registry's request on level-built, as an anchor does.
struct Answering {
    // Has to exist before level-built is raised, because a request reaches only the handlers
    // subscribed at that moment.
    explicit Answering(Receiver& r) : receiver(&r) {
        EventsHolderCommon::OnGoalIconReceiverRequest.Subscribe(handler);
    }
    ~Answering() { EventsHolderCommon::OnGoalIconReceiverRequest.UnsubscribeAll(handler); }
    Receiver* receiver;
    Delegate<void(EventsHolderCommon::GoalIconReceiverRegistration)> handler{
        [this](EventsHolderCommon::GoalIconReceiverRegistration reg) { reg(receiver->goalId, receiver); }};
};

TEST(GoalIconReceivers, ListEachReceiverOnceAndOnlyThoseThatStillAccept) {
    support::HeadlessHarness harness;
    auto& holder = engine::CreateGameObject("Goals").AddComponent<GoalIconReceiversHolder>();
    harness.RunFrames(1);
    Receiver first("Star");
    Receiver second("Star");
    Answering anchor(first);
    EventsHolderCommon::LevelBuilded();
    holder.RegisterGoalIconReceiverReceiver("Star", &first);  // already there by the request
    holder.RegisterGoalIconReceiverReceiver("Star", &second);

    std::vector<IGoalIconReceiver*> receivers;
    ASSERT_TRUE(holder.GetGoalIconReceivers("Star", receivers));
    // The comparison includes the order: first came in through the request, second through the
    // direct call.
    EXPECT_EQ(receivers, (std::vector<IGoalIconReceiver*>{&first, &second}));
    first.accepts = false;
    second.accepts = false;
    // Still true, because the id stays registered although nobody accepts. The vector held two
    // entries from the lookup before, so the holder has to clear it rather than append.
    EXPECT_TRUE(holder.GetGoalIconReceivers("Star", receivers));
    EXPECT_TRUE(receivers.empty());
    EXPECT_FALSE(holder.GetGoalIconReceivers("Coral", receivers));
}

TEST(GoalIconReceivers, ANewLevelDropsThePreviousRegistrations) {
    support::HeadlessHarness harness;
    auto& holder = engine::CreateGameObject("Goals").AddComponent<GoalIconReceiversHolder>();
    harness.RunFrames(1);
    Receiver cell("Coral");
    EventsHolderCommon::LevelBuilded();
    holder.RegisterGoalIconReceiverReceiver("Coral", &cell);
    // Enabled again: still one handler, so one level-built empties it once.
    holder.GetGameObject().SetActive(false);
    holder.GetGameObject().SetActive(true);
    int requests = 0;
    // Only counts and never calls the registration back, so nothing puts Coral into the registry
    // again after the level-built event.
    Delegate<void(EventsHolderCommon::GoalIconReceiverRegistration)> counter(
        [&requests](EventsHolderCommon::GoalIconReceiverRegistration) { ++requests; });
    EventsHolderCommon::OnGoalIconReceiverRequest.Subscribe(counter);
    // Registered once more so that there is an entry to drop, whatever switching the object off
    // did to the earlier one.
    holder.RegisterGoalIconReceiverReceiver("Coral", &cell);
    EventsHolderCommon::LevelBuilded();
    EventsHolderCommon::OnGoalIconReceiverRequest.UnsubscribeAll(counter);
    // A second handler left behind by the re-enabling would raise the request twice for one
    // level-built.
    EXPECT_EQ(requests, 1);
    std::vector<IGoalIconReceiver*> receivers;
    EXPECT_FALSE(holder.GetGoalIconReceivers("Coral", receivers));
}

}  // namespace
