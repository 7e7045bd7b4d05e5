/*
 * Pins down how events call, drop and compare their handlers, first with a table of rules on one
 * generic event, then with scene components, owned callables, handler equality and events that
 * return a value. In a table case, setUp subscribes listeners on a fresh fixture, and
 * RaiseAndRecord turns a raise into a list of strings that is compared with the expected one. The
 * listeners write into one shared list, which makes the order across handlers visible. Tests with
 * scene objects need a live harness before they create them.
 */
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "core/events/DelegatesHolder.h"
#include "core/events/Event.h"
#include "engine/scene/Objects.h"
#include "support/HeadlessHarness.h"

// The rules every bus event follows, checked on the generic event: each case sets up subscribers with the
// behaviour it needs, then the event is raised twice and each raise's calls are compared.
namespace {

using Calls = std::vector<std::string>;

// Listener points to its Fixture while Fixture holds Listeners by value, so one name has to be
// declared ahead and Hear can be defined only after Fixture is complete.
struct Fixture;

// A plain subscriber: records "<name>:<payload>" and then does what the case asks.
struct Listener {
    std::string name;
    Fixture* fixture = nullptr;
    // Runs after the call is recorded, so a handler that throws or raises again still shows up
    // before the effects it causes. Left empty, the listener just records.
    std::function<void(int)> then;

    void Hear(int value);
    // Has the same effect as Hear but is another member function, so a handler made from it does
    // not equal one made from Hear.
    void Other(int value) { Hear(value); }
};

struct Fixture {
    Event<int> event;
    Calls calls;
    // The listeners keep the address of this fixture, and setUp lambdas capture it by reference,
    // so a Fixture must stay where it was built: a copy's listeners would record into the
    // original.
    Listener a{"A", this, {}}, b{"B", this, {}}, c{"C", this, {}}, d{"D", this, {}};

    void Sub(Listener& l) { event.Subscribe(&l, &Listener::Hear); }
    void Unsub(Listener& l) { event.Unsubscribe(&l, &Listener::Hear); }

    // Raises with `value` and returns the calls it made; a raise that throws ends with "throw".
    Calls RaiseAndRecord(int value) {
        // Only the record is reset. Subscriptions and `then` actions carry over, which is how the
        // second raise shows what the first one changed.
        calls.clear();
        try {
            event.Raise(value);
        } catch (const std::runtime_error&) {
            calls.push_back("throw");
        }
        return calls;
    }
};

void Listener::Hear(int value) {
    fixture->calls.push_back(name + ":" + std::to_string(value));
    if (then) then(value);
}

struct RuleCase {
    // Doubles as the name of the generated test, so it must be unique in the table and made of
    // letters, digits or underscores.
    const char* rule;
    // Runs once, before the first raise; the second raise works on whatever the first left behind.
    std::function<void(Fixture&)> setUp;
    Calls firstRaise;
    Calls secondRaise;
};

// The table is built on the first call, so it does not depend on the order in which static objects
// are initialised.
const std::vector<RuleCase>& RuleCases() {
    static const std::vector<RuleCase> cases = {
        {"NobodySubscribedDoesNothing", [](Fixture&) {}, {}, {}},
        {"HandlersRunInSubscriptionOrder",
         [](Fixture& f) {
             f.Sub(f.a);
             f.Sub(f.b);
             f.Sub(f.c);
         },
         {"A:1", "B:1", "C:1"},
         {"A:2", "B:2", "C:2"}},
        {"HandlerSubscribedTwiceRunsTwice",
         [](Fixture& f) {
             f.Sub(f.a);
             f.Sub(f.a);
         },
         {"A:1", "A:1"},
         {"A:2", "A:2"}},
        {"OneUnsubscribeOfADoubleLeavesOne",
         [](Fixture& f) {
             f.Sub(f.a);
             f.Sub(f.a);
             f.Unsub(f.a);
         },
         {"A:1"},
         {"A:2"}},
        {"SecondUnsubscribeStopsIt",
         [](Fixture& f) {
             f.Sub(f.a);
             f.Sub(f.a);
             f.Unsub(f.a);
             f.Unsub(f.a);
         },
         {},
         {}},
        {"UnsubscribingWhatWasNeverSubscribedChangesNothing",
         [](Fixture& f) {
             f.Sub(f.a);
             // Neither call matches the entry: the first has another target, the second the right
             // target with another method.
             f.Unsub(f.b);
             f.event.Unsubscribe(&f.a, &Listener::Other);
         },
         {"A:1"},
         {"A:2"}},
        {"UnsubscribeRemovesTheLastEqualEntry",
         [](Fixture& f) {
             f.Sub(f.a);
             f.Sub(f.b);
             f.Sub(f.a);
             // The list is A, B, A. Dropping the last A leaves A, B; dropping the first would
             // leave B, A and fail the case.
             f.Unsub(f.a);
         },
         {"A:1", "B:1"},
         {"A:2", "B:2"}},
        {"HandlerRemovedDuringARaiseStillRunsInThatRaise",
         [](Fixture& f) {
             // C is taken off while the raise is under way, yet is still called, because a raise
             // works through the handlers it started with. In the second raise this removal finds
             // nothing and does no harm.
             f.a.then = [&f](int) { f.Unsub(f.c); };
             f.Sub(f.a);
             f.Sub(f.b);
             f.Sub(f.c);
         },
         {"A:1", "B:1", "C:1"},
         {"A:2", "B:2"}},
        {"HandlerAddedDuringARaiseFirstRunsInTheNext",
         [](Fixture& f) {
             f.a.then = [&f](int value) {
                 // Adds D in the first raise alone, so the second one meets a single D entry.
                 if (value == 1) f.Sub(f.d);
             };
             f.Sub(f.a);
             f.Sub(f.b);
         },
         {"A:1", "B:1"},
         {"A:2", "B:2", "D:2"}},
        {"NestedRaiseRunsToItsEndBeforeTheOuterGoesOn",
         [](Fixture& f) {
             f.a.then = [&f](int value) {
                 // The limit ends the recursion: 1 raises 11, and 11 is not below 10. The inner
                 // raise reaches A and B before the outer one gets to B, hence A:1, A:11, B:11,
                 // B:1.
                 if (value < 10) f.event.Raise(value + 10);
             };
             f.Sub(f.a);
             f.Sub(f.b);
         },
         {"A:1", "A:11", "B:11", "B:1"},
         {"A:2", "A:12", "B:12", "B:2"}},
        {"FailingHandlerEndsTheRaiseAndTheNextRaiseCallsEveryoneAgain",
         [](Fixture& f) {
             // The exception leaves Raise at B, so C is not reached in either raise, while A and B
             // stay subscribed.
             f.b.then = [](int) { throw std::runtime_error("handler failed"); };
             f.Sub(f.a);
             f.Sub(f.b);
             f.Sub(f.c);
         },
         {"A:1", "B:1", "throw"},
         {"A:2", "B:2", "throw"}},
    };
    return cases;
}

class BusRules : public testing::TestWithParam<RuleCase> {};

TEST_P(BusRules, Hold) {
    Fixture fixture;
    GetParam().setUp(fixture);
    // The raised values 1 and 2 are the numbers after the colon in the expected calls.
    EXPECT_EQ(fixture.RaiseAndRecord(1), GetParam().firstRaise);
    EXPECT_EQ(fixture.RaiseAndRecord(2), GetParam().secondRaise);
}

INSTANTIATE_TEST_SUITE_P(OnAnyEvent, BusRules, testing::ValuesIn(RuleCases()),
                         [](const testing::TestParamInfo<RuleCase>& param) { return param.param.rule; });

// A subscriber that is a scene component.
struct Hearer : engine::Component {
    // Must be set before the first raise, since Hear uses it unchecked; SceneHearers::Add sets it
    // before subscribing.
    Calls* calls = nullptr;
    std::string name;
    std::function<void()> then;
    void Hear() {
        calls->push_back(name);
        if (then) then();
    }
};

// Component subscribers of one event, each on its own object.
struct SceneHearers {
    // Declared first so that the runtime is up before the event and is torn down after it.
    support::HeadlessHarness harness;
    Calls calls;
    Event<> event;

    Hearer& Add(const std::string& name) {
        auto& hearer = engine::CreateGameObject(name).AddComponent<Hearer>();
        hearer.calls = &calls;
        hearer.name = name;
        event.Subscribe(&hearer, &Hearer::Hear);
        return hearer;
    }
};

TEST(BusSubscribers, DestroyedSubscriberIsNeverCalledAgainWhetherOrNotItUnsubscribed) {
    SceneHearers scene;
    Hearer& first = scene.Add("first");
    scene.Add("second");
    // The subscriber does not unsubscribe; destroying its object is enough to keep it out of the
    // raise and out of the count afterwards.
    engine::DestroyImmediate(first.GetGameObject());
    scene.event.Raise();
    EXPECT_EQ(scene.calls, Calls{"second"});
    EXPECT_EQ(scene.event.SubscriberCount(), 1u);
}

TEST(BusSubscribers, SubscriberDestroyedByAnEarlierHandlerIsSkippedInThatRaise) {
    SceneHearers scene;
    Hearer& killer = scene.Add("killer");
    Hearer& victim = scene.Add("victim");
    // Unlike a handler that was merely unsubscribed during a raise, one whose component is
    // destroyed loses its turn in that same raise.
    killer.then = [&victim] { engine::DestroyImmediate(victim.GetGameObject()); };
    scene.event.Raise();
    EXPECT_EQ(scene.calls, Calls{"killer"});
}

TEST(BusSubscribers, OwnedCallableDiesWithItsOwner) {
    support::HeadlessHarness harness;
    int heard = 0;
    Event<int> event;
    engine::GameObject& owner = engine::CreateGameObject("owner");
    // A lambda has no target whose life could be checked, so the owner supplies one. The 2 arrives
    // while the owner lives, the 5 after its end, and the sum stays 2.
    auto handler = Delegate<void(int)>::Owned(owner, [&heard](int value) { heard += value; });
    event.Subscribe(handler);
    event.Raise(2);
    engine::DestroyImmediate(owner);
    event.Raise(5);
    EXPECT_EQ(heard, 2);
    EXPECT_FALSE(event.HasSubscribers());
}

// EventHandler takes parameter types alone and returns void. In the WithReturn aliases the first
// type is the result and the rest are parameters, so <int, float> means int(float).
static_assert(std::is_same_v<DelegatesHolder::EventHandler<>, Delegate<void()>>);
static_assert(std::is_same_v<DelegatesHolder::EventHandler<int, bool>, Delegate<void(int, bool)>>);
static_assert(std::is_same_v<DelegatesHolder::EventHandlerVoidWithReturn<int>, Delegate<int()>>);
static_assert(std::is_same_v<DelegatesHolder::EventHandlerWithReturn<int>, Delegate<int(int)>>);
static_assert(std::is_same_v<DelegatesHolder::EventHandlerWithReturn<int, float>, Delegate<int(float)>>);
static_assert(std::is_same_v<DelegatesHolder::EventHandlerWithReturn<bool, std::string, int>,
                             Delegate<bool(std::string, int)>>);

int StaticHandlerCalls = 0;
void StaticHandler(int) {
    ++StaticHandlerCalls;
}

// Handlers are equal when both target and method match, or when they name the same free function.
// A lambda equals its copies alone: writing the same lambda again gives another handler, so code
// that wants to unsubscribe one must keep it. The listeners have no fixture because nothing here
// calls them.
TEST(HandlerIdentity, SameOperationOnTheSameTargetIsTheSameHandler) {
    Listener one{"one", nullptr, {}}, two{"two", nullptr, {}};
    using Handler = DelegatesHolder::EventHandler<int>;
    Handler lambda([](int) {});
    Handler copy = lambda;

    EXPECT_EQ(Handler(&one, &Listener::Hear), Handler(&one, &Listener::Hear));
    EXPECT_NE(Handler(&one, &Listener::Hear), Handler(&two, &Listener::Hear));
    EXPECT_NE(Handler(&one, &Listener::Hear), Handler(&one, &Listener::Other));
    EXPECT_EQ(Handler(&StaticHandler), Handler(&StaticHandler));
    EXPECT_EQ(copy, lambda);
    EXPECT_NE(Handler([](int) {}), lambda);
}

TEST(HandlerIdentity, ComponentTargetsAreKnownByInstanceNotByAddress) {
    support::HeadlessHarness harness;
    engine::GameObject& object = engine::CreateGameObject("holder");
    auto& first = object.AddComponent<Hearer>();
    const Delegate<void()> handler(&first, &Hearer::Hear);
    engine::DestroyImmediate(first);
    auto& second = object.AddComponent<Hearer>();
    // Whether or not the allocator hands out the same address, the new component is another target.
    EXPECT_NE(Delegate<void()>(&second, &Hearer::Hear), handler);
    EXPECT_FALSE(handler.IsAlive());
}

TEST(QueryEvent, ReturnsTheLastHandlersAnswerOrFalseWithoutHearers) {
    BasicEvent<bool(std::string, int)> query;
    EXPECT_FALSE(query.Raise("goal", 1));
    std::vector<std::string> asked;
    DelegatesHolder::EventHandlerWithReturn<bool, std::string, int> yes([&](std::string id, int) {
        asked.push_back(id);
        return true;
    });
    DelegatesHolder::EventHandlerWithReturn<bool, std::string, int> no([&](std::string id, int) {
        asked.push_back(id + "?");
        return false;
    });
    // The handler answering false goes first, so the true result must come from the last one. The
    // record in asked shows that both ran.
    query.Subscribe(no);
    query.Subscribe(yes);
    EXPECT_TRUE(query.Raise("goal", 1));
    EXPECT_EQ(asked, (std::vector<std::string>{"goal?", "goal"}));
}

}  // namespace
