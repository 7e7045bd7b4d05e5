/*
 * Covers object identity, copying, lookup and scene loading. Ref reads as null once its target is
 * really gone, Instantiate copies a tree and redirects the references inside it, the Find
 * functions search loaded scenes, and loads replace one scene by another. Destroy and a load
 * requested during a frame take effect at the end of that frame, so several tests look at the
 * state both before and after running one. Templates live in a separate scene whose components
 * receive no callbacks.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Ref.h"
#include "support/HeadlessHarness.h"
#include "support/LogCapture.h"

using engine::GameObject;
using engine::Ref;
using support::Probe;
using Log = std::vector<std::string>;

namespace {

// Holds editor-style references: one inside its own tree, one outside it.
struct Linker : engine::Component {
    Ref<GameObject> inside;
    Ref<GameObject> outside;
    // Points at the component itself, so a clone must end up referring to itself and not to its
    // template.
    Ref<Linker> self;
    std::vector<Ref<engine::Transform>> many;
};

// Deleting the copy constructor still lets the component be added to an object; only cloning it
// fails, and that happens at run time.
struct NotCopyable : engine::Component {
    NotCopyable() = default;
    NotCopyable(const NotCopyable&) = delete;
};

TEST(Refs, ReadNullOnlyOnceDestructionTakesEffect) {
    support::HeadlessHarness harness;
    GameObject& object = engine::CreateGameObject("A");
    Ref<GameObject> ref(object);
    Ref<engine::Transform> transform(object.GetTransform());
    engine::Destroy(object);
    EXPECT_TRUE(ref) << "Destroy waits for the end of the frame";
    harness.RunFrames(1);
    EXPECT_FALSE(ref);
    // The transform goes together with its object, so a Ref to it turns null as well.
    EXPECT_FALSE(transform);
    EXPECT_EQ(ref.Get(), nullptr);

    GameObject& other = engine::CreateGameObject("B");
    Ref<GameObject> otherRef(other);
    // No frame is run here: the Ref must be null as soon as this call returns.
    engine::DestroyImmediate(other);
    EXPECT_FALSE(otherRef);
}

TEST(Refs, InstanceIdsAreNeverReused) {
    support::HeadlessHarness harness;
    std::vector<uint64_t> ids;
    for (int i = 0; i < 50; ++i) {
        GameObject& object = engine::CreateGameObject("X");
        ids.push_back(object.GetInstanceID());
        // Destroying each object before the next is created lets memory be reused, so ids derived
        // from addresses could repeat.
        engine::DestroyImmediate(object);
    }
    std::sort(ids.begin(), ids.end());
    // Sorting puts equal ids side by side, so a search for equal neighbours finds any duplicate
    // among the 50.
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
}

TEST(Instantiate, ClonesTreeNamesCopyAndPointsInternalRefsIntoTheCopy) {
    Log log;  // outlives the harness, whose shutdown still logs
    support::HeadlessHarness harness;
    engine::Scene& templates = harness.Runtime().Templates();
    GameObject& outside = engine::CreateGameObject("Outside");
    GameObject& root = templates.CreateGameObject("Ball");
    root.SetTag("Ball");
    root.SetLayer(8);
    root.GetTransform().SetLocalScale({2, 2, 1});
    GameObject& child = templates.CreateGameObject("Glow", &root.GetTransform());
    child.AddComponent<Probe>(&log, "Glow");
    auto& linker = root.AddComponent<Linker>();
    linker.inside = child;
    linker.outside = outside;
    linker.self = linker;
    // Mixes a target inside the tree with one outside it, to show that each element of a list is
    // redirected or kept by itself.
    linker.many = {child.GetTransform(), outside.GetTransform()};
    EXPECT_TRUE(log.empty()) << "templates never receive callbacks";

    GameObject& clone = engine::Instantiate(root);
    // The suffix goes on the root alone; the child below keeps its plain name.
    EXPECT_EQ(clone.Name(), "Ball(Clone)");
    EXPECT_EQ(clone.Tag(), "Ball");
    EXPECT_EQ(clone.Layer(), 8);
    EXPECT_EQ(clone.GetTransform().LocalScale(), (engine::Vector3{2, 2, 1}));
    ASSERT_EQ(clone.GetTransform().ChildCount(), 1u);
    GameObject& clonedChild = clone.GetTransform().GetChild(0).GetGameObject();
    EXPECT_EQ(clonedChild.Name(), "Glow");

    auto* clonedLinker = clone.GetComponent<Linker>();
    ASSERT_NE(clonedLinker, nullptr);
    // The template's reference to its own child now leads to the cloned child, while the outside
    // object stays shared by both.
    EXPECT_EQ(clonedLinker->inside.Get(), &clonedChild);
    EXPECT_EQ(clonedLinker->outside.Get(), &outside);
    EXPECT_EQ(clonedLinker->self.Get(), clonedLinker);
    EXPECT_EQ(clonedLinker->many[0].Get(), &clonedChild.GetTransform());
    EXPECT_EQ(clonedLinker->many[1].Get(), &outside.GetTransform());
    EXPECT_EQ(linker.inside.Get(), &child) << "the template keeps its own references";
    // One Awake and one OnEnable, both from the clone, since the template's Probe stays silent.
    EXPECT_EQ(log, (Log{"Glow.Awake", "Glow.OnEnable"}));
}

TEST(Instantiate, UnderParentAndInactiveTemplateRoot) {
    Log log;  // outlives the harness, whose shutdown still logs
    support::HeadlessHarness harness;
    GameObject& parent = engine::CreateGameObject("Parent");
    GameObject& original = harness.Runtime().Templates().CreateGameObject("T");
    original.AddComponent<Probe>(&log, "T");
    original.SetActive(false);
    GameObject& clone = engine::Instantiate(original, &parent.GetTransform());
    EXPECT_EQ(clone.GetTransform().Parent(), &parent.GetTransform());
    // The clone takes over the template's own inactive flag, so it stays off even though its new
    // parent is active, and its Awake waits for the SetActive(true) below.
    EXPECT_FALSE(clone.ActiveInHierarchy());
    EXPECT_TRUE(log.empty());
    clone.SetActive(true);
    EXPECT_EQ(log, (Log{"T.Awake", "T.OnEnable"}));
}

TEST(Instantiate, ComponentThatCannotBeCopiedIsAnErrorAndLeavesNothing) {
    support::HeadlessHarness harness;
    GameObject& original = harness.Runtime().Templates().CreateGameObject("T");
    original.AddComponent<NotCopyable>();
    size_t before = harness.Runtime().Scenes().ActiveScene().ObjectCount();
    EXPECT_THROW(engine::Instantiate(original), std::logic_error);
    // An unchanged count shows that the failed clone left no half-built object behind in the
    // active scene.
    EXPECT_EQ(harness.Runtime().Scenes().ActiveScene().ObjectCount(), before);
}

TEST(Find, ByTypeNameAndTagOverLoadedScenes) {
    Log log;  // outlives the harness, whose shutdown still logs
    support::HeadlessHarness harness;
    GameObject& a = engine::CreateGameObject("A");
    a.AddComponent<Probe>(&log, "A");
    GameObject& b = engine::CreateGameObject("B", &a.GetTransform());
    b.AddComponent<Probe>(&log, "B");
    b.SetTag("Tutorial");
    GameObject& hidden = engine::CreateGameObject("Hidden");
    hidden.AddComponent<Probe>(&log, "Hidden");
    hidden.SetActive(false);
    harness.Runtime().Templates().CreateGameObject("Template").AddComponent<Probe>(&log, "Template");

    auto labels = [](const std::vector<Probe*>& probes) {
        std::vector<std::string> result;
        for (auto* p : probes) result.push_back(p->Label());
        return result;
    };
    EXPECT_EQ(labels(engine::FindObjectsOfType<Probe>()), (Log{"A", "B"}));
    // Passing true adds inactive objects, but the one in the template scene is still left out.
    EXPECT_EQ(labels(engine::FindObjectsOfType<Probe>(true)), (Log{"A", "B", "Hidden"}));
    EXPECT_EQ(engine::FindGameObject("B"), &b);
    // The lookup by name skips inactive objects too.
    EXPECT_EQ(engine::FindGameObject("Hidden"), nullptr);
    EXPECT_EQ(engine::FindGameObjectWithTag("Tutorial"), &b);
    // The search starts at the object itself: A finds its own Probe before that of its child, and
    // B finds its own before its parent's.
    EXPECT_EQ(a.GetComponentInChildren<Probe>()->Label(), "A");
    EXPECT_EQ(b.GetComponentInParent<Probe>()->Label(), "B");
    EXPECT_EQ(a.GetComponentsInChildren<Probe>().size(), 2u);
    EXPECT_NE(b.GetComponent<engine::Component>(), nullptr) << "base types are found too";
}

TEST(Scenes, LoadReplacesSceneAndKeepsSurvivors) {
    Log log;  // outlives the harness, whose shutdown still logs
    support::HeadlessHarness harness;
    auto& scenes = harness.Runtime().Scenes();
    scenes.RegisterScene("One", [&log](engine::Scene& s) { s.CreateGameObject("InOne").AddComponent<Probe>(&log, "One"); });
    scenes.RegisterScene("Two", [&log](engine::Scene& s) { s.CreateGameObject("InTwo").AddComponent<Probe>(&log, "Two"); });
    scenes.LoadScene("One");
    GameObject& keeper = engine::CreateGameObject("Keeper");
    keeper.AddComponent<Probe>(&log, "Keeper");
    // Takes the object out of the fate of its scene. The load below gives it no callback, neither
    // OnDisable nor OnDestroy, and the old reference to it stays valid.
    engine::DontDestroyOnLoad(keeper);
    log.clear();

    scenes.LoadScene("Two");
    // No frame has been run: outside a frame the load happens within the call, and the old scene
    // is torn down before the new one wakes up.
    EXPECT_EQ(log, (Log{"One.OnDisable", "One.OnDestroy", "Two.Awake", "Two.OnEnable"}));
    EXPECT_EQ(scenes.ActiveScene().Name(), "Two");
    EXPECT_EQ(engine::FindGameObject("Keeper"), &keeper);
    EXPECT_EQ(engine::FindGameObject("InOne"), nullptr);
    EXPECT_THROW(scenes.LoadScene("Nowhere"), std::invalid_argument);
}

TEST(Scenes, AsyncLoadCompletesInALaterFrame) {
    support::HeadlessHarness harness;
    auto& scenes = harness.Runtime().Scenes();
    scenes.RegisterScene("Main", [](engine::Scene& s) { s.CreateGameObject("MainObject"); });
    harness.RunFrames(1);
    auto operation = scenes.LoadSceneAsync("Main");
    bool completed = false;
    operation->OnCompleted([&] { completed = true; });
    // The request alone neither finishes the load nor calls the completion handler; both happen
    // during the next frame.
    EXPECT_FALSE(operation->IsDone());
    harness.RunFrames(1);
    EXPECT_TRUE(operation->IsDone());
    EXPECT_TRUE(completed);
    EXPECT_NE(engine::FindGameObject("MainObject"), nullptr);
}

TEST(Scenes, LoadRequestedDuringFrameHappensAtItsEnd) {
    support::HeadlessHarness harness;
    auto& scenes = harness.Runtime().Scenes();
    scenes.RegisterScene("Next", [](engine::Scene& s) { s.CreateGameObject("NextObject"); });
    struct Loader : engine::Component {
        bool sawOldSceneAfterRequest = false;
        void Update() override {
            engine::Runtime::Require().Scenes().LoadScene("Next");
            sawOldSceneAfterRequest = engine::FindGameObject("Loader") != nullptr;
        }
    };
    auto& loader = engine::CreateGameObject("Loader").AddComponent<Loader>();
    bool sawOld = false;
    struct Spy : engine::Component {
        // Points to a local of the test because the Spy is destroyed with the old scene, so a
        // member of it could not be read afterwards.
        bool* flag;
        explicit Spy(bool* f) : flag(f) {}
        // LateUpdate comes after Loader's Update in the same frame, so finding the Loader here
        // shows that the requested load has not yet happened.
        void LateUpdate() override { *flag = engine::FindGameObject("Loader") != nullptr; }
    };
    engine::CreateGameObject("Spy").AddComponent<Spy>(&sawOld);
    EXPECT_TRUE(loader.IsAlive());
    harness.RunFrames(1);
    EXPECT_TRUE(sawOld);
    EXPECT_NE(engine::FindGameObject("NextObject"), nullptr);
    // The Loader is gone by now, so the loader reference above must not be used after the frame.
    EXPECT_EQ(engine::FindGameObject("Loader"), nullptr);
}

}  // namespace
