#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"

namespace GAME_FILE_LOCAL {

using namespace platform::engine;

// A small family: shapes (data only), two kinds of them, and an interface
// that one kind implements beside Component, placed second so that a wrong
// pointer for it shows.
class Shape : public Component {
public:
    int sides = 0;
};
class Square : public Shape {};
class Circle : public Shape {};
class Tagged {
public:
    virtual ~Tagged() = default;
    std::string tag = "tagged";
};
class TaggedCircle : public Circle, public Tagged {};
class Unrelated : public Component {};

class ComponentLookupTest : public ::testing::Test {
protected:
    ComponentRegistry registry;
    Scene scene{registry};
};

TEST_F(ComponentLookupTest, TypesFindTheirOwnClassTheirBasesAndInterfaces) {
    SceneObject& squareOnly = scene.CreateObject("square only");
    Square& lone = squareOnly.AddComponent<Square>();
    SceneObject& mixed = scene.CreateObject("mixed");
    Square& square = mixed.AddComponent<Square>();
    Circle& circle = mixed.AddComponent<Circle>();
    TaggedCircle& tagged = mixed.AddComponent<TaggedCircle>();

    // Each question is asked twice: the first time its answers are learnt,
    // the second time they are read back, and both must agree.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "learning" : "learnt");
        EXPECT_EQ(squareOnly.GetComponent<Circle>(), nullptr);
        EXPECT_EQ(squareOnly.GetComponent<Shape>(), &lone);
        EXPECT_EQ(squareOnly.GetComponent<Tagged>(), nullptr);
        EXPECT_EQ(mixed.GetComponent<Component>(), &square) << "the first component is a Component";
        EXPECT_EQ(mixed.GetComponent<Shape>(), &square) << "the first that is a Shape";
        EXPECT_EQ(mixed.GetComponent<Circle>(), &circle);
        EXPECT_EQ(mixed.GetComponent<TaggedCircle>(), &tagged);
        EXPECT_EQ(mixed.GetComponents<Circle>(), (std::vector<Circle*>{&circle, &tagged}));
        EXPECT_EQ(mixed.GetComponents<Shape>(), (std::vector<Shape*>{&square, &circle, &tagged}));
        ASSERT_EQ(mixed.GetComponent<Tagged>(), static_cast<Tagged*>(&tagged)) << "the interface's own address";
        EXPECT_EQ(mixed.GetComponent<Tagged>()->tag, "tagged");
        EXPECT_EQ(mixed.GetComponents<Tagged>(), (std::vector<Tagged*>{&tagged}));
        EXPECT_FALSE(mixed.HasComponent<Unrelated>());
        EXPECT_TRUE(mixed.GetComponents<Unrelated>().empty());
    }
}

TEST_F(ComponentLookupTest, SharedComponentsShareOwnershipWithTheObject) {
    SceneObject& object = scene.CreateObject("o");
    TaggedCircle& tagged = object.AddComponent<TaggedCircle>();
    const std::shared_ptr<Tagged> asTag = object.GetSharedComponent<Tagged>();
    const std::shared_ptr<Shape> asShape = object.GetSharedComponent<Shape>();
    EXPECT_EQ(asTag.get(), static_cast<Tagged*>(&tagged));
    EXPECT_EQ(asShape.get(), &tagged);
    EXPECT_EQ(object.GetSharedComponent<Unrelated>(), nullptr);

    SceneObject::Destroy(object);
    scene.FlushDestroyed();
    EXPECT_EQ(asTag->tag, "tagged") << "the holders keep the component alive past its object";
    EXPECT_FALSE(asShape->HasOwner());
}

TEST_F(ComponentLookupTest, ComponentsAddedLaterAreFoundAndGoWithTheirObject) {
    SceneObject& object = scene.CreateObject("o");
    EXPECT_FALSE(object.HasComponent<Shape>());
    Circle& circle = object.AddComponent<Circle>();
    EXPECT_EQ(object.GetComponent<Shape>(), &circle);
    Square& square = object.AddComponent<Square>();
    EXPECT_EQ(object.GetComponent<Square>(), &square);
    EXPECT_EQ(object.GetComponents<Shape>(), (std::vector<Shape*>{&circle, &square})) << "in the order added";

    Camera& camera = object.AddComponent<Camera>();
    EXPECT_EQ(scene.Cameras(), (std::vector<Camera*>{&camera})) << "a camera added later is listed";
    const ObjectHandle handle = object.Handle();
    SceneObject::Destroy(object);
    scene.FlushDestroyed();
    EXPECT_FALSE(handle.Alive());
    EXPECT_TRUE(scene.Cameras().empty()) << "and unlisted once its object is freed";
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

// A list gathered by class stands while the scene names the same set of
// components: the name moves as components join or freed objects' leave, not
// as objects are made bare, switched off or destroyed but not yet freed, and
// a second scene never answers a name of the first.
TEST_F(ComponentLookupTest, TheSetOfComponentsIsNamedAgainWhenComponentsJoinOrLeave) {
    const auto moved = [this](const auto& change) {
        const uint64_t before = scene.ComponentSetVersion();
        change();
        return scene.ComponentSetVersion() != before;
    };
    SceneObject& bare = scene.CreateObject("bare");
    EXPECT_FALSE(moved([&] { scene.CreateObject("another bare"); }));
    EXPECT_TRUE(moved([&] { bare.AddComponent<Circle>(); }));
    EXPECT_FALSE(moved([&] { bare.SetActive(false); }));
    EXPECT_FALSE(moved([&] { SceneObject::Destroy(bare); }));
    std::vector<Circle*> circles;
    scene.AppendComponentsOfType(circles);
    EXPECT_EQ(circles.size(), 1u) << "a destroyed object's components stay listed until it is freed";
    EXPECT_TRUE(moved([&] { scene.FlushDestroyed(); }));
    EXPECT_FALSE(moved([&] { scene.FlushDestroyed(); })) << "nothing more was freed";

    Scene other{registry};
    EXPECT_NE(other.ComponentSetVersion(), scene.ComponentSetVersion());
}

}  // namespace GAME_FILE_LOCAL
