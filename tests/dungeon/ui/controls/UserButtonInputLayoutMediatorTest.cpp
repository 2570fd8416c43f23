/*
 * Checks that signals sent through an injection context reach a battle pad, and stop reaching it
 * once the pad is destroyed. The fixture binds the signals and the content loader, builds a small
 * pad under an object that carries the context, and activates it last, when all its handles are
 * set. From then on a test dispatches a signal, the mediator passes it to the pad, and the effect
 * shows in the active flags or positions of the pad's objects. The layouts and skill buttons come
 * from the game's data folder, so the expected places follow that data.
 */
#include "dungeon/ui/controls/UserButtonInputLayoutMediator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "battle/signals/DungeonSpawnSignals.h"
#include "dungeon/signals/ArcaneFormSignals.h"
#include "dungeon/signals/ControlSignals.h"
#include "dungeon/ui/controls/ButtonSkillView.h"
#include "dungeon/ui/controls/DungeonControlComponents.h"
#include "dungeon/ui/controls/JoyStick.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/inject/MediationBinder.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/UiComponents.h"
#include "support/dungeon/BattleSceneDoubles.h"

namespace dungeon {
namespace GAME_FILE_LOCAL {

using platform::engine::SceneObject;

// Given to the context as its failure handler. It drops the exception, so a failing command does
// not fail a test by itself and has to show up in the expectations.
void IgnorePadCommandFailure(const std::exception&) {}

// A pad with a jump button, two skill holders and a stick, mediated in a
// context that binds the signals the pad listens to and the game's content.
class UserButtonInputLayoutMediatorTest : public ::testing::Test {
protected:
    UserButtonInputLayoutMediatorTest() {
        // The atlases are loaded before the component types that take them are registered, and
        // both come before the pad, whose templates need those types.
        atlases.LoadFolder(std::filesystem::path(GAME_SOURCE_DIR) / "data" / "ui" / "atlases");
        platform::ui::RegisterUiComponents(registry, atlases);
        RegisterDungeonControlComponents(registry, atlases);
        auto& injection = context.Injection();
        // Resources arrive synchronously, so the layout and the skill buttons are in place when
        // the constructor returns and the tests need not pump the queue.
        injection.Bind<core::ResourcesLoader>().ToValue(std::make_shared<dungeon_test::SynchronousResources>(assets));
        // Singletons make the mediator and the tests share one instance of each signal. With a new
        // instance per request, a dispatch from a test would reach no listener.
        injection.Bind<OnChangeControllerLayoutSignal>().ToSingleton();
        injection.Bind<battle::OnSpawnMainCharacterSignal>().ToSingleton();
        injection.Bind<ShowJoyStickSignal>().ToSingleton();
        injection.Bind<StopMoveJoyStickSignal>().ToSingleton();
        injection.Bind<HideUserButtonSignal>().ToSingleton();
        injection.Bind<ShowButtonAttackSignal>().ToSingleton();
        injection.Bind<ShowButtonJumpSignal>().ToSingleton();
        injection.Bind<ShowButtonDashSignal>().ToSingleton();
        injection.Bind<ShowButtonSkillSignal>().ToSingleton();
        injection.Bind<ChangeToArcaneFormSignal>().ToSingleton();
        injection.Bind<BackToNormalFormSignal>().ToSingleton();
        context.Mediation().Bind<UserButtonInputLayout, UserButtonInputLayoutMediator>();
        // The pad is created below this object and gets its context through it, so the view and
        // the mediation binding have to exist before the pad is activated.
        home.AddComponent<platform::inject::ContextView>(context);

        SceneObject& padObject = scene.CreateObject("Pad", &home);
        // Kept inactive while the children and handles are set up, so that the pad does not start
        // work half wired.
        padObject.SetActive(false);
        jump = &scene.CreateObject("Jump", &padObject);
        skill1 = &scene.CreateObject("Skill1", &padObject);
        skill2 = &scene.CreateObject("Skill2", &padObject);
        SceneObject& stickObject = scene.CreateObject("Stick", &padObject);
        thumb = &scene.CreateObject("Thumb", &stickObject);
        auto& stick = stickObject.AddComponent<JoyStick>();
        stick.target = thumb->Handle();
        pad = &padObject.AddComponent<UserButtonInputLayout>();
        pad->btn_jump = jump->Handle();
        // One object serves as both the jump button and its container, so a single active flag
        // tells whether jump is shown.
        pad->container_jump = jump->Handle();
        // Holder 0 belongs to slot 1 and holder 1 to slot 2.
        pad->skillContainers[0] = skill1->Handle();
        pad->skillContainers[1] = skill2->Handle();
        pad->joyStickObject = stickObject.Handle();
        // Everything the pad needs is wired by now; activating it brings on the mediation and
        // setup that the tests rely on.
        padObject.SetActive(true);
    }

    template <class S>
    std::shared_ptr<S> Signal() {
        return context.Injection().Get<S>();
    }

    // The order of these members matters: the store is built from the queue, the scene from the
    // registry and home from the scene. Destruction runs in reverse, so the scene and its pad go
    // while the context and its signals still exist.
    platform::inject::Context context{&IgnorePadCommandFailure};
    platform::engine::MainThreadQueue queue;
    platform::engine::DirectoryAssetStore assets{std::filesystem::path(GAME_SOURCE_DIR) / "data", queue};
    platform::ui::AtlasLibrary atlases;
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    SceneObject& home = scene.CreateObject("Battle");
    SceneObject* jump = nullptr;
    SceneObject* skill1 = nullptr;
    SceneObject* skill2 = nullptr;
    SceneObject* thumb = nullptr;
    UserButtonInputLayout* pad = nullptr;
};

TEST_F(UserButtonInputLayoutMediatorTest, TheSignalsReachThePadUntilItGoes) {
    // The cast gives null both when no mediator was made and when it is of another type; the
    // assertion stops the test before it is used.
    auto* mediator = dynamic_cast<UserButtonInputLayoutMediator*>(context.Mediation().MediatorOf(*pad));
    ASSERT_NE(mediator, nullptr);
    // One listener for each of the eleven signals bound in the fixture.
    EXPECT_EQ(mediator->ListenerCount(), 11u);

    Signal<HideUserButtonSignal>()->Dispatch(true);
    EXPECT_FALSE(jump->ActiveSelf());
    EXPECT_FALSE(thumb->ActiveSelf());
    // Hiding took away both jump and stick; each show signal has to bring back its own part.
    Signal<ShowButtonJumpSignal>()->Dispatch();
    EXPECT_TRUE(jump->ActiveSelf());
    Signal<ShowJoyStickSignal>()->Dispatch();
    EXPECT_TRUE(thumb->ActiveSelf());
    Signal<ShowButtonSkillSignal>()->Dispatch({ButtonSkillType::Skill2});
    // Still hidden from the signal above: showing Skill2 must not bring back its neighbour.
    EXPECT_FALSE(skill1->ActiveSelf());
    EXPECT_TRUE(skill2->ActiveSelf());

    // Held in a local so that the listener count can still be read, and the signal dispatched,
    // after the pad is gone.
    const auto hide = Signal<HideUserButtonSignal>();
    EXPECT_EQ(hide->ListenerCount(), 1u);
    SceneObject::Destroy(pad->Owner());
    // Destruction is carried out at the flush, so the listener counts are read after it. A
    // listener left behind would call into a destroyed pad.
    scene.FlushDestroyed();
    EXPECT_EQ(hide->ListenerCount(), 0u);
    EXPECT_EQ(Signal<battle::OnSpawnMainCharacterSignal>()->ListenerCount(), 0u);
    hide->Dispatch(false);  // nothing left to reach
}

// Made, the pad takes the places of the default controller layout (a hero
// without a choice), and again when the player chooses another layout.
TEST_F(UserButtonInputLayoutMediatorTest, ThePadTakesTheControllerLayoutWhenMadeAndWhenItChanges) {
    using platform::engine::Vector3;
    EXPECT_EQ(jump->GetTransform().LocalPosition(), (Vector3{-310.0f, 60.0f, 0.0f}));
    EXPECT_EQ(skill2->GetTransform().LocalPosition(), (Vector3{-170.0f, 345.0f, 0.0f}));
    // Moves the button off its place first; otherwise the check after the signal would pass even
    // if the pad did nothing.
    jump->GetTransform().SetLocalPosition({});
    Signal<OnChangeControllerLayoutSignal>()->Dispatch();
    EXPECT_EQ(jump->GetTransform().LocalPosition(), (Vector3{-310.0f, 60.0f, 0.0f}));
    // The layout object is marked for destruction and disappears at the flush, so it can be looked
    // for only afterwards.
    scene.FlushDestroyed();
    EXPECT_EQ(pad->Owner().FindChild("ControllerLayout2"), nullptr) << "the measured layout goes";
}

// Made, the pad fills its holders with skill buttons numbered by slot.
TEST_F(UserButtonInputLayoutMediatorTest, ThePadMakesItsSkillButtonsInTheirHolders) {
    ASSERT_NE(pad->SkillButton(0), nullptr);
    ASSERT_NE(pad->SkillButton(1), nullptr);
    // The pad's index counts from 0 and the button's slot from 1.
    EXPECT_EQ(pad->SkillButton(0)->slot, 1);
    EXPECT_EQ(pad->SkillButton(1)->slot, 2);
    // Exactly one child shows that the holder was filled once and not again by a later step of the
    // setup.
    EXPECT_EQ(skill1->ChildCount(), 1);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace dungeon
