/*
 * Checks materials as stores of named values, then how renderers share them or split one off, then
 * how CopyObject duplicates a tree of objects. The material tests stand alone; the copy tests
 * share a fixture with a three-level tree, Body over Arm over Hand, whose settings differ from
 * plain ones so that a lost setting shows. A component that writes to a trace when it wakes tells
 * at what moment a copy comes to life.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Error.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Material.h"
#include "platform/engine/scene/ObjectCopy.h"
#include "platform/engine/scene/Renderer.h"
#include "platform/engine/scene/Scene.h"

namespace GAME_FILE_LOCAL {

using namespace platform::engine;

TEST(Material, PropertiesReadBackAndUnsetOnesAreZero) {
    Material material("Ghost");
    EXPECT_EQ(material.Name(), "Ghost");
    EXPECT_FALSE(material.HasProperty("_Alpha"));
    // Reading an unset property gives zero instead of failing, so only HasProperty can tell an
    // unset value from one set to zero.
    EXPECT_EQ(material.GetFloat("_Alpha"), 0.0f);
    EXPECT_EQ(material.GetColor("_MainColor"), (Color{}));

    material.SetFloat("_Alpha", 0.5f);
    // A second set replaces the first: 0.25 is read back below, not 0.5.
    material.SetFloat("_Alpha", 0.25f);
    material.SetColor("_MainColor", {1.0f, 0.5f, 0.0f, 1.0f});
    EXPECT_TRUE(material.HasProperty("_Alpha"));
    EXPECT_TRUE(material.HasProperty("_MainColor"));
    EXPECT_EQ(material.GetFloat("_Alpha"), 0.25f);
    EXPECT_EQ(material.GetColor("_MainColor"), (Color{1.0f, 0.5f, 0.0f, 1.0f}));
    // A float and a colour are separate properties even when read by the other kind.
    EXPECT_EQ(material.GetFloat("_MainColor"), 0.0f);
    EXPECT_EQ(material.GetColor("_Alpha"), (Color{}));
}

TEST(Material, TexturePlacementsArePerNameWithZeroOffsetAndUnitScaleUnlessSet) {
    Material material("Water");
    EXPECT_EQ(material.GetTextureOffset("_MainTex"), (Vector2{0.0f, 0.0f}));
    EXPECT_EQ(material.GetTextureScale("_MainTex"), (Vector2{1.0f, 1.0f}));
    // Sets only the offset of one texture and only the scale of the other, so the half left alone
    // must keep its default: scale 1, 1 for the first and offset 0, 0 for the second.
    material.SetTextureOffset("_MainTex", {0.25f, 0.5f});
    material.SetTextureScale("_MaskTex", {2.0f, 3.0f});
    EXPECT_EQ(material.GetTextureOffset("_MainTex"), (Vector2{0.25f, 0.5f}));
    EXPECT_EQ(material.GetTextureScale("_MainTex"), (Vector2{1.0f, 1.0f}));
    EXPECT_EQ(material.GetTextureScale("_MaskTex"), (Vector2{2.0f, 3.0f}));
    EXPECT_EQ(material.GetTextureOffset("_MaskTex"), (Vector2{0.0f, 0.0f}));
    // A texture placement is no float or colour property.
    EXPECT_FALSE(material.HasProperty("_MainTex"));
}

TEST(Material, ARendererCanTakeItsOwnCopyOfASlot) {
    auto shared = std::make_shared<Material>("Water");
    shared->SetFloat("_Alpha", 1.0f);
    // The second slot is left empty on purpose for the null checks at the end.
    Renderer first({shared, nullptr});
    Renderer second({shared});
    // The copy starts with the shared values, here an alpha of 1, and from then on changes by
    // itself: the offset set on it must not show through the second renderer.
    Material* own = first.OwnMaterial(0);
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, shared.get());
    EXPECT_EQ(own->GetFloat("_Alpha"), 1.0f);
    own->SetTextureOffset("_MainTex", {0.5f, 0.0f});
    EXPECT_EQ(second.SharedMaterials()[0]->GetTextureOffset("_MainTex"), (Vector2{0.0f, 0.0f}));
    // An empty slot and an index past the end, here 2 with two slots, both give null, so callers
    // must check the result.
    EXPECT_EQ(first.OwnMaterial(1), nullptr);
    EXPECT_EQ(first.OwnMaterial(2), nullptr);
}

TEST(Material, SharedChangesShowEverywhereACopyChangesAlone) {
    auto shared = std::make_shared<Material>("Ghost");
    shared->SetFloat("_Alpha", 1.0f);
    Renderer first({shared});
    Renderer second({shared});
    // Copies the values as they are now, with alpha at 1. The later change of the shared one to
    // 0.5 reaches both renderers but not this copy, which goes to 0.1 alone.
    auto own = std::make_shared<Material>(*shared);

    shared->SetFloat("_Alpha", 0.5f);
    own->SetFloat("_Alpha", 0.1f);
    EXPECT_EQ(first.SharedMaterials()[0]->GetFloat("_Alpha"), 0.5f);
    EXPECT_EQ(second.SharedMaterials()[0]->GetFloat("_Alpha"), 0.5f);
    EXPECT_EQ(own->GetFloat("_Alpha"), 0.1f);
    EXPECT_EQ(own->Name(), "Ghost");
}

// Counts its hooks, to show when a copy's components wake up.
class Counted : public Component, public CopyableComponent {
public:
    // Keeps a reference, so the vector must still exist whenever the component wakes.
    explicit Counted(std::vector<std::string>& trace) : trace_(trace) {}
    // Hands the same trace on, so source and copy write to one list and a test can count the wakes
    // of both.
    void CopyTo(SceneObject& copy) const override { copy.AddComponent<Counted>(trace_); }

protected:
    // Woken early, the copy would not have its children yet.
    void Awake() override { trace_.push_back(Owner().Name() + ".Awake, children " + std::to_string(Owner().ChildCount())); }

private:
    std::vector<std::string>& trace_;
};

// Lacks CopyableComponent, so a copy of its object must come without it.
class NotCopied : public Component {};

class ObjectCopyTest : public ::testing::Test {
protected:
    // Runs after the members below are initialised, so the three objects and the material already
    // exist here.
    ObjectCopyTest() {
        body_.GetTransform().SetLocalPosition({2.0f, 3.0f, 0.0f});
        body_.SetLayer(5);
        arm_.GetTransform().SetLocalPosition({0.5f, 1.0f, 0.0f});
        arm_.GetTransform().SetLocalRotationZ(30.0f);
        arm_.GetTransform().SetLocalScale({-1.0f, 2.0f, 1.0f});
        // Switched off on its own, so the copy must carry each object's own flag and not one state
        // for the whole tree.
        hand_.SetActive(false);
        material_->SetFloat("_Alpha", 1.0f);
        // The same material fills both slots; the copied renderer must point to this very
        // material, not to a duplicate.
        arm_.AddComponent<Renderer>(Renderer::Materials{material_, material_});
        arm_.AddComponent<NotCopied>();
    }

    ComponentRegistry registry_;
    Scene scene_{registry_};
    // Members are initialised in the order declared: the registry, the scene, then each parent
    // before its child. Reordering them would use a member before it is built.
    SceneObject& body_ = scene_.CreateObject("Body");
    SceneObject& arm_ = scene_.CreateObject("Arm", &body_);
    SceneObject& hand_ = scene_.CreateObject("Hand", &arm_);
    std::shared_ptr<Material> material_ = std::make_shared<Material>("Skin");
    std::vector<std::string> trace_;
};

TEST_F(ObjectCopyTest, CopiesTheTreeItsSettingsAndTheCopyableComponents) {
    // Called without a parent, so the copy becomes a root.
    SceneObject& copy = CopyObject(body_);

    EXPECT_NE(&copy, &body_);
    EXPECT_EQ(copy.Parent(), nullptr);
    EXPECT_EQ(copy.Name(), "Body");
    EXPECT_EQ(copy.Layer(), 5);
    EXPECT_EQ(copy.GetTransform().LocalPosition(), (Vector3{2.0f, 3.0f, 0.0f}));
    ASSERT_EQ(copy.ChildCount(), 1);
    SceneObject& arm = *copy.GetChild(0);
    EXPECT_EQ(arm.Name(), "Arm");
    EXPECT_EQ(arm.GetTransform().LocalRotationZ(), 30.0f);
    EXPECT_EQ(arm.GetTransform().LocalScale(), (Vector3{-1.0f, 2.0f, 1.0f}));
    ASSERT_EQ(arm.ChildCount(), 1);
    EXPECT_FALSE(arm.GetChild(0)->ActiveSelf());
    EXPECT_TRUE(arm.ActiveSelf());

    ASSERT_NE(arm.GetComponent<Renderer>(), nullptr);
    EXPECT_NE(arm.GetComponent<Renderer>(), arm_.GetComponent<Renderer>());
    EXPECT_EQ(arm.GetComponent<Renderer>()->SharedMaterials(), (Renderer::Materials{material_, material_}));
    EXPECT_FALSE(arm.HasComponent<NotCopied>());
    // The source is left as it was.
    EXPECT_EQ(body_.ChildCount(), 1);
    // The renderer and the uncopied component are both still on the source.
    EXPECT_EQ(arm_.ComponentCount(), 2);
}

TEST_F(ObjectCopyTest, CopiedComponentsWakeOnceTheCopyIsWhole) {
    arm_.AddComponent<Counted>(trace_);
    // Drops what the source's own component wrote on waking, so that only the copy's entries
    // remain.
    trace_.clear();

    CopyObject(body_);
    // One entry with one child means the copied arm woke once, with its hand already attached.
    EXPECT_EQ(trace_, (std::vector<std::string>{"Arm.Awake, children 1"}));
}

TEST_F(ObjectCopyTest, AHiddenSourceGivesAHiddenCopyThatWakesWhenShown) {
    // Hidden before the component is added, so the source does not wake either and the trace stays
    // empty until the copy is shown.
    body_.SetActive(false);
    arm_.AddComponent<Counted>(trace_);

    SceneObject& copy = CopyObject(body_);
    EXPECT_FALSE(copy.ActiveSelf());
    EXPECT_TRUE(trace_.empty());
    copy.SetActive(true);
    EXPECT_EQ(trace_, (std::vector<std::string>{"Arm.Awake, children 1"}));
}

TEST_F(ObjectCopyTest, ACopyPlacedInsideItsSourceHoldsTheSourceAsItWas) {
    // The new parent is the source itself, so attaching the copy changes the very list of children
    // being copied. The copy must hold just Hand and not a copy of itself, while the source ends
    // with two children.
    SceneObject& copy = CopyObject(arm_, &arm_);

    EXPECT_EQ(copy.Parent(), &arm_);
    ASSERT_EQ(arm_.ChildCount(), 2);
    ASSERT_EQ(copy.ChildCount(), 1);
    EXPECT_EQ(copy.GetChild(0)->Name(), "Hand");
    EXPECT_EQ(copy.GetChild(0)->ChildCount(), 0);
}

TEST_F(ObjectCopyTest, SkipsDestroyedChildrenAndRefusesADestroyedParent) {
    // Not flushed, so the hand is destroyed but not yet freed when the copy is made.
    SceneObject::Destroy(hand_);
    SceneObject& copy = CopyObject(arm_);
    EXPECT_EQ(copy.ChildCount(), 0);

    SceneObject& gone = scene_.CreateObject("Gone");
    SceneObject::Destroy(gone);
    // A destroyed parent is refused with an error even before it is freed.
    EXPECT_THROW(CopyObject(arm_, &gone), platform::Error);
}

}  // namespace
