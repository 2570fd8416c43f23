/*
 * Places goblins and dropped items in a simulated battle by where the battle camera sees them,
 * then checks whether the navigation system gives them an arrow at the edge of the interface
 * camera's view. A test arranges positions, signals or board entries and calls rig.battle.Step(),
 * which runs the world with the system in it. The arrow is then read back through the entity's
 * navigator component. The fixture's helpers turn a viewport x into a world position on the way in
 * and an arrow's world position into view shares on the way out. The last test leaves the battle
 * aside and counts the allocations made by a list of control links.
 */
#include "dungeon/ui/navigation/DungeonNavigationSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "battle/camera/CameraComponent.h"
#include "battle/camera/MonsterNavigatorComponent.h"
#include "battle/damage/HealthComponent.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/view/CachingComponent.h"
#include "core/ecs/EntityWorld.h"
#include "dungeon/ui/navigation/MonsterNavigatorView.h"
#include "platform/engine/Camera.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/ui/Sprite.h"
#include "support/core/AllocationCounter.h"
#include "support/dungeon/NavigationRig.h"

namespace GAME_FILE_LOCAL {

using battle::MonsterNavigatorComponent;
using dungeon::DungeonNavigationSystem;

class DungeonNavigationSystemTest : public ::testing::Test {
protected:
    // The world takes over the system through the unique_ptr, and SetSystem hands back a reference
    // whose address the tests keep. The services point into rig, which as a member is complete
    // before this body runs.
    DungeonNavigationSystemTest() {
        navigation = &rig.battle.world.SystemManager().SetSystem(
            std::make_unique<DungeonNavigationSystem>(
                true, DungeonNavigationSystem::Services{&rig.board, &rig.battle.scene, &rig.resources, rig.enterStage,
                                                        rig.stageClear}),
            core::GameLoopType::Update, DungeonNavigationSystem::kLayer);
    }

    // A goblin whose feet are where the battle camera sees that viewport x.
    core::Entity& GoblinAt(float viewportX) { return rig.battle.CreateGoblin(rig.WorldXAt(viewportX)); }

    // A dropped item there: a navigator that stays after the stage's clear
    // over an object without a body.
    core::Entity& DropAt(float viewportX) {
        // The scene object comes first because the mediator is built over it. The mediator also
        // sets the place: feet at the world x for that viewport x, with y and z at zero.
        platform::engine::SceneObject& root = rig.battle.scene.CreateObject("DropItem");
        core::Entity& drop = rig.battle.world.CreateEntity();
        drop.AddComponent(battle::CharacterMediatorComponent({rig.WorldXAt(viewportX), 0.0f, 0.0f}, root, "NormalEntity"));
        drop.AddComponent(MonsterNavigatorComponent(false));
        return drop;
    }

    // Dereferences without a check, so the entity must carry a navigator.
    static MonsterNavigatorComponent& Navigator(core::Entity& entity) {
        return *entity.GetComponent<MonsterNavigatorComponent>();
    }
    // False both when no arrow was made and when there is one that is switched off. A test that
    // must tell the two apart also looks at ArrowObject() or HasView().
    static bool ArrowShown(core::Entity& entity) {
        const platform::engine::SceneObject* arrow = Navigator(entity).ArrowObject();
        return arrow != nullptr && arrow->ActiveSelf();
    }
    // Needs an arrow that exists: neither the arrow object nor its view is checked for null, so
    // tests call it after an arrow is known to be there.
    static const platform::ui::Sprite& ArrowSprite(core::Entity& entity) {
        return *Navigator(entity).ArrowObject()->GetComponent<dungeon::MonsterNavigatorView>()->Sprite();
    }
    // Where the arrow is on the interface camera, as shares of its view.
    platform::engine::Vector3 ArrowInView(core::Entity& entity) {
        // An x of 0 is the left edge and 1 the right. The interface camera is used here, while the
        // entity's own place is measured on the battle camera.
        return rig.InterfaceCamera().WorldToViewportPoint(Navigator(entity).ArrowObject()->GetTransform().Position());
    }

    // Holds the world that owns the system, so the navigation pointer below is valid for as long
    // as this member lives.
    dungeon_test::NavigationRig rig;
    DungeonNavigationSystem* navigation = nullptr;
};

// One row of the arrow table. Rows with shown set to false leave the last two fields at their
// defaults, since the test returns before it reads them.
struct ArrowCase {
    std::string name;
    // In the battle camera's view, 0 to 1 is on screen: -0.5 lies half a screen past the left edge
    // and 3.0 two screens past the right one.
    float viewportX;
    bool shown;
    // Where an arrow that is shown sits.
    float edgeX = 0.0f;
    // The rows fit 0.55 plus 0.2 for each screen of distance, capped at 0.75: 0.2 screens give
    // 0.59, half a screen gives 0.65, and two or three screens both sit at the cap.
    float heightInView = 0.0f;
};

class DungeonNavigationArrowTest : public DungeonNavigationSystemTest,
                                   public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(DungeonNavigationArrowTest, AnEntityOutOfViewGetsAnArrowAtThatEdgeHigherTheFartherItIs) {
    const ArrowCase& c = GetParam();
    core::Entity& goblin = GoblinAt(c.viewportX);
    rig.battle.Step();

    // This holds for the on-screen rows too: the arrow object is made either way, and being in
    // view merely keeps it inactive.
    ASSERT_NE(Navigator(goblin).ArrowObject(), nullptr) << "every navigator gets its arrow under the HUD root";
    EXPECT_EQ(Navigator(goblin).ArrowObject()->Parent(), rig.hud.HUDRoot());
    EXPECT_EQ(ArrowShown(goblin), c.shown);
    EXPECT_EQ(Navigator(goblin).IsShow(), c.shown);
    // Hidden rows carry no expected place, so the checks below would compare against defaults.
    if (!c.shown) return;
    const platform::engine::Vector3 at = ArrowInView(goblin);
    EXPECT_NEAR(at.x, c.edgeX, 1e-4f);
    // The goblin drifts a little in the step it is checked in.
    EXPECT_NEAR(at.y, c.heightInView, 0.005f);
    // Exact comparison works because the rows write edgeX as a literal 0 or 1, never as a computed
    // value.
    const bool left = c.edgeX == 0.0f;
    const platform::ui::Sprite& sprite = ArrowSprite(goblin);
    // The pivot is on the side of the edge, so the sprite reaches inward from it instead of being
    // cut off. The picture is used as it is on the right and mirrored on the left.
    EXPECT_EQ(sprite.pivot, left ? platform::ui::Pivot::Left : platform::ui::Pivot::Right);
    EXPECT_EQ(sprite.flip, left ? platform::ui::Sprite::Flip::Horizontally : platform::ui::Sprite::Flip::Nothing);
    // The sprite's object adds no sideways offset of its own, which would push the picture off the
    // edge the arrow was put at.
    EXPECT_EQ(sprite.Owner().GetTransform().LocalPosition().x, 0.0f);
}

// A viewport x of exactly 0 counts as in view, which the last row pins down. The lambda turns each
// row's name into the test's suffix, so names must be unique and hold just letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Positions, DungeonNavigationArrowTest,
    ::testing::Values(ArrowCase{"HalfAScreenLeft", -0.5f, true, 0.0f, 0.65f},
                      ArrowCase{"TwoScreensRight", 3.0f, true, 1.0f, 0.75f},
                      ArrowCase{"AFifthOfAScreenRight", 1.2f, true, 1.0f, 0.59f},
                      ArrowCase{"ThreeScreensLeftStaysAtTheTop", -3.0f, true, 0.0f, 0.75f},
                      ArrowCase{"OnScreen", 0.5f, false},
                      ArrowCase{"AtTheLeftEdge", 0.0f, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(DungeonNavigationSystemTest, AnArrowFollowsItsEntityFromOneSideToTheOther) {
    core::Entity& goblin = GoblinAt(-0.5f);
    rig.battle.Step();
    ASSERT_TRUE(ArrowShown(goblin));

    // From half a screen left to one screen right of the view, with no step in between where the
    // goblin is on screen: the arrow has to change sides while it stays shown.
    goblin.GetComponent<battle::CharacterMediatorComponent>()->SetPosition({rig.WorldXAt(2.0f), 0.0f, 0.0f});
    rig.battle.Step();
    EXPECT_TRUE(ArrowShown(goblin));
    EXPECT_NEAR(ArrowInView(goblin).x, 1.0f, 1e-4f);
    // The mirroring set for the left side must be undone, not just the position changed.
    EXPECT_EQ(ArrowSprite(goblin).flip, platform::ui::Sprite::Flip::Nothing);

    // The world's origin, which this test relies on being inside the battle camera's view.
    goblin.GetComponent<battle::CharacterMediatorComponent>()->SetPosition({0.0f, 0.0f, 0.0f});
    rig.battle.Step();
    EXPECT_FALSE(ArrowShown(goblin));
}

// The entity's place in the battle camera's view is kept while neither
// moves: after each change of what it is worked out from, the arrow must be
// shown exactly when a projection from scratch puts the entity out of view.
// A dropped item stands still, so only the change made tells it to look again.
TEST_F(DungeonNavigationSystemTest, AnArrowFollowsEveryChangeOfWhereItsEntityIsSeen) {
    core::Entity& drop = DropAt(-0.3f);
    auto& mediator = *drop.GetComponent<battle::CharacterMediatorComponent>();
    platform::engine::Camera& camera = *rig.battle.camera->GetComponent<battle::CameraComponent>()->camera;
    platform::engine::Transform& eye = camera.GetTransform();
    // The starting position and field of view are kept so that later rows can put back exactly
    // what earlier ones changed.
    const platform::engine::Vector3 start = eye.Position();
    const float fieldOfView = camera.FieldOfView();
    // The rows share one camera and one item and run in order, each starting from what the one
    // before left behind. A row that undoes a change must therefore follow it directly. The
    // lambdas work out sizes and positions when called, so doubling the width and then halving the
    // current width gives the first width again.
    const struct {
        const char* change;
        std::function<void()> make;
    } changes[] = {
        {"nothing", [] {}},
        {"the camera moves to it", [&] { eye.SetPosition(start + platform::engine::Vector3{-8.0f, 0, 0}); }},
        {"the camera moves back", [&] { eye.SetPosition(start); }},
        {"the camera widens its view", [&] { camera.SetFieldOfView(fieldOfView * 1.6f); }},
        {"the camera narrows it again", [&] { camera.SetFieldOfView(fieldOfView); }},
        {"the picture widens", [&] { camera.SetPixelSize(camera.PixelWidth() * 2, camera.PixelHeight()); }},
        {"the picture narrows again", [&] { camera.SetPixelSize(camera.PixelWidth() / 2, camera.PixelHeight()); }},
        {"the item is moved into view", [&] { mediator.SetPosition({rig.WorldXAt(0.2f), 0.0f, 0.0f}); }},
        {"and out of it", [&] { mediator.SetPosition({rig.WorldXAt(1.4f), 0.0f, 0.0f}); }},
    };
    for (const auto& c : changes) {
        c.make();
        rig.battle.Step();
        // Projected anew from the item's position, independently of anything the system has kept.
        const float x = camera.WorldToViewportPoint(mediator.Position()).x;
        // The bounds are strict, so an item exactly at 0 or 1 counts as in view, in line with the
        // left-edge row of the arrow table.
        EXPECT_EQ(ArrowShown(drop), x < 0.0f || x > 1.0f) << c.change << " (viewport x " << x << ")";
    }
}

TEST_F(DungeonNavigationSystemTest, ABodyTheCameraStillShowsHasNoArrowThoughItsFeetAreOutOfView) {
    core::Entity& goblin = GoblinAt(0.5f);
    // The width is needed, and it is read from a ShapeRenderer; the cast gives null for another
    // kind of renderer, which the assertion below catches.
    auto* body = dynamic_cast<platform::render::ShapeRenderer*>(goblin.GetComponent<battle::CachingComponent>()->GetRenderer());
    ASSERT_NE(body, nullptr);
    // Just past the right edge: half the body is still in view.
    const float halfBody = body->size.x * body->GetTransform().LossyScale().x * 0.5f;
    // For a body 2 units wide, halfBody is 1 and the feet land 0.25 past the edge. If the body is
    // centred on its feet, it still reaches 0.75 units into the view.
    const float justOut = rig.WorldXAt(1.0f) + halfBody * 0.25f;
    goblin.GetComponent<battle::CharacterMediatorComponent>()->SetPosition({justOut, 0.0f, 0.0f});
    rig.battle.Step();
    // Confirms the premise: were the feet still in view, a missing arrow would say nothing about
    // the body.
    ASSERT_GT(rig.battle.camera->GetComponent<battle::CameraComponent>()->camera->WorldToViewportPoint(
                  goblin.GetComponent<battle::CharacterMediatorComponent>()->Position()).x,
              1.0f);
    EXPECT_FALSE(ArrowShown(goblin));

    // The same place with the body not drawn: the arrow shows.
    body->SetEnabled(false);
    rig.battle.Step();
    EXPECT_TRUE(ArrowShown(goblin));
}

TEST_F(DungeonNavigationSystemTest, AfterAStageClearMonsterArrowsHideUntilTheNextStageButDropArrowsStay) {
    core::Entity& goblin = GoblinAt(-0.5f);
    core::Entity& drop = DropAt(1.5f);
    rig.battle.Step();
    // Both arrows must be up before the signal, or the hidden one afterwards would prove nothing.
    ASSERT_TRUE(ArrowShown(goblin));
    ASSERT_TRUE(ArrowShown(drop));

    rig.stageClear->Dispatch(1);
    rig.battle.Step();
    EXPECT_TRUE(navigation->IsClearStage());
    EXPECT_FALSE(ArrowShown(goblin));
    EXPECT_TRUE(ArrowShown(drop));

    // The goblin has stayed where it was, so its arrow comes back through this signal and not
    // through a change of place.
    rig.enterStage->Dispatch(2);
    rig.battle.Step();
    EXPECT_FALSE(navigation->IsClearStage());
    EXPECT_TRUE(ArrowShown(goblin));
    EXPECT_TRUE(ArrowShown(drop));
}

TEST_F(DungeonNavigationSystemTest, ADyingMonsterLosesItsArrowForGood) {
    core::Entity& goblin = GoblinAt(-0.5f);
    rig.battle.Step();
    ASSERT_TRUE(ArrowShown(goblin));
    // Taken while the arrow exists: a handle can still be asked whether its object is alive after
    // the destruction, when a plain pointer would dangle.
    const platform::engine::ObjectHandle arrow = Navigator(goblin).ArrowObject()->Handle();

    goblin.GetComponent<battle::HealthComponent>()->ChangeToDeath(battle::DeathReason::Normally);
    // Two steps, so that the system also runs once more after the death was first handled and has
    // the chance to make a new arrow, which it must not.
    rig.battle.Step();
    rig.battle.Step();
    EXPECT_FALSE(arrow.Alive());
    EXPECT_TRUE(Navigator(goblin).IsRemoved());
    EXPECT_EQ(Navigator(goblin).ArrowObject(), nullptr) << "no new arrow is made for a dying monster";
}

TEST_F(DungeonNavigationSystemTest, WithoutTheCameraEntityTheArrowsStayHidden) {
    // Overwrites the rig's entry before the first step, so the system has had no step in which to
    // find the camera.
    rig.board.SetEntry<core::Entity*>(dungeon::DungeonService::Keys::ENTITY_CAMERA, nullptr);
    core::Entity& goblin = GoblinAt(-0.5f);
    rig.battle.Step();
    EXPECT_EQ(navigation->GetCameraEntity(), nullptr);
    EXPECT_FALSE(ArrowShown(goblin));

    // Found once it is there, and kept.
    rig.board.SetEntry<core::Entity*>(dungeon::DungeonService::Keys::ENTITY_CAMERA, rig.battle.camera);
    // The camera is looked up again on a later step; a first failed lookup is not final.
    rig.battle.Step();
    EXPECT_TRUE(ArrowShown(goblin));
    EXPECT_EQ(navigation->GetCameraEntity(), rig.battle.camera);
}

TEST_F(DungeonNavigationSystemTest, ArrowsAreMadeOnceTheHudIsSetUp) {
    rig.board.SetEntry<dungeon::HUDConfigInScene*>(dungeon::DungeonService::Keys::HUD_CONFIG_INSCENE, nullptr);
    core::Entity& goblin = GoblinAt(-0.5f);
    rig.battle.Step();
    // Stronger than a hidden arrow: without the HUD entry there is no view at all.
    EXPECT_FALSE(Navigator(goblin).HasView());

    rig.board.SetEntry<dungeon::HUDConfigInScene*>(dungeon::DungeonService::Keys::HUD_CONFIG_INSCENE, &rig.hud);
    // The same goblin gets its arrow now, so a step without the HUD does not mark its navigator as
    // done.
    rig.battle.Step();
    EXPECT_TRUE(ArrowShown(goblin));
}

TEST_F(DungeonNavigationSystemTest, ANavigatorWhoseArrowWasDestroyedIgnoresShowAndHide) {
    core::Entity& goblin = GoblinAt(-0.5f);
    rig.battle.Step();
    ASSERT_TRUE(ArrowShown(goblin));
    // Destroy followed by the flush ends the object at once, without a step in which the system
    // could react to it.
    platform::engine::SceneObject::Destroy(*Navigator(goblin).ArrowObject());
    rig.battle.scene.FlushDestroyed();

    Navigator(goblin).Hide();
    EXPECT_FALSE(Navigator(goblin).IsShow());
    // Called directly, past the system. With a living arrow an x of -0.5 is out of view and would
    // show it; here IsShow() must stay false.
    Navigator(goblin).Show(-0.5f, rig.InterfaceCamera());
    EXPECT_FALSE(Navigator(goblin).IsShow());
    rig.battle.Step();
    EXPECT_FALSE(Navigator(goblin).IsShow());
}

// Every monster's arrow links its sprite as it is built: the list of links
// takes the memory an ended arrow's left. On a thread of its own, whose
// spare memory starts empty.
TEST(MonsterNavigatorViewTest, AnArrowsLinksTakeTheMemoryAnEndedArrowsLeft) {
    std::thread([] {
        platform::engine::ObjectHandle sprite;
        // A temporary list that ends with this statement and leaves its memory to the thread. The
        // count below is taken afterwards, so this list's own allocations are left out of the
        // difference.
        dungeon::ControlLinks().Add(sprite, "Sprite");
        const size_t before = testsupport::AllocationCount();
        dungeon::ControlLinks links;
        links.Add(sprite, "Sprite");
        // Zero means the second list was served from what the first one left. The join below makes
        // the test wait for this check.
        EXPECT_EQ(testsupport::AllocationCount() - before, 0u);
    }).join();
}

}  // namespace GAME_FILE_LOCAL
