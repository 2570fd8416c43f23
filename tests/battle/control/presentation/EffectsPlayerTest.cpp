/*
 * Drives an EffectsPlayer by hand and reads back the effects, sounds, camera shakes and time scale
 * it leaves in a test world. A test puts config entries on a fighter's model, makes a player over
 * them, reports an animation start by name, then moves the clock on by frames or real seconds
 * before it looks. Tests with a case table build a fresh world per case; the others share the
 * fixture's. The entries go in before the player is made, because a player with a killer-facing
 * death effect listens for deaths from its construction on.
 */
#include "battle/control/presentation/EffectsPlayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/DungeonBlackBoardName.h"
#include "battle/camera/CameraComponent.h"
#include "battle/camera/ShakeCameraControl.h"
#include "battle/control/presentation/EffectFollowAnimationConfig.h"
#include "battle/damage/DamageCalculationSystem.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "core/ecs/Entity.h"
#include "helpers/PlayerPrefsX.h"
#include "platform/engine/scene/SceneObject.h"
#include "skills/assembly/SkillComponent.h"
#include "support/battle/PresentationTestWorld.h"
#include "support/core/LogCapture.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using Config = EffectFollowAnimationConfig;
using testing::PresentationTestWorld;

// The path is given in full, but the world reports its last part: "Effect/Fx/Arrival" is read back
// as "Arrival". With the defaults the effect sits at no offset and ignores the killer.
Config::EffectConfig Effect(int32_t frame, const std::string& path, platform::engine::Vector3 offset = {},
                            bool facingKiller = false) {
    Config::EffectConfig effect;
    effect.frame = frame;
    effect.vfxPrefabPath = path;
    effect.vfxOffset = offset;
    effect.deathFacingBackwardAttacker = facingKiller;
    return effect;
}

// The two numbers run on different clocks: timeScale slows game time, while scaleDuration is
// counted in real seconds, so a scale of 0.2 for 1 s ends after one real second, not five.
Config::SlowMotionConfig SlowMotion(int32_t frame, float timeScale, float scaleDuration) {
    Config::SlowMotionConfig slowMotion;
    slowMotion.frame = frame;
    slowMotion.timeScale = timeScale;
    slowMotion.scaleDuration = scaleDuration;
    return slowMotion;
}

class EffectsPlayerTest : public ::testing::Test {
protected:
    // The fighter's model gets the entries; its player is made over them.
    EffectsPlayer& Player(core::Entity& fighter, std::vector<Config::AnimationConfig> animations,
                          std::vector<Config::CameraAnimationConfig> cameras = {}) {
        // The entries must be set before the constructor below runs, since the listener count
        // already differs right after it for a killer-facing entry.
        auto& config = Model(fighter).AddComponent<Config>();
        config.animationConfigs = std::move(animations);
        config.cameraAnimationConfigs = std::move(cameras);
        // The vector holds pointers, so the returned reference survives later calls that make the
        // vector grow. It dies when its entry is popped.
        return *players.emplace_back(std::make_unique<EffectsPlayer>(config, w.routines, fighter, w.services));
    }
    // Dereferences without a check: the fighter must have its mediator component and a scene
    // object, as those from the world's Fighter() do.
    static platform::engine::SceneObject& Model(core::Entity& fighter) {
        return *fighter.GetComponent<CharacterMediatorComponent>()->GetSceneObject();
    }
    static skills::Character& CharacterOf(core::Entity& fighter) {
        return fighter.GetComponent<skills::SkillComponent>()->Character();
    }
    // Raises the death event directly, with no damage dealt. The event carries skill characters
    // rather than entities, and a null killer goes out as a null attacker.
    void DiesBy(core::Entity* killer, core::Entity& victim) {
        w.damage.system->events.onEntityDeathByAttacker.Raise(killer ? &CharacterOf(*killer) : nullptr,
                                                              &CharacterOf(victim));
    }
    // Counts whoever listens to the event, not just the players, so the tests take a count first
    // and compare with that instead of with zero.
    std::size_t DeathListeners() const { return w.damage.system->events.onEntityDeathByAttacker.Count(); }

    PresentationTestWorld w;
    // Declared last and so destroyed first: a player's end takes its listener out of the damage
    // system's event, which must still exist at that moment.
    std::vector<std::unique_ptr<EffectsPlayer>> players;
};

TEST_F(EffectsPlayerTest, AnEffectWaitsItsFramesInGameTimeSoASlowMotionStretchesTheWait) {
    struct Case {
        const char* name;
        float timeScale;
        int framesUntilShown;
    };
    // Frame 15 is 0.5 s of game time: 25 steps of 20 ms, or 50 at half speed.
    for (const Case& c : {Case{"normal speed", 1.0f, 25}, Case{"half speed", 0.5f, 50}}) {
        SCOPED_TRACE(c.name);
        // A world per case keeps one case's recorded effects and time scale out of the next.
        PresentationTestWorld world;
        core::Entity& fighter = world.Fighter(0.0f, Direction::Left);
        auto& config = Model(fighter).AddComponent<Config>();
        config.animationConfigs = {{"Spawn", {Effect(15, "Effect/Fx/Arrival")}, {}}};
        EffectsPlayer player(config, world.routines, fighter, world.services);
        // Ten seconds outlast the longest wait, 50 steps of 20 ms or 1 s, so the scale holds until
        // the effect is due. At scale 1 this leaves the speed as it is.
        world.slowMotion.Play(c.timeScale, 10.0f);

        player.OnAnimationStart("Spawn");
        // Stopping one step short pins the exact moment: at half speed 49 steps give 0.49 s of
        // game time, and the next one reaches 0.5 s.
        world.Frames(c.framesUntilShown - 1);
        EXPECT_TRUE(world.Effects().empty());
        world.Frames(1);
        ASSERT_EQ(world.Effects().size(), 1u);
        EXPECT_EQ(world.Effects()[0].path, "Arrival");
    }
}

TEST_F(EffectsPlayerTest, OffsetsAreAuthoredFacingLeftAndMirroredForAFighterFacingRight) {
    struct Case {
        const char* name;
        Direction facing;
        platform::engine::Vector3 position;
        bool flipped;
    };
    // The x offset of 2 is added for a fighter at 10 facing left, giving 12, and subtracted when
    // it faces right, giving 8. The height is the same either way, and the picture is flipped
    // along with the offset.
    for (const Case& c : {Case{"facing left", Direction::Left, {12.0f, 2.0f, 0.0f}, false},
                          Case{"facing right", Direction::Right, {8.0f, 2.0f, 0.0f}, true}}) {
        SCOPED_TRACE(c.name);
        PresentationTestWorld world;
        core::Entity& fighter = world.Fighter(10.0f, c.facing);
        auto& config = Model(fighter).AddComponent<Config>();
        config.animationConfigs = {{"Spawn", {Effect(0, "Effect/Fx/Arrival", {2.0f, 1.0f, 0.0f})}, {}}};
        EffectsPlayer player(config, world.routines, fighter, world.services);

        player.OnAnimationStart("Spawn");
        world.Frames(1);
        ASSERT_EQ(world.Effects().size(), 1u);
        EXPECT_EQ(world.Effects()[0].position, c.position);
        EXPECT_EQ(world.Effects()[0].flipped, c.flipped);
    }
}

TEST_F(EffectsPlayerTest, SoundsPlayAtOnceWhileTheEffectsOfTheSameAnimationWait) {
    core::Entity& fighter = w.Fighter(0.0f, Direction::Left);
    EffectsPlayer& player =
        Player(fighter, {{"Die", {Effect(6, "Effect/Fx/Fall")}, {{"Sound/Fighter/roar"}}}, {"Idle", {}, {}}});

    // "Run" has no entry, so it must pass without a sound or an error. The sound list checked
    // below would show anything it played.
    player.OnAnimationStart("Run");
    player.OnAnimationStart("Die");
    EXPECT_EQ(w.Sounds(), std::vector<std::string>{"roar"});
    EXPECT_TRUE(w.Effects().empty());
    // Frame 6 is 0.2 s at 30 frames a second, which is exactly 10 steps of 20 ms.
    w.Frames(10);
    EXPECT_EQ(w.Effects().size(), 1u);
}

TEST_F(EffectsPlayerTest, WithDeathEffectsSwitchedOffNothingPlaysForAnyAnimation) {
    core::Entity& camera = w.damage.world.CreateEntity();
    auto& cameraComponent = camera.AddComponent(CameraComponent(w.board));
    // The shake is looked for in this camera's queue, so the camera is put on the blackboard
    // before any animation starts.
    w.board.SetEntry<core::Entity*>(DungeonBlackBoardName::ENTITY_CAMERA, &camera);
    core::Entity& fighter = w.Fighter(0.0f, Direction::Left);
    Config::CameraShakeConfig shake;
    shake.cameraFxStrength = {0.3f, 0.2f};
    shake.cameraFxDuration = 0.4f;
    EffectsPlayer& player = Player(fighter, {{"Spawn", {Effect(0, "Effect/Fx/Arrival")}, {{"Sound/Fighter/roar"}}}},
                                   {{"Spawn", {shake}, {SlowMotion(0, 0.5f, 1.0f)}}});

    // Set after the player was made, and lifted again for the same player below: the switch takes
    // effect on a running player, not just at construction.
    helpers::PlayerPrefsX::SetBool(helpers::PlayerPrefsX::DISABLE_DEATH_EFFECTS, true);
    player.OnAnimationStart("Spawn");
    w.Frames(5);
    EXPECT_TRUE(w.Effects().empty());
    EXPECT_TRUE(w.Sounds().empty());
    EXPECT_TRUE(cameraComponent.queue.empty());
    EXPECT_EQ(w.routines.time.TimeScale(), 1.0f);

    // The checks above are EXPECTs, which let the test go on, so the switch is turned back even
    // when one of them fails.
    helpers::PlayerPrefsX::SetBool(helpers::PlayerPrefsX::DISABLE_DEATH_EFFECTS, false);
    player.OnAnimationStart("Spawn");
    w.Frames(2);
    EXPECT_EQ(w.Effects().size(), 1u);
    EXPECT_EQ(w.Sounds(), std::vector<std::string>{"roar"});
    ASSERT_EQ(cameraComponent.queue.size(), 1u);
    // The size check above guards the index. The cast to a reference throws if the queued control
    // is of another kind, so a wrong kind cannot pass unnoticed.
    const auto& played = dynamic_cast<const ShakeCameraControl&>(*cameraComponent.queue[0]);
    EXPECT_EQ(played.AccessLevel, CameraAccessLevel::God);
    EXPECT_EQ(played.data.configId, config::ShakeCameraConfigId::Skill);
    EXPECT_EQ(played.data.duration, 0.4f);
    // Two frames are 40 ms of a slow motion that lasts 1 s, so it is still running here.
    EXPECT_EQ(w.routines.time.TimeScale(), 0.5f);
}

TEST_F(EffectsPlayerTest, ADeathEffectTurnsAwayFromTheKillerAndFollowsTheFacingWithoutOne) {
    struct Case {
        const char* name;
        std::optional<float> killerX;
        Direction facing;
        bool flipped;
    };
    // The first two cases set the facing against the killer's side. With the fighter at 5 and the
    // killer at 2 the effect flips although the fighter faces left; with the killer at 8 it stays
    // although the fighter faces right. The last two fall back on the facing.
    for (const Case& c : {Case{"killer on the left", 2.0f, Direction::Left, true},
                          Case{"killer on the right", 8.0f, Direction::Right, false},
                          Case{"no killer, facing right", std::nullopt, Direction::Right, true},
                          Case{"no killer, facing left", std::nullopt, Direction::Left, false}}) {
        SCOPED_TRACE(c.name);
        PresentationTestWorld world;
        core::Entity& fighter = world.Fighter(5.0f, c.facing);
        // The killer faces right in both of its cases, so its position is what makes the
        // difference.
        core::Entity* killer = c.killerX ? &world.Fighter(*c.killerX, Direction::Right) : nullptr;
        auto& config = Model(fighter).AddComponent<Config>();
        config.animationConfigs = {{"Die", {Effect(0, "Effect/Fx/Fall", {}, true)}, {}}};
        EffectsPlayer player(config, world.routines, fighter, world.services);
        EXPECT_TRUE(player.IsListeningToDeaths());

        if (killer) {
            // Raised before the animation starts, so the attacker is known by the time the effect
            // is turned.
            world.damage.system->events.onEntityDeathByAttacker.Raise(&CharacterOf(*killer), &CharacterOf(fighter));
            // Hearing its own fighter's death is enough: the player drops its listener during the
            // event and keeps the killer's id.
            EXPECT_FALSE(player.IsListeningToDeaths());
            EXPECT_EQ(player.LastAttackerId(), killer->Id());
        }
        player.OnAnimationStart("Die");
        world.Frames(1);
        ASSERT_EQ(world.Effects().size(), 1u);
        EXPECT_EQ(world.Effects()[0].flipped, c.flipped);
    }
}

TEST_F(EffectsPlayerTest, AnotherFightersDeathLeavesTheKillerUnknownAndTheListenerInPlace) {
    core::Entity& fighter = w.Fighter(5.0f, Direction::Left);
    core::Entity& other = w.Fighter(7.0f, Direction::Left);
    core::Entity& killer = w.Fighter(2.0f, Direction::Right);
    const std::size_t before = DeathListeners();
    EffectsPlayer& player = Player(fighter, {{"Die", {Effect(0, "Effect/Fx/Fall", {}, true)}, {}}});
    EXPECT_EQ(DeathListeners(), before + 1);

    // The killer stands at 2, left of the fighter at 5. Had the player taken this death for its
    // own, the effect below would come out flipped.
    DiesBy(&killer, other);
    EXPECT_EQ(player.LastAttackerId(), std::nullopt);
    EXPECT_TRUE(player.IsListeningToDeaths());
    // Facing left with no killer known: the effect stays as authored.
    player.OnAnimationStart("Die");
    w.Frames(1);
    ASSERT_EQ(w.Effects().size(), 1u);
    EXPECT_FALSE(w.Effects()[0].flipped);
}

TEST_F(EffectsPlayerTest, TheDeathListenerGoesAtTheFightersDeathOrThePlayersEnd) {
    core::Entity& fighter = w.Fighter(5.0f, Direction::Left);
    core::Entity& killer = w.Fighter(2.0f, Direction::Right);
    const std::size_t before = DeathListeners();
    Player(fighter, {{"Die", {Effect(0, "Effect/Fx/Fall", {}, true)}, {}}});
    DiesBy(&killer, fighter);
    EXPECT_EQ(DeathListeners(), before);

    Player(killer, {{"Die", {Effect(0, "Effect/Fx/Fall", {}, true)}, {}}});
    EXPECT_EQ(DeathListeners(), before + 1);
    // Ends the killer's player, the last one made. The fighter's player stays in the vector but
    // gave up its listener at the death above.
    players.pop_back();
    EXPECT_EQ(DeathListeners(), before);
    // A player without a death effect turned by the killer never listens.
    Player(killer, {{"Die", {Effect(0, "Effect/Fx/Fall")}, {}}});
    EXPECT_EQ(DeathListeners(), before);
}

TEST_F(EffectsPlayerTest, AnEffectWhoseModelWentBeforeItsDelayPlaysNothing) {
    core::Entity& fighter = w.Fighter(0.0f, Direction::Left);
    EffectsPlayer& player = Player(fighter, {{"Die", {Effect(6, "Effect/Fx/Fall")}, {}}});
    player.OnAnimationStart("Die");
    // Goes while the 0.2 s wait is still running. Ten frames cover the whole wait, so an empty
    // list below means the effect was dropped, not that it is late.
    platform::engine::SceneObject::Destroy(Model(fighter));
    w.Frames(10);
    EXPECT_TRUE(w.Effects().empty());
}

TEST_F(EffectsPlayerTest, SlowMotionsNestWithTheSkillsOnesAndTheLastToEndRestoresTheSpeed) {
    core::Entity& fighter = w.Fighter(0.0f, Direction::Left);
    EffectsPlayer& player = Player(fighter, {}, {{"Die", {}, {SlowMotion(0, 0.2f, 1.0f)}}});
    player.OnAnimationStart("Die");
    w.Frames(1);
    EXPECT_EQ(w.routines.time.TimeScale(), 0.2f);
    w.RealSeconds(0.5f);
    // A skill's slow motion starts while the fighter's runs.
    w.slowMotion.Play(0.5f, 1.0f);
    // About 1.12 s have passed, so the fighter's slow motion is over, yet the speed does not jump
    // back to 1: the skill's one, begun at about 0.52 s, still holds it at 0.5.
    w.RealSeconds(0.6f);
    EXPECT_EQ(w.routines.time.TimeScale(), 0.5f);
    // At about 1.62 s the skill's second is over too, and with nothing left running the normal
    // speed returns.
    w.RealSeconds(0.5f);
    EXPECT_EQ(w.routines.time.TimeScale(), 1.0f);
    EXPECT_FALSE(w.slowMotion.IsActive());
}

TEST_F(EffectsPlayerTest, ASlowMotionOfScaleZeroIsLoggedAndStillEndsInRealTime) {
    // Made before the animation starts, so that it is in place when the error is logged.
    test_support::LogCapture log;
    core::Entity& fighter = w.Fighter(0.0f, Direction::Left);
    EffectsPlayer& player = Player(fighter, {}, {{"Die", {}, {SlowMotion(0, 0.0f, 0.4f)}}});
    player.OnAnimationStart("Die");
    w.Frames(1);
    EXPECT_TRUE(log.HasError("Time scale is zero"));
    EXPECT_EQ(w.routines.time.TimeScale(), 0.0f);
    // At scale zero game time stands still, so an end counted in game time would not come. The
    // extra 0.02 s is one step past the 0.4 s.
    w.RealSeconds(0.42f);
    EXPECT_EQ(w.routines.time.TimeScale(), 1.0f);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
