#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/Error.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/memory/ThreadSpares.h"
#include "support/core/AllocationCounter.h"

namespace GAME_FILE_LOCAL {

using namespace platform::engine;

// Writes every hook it gets into a shared trace, as "<object>.<hook>".
class Hooks : public Component {
public:
    explicit Hooks(std::vector<std::string>& trace) : trace_(trace) {}
    std::function<void()> onUpdate;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update(float) override {
        Note("Update");
        if (onUpdate) onUpdate();
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) { trace_.push_back(Owner().Name() + "." + hook); }
    std::vector<std::string>& trace_;
};

class SceneObjectTest : public ::testing::Test {
protected:
    std::vector<std::string> Take() {
        auto taken = trace;
        trace.clear();
        return taken;
    }

    std::vector<std::string> trace;
    ComponentRegistry registry;
    Scene scene{registry};
};

using Trace = std::vector<std::string>;

TEST_F(SceneObjectTest, TreeEditsRunTheHooksOfWhatChangesState) {
    SceneObject& parent = scene.CreateObject("p");
    SceneObject& child = scene.CreateObject("c", &parent);
    parent.AddComponent<Hooks>(trace);
    EXPECT_EQ(Take(), (Trace{"p.Awake", "p.OnEnable"})) << "added to an active object";

    child.SetActive(false);
    child.AddComponent<Hooks>(trace);
    EXPECT_EQ(Take(), Trace{}) << "added to an inactive object: nothing yet";

    child.SetActive(true);
    EXPECT_EQ(Take(), (Trace{"c.Awake", "c.OnEnable"}));

    parent.SetActive(false);
    EXPECT_EQ(Take(), (Trace{"p.OnDisable", "c.OnDisable"})) << "deactivating goes down the subtree";
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());

    child.SetParent(nullptr);
    EXPECT_EQ(Take(), (Trace{"c.OnEnable"})) << "moved out from under an inactive parent";

    child.GetComponent<Hooks>()->SetEnabled(false);
    EXPECT_EQ(Take(), (Trace{"c.OnDisable"}));
    scene.Update(0.02f);
    EXPECT_EQ(Take(), Trace{}) << "disabled and inactive components get no update";

    child.GetComponent<Hooks>()->SetEnabled(true);
    parent.SetActive(true);
    EXPECT_EQ(Take(), (Trace{"c.OnEnable", "p.OnEnable"}));
    scene.Update(0.02f);
    EXPECT_EQ(Take(), (Trace{"p.Start", "p.Update", "c.Start", "c.Update"})) << "creation order, Start once";
    scene.Update(0.02f);
    EXPECT_EQ(Take(), (Trace{"p.Update", "c.Update"}));

    child.SetParent(&parent);
    SceneObject::Destroy(parent);
    EXPECT_EQ(Take(), (Trace{"p.OnDisable", "c.OnDisable"})) << "destroying disables at once";
    scene.FlushDestroyed();
    EXPECT_EQ(Take(), (Trace{"c.OnDestroy", "p.OnDestroy"})) << "then destroys children first at the end of the tick";
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST_F(SceneObjectTest, HandlesAnswerNullFromTheDestroyUntilAfterTheFree) {
    SceneObject& root = scene.CreateObject("root");
    SceneObject& leaf = scene.CreateObject("leaf", &root);
    const ObjectHandle rootHandle = root.Handle();
    const ObjectHandle leafHandle = leaf.Handle();
    EXPECT_EQ(leafHandle.Get(), &leaf);

    SceneObject::Destroy(root);
    EXPECT_FALSE(rootHandle.Alive());
    EXPECT_FALSE(leafHandle.Alive()) << "the whole subtree goes";
    EXPECT_EQ(scene.FindRoot("root"), nullptr);
    EXPECT_EQ(root.FindChild("leaf"), nullptr);
    EXPECT_TRUE(leaf.IsDestroyed());
    EXPECT_EQ(scene.ObjectCount(), 2u) << "freed only at the end of the tick";

    scene.FlushDestroyed();
    EXPECT_EQ(scene.ObjectCount(), 0u);
    EXPECT_EQ(leafHandle.Get(), nullptr);
    EXPECT_EQ(ObjectHandle().Get(), nullptr);
}

// A handle's memory is taken again by later objects, but only once no handle
// of its object is left: a kept handle must never find a later object. On a
// thread of its own, whose spare memory starts empty.
TEST(SceneObjectHandleMemoryTest, AKeptHandleNeverFindsALaterObjectAndAFreedOnesMemoryIsReused) {
    std::thread([] {
        ComponentRegistry registry;
        Scene scene{registry};
        const auto makeAndCount = [&scene](SceneObject*& made) {
            const size_t before = testsupport::AllocationCount();
            made = &scene.CreateObject("x");
            return testsupport::AllocationCount() - before;
        };
        const auto free = [&scene](SceneObject& object) {
            SceneObject::Destroy(object);
            scene.FlushDestroyed();
        };
        SceneObject* first = nullptr;
        makeAndCount(first);
        std::optional<ObjectHandle> kept = first->Handle();
        free(*first);

        SceneObject* second = nullptr;
        makeAndCount(second);
        EXPECT_EQ(kept->Get(), nullptr) << "the kept handle's memory is not given to the next object";
        EXPECT_EQ(second->Handle().Get(), second);
        free(*second);
        kept.reset();

        SceneObject* third = nullptr;
        const size_t afterwards = makeAndCount(third);
        EXPECT_EQ(third->Handle().Get(), third);
        EXPECT_EQ(afterwards, 0u) << "the third object and its handle are made in memory ended ones left";
    }).join();
}

// A plain component with no hooks, for counting what an object costs.
class Plain : public Component {
public:
    int value = 0;
};

// An ended object's memory (the object, its name and lists, its components
// and handle) serves the next one, which starts as a new one does: an effect
// made and ended at every hit allocates nothing once the battle has warmed
// up. On a thread of its own, whose spare memory starts empty.
TEST(SceneObjectMemoryTest, AnEndedObjectsMemoryServesTheNextWhichStartsAfresh) {
    std::thread([] {
        ComponentRegistry registry;
        Scene scene{registry};
        const auto makeTree = [&scene] {
            SceneObject& root = scene.CreateObject(platform::memory::TakeSpareText("Proxy-", "effects/a-long-spark-path"));
            SceneObject& child = scene.CreateObject(platform::memory::TakeSpareText("a-child-with-a-long-name"), &root);
            root.AddComponent<Plain>();
            child.AddComponent<Plain>();
            return &root;
        };
        SceneObject* first = makeTree();
        first->GetComponent<Plain>()->value = 7;
        first->SetName(platform::memory::TakeSpareText("a-renamed-root-of-the-first-tree"));
        SceneObject::Destroy(*first);
        scene.FlushDestroyed();

        const size_t before = testsupport::AllocationCount();
        SceneObject* second = makeTree();
        EXPECT_EQ(testsupport::AllocationCount() - before, 0u);
        EXPECT_EQ(second->Name(), "Proxy-effects/a-long-spark-path");
        EXPECT_EQ(second->GetComponent<Plain>()->value, 0) << "a component in reused memory is built afresh";
        EXPECT_EQ(second->ComponentCount(), 1);
        ASSERT_EQ(second->ChildCount(), 1);
        EXPECT_EQ(second->GetChild(0)->Name(), "a-child-with-a-long-name");
        EXPECT_EQ(second->GetChild(0)->ChildCount(), 0);
        EXPECT_EQ(scene.FindRoot("Proxy-effects/a-long-spark-path"), second);
        EXPECT_EQ(scene.FindRoot("a-renamed-root-of-the-first-tree"), nullptr);
    }).join();
}

// Objects that fill no list (a model's joints, which live on in the pools)
// take none of the lists ended objects left, which the objects made and
// ended at every hit need. On a thread of its own, whose spare memory starts
// empty.
TEST(SceneObjectMemoryTest, ObjectsThatFillNoListLeaveTheEndedOnesListsToThoseThatDo) {
    std::thread([] {
        ComponentRegistry registry;
        Scene scene{registry};
        const auto makeSpark = [&scene] {
            SceneObject& root = scene.CreateObject("spark");
            scene.CreateObject("glow", &root).AddComponent<Plain>();
            root.AddComponent<Plain>();
            return &root;
        };
        // Three ended, then as many joints made (the scene's roots have the
        // room of the three).
        for (SceneObject* spark : {makeSpark(), makeSpark(), makeSpark()}) SceneObject::Destroy(*spark);
        scene.FlushDestroyed();
        for (int i = 0; i < 3; ++i) scene.CreateObject("joint");

        const size_t before = testsupport::AllocationCount();
        SceneObject* spark = makeSpark();
        EXPECT_EQ(testsupport::AllocationCount() - before, 0u);
        EXPECT_EQ(spark->ComponentCount(), 1);
        ASSERT_EQ(spark->ChildCount(), 1);
        EXPECT_EQ(spark->GetChild(0)->ComponentCount(), 1);
    }).join();
}

// A pooled copy adds a component of its own after its template's: its full
// lists grow into the memory the lists of an ended object left, rather than
// allocating. On a thread of its own, whose spare memory starts empty.
TEST(SceneObjectMemoryTest, AFullListMovesIntoOneAnEndedObjectHandedBack) {
    std::thread([] {
        ComponentRegistry registry;
        registry.Register("Plain", [](SceneObject& object, const ComponentFields&) { object.AddComponent<Plain>(); });
        Scene scene{registry};
        const auto parsed = SceneTemplate::Parse("Pooled/A", R"({"components": [{"type": "Plain"}]})");
        ASSERT_TRUE(parsed.Ok()) << parsed.ErrorMessage();
        // Ended: a copy of the template, and an object with two components.
        auto ended = scene.Instantiate(*parsed.Value());
        ASSERT_TRUE(ended.Ok()) << ended.ErrorMessage();
        SceneObject& two = scene.CreateObject("A");
        two.AddComponent<Plain>();
        two.AddComponent<Plain>();
        SceneObject::Destroy(*ended.Value());
        SceneObject::Destroy(two);
        scene.FlushDestroyed();

        const size_t before = testsupport::AllocationCount();
        auto made = scene.Instantiate(*parsed.Value());
        ASSERT_TRUE(made.Ok()) << made.ErrorMessage();
        made.Value()->AddComponent<Plain>().value = 2;
        EXPECT_EQ(testsupport::AllocationCount() - before, 0u);
        ASSERT_EQ(made.Value()->ComponentCount(), 2);
        EXPECT_EQ(made.Value()->GetComponents<Plain>()[1]->value, 2) << "the components keep their order";
    }).join();
}

// Keeps a text field of its template entry, and hands its room back as it
// ends, as a fighter's material paths do.
class PathHolder : public Component {
public:
    ~PathHolder() override { platform::memory::GiveBackText(path); }
    std::string path;
};

// A text field read as a copy is built takes the room the text of an ended
// copy handed back: fighters made by the dozen do not allocate their paths
// once the first ones have ended. On a thread of its own, whose spare memory
// starts empty.
TEST(SceneObjectMemoryTest, ATextFieldTakesTheRoomTheTextOfAnEndedCopyHandedBack) {
    std::thread([] {
        ComponentRegistry registry;
        registry.Register("PathHolder", [](SceneObject& object, const ComponentFields& fields) {
            object.AddComponent<PathHolder>().path = fields.String("path", "");
        });
        Scene scene{registry};
        const auto parsed = SceneTemplate::Parse(
            "Fighters/A", R"({"components": [{"type": "PathHolder", "path": "Materials/Monsters/a-cursed-look"}]})");
        ASSERT_TRUE(parsed.Ok()) << parsed.ErrorMessage();
        auto ended = scene.Instantiate(*parsed.Value());
        ASSERT_TRUE(ended.Ok()) << ended.ErrorMessage();
        SceneObject::Destroy(*ended.Value());
        scene.FlushDestroyed();

        const size_t before = testsupport::AllocationCount();
        auto made = scene.Instantiate(*parsed.Value());
        ASSERT_TRUE(made.Ok()) << made.ErrorMessage();
        EXPECT_EQ(testsupport::AllocationCount() - before, 0u);
        EXPECT_EQ(made.Value()->GetComponent<PathHolder>()->path, "Materials/Monsters/a-cursed-look");
    }).join();
}

// Listed for the update phase.
class Ticking : public Component {
protected:
    void Update(float) override {}
};

// The next battle's scene is made on the thread the last one ended on: it
// takes the room of the ended scene's lists and of its root names' table,
// so it reaches the sizes the last one reached without allocating. On a
// thread of its own, whose spare memory starts empty.
TEST(SceneObjectMemoryTest, ASceneMadeAfterAnotherEndedFillsTheRoomTheEndedOnesListsAndNamesLeft) {
    std::thread([] {
        ComponentRegistry registry;
        constexpr int kRoots = 40;
        // Numbered from 10, so that every name is as long as the others.
        const auto fill = [](Scene& scene) {
            for (int i = 0; i < kRoots; ++i) {
                SceneObject& root = scene.CreateObject(
                    platform::memory::TakeSpareText("a-pooled-copy-with-a-long-name-", std::to_string(10 + i)));
                root.AddComponent<Plain>().value = i;
                root.AddComponent<Ticking>();
            }
            scene.Update(0.02f);
        };
        {
            Scene ended{registry};
            fill(ended);
            ended.CreateObject("a-root-of-the-ended-scene-only");
        }
        Scene next{registry};
        const size_t before = testsupport::AllocationCount();
        fill(next);
        EXPECT_EQ(testsupport::AllocationCount() - before, 0u);
        ASSERT_EQ(next.RootCount(), kRoots);
        EXPECT_EQ(next.FindRoot("a-pooled-copy-with-a-long-name-17"), next.GetRoot(7));
        EXPECT_EQ(next.FindRoot("a-root-of-the-ended-scene-only"), nullptr) << "the ended scene's names are forgotten";
        std::vector<Plain*> plains;
        next.AppendComponentsOfType(plains);
        ASSERT_EQ(plains.size(), static_cast<size_t>(kRoots)) << "none of the ended scene's components is listed";
        for (int i = 0; i < kRoots; ++i) EXPECT_EQ(plains[static_cast<size_t>(i)]->value, i);
    }).join();
}

TEST_F(SceneObjectTest, DestroyingDuringTheUpdateWalkIsSafe) {
    SceneObject& killer = scene.CreateObject("killer");
    SceneObject& victim = scene.CreateObject("victim");
    killer.AddComponent<Hooks>(trace).onUpdate = [&] {
        SceneObject::Destroy(victim);
        SceneObject::Destroy(killer);
        scene.CreateObject("newborn").AddComponent<Hooks>(trace);
    };
    victim.AddComponent<Hooks>(trace);
    Take();
    scene.Update(0.02f);
    EXPECT_EQ(Take(), (Trace{"killer.Start", "killer.Update", "victim.OnDisable", "killer.OnDisable", "newborn.Awake",
                             "newborn.OnEnable"}))
        << "the destroyed victim is skipped; the newborn waits for the next tick";
    scene.FlushDestroyed();
    EXPECT_EQ(Take(), (Trace{"victim.OnDestroy", "killer.OnDestroy"}));
    scene.Update(0.02f);
    EXPECT_EQ(Take(), (Trace{"newborn.Start", "newborn.Update"}));
}

TEST_F(SceneObjectTest, SearchesGoDepthFirstInSiblingOrder) {
    SceneObject& root = scene.CreateObject("root");
    SceneObject& a = scene.CreateObject("a", &root);
    SceneObject& deepX = scene.CreateObject("x", &scene.CreateObject("a1", &a));
    scene.CreateObject("b", &root);
    SceneObject& shallowX = scene.CreateObject("x", &root);

    EXPECT_EQ(root.FindChild("x"), &shallowX) << "direct children only";
    EXPECT_EQ(root.FindDeepChild("x"), &deepX) << "the first in depth-first order";
    EXPECT_EQ(root.FindDeepChild("missing"), nullptr);
    EXPECT_EQ(root.ChildCount(), 3);
    EXPECT_EQ(root.GetChild(1)->Name(), "b");
    EXPECT_EQ(root.GetChild(3), nullptr);
    EXPECT_EQ(root.GetChild(-1), nullptr);
    EXPECT_EQ(scene.FindRoot("root"), &root);
    EXPECT_LT(root.Id(), a.Id()) << "ids follow creation order";
}

TEST_F(SceneObjectTest, ReparentingRefusesLoopsAndDestroyedParents) {
    SceneObject& root = scene.CreateObject("root");
    SceneObject& child = scene.CreateObject("child", &root);
    EXPECT_THROW(root.SetParent(&child), platform::Error);
    EXPECT_THROW(root.SetParent(&root), platform::Error);
    SceneObject& doomed = scene.CreateObject("doomed");
    SceneObject::Destroy(doomed);
    EXPECT_THROW(child.SetParent(&doomed), platform::Error);
    EXPECT_THROW(scene.CreateObject("orphan", &doomed), platform::Error);

    ComponentRegistry otherRegistry;
    Scene other(otherRegistry);
    EXPECT_THROW(child.SetParent(&other.CreateObject("elsewhere")), platform::Error);
    EXPECT_EQ(child.Parent(), &root);
}

TEST_F(SceneObjectTest, LayersAreSetOnOneObjectOrASubtree) {
    SceneObject& root = scene.CreateObject("root");
    SceneObject& child = scene.CreateObject("child", &root);
    root.SetLayer(5);
    EXPECT_EQ(child.Layer(), 0);
    root.SetLayer(8, true);
    EXPECT_EQ(child.Layer(), 8);
    EXPECT_THROW(root.SetLayer(32), platform::Error);
    EXPECT_THROW(root.SetLayer(-1), platform::Error);
}

TEST_F(SceneObjectTest, ComponentsAreFoundByTypeOrBaseType) {
    class Special : public Hooks {
    public:
        using Hooks::Hooks;
    };
    SceneObject& object = scene.CreateObject("o");
    EXPECT_FALSE(object.HasComponent<Hooks>());
    Special& special = object.AddComponent<Special>(trace);
    EXPECT_EQ(object.GetComponent<Hooks>(), &special);
    EXPECT_EQ(object.GetComponent<Special>(), &special);
    EXPECT_TRUE(object.HasComponent<Component>());
    EXPECT_EQ(&special.Owner(), &object);

    const std::shared_ptr<Special> kept = object.GetSharedComponent<Special>();
    SceneObject::Destroy(object);
    scene.FlushDestroyed();
    EXPECT_FALSE(kept->HasOwner()) << "a component held past its object knows it has none";
    EXPECT_THROW(kept->Owner(), platform::Error);
}

void ExpectNear(Vector3 actual, Vector3 expected, const char* label) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << label;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << label;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << label;
}

TEST_F(SceneObjectTest, TransformsCombineScaleRotationAndPositionAlongTheParents) {
    struct Case {
        const char* label;
        Vector3 parentPosition;
        float parentRotation;
        Vector3 parentScale;
        Vector3 childLocal;
        Vector3 expectedWorld;
    };
    const Case cases[] = {
        {"no parent change", {0, 0, 0}, 0, {1, 1, 1}, {1, 2, 3}, {1, 2, 3}},
        {"moved parent", {10, -5, 1}, 0, {1, 1, 1}, {1, 2, 3}, {11, -3, 4}},
        {"quarter turn", {0, 0, 0}, 90, {1, 1, 1}, {1, 0, 0}, {0, 1, 0}},
        {"mirrored parent", {2, 0, 0}, 0, {-1, 1, 1}, {3, 1, 0}, {-1, 1, 0}},
        {"scaled then turned then moved", {1, 1, 0}, 180, {2, 2, 1}, {1, 0, 0}, {-1, 1, 0}},
    };
    for (const Case& c : cases) {
        SceneObject& parent = scene.CreateObject("parent");
        SceneObject& child = scene.CreateObject("child", &parent);
        parent.GetTransform().SetLocalPosition(c.parentPosition);
        parent.GetTransform().SetLocalRotationZ(c.parentRotation);
        parent.GetTransform().SetLocalScale(c.parentScale);
        child.GetTransform().SetLocalPosition(c.childLocal);
        ExpectNear(child.GetTransform().Position(), c.expectedWorld, c.label);
        ExpectNear(parent.GetTransform().InverseTransformPoint(c.expectedWorld), c.childLocal, c.label);

        child.GetTransform().SetPosition({7, 8, 9});
        ExpectNear(child.GetTransform().Position(), {7, 8, 9}, c.label);

        // Moving it to the root keeps where it is in the world, or its local values.
        child.SetParent(nullptr, true);
        ExpectNear(child.GetTransform().LocalPosition(), {7, 8, 9}, c.label);
        child.SetParent(&parent, false);
        ExpectNear(child.GetTransform().LocalPosition(), {7, 8, 9}, c.label);
        SceneObject::Destroy(parent);
        scene.FlushDestroyed();
    }
}

TEST_F(SceneObjectTest, TurningAboutTheVerticalAxisFacesChildrenTheOtherWay) {
    SceneObject& parent = scene.CreateObject("parent");
    SceneObject& child = scene.CreateObject("child", &parent);
    parent.GetTransform().SetLocalPosition({2, 0, 0});
    parent.GetTransform().SetLocalEulerAngles({5, 180, 90});
    EXPECT_EQ(parent.GetTransform().LocalEulerAngles(), (Vector3{5, 180, 90}));
    EXPECT_FLOAT_EQ(parent.GetTransform().LocalRotationZ(), 90.0f);
    child.GetTransform().SetLocalPosition({0, 1, 1});
    // The quarter turn about z first, then the half turn about y.
    ExpectNear(child.GetTransform().Position(), {3, 0, -1}, "half turn");
    ExpectNear(parent.GetTransform().InverseTransformPoint({3, 0, -1}), {0, 1, 1}, "half turn back");
    parent.GetTransform().SetLocalEulerAngles({0, 90, 0});
    child.GetTransform().SetLocalPosition({1, 0, 0});
    ExpectNear(child.GetTransform().Position(), {2, 0, -1}, "quarter turn about y");
    ExpectNear(parent.GetTransform().InverseTransformPoint({2, 0, -1}), {1, 0, 0}, "quarter turn back");
}

// The world values are kept between changes: every change along the chain
// must reach the kept values of the whole subtree, whichever of its objects
// were asked in between, and nothing else must.
TEST_F(SceneObjectTest, KeptWorldValuesFollowEveryChangeAboveThem) {
    struct Chain {
        SceneObject* top;
        SceneObject* middle;
        SceneObject* bottom;
        SceneObject* other;
    };
    struct Case {
        const char* label;
        std::function<void(Chain&)> change;
        bool moves;  // whether the bottom's world placement changes
    };
    const Case cases[] = {
        {"top moved", [](Chain& c) { c.top->GetTransform().SetLocalPosition({4, 1, 0}); }, true},
        {"top placed in the world", [](Chain& c) { c.top->GetTransform().SetPosition({-3, 2, 0}); }, true},
        {"middle turned", [](Chain& c) { c.middle->GetTransform().SetLocalRotationZ(30); }, true},
        {"middle faced the other way", [](Chain& c) { c.middle->GetTransform().SetLocalEulerAngles({0, 180, 0}); },
         true},
        {"top scaled", [](Chain& c) { c.top->GetTransform().SetLocalScale({2, -1, 1}); }, true},
        {"bottom moved itself", [](Chain& c) { c.bottom->GetTransform().SetLocalPosition({0, 5, 0}); }, true},
        {"middle put under another object, keeping its local values",
         [](Chain& c) { c.middle->SetParent(c.other, false); }, true},
        {"bottom put at the root, keeping its local values", [](Chain& c) { c.bottom->SetParent(nullptr, false); },
         true},
        {"middle asked, then the top moved twice",
         [](Chain& c) {
             c.top->GetTransform().SetLocalPosition({1, 1, 0});
             (void)c.middle->GetTransform().Position();
             c.top->GetTransform().SetLocalPosition({2, 3, 0});
         },
         true},
        {"another root moved", [](Chain& c) { c.other->GetTransform().SetLocalPosition({9, 9, 0}); }, false},
    };
    for (const Case& c : cases) {
        SceneObject& top = scene.CreateObject("top");
        SceneObject& middle = scene.CreateObject("middle", &top);
        SceneObject& bottom = scene.CreateObject("bottom", &middle);
        SceneObject& other = scene.CreateObject("other");
        top.GetTransform().SetLocalPosition({1, 0, 0});
        middle.GetTransform().SetLocalPosition({0, 2, 0});
        middle.GetTransform().SetLocalRotationZ(90);
        bottom.GetTransform().SetLocalPosition({3, 0, 0});
        bottom.GetTransform().SetLocalScale({1, 2, 1});
        other.GetTransform().SetLocalPosition({-5, 0, 0});
        other.GetTransform().SetLocalRotationZ(45);
        const Transform& kept = bottom.GetTransform();
        (void)kept.Position();
        const uint64_t versionBefore = kept.WorldVersion();

        Chain chain{&top, &middle, &bottom, &other};
        c.change(chain);

        // Worked out afresh from the local values along the chain.
        const SceneObject* parent = bottom.Parent();
        const Vector3 local = kept.LocalPosition();
        const Vector3 expected = parent ? parent->GetTransform().TransformPoint(local) : local;
        float rotation = 0.0f;
        Vector3 scale{1, 1, 1};
        for (const SceneObject* o = &bottom; o; o = o->Parent()) {
            rotation += o->GetTransform().LocalRotationZ();
            const Vector3 s = o->GetTransform().LocalScale();
            scale = {scale.x * s.x, scale.y * s.y, scale.z * s.z};
        }
        EXPECT_EQ(kept.Position(), expected) << c.label;
        EXPECT_FLOAT_EQ(kept.RotationZ(), rotation) << c.label;
        EXPECT_EQ(kept.LossyScale(), scale) << c.label;
        EXPECT_EQ(kept.WorldVersion() != versionBefore, c.moves) << c.label;
        SceneObject::Destroy(top);
        SceneObject::Destroy(other);
        if (bottom.Parent() == nullptr) SceneObject::Destroy(bottom);
        scene.FlushDestroyed();
    }
}

}  // namespace
