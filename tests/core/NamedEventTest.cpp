/*
 * Exercises events that are looked up by a string id and carry typed variables. A QelInvoker holds
 * the subscribed actions and, if given, its variables; EventHolder registers invokers by id and
 * passes subscribe, unsubscribe and invoke calls on to them. Data travels from the caller into the
 * invoker's variables, and the actions then read it through array or dictionary views of those
 * same variables. An invoker must be registered before it can be reached by id, and the registry
 * needs a running harness.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/qel/EventHolder.h"
#include "core/qel/QelInvoker.h"
#include "core/qel/QelInvokerMethods.h"
#include "core/qel/QelVarContainer.h"
#include "engine/scene/Objects.h"
#include "support/HeadlessHarness.h"
#include "support/LogCapture.h"

// The registry belongs to the run, so each test registers its events in a runtime of its own.
namespace {

using Qel::QelInvoker;
using Qel::QelVarContainer;

// The type decides which slot SetValue copies and VarToString prints. The name may be empty, in
// which case the invoker files the variable under its index.
std::shared_ptr<QelVarContainer> Var(std::string name, std::type_index type) {
    return std::make_shared<QelVarContainer>(std::move(name), type);
}

TEST(NamedEventRegistry, SecondEventWithTheSameIdIsRefusedAndTheFirstKeepsServing) {
    support::HeadlessHarness harness;
    auto first = std::make_shared<QelInvoker>("Test.SameId");
    auto second = std::make_shared<QelInvoker>("Test.SameId");
    int firstCalls = 0;
    int secondCalls = 0;
    first->Subscribe([&firstCalls] { ++firstCalls; }, false);
    second->Subscribe([&secondCalls] { ++secondCalls; }, false);

    EXPECT_TRUE(EventHolder::CreateEvent(first));
    EXPECT_FALSE(EventHolder::CreateEvent(second));
    // Even the invoker already registered is refused a second time, because its id is taken.
    EXPECT_FALSE(EventHolder::CreateEvent(first));
    EventHolder::Invoke("Test.SameId");
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(secondCalls, 0);
}

TEST(NamedEventRegistry, EachRunStartsWithAnEmptyRegistry) {
    {
        // The inner scope ends the first runtime, and its registry with it, before the next one
        // starts.
        support::HeadlessHarness run;
        ASSERT_TRUE(EventHolder::CreateEvent(std::make_shared<QelInvoker>("Test.PerRun")));
    }
    support::HeadlessHarness nextRun;
    EXPECT_THROW(EventHolder::Invoke("Test.PerRun"), std::out_of_range);
    EXPECT_TRUE(EventHolder::CreateEvent(std::make_shared<QelInvoker>("Test.PerRun")));
}

// A wrong id throws for reads as well as for invokes, so callers do not get a null view that could
// pass for an event without variables.
TEST(NamedEventRegistry, UnknownIdFailsWithAClearError) {
    support::HeadlessHarness harness;
    EXPECT_THROW(EventHolder::Invoke("Test.NeverRegistered"), std::out_of_range);
    EXPECT_THROW(EventHolder::GetInvokerVarArray("Test.NeverRegistered"), std::out_of_range);
}

TEST(NamedEventVariables, EmptyNamesBecomeTheirIndexAndAllViewsShareTheVariables) {
    // The index is the position among all variables, named ones included, so the last one becomes
    // "2" and not "1".
    QelInvoker invoker("Test.Names", {Var("", typeid(int)), Var("x", typeid(int)), Var("", typeid(int))});
    const auto& names = *invoker.ModifiableVarDictionary();
    EXPECT_EQ(names.size(), 3u);
    EXPECT_TRUE(names.count("0") && names.count("x") && names.count("2"));

    // A write through the modifiable view shows up in both read views, because the views refer to
    // the same variables and hold no copies.
    invoker.ModifiableVarDictionary()->at("x")->SetInt(4);
    EXPECT_EQ(invoker.ReadVarArray()->at(1)->Int(), 4);
    EXPECT_EQ(invoker.ReadVarDictionary()->at("x")->Int(), 4);
}

TEST(NamedEventVariables, DuplicateNamesAreRejected) {
    // The second variable is unnamed at index 1, so it becomes "1" and collides with the explicit
    // name.
    EXPECT_THROW(QelInvoker("Test.Dup", {Var("1", typeid(int)), Var("", typeid(int))}),
                 std::invalid_argument);
}

TEST(NamedEventVariables, InvokerWithoutVariablesHasNoViews) {
    QelInvoker invoker("Test.NoVars");
    EXPECT_EQ(invoker.ReadVarArray(), nullptr);
    EXPECT_EQ(invoker.ModifiableVarDictionary(), nullptr);
    // Null here means that there are no variables to show. A refused unique subscription also
    // returns null, so the result alone does not tell the two apart.
    EXPECT_EQ(invoker.SubscribeAndGetArray([] {}, false), nullptr);
}

TEST(NamedEventVariables, SetValueCopiesOnlyTheSlotOfTheVariablesOwnType) {
    QelVarContainer text("text", typeid(std::string));
    QelVarContainer source("source", typeid(int));
    source.SetString("hello");
    source.SetInt(9);
    // The target's type picks the slot, not the source's: text is a string variable, so "hello" is
    // copied while the 9 stays behind and its own int remains 0. The name is not copied either.
    text.SetValue(source);
    EXPECT_EQ(text.String(), "hello");
    EXPECT_EQ(text.Int(), 0);
    EXPECT_EQ(text.Name(), "text");
}

TEST(NamedEventVariables, EveryTypeCopiesItsOwnSlotAndPrintsIt) {
    support::HeadlessHarness harness;
    engine::GameObject& shell = engine::CreateGameObject("Shell");
    // Declared as int but filled in every slot, so each row below finds a value of its own type to
    // copy.
    QelVarContainer source("source", typeid(int));
    source.SetString("s");
    source.SetInt(-3);
    source.SetBool(true);
    source.SetFloat(0.25f);
    source.SetPrefabName(PrefabName::PearlShell);
    source.SetGameObject(&shell);

    struct Row {
        std::type_index type;
        std::string printed;
    };
    const std::vector<Row> rows = {{typeid(std::string), "s"},
                                   {typeid(int), "-3"},
                                   {typeid(bool), "True"},
                                   {typeid(float), "0.25"},
                                   {typeid(PrefabName), "PearlShell"},
                                   {typeid(engine::GameObject), "Shell"}};
    for (const Row& row : rows) {
        QelVarContainer variable("v", row.type);
        variable.SetValue(source);
        EXPECT_EQ(variable.VarToString(), row.printed) << row.printed;
    }
    QelVarContainer object = QelVarContainer::Of<engine::GameObject>("o");
    object.SetValue(source);
    EXPECT_EQ(object.GameObject(), &shell);
    // The variable notices the object's end and yields null instead of a stale pointer.
    engine::DestroyImmediate(shell);
    EXPECT_EQ(object.GameObject(), nullptr);
}

TEST(NamedEventVariables, UnsupportedTypeIsLoggedAndCannotTakeAValue) {
    support::LogCapture log;
    // Construction with an unsupported type just logs; the exception comes at the first attempt to
    // set a value.
    QelVarContainer odd("odd", typeid(double));
    EXPECT_TRUE(log.Contains("\t Unsuported type: double"));
    EXPECT_THROW(odd.SetValue(QelVarContainer("int", typeid(int))), std::logic_error);
}

TEST(NamedEventSubscribers, UniqueSubscriptionRefusesTheSameActionAndReturnsNone) {
    support::HeadlessHarness harness;
    auto invoker = std::make_shared<QelInvoker>("Test.Unique", Qel::ModifierArray{Var("n", typeid(int))});
    ASSERT_TRUE(EventHolder::CreateEvent(invoker));
    int calls = 0;
    // Kept in a variable because an action equals its copies: wrapping the lambda anew would count
    // as a different action and pass the unique check.
    const Qel::Action action([&calls] { ++calls; });

    EXPECT_NE(EventHolder::SubscribeAndGetDictionary("Test.Unique", action, true), nullptr);
    EXPECT_EQ(EventHolder::SubscribeAndGetDictionary("Test.Unique", action, true), nullptr);
    EventHolder::Invoke("Test.Unique");
    EXPECT_EQ(calls, 1);

    // Without the unique flag the same action is added again, so the next invoke calls it twice
    // and the count goes from 1 to 3.
    EXPECT_NE(EventHolder::SubscribeAndGetDictionary("Test.Unique", action, false), nullptr);
    EventHolder::Invoke("Test.Unique");
    EXPECT_EQ(calls, 3);
}

// Subscribe returns nothing to show a refusal, so the counts tell: one call after two unique
// subscriptions, then two more once the flag is off, 3 in all.
TEST(NamedEventSubscribers, SubscribeHonoursItsUniqueFlag) {
    QelInvoker invoker("Test.SubscribeFlag");
    int calls = 0;
    const Qel::Action action([&calls] { ++calls; });
    invoker.Subscribe(action, true);
    invoker.Subscribe(action, true);
    invoker.Invoke();
    EXPECT_EQ(calls, 1);
    invoker.Subscribe(action, false);
    invoker.Invoke();
    EXPECT_EQ(calls, 3);
}

TEST(NamedEventSubscribers, UnsubscribeRemovesEverySubscriptionOfTheAction) {
    support::HeadlessHarness harness;
    auto invoker = std::make_shared<QelInvoker>("Test.Unsubscribe");
    auto other = std::make_shared<QelInvoker>("Test.UnsubscribeOther");
    ASSERT_TRUE(EventHolder::CreateEvent(invoker));
    ASSERT_TRUE(EventHolder::CreateEvent(other));
    int calls = 0;
    const Qel::Action action([&calls] { ++calls; });
    EventHolder::Subscribe("Test.Unsubscribe", action, false);
    EventHolder::Subscribe("Test.Unsubscribe", action, false);
    EventHolder::Subscribe("Test.UnsubscribeOther", action, false);
    // Another action, though it looks just as harmless, matches no entry and leaves both
    // subscriptions in place.
    EventHolder::UnsubscribeEvent("Test.Unsubscribe", Qel::Action([] {}));

    // One call removes both entries of the action, unlike Event, where an unsubscribe takes off a
    // single one. The subscription on the other id stays, which gives the one call counted below.
    EventHolder::UnsubscribeEvent("Test.Unsubscribe", action);
    EventHolder::Invoke("Test.Unsubscribe");
    EventHolder::Invoke("Test.UnsubscribeOther");
    EXPECT_EQ(calls, 1);

    // Without an id, the action is removed from the registered events wherever it is found.
    EventHolder::UnsubscribeEvent(action);
    EventHolder::Invoke("Test.UnsubscribeOther");
    EXPECT_EQ(calls, 1);
}

// A subscriber that changes the list mid-pass must neither skip a neighbour nor make the pass run forever.
TEST(NamedEventSubscribers, InvokeRunsOverTheSubscribersPresentWhenItBegan) {
    QelInvoker invoker("Test.Snapshot");
    std::vector<std::string> calls;
    const Qel::Action second([&calls] { calls.push_back("second"); });
    const Qel::Action third([&calls] { calls.push_back("third"); });
    // Declared before it is assigned because the lambda needs the finished action to unsubscribe
    // and subscribe itself.
    Qel::Action first;
    first = Qel::Action([&] {
        calls.push_back("first");
        invoker.Unsubscribe(first);
        invoker.Subscribe(first, false);
    });
    invoker.Subscribe(first, false);
    invoker.Subscribe(second, false);
    invoker.Subscribe(third, false);

    // The pass runs over first, second, third as they stood at its start. Meanwhile first moves
    // itself to the end, so the next pass begins with second.
    invoker.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "third"}));
    calls.clear();
    invoker.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "third", "first"}));
}

TEST(NamedEventInvoke, DataIsCopiedByPositionAndTheDataItselfStaysUntouched) {
    QelInvoker invoker("Test.Data", {Var("count", typeid(int)), Var("kind", typeid(PrefabName))});
    // The view exists only after SubscribeAndGetArray returns, so the action reaches it through
    // this pointer, which must be set before the first Invoke.
    const Qel::ReaderArray* readers = nullptr;
    int seenCount = 0;
    PrefabName seenKind = PrefabName::Non;
    auto view = invoker.SubscribeAndGetArray(
        [&] {
            seenCount = (*readers)[0]->Int();
            seenKind = (*readers)[1]->PrefabName();
        },
        false);
    readers = view.get();

    // The names differ from the invoker's on purpose: values are matched by position. The extra
    // Stone in count is not copied, because position 0 is an int variable, so seenKind gets Crown
    // from position 1.
    auto count = Var("other", typeid(int));
    auto kind = Var("", typeid(PrefabName));
    count->SetInt(12);
    count->SetPrefabName(PrefabName::Stone);
    kind->SetPrefabName(PrefabName::Crown);
    invoker.Invoke(Qel::ReaderArray{count, kind});

    EXPECT_EQ(seenCount, 12);
    EXPECT_EQ(seenKind, PrefabName::Crown);
    EXPECT_EQ(count->Name(), "other");
    EXPECT_EQ(kind->Name(), "");
    // The data must have as many entries as the invoker has variables; one for two is refused.
    EXPECT_THROW(invoker.Invoke(Qel::ReaderArray{count}), std::invalid_argument);
}

TEST(NamedEventShortcut, InvokeWithAValueReachesEverySubscriberAndStays) {
    support::HeadlessHarness harness;
    auto invoker =
        std::make_shared<QelInvoker>("Test.Shortcut", Qel::ModifierArray{Var("MoveValue", typeid(int))});
    ASSERT_TRUE(EventHolder::CreateEvent(invoker));
    std::vector<int> seen;
    auto byName = EventHolder::SubscribeAndGetDictionary(
        "Test.Shortcut", Qel::Action([&] {
            seen.push_back(EventHolder::GetInvokerVarDictionary("Test.Shortcut")->at("MoveValue")->Int());
        }),
        false);
    auto readers =
        EventHolder::SubscribeAndGetArray(*invoker, Qel::Action([&] { seen.push_back(-1); }), false);

    // The value is stored before the actions run, so the first one already reads 5, and it stays
    // readable through both views afterwards.
    QelInvokerMethods::Invoke("Test.Shortcut", 5);
    EXPECT_EQ(seen, (std::vector<int>{5, -1}));
    EXPECT_EQ(byName->at("MoveValue")->Int(), 5);
    EXPECT_EQ(readers->at(0)->Int(), 5);

    auto bare = std::make_shared<QelInvoker>("Test.ShortcutBare");
    ASSERT_TRUE(EventHolder::CreateEvent(bare));
    // The shortcut needs a variable to put the value in, and this invoker has none.
    EXPECT_THROW(QelInvokerMethods::Invoke("Test.ShortcutBare", 1), std::logic_error);
}

}  // namespace
