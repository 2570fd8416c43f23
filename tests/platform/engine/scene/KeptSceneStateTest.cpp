/*
 * Changes a scene tree step by step and compares what the scene answers with a slow walk of the
 * same tree or with a fixed result. Three things are checked: whether an object counts as active,
 * which root a name finds, and which components of a type exist. Small helper components run
 * callbacks inside OnEnable and OnDestroy, so that the tree also changes while the scene is busy
 * activating or freeing it. Destroying and freeing are separate steps: objects stay readable after
 * Destroy until FlushDestroyed runs, and several checks sit between the two.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneTemplate.h"

namespace GAME_FILE_LOCAL {

using namespace platform::engine;

// The scene keeps each object's active-in-hierarchy state and its roots by
// name instead of working them out when asked. These tests change the tree
// in every way it can change and compare what is kept with what a walk of
// the tree finds.

bool WalkedActive(const SceneObject& object) {
    // Starts at the object itself and climbs to the root, so one inactive or destroyed ancestor is
    // enough for false. With the top off and the middle and leaf on, the leaf's walk passes two
    // objects and fails at the third.
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        if (!at->ActiveSelf() || at->IsDestroyed()) return false;
    }
    return true;
}

// Runs a callback from OnEnable, to change the tree while it is activated.
class OnEnableCall : public Component {
public:
    explicit OnEnableCall(std::function<void()> call) : call_(std::move(call)) {}

protected:
    void OnEnable() override { call_(); }

private:
    std::function<void()> call_;
};

// Runs a callback from OnDestroy, to destroy more while objects are freed.
class OnDestroyCall : public Component {
public:
    explicit OnDestroyCall(std::function<void()> call) : call_(std::move(call)) {}

protected:
    void OnDestroy() override { call_(); }

private:
    std::function<void()> call_;
};

// Marks of two classes, one derived from the other, to find by type.
class Mark : public Component {};
// Lets a search for Mark show that it also gathers derived classes, and a search for RedMark that
// it leaves plain marks out.
class RedMark : public Mark {};

// What a walk of the whole tree finds, destroyed objects not yet freed
// included.
template <class T>
void WalkComponents(const SceneObject& object, std::vector<T*>& found) {
    // Appends to the caller's vector, so results from several roots can gather in one list.
    // Inactive objects are walked like the others.
    object.AppendComponents(found);
    for (int i = 0; i < object.ChildCount(); ++i) WalkComponents(*object.GetChild(i), found);
}

template <class T>
std::vector<T*> Sorted(std::vector<T*> components) {
    // The walk goes by tree position and the scene's list has its own order. Sorting both by
    // address compares contents alone, and a component listed twice still makes the vectors
    // differ.
    std::sort(components.begin(), components.end());
    return components;
}

class KeptSceneStateTest : public ::testing::Test {
protected:
    ComponentRegistry registry;
    // Holds on to the registry above, so the registry must be declared first: members are built in
    // order and torn down in reverse.
    Scene scene{registry};
};

TEST_F(KeptSceneStateTest, ActiveInHierarchyFollowsEveryChangeAboveAnObject) {
    SceneObject& top = scene.CreateObject("top");
    SceneObject& middle = scene.CreateObject("middle", &top);
    SceneObject& leaf = scene.CreateObject("leaf", &middle);
    SceneObject& other = scene.CreateObject("other");
    SceneObject& otherChild = scene.CreateObject("otherChild", &other);
    // These pointers stay usable after the middle is destroyed, because this test does not flush.
    const std::vector<SceneObject*> all{&top, &middle, &leaf, &other, &otherChild};

    struct Edit {
        const char* what;
        std::function<void()> run;
    };
    // Order matters, as each edit starts from the state the one before it left. For example, the
    // middle and leaf go inactive when moved under the switched-off other root, come back when it
    // is switched on, go inactive again with otherChild, and come back once the middle is a root.
    const std::vector<Edit> edits{
        {"the top is switched off", [&] { top.SetActive(false); }},
        {"the leaf is switched off under an inactive top", [&] { leaf.SetActive(false); }},
        {"the top is switched on again, the leaf stays off", [&] { top.SetActive(true); }},
        {"the leaf is switched on", [&] { leaf.SetActive(true); }},
        {"the other root is switched off", [&] { other.SetActive(false); }},
        {"the middle moves under the inactive other root", [&] { middle.SetParent(&otherChild); }},
        {"the other root is switched on", [&] { other.SetActive(true); }},
        {"the middle's new parent is switched off", [&] { otherChild.SetActive(false); }},
        {"the middle becomes a root", [&] { middle.SetParent(nullptr); }},
        {"the middle goes back under the top", [&] { middle.SetParent(&top); }},
        {"the middle is destroyed", [&] { SceneObject::Destroy(middle); }},
        {"the destroyed middle is switched off and on", [&] {
             // Switching a destroyed object on sets its own flag but must not revive it or the
             // leaf below: the walk still answers false because of IsDestroyed.
             middle.SetActive(false);
             middle.SetActive(true);
         }},
    };
    for (const Edit& edit : edits) {
        edit.run();
        for (const SceneObject* object : all) {
            // All five objects are compared after each edit, so a change that reaches too far,
            // into the untouched tree, fails as surely as one that stops short.
            EXPECT_EQ(object->ActiveInHierarchy(), WalkedActive(*object)) << object->Name() << " after: " << edit.what;
        }
    }
}

TEST_F(KeptSceneStateTest, ActiveInHierarchyIsRightForTemplatesAndInsideHooks) {
    registry.Register("SwitchesParentOff", [](SceneObject& object, const ComponentFields&) {
        // The parent is looked up when OnEnable runs, not when the component is added. The
        // component therefore needs an object with a parent by then, which the template gives it
        // by placing Switch below its root.
        object.AddComponent<OnEnableCall>([&object] { object.Parent()->SetActive(false); });
    });
    auto parsed = SceneTemplate::Parse("Rigs/Nest", R"({"children": [
        {"name": "Off", "active": false, "children": [{"name": "UnderOff"}]},
        {"name": "Switch", "components": [{"type": "SwitchesParentOff"}], "children": [{"name": "Late"}]}
    ]})");
    ASSERT_TRUE(parsed.Ok()) << parsed.ErrorMessage();

    SceneObject& holder = scene.CreateObject("holder");
    // Switched off before the template is built, so the new objects must start out inactive even
    // where their own flags are on.
    holder.SetActive(false);
    auto underInactive = scene.Instantiate(*parsed.Value(), &holder);
    ASSERT_TRUE(underInactive.Ok()) << underInactive.ErrorMessage();
    SceneObject& quiet = *underInactive.Value();
    EXPECT_FALSE(quiet.ActiveInHierarchy()) << "built under an inactive parent";
    EXPECT_FALSE(quiet.FindDeepChild("Late")->ActiveInHierarchy());

    // Made active, the switch's OnEnable turns its own parent off: the
    // switch's child must not count as active for the rest of the walk.
    auto active = scene.Instantiate(*parsed.Value());
    ASSERT_TRUE(active.Ok()) << active.ErrorMessage();
    // Off and UnderOff are inactive through the template's own flag, Switch and Late through the
    // root that the hook turned off. Late is the delicate one, since it comes after the hook in
    // the activation.
    for (const char* name : {"Off", "UnderOff", "Switch", "Late"}) {
        const SceneObject* object = active.Value()->FindDeepChild(name);
        ASSERT_NE(object, nullptr) << name;
        EXPECT_EQ(object->ActiveInHierarchy(), WalkedActive(*object)) << name;
    }
    // This instance has no parent and its template does not mark the root inactive, so only the
    // hook can have turned it off.
    EXPECT_FALSE(active.Value()->ActiveInHierarchy()) << "switched off from inside its child's OnEnable";
}

TEST_F(KeptSceneStateTest, RootsAreFoundByNameAsTheyComeGoAndAreRenamed) {
    SceneObject& first = scene.CreateObject("twin");
    SceneObject& second = scene.CreateObject("twin");
    SceneObject& parent = scene.CreateObject("parent");
    EXPECT_EQ(scene.FindRoot("twin"), &first) << "the first of two roots with one name";

    // The roots now stand as second, first, parent, so the same name must give the other twin
    // although neither was renamed.
    second.SetSiblingIndex(0);
    EXPECT_EQ(scene.FindRoot("twin"), &second) << "the first in the roots' order, after a move";

    second.SetParent(&parent);
    EXPECT_EQ(scene.FindRoot("twin"), &first) << "a root moved under another object is no root";
    first.SetName("single");
    EXPECT_EQ(scene.FindRoot("twin"), nullptr) << "the child keeps the name but is not a root";
    EXPECT_EQ(scene.FindRoot("single"), &first) << "found by its new name";

    // The rename happens while the object is a child, so on its return it must be filed under the
    // name it has now, not the one it left the roots with. The order is then first, parent,
    // second, and first wins.
    second.SetName("single");
    second.SetParent(nullptr);
    EXPECT_EQ(scene.FindRoot("single"), &first) << "back as a root, renamed under its parent, it comes last";

    // The lookup must pass over the destroyed root at once and fall to the next with that name.
    // The flush that follows must not take the survivor's entry away with it.
    SceneObject::Destroy(first);
    EXPECT_EQ(scene.FindRoot("single"), &second) << "a destroyed root is not found, before it is freed";
    scene.FlushDestroyed();
    EXPECT_EQ(scene.FindRoot("single"), &second);

    auto parsed = SceneTemplate::Parse("Rigs/Built", R"({"name": "built", "children": [{"name": "inner"}]})");
    ASSERT_TRUE(parsed.Ok()) << parsed.ErrorMessage();
    // The root's name comes from the template's "name" field, not from the path given to Parse.
    auto built = scene.Instantiate(*parsed.Value());
    ASSERT_TRUE(built.Ok()) << built.ErrorMessage();
    EXPECT_EQ(scene.FindRoot("built"), built.Value()) << "a template made as a root";
    EXPECT_EQ(scene.FindRoot("inner"), nullptr);
    ASSERT_TRUE(scene.Instantiate(*parsed.Value(), &parent).Ok());
    EXPECT_EQ(scene.FindRoot("built"), built.Value()) << "a template made under an object adds no root";
}

// The components by type: after every way components come and objects go,
// the scene lists what a walk of the tree finds.
TEST_F(KeptSceneStateTest, ComponentsByTypeAreWhatAWalkOfTheTreeFinds) {
    // Walks from the roots afresh at each call, so it can be repeated after any change. Asking for
    // the base class makes the scene's list cover both kinds of mark.
    const auto expectAsWalked = [this](const char* when) {
        std::vector<Mark*> walked;
        for (int i = 0; i < scene.RootCount(); ++i) WalkComponents(*scene.GetRoot(i), walked);
        std::vector<Mark*> listed;
        scene.AppendComponentsOfType(listed);
        EXPECT_EQ(Sorted(listed), Sorted(walked)) << when;
    };
    registry.Register("RedMark", [](SceneObject& object, const ComponentFields&) { object.AddComponent<RedMark>(); });
    // Each instance brings three red marks: one on its root and two on the inactive child, where
    // two of the same class on one object must both be listed.
    auto parsed = SceneTemplate::Parse("Rigs/Marked", R"({"components": [{"type": "RedMark"}], "children": [
        {"name": "Off", "active": false, "components": [{"type": "RedMark"}, {"type": "RedMark"}]}
    ]})");
    ASSERT_TRUE(parsed.Ok()) << parsed.ErrorMessage();

    SceneObject& plain = scene.CreateObject("plain");
    Mark& first = plain.AddComponent<Mark>();
    SceneObject& off = scene.CreateObject("off", &plain);
    off.SetActive(false);
    Mark& onInactive = off.AddComponent<Mark>();
    // Added to the first object after the second object got its mark. By tree position the order
    // would be first, second, onInactive; the list must give first, onInactive, second.
    Mark& second = plain.AddComponent<Mark>();
    expectAsWalked("added to objects, active or not");
    std::vector<Mark*> ofOneClass;
    scene.AppendComponentsOfType(ofOneClass);
    std::erase_if(ofOneClass, [](const Mark* mark) { return dynamic_cast<const RedMark*>(mark) != nullptr; });
    EXPECT_EQ(ofOneClass, (std::vector<Mark*>{&first, &onInactive, &second})) << "one class, in the order added";

    auto built = scene.Instantiate(*parsed.Value(), &off);
    ASSERT_TRUE(built.Ok()) << built.ErrorMessage();
    auto other = scene.Instantiate(*parsed.Value());
    ASSERT_TRUE(other.Ok()) << other.ErrorMessage();
    expectAsWalked("built from templates, under an inactive object and as a root");
    std::vector<RedMark*> red;
    scene.AppendComponentsOfType(red);
    // Two instances with three red marks each make six; the three plain marks stay out.
    EXPECT_EQ(red.size(), 6u) << "a class found by itself, its base class finding it too";

    // Taken out of the plain tree, so that destroying plain does not reach it directly and the
    // OnDestroy callback has to.
    built.Value()->SetParent(nullptr);
    // Not flushed yet, so its three marks are still expected in both the walk and the list.
    SceneObject::Destroy(*other.Value());
    expectAsWalked("destroyed, not yet freed");
    // Shares ownership, so this mark outlives its object.
    const std::shared_ptr<Mark> kept = plain.GetSharedComponent<Mark>();
    // Freeing the plain tree destroys the first template's tree, freed in the
    // next round of the same flush.
    SceneObject* tree = built.Value();
    // Captures a plain pointer, which is still valid when the callback runs because that tree is
    // destroyed by the callback itself.
    plain.AddComponent<OnDestroyCall>([tree] { SceneObject::Destroy(*tree); });
    SceneObject::Destroy(plain);
    scene.FlushDestroyed();
    expectAsWalked("freed, some destroyed while others were freed");
    std::vector<Mark*> left;
    scene.AppendComponentsOfType(left);
    // Nine marks existed, three on the plain tree and three in each instance, and one flush must
    // drop them all from the list, the kept one included.
    EXPECT_TRUE(left.empty()) << "a component a holder keeps is not listed once its object is freed";
    // The surviving component must no longer point to the freed object.
    EXPECT_FALSE(kept->HasOwner());
}

}  // namespace GAME_FILE_LOCAL
