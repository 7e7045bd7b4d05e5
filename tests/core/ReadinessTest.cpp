/*
 * Checks the registry that holds back actions until an object is declared ready.
 * CallIfOrWhenIsReadyToUse runs an action at once on a ready object and queues it otherwise;
 * ChangeReadyToUseStatus with true sets the flag and drains the queue. The participants record
 * their calls in order, so the tests can see what ran, when and how often.
 */
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/singleton/IReadyToUseExtention.h"

namespace {

using Calls = std::vector<std::string>;
using Registry = IReadyToUseExtention;

struct Part : IReadyToUse {
    Calls calls;
    void First() { calls.push_back("first"); }
    void Second() { calls.push_back("second"); }
    void Third() { calls.push_back("third"); }
    void Fail() {
        calls.push_back("fail");
        throw std::runtime_error("waiting action failed");
    }
};

TEST(Readiness, AnObjectNeverSeenIsNotReady) {
    Part part;
    EXPECT_FALSE(Registry::IsReadyToUse(part));
}

TEST(Readiness, SameActionQueuedTwiceRunsOnceAndRunsAtOnceWhenReady) {
    Part part;
    Registry::CallIfOrWhenIsReadyToUse(part, {&part, &Part::First});
    // An equal action that is already waiting is not queued again. Once the object is ready there
    // is no such check, so a later request simply runs.
    Registry::CallIfOrWhenIsReadyToUse(part, {&part, &Part::First});
    EXPECT_TRUE(part.calls.empty());

    Registry::ChangeReadyToUseStatus(part, true);
    EXPECT_EQ(part.calls, Calls{"first"});
    Registry::CallIfOrWhenIsReadyToUse(part, {&part, &Part::First});
    EXPECT_EQ(part.calls, (Calls{"first", "first"}));
    Registry::ChangeReadyToUseStatus(part, true);
    EXPECT_EQ(part.calls.size(), 2u) << "the list was emptied by the first drain";
}

TEST(Readiness, FalseKeepsTheQueueAndALaterTrueRunsItInOrder) {
    Part part;
    Registry::CallIfOrWhenIsReadyToUse(part, {&part, &Part::Second});
    Registry::CallIfOrWhenIsReadyToUse(part, {&part, &Part::First});
    // Setting false neither runs nor drops what is waiting; the later true runs it in the order it
    // was queued.
    Registry::ChangeReadyToUseStatus(part, false);
    EXPECT_TRUE(part.calls.empty());
    EXPECT_FALSE(Registry::IsReadyToUse(part));

    Registry::ChangeReadyToUseStatus(part, true);
    EXPECT_EQ(part.calls, (Calls{"second", "first"}));
    EXPECT_TRUE(Registry::IsReadyToUse(part));
}

TEST(Readiness, FailingActionStopsTheDrainWithoutRunningEarlierActionsAgain) {
    Part part;
    Registry::CallIfOrWhenIsReadyToUse(part, {&part, &Part::First});
    Registry::CallIfOrWhenIsReadyToUse(part, {&part, &Part::Fail});
    Registry::CallIfOrWhenIsReadyToUse(part, {&part, &Part::Third});

    // The flag is set before the drain and the failing action has left the queue, so the object
    // stays ready and the next true goes on with Third.
    EXPECT_THROW(Registry::ChangeReadyToUseStatus(part, true), std::runtime_error);
    EXPECT_EQ(part.calls, (Calls{"first", "fail"}));
    EXPECT_TRUE(Registry::IsReadyToUse(part));

    Registry::ChangeReadyToUseStatus(part, true);
    EXPECT_EQ(part.calls, (Calls{"first", "fail", "third"}));
}

TEST(Readiness, ActionThatClearsTheFlagLeavesTheRestForTheNextTrue) {
    Part part;
    Registry::CallIfOrWhenIsReadyToUse(part, [&part] {
        part.calls.push_back("pause");
        // The drain looks at the flag between actions, so clearing it here keeps Second queued for
        // the next true.
        Registry::ChangeReadyToUseStatus(part, false);
    });
    Registry::CallIfOrWhenIsReadyToUse(part, {&part, &Part::Second});
    Registry::ChangeReadyToUseStatus(part, true);
    EXPECT_EQ(part.calls, Calls{"pause"});
    Registry::ChangeReadyToUseStatus(part, true);
    EXPECT_EQ(part.calls, (Calls{"pause", "second"}));
}

TEST(Readiness, ObjectAtTheAddressOfADestroyedOneInheritsNothing) {
    // Raw storage with placement new puts both objects at one address, which an ordinary
    // allocation could not promise.
    alignas(Part) unsigned char storage[sizeof(Part)];
    int ran = 0;
    Part* old = new (storage) Part;
    Registry::CallIfOrWhenIsReadyToUse(*old, [&ran] { ++ran; });
    Registry::ChangeReadyToUseStatus(*old, false);
    // Ending the old object must also end its registry entry; otherwise its queued action would
    // run for the new one and ran would be 1.
    old->~Part();

    Part* fresh = new (storage) Part;
    EXPECT_FALSE(Registry::IsReadyToUse(*fresh));
    Registry::ChangeReadyToUseStatus(*fresh, true);
    EXPECT_EQ(ran, 0);
    fresh->~Part();
}

TEST(Readiness, CopyIsAParticipantOfItsOwn) {
    Part original;
    Registry::ChangeReadyToUseStatus(original, true);
    // Copying does not carry the ready flag over; the copy starts as an object never seen, and the
    // original keeps its state.
    Part copy = original;
    EXPECT_FALSE(Registry::IsReadyToUse(copy));
    EXPECT_TRUE(Registry::IsReadyToUse(original));
}

}  // namespace
