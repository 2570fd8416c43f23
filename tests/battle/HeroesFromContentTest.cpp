// Heroes 1 to 4 and hero 3's arcane form, each built by the template manager
// from its shipped model and tables on the clip animations, scripted through
// the universal input as the touch pad sends it: a jump, a dash, a run, the
// combo, the first skill, then death. Each machine's states are recorded as
// it enters them, and the effects and sounds the fighter's presentation
// players play. Skill classes the records name that are not written yet
// stand in as the default melee skill, which plays the record's animation
// and runs its timeline (moves, jumps, hits); the abstract skill base never
// does, so a record naming it fails as it would in the game.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "av/sound/SoundClips.h"
#include "av/sound/SoundConfig.h"
#include "av/sound/SoundManager.h"
#include "battle/animation/CharacterEvent.h"
#include "battle/animation/CharacterStateMachine.h"
#include "battle/control/Animation.h"
#include "battle/control/presentation/PresentationServices.h"
#include "battle/damage/AttackComponent.h"
#include "battle/damage/HealthComponent.h"
#include "battle/effects/BattleEffects.h"
#include "battle/templates/CharacterControlsComponent.h"
#include "config/stats/EntityAbilities.h"
#include "core/ecs/Entity.h"
#include "core/subsystems/ResourcesLoader.h"
#include "helpers/utils/TextUtils.h"
#include "platform/audio/headless/RecordingAudioDevice.h"
#include "platform/engine/resources/AssetStore.h"
#include "skills/assembly/DefaultSkillFactory.h"
#include "skills/assembly/EntityEnvironment.h"
#include "skills/assembly/SkillClassRegistry.h"
#include "skills/assembly/SkillComponent.h"
#include "skills/kinds/DefaultMeleeSkill.h"
#include "support/battle/BattleSystemsWorld.h"
#include "support/core/LogCapture.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using testing::BattleSystemsWorld;
using Names = std::vector<std::string>;

// The standing loop as the clip player names it when it follows another clip.
constexpr const char* kIdleAgain = "Idle - Queued Clone";

std::shared_ptr<const config::EntityAbilities> SturdyHero() {
    auto abilities = std::make_shared<config::EntityAbilities>();
    abilities->HP = 100000;
    abilities->Atk = 100;
    return abilities;
}

// What one scripted life showed.
struct HeroLife {
    // The states entered, in order, the start state first.
    Names states;
    // The clips played, in order, each named once per start.
    Names clips;
    // The log's error lines, then what the steps raised.
    Names errors;
    // The effects the presentation players spawned, by path, in order.
    Names effects;
    // The sounds started, by file name, in order.
    Names sounds;
};

// Answers every effect load with the shipped template at once and keeps
// the paths asked for.
class RecordingEffectLoader final : public core::ResourcesLoader {
public:
    explicit RecordingEffectLoader(platform::engine::AssetStore& assets) : assets(assets) {}

    void Load(core::LoadAssetRequest request) override {
        loaded.push_back(request.resourcePath);
        auto found = assets.LoadAsset(request.resourcePath, request.kind);
        if (found.Ok()) {
            request.onSuccess(found.Value());
        } else if (request.onFailure) {
            request.onFailure(found.ErrorMessage());
        }
    }
    platform::engine::AssetStore& Assets() override { return assets; }

    Names loaded;

private:
    platform::engine::AssetStore& assets;
};

// The battle's presentation services as the dungeon puts them on the
// board, over the shipped sounds on a recording device.
class RecordedPresentation {
public:
    explicit RecordedPresentation(BattleSystemsWorld& battle)
        : loader(battle.assets),
          effects(battle.scene, loader, battle.effectTable, battle.board, battle.frames),
          clips(device, GAME_SOURCE_DIR "/data/audio"),
          sounds(clips, av::SoundConfig::Load(GAME_SOURCE_DIR "/data/tools/SoundConfig.json")),
          services(std::make_shared<const PresentationServices>(
              PresentationServices{battle.board, effects, sounds, battle.environment->SlowMotion(), battle.draws})) {
        PresentationServices::Put(battle.board, services);
    }

    Names Sounds() const {
        Names names;
        for (const auto& voice : device.Started()) names.push_back(voice.clip);
        return names;
    }

    RecordingEffectLoader loader;
    BattleEffects effects;
    platform::audio::RecordingAudioDevice device;
    av::SoundClips clips;
    av::SoundManager sounds;
    std::shared_ptr<const PresentationServices> services;
};

class StateRecorder {
public:
    explicit StateRecorder(std::string_view start) : states{std::string(start)} {}
    void Heard(std::string_view, std::string_view to, bool) { states.emplace_back(to); }
    Names states;
};

// The shipped classes, the ones not written yet but the abstract base
// standing in as the default melee skill.
const skills::SkillClassRegistry& ShippedWithStandIns() {
    static const skills::SkillClassRegistry registry = [] {
        skills::SkillClassRegistry made = skills::SkillClassRegistry::Shipped();
        const std::string abstractBase = skills::DefaultSkillFactory::ConstructSkillClassFullName("DefaultSkill");
        for (const std::string& name : made.DeclaredNames()) {
            if (!made.IsBuilt(name) && name != abstractBase)
                made.Register(name, [](const skills::Dependencies& d) { return std::make_unique<skills::DefaultMeleeSkill>(d); });
        }
        return made;
    }();
    return registry;
}

HeroLife Live(int32_t group, int32_t sub) {
    test_support::LogCapture log;
    BattleSystemsWorld battle(7, {helpers::Utils::GetCharacterTemplatePath(group, sub)}, &ShippedWithStandIns());
    RecordedPresentation presentation(battle);
    // The arcane form has two actives.
    if (sub == 2) battle.run.actives = {1001, 1002};
    core::Entity& hero = battle.CreateHero(0.0f, SturdyHero(), group, sub);
    auto& machine = *hero.GetComponent<CharacterStateMachineComponent>();
    StateRecorder recorder(machine.GetCurrentStateName());
    machine.heroStateMachine->ListenToStateTransition(
        core::StateMachine::TransitionListener(&recorder, &StateRecorder::Heard));
    Names failures;
    Animation& animation = *hero.GetComponent<CharacterControlsComponent>()->animation;
    Names clips{animation.CurrentAnimationName()};
    // The game loop logs what a step raises and goes on.
    const auto step = [&](int steps) {
        for (int i = 0; i < steps; ++i) {
            try {
                battle.Step();
            } catch (const std::exception& error) {
                failures.push_back(std::string(machine.GetCurrentStateName()) + ": " + error.what());
            }
            if (const std::string clip = animation.CurrentAnimationName(); clip != clips.back()) clips.push_back(clip);
        }
    };
    const auto tap = [&](ActionType press, ActionType release, int hold, int after) {
        battle.Send(hero, press);
        step(hold);
        battle.Send(hero, release);
        step(after);
    };
    for (int i = 0; i < 200 && machine.GetCurrentStateName() == "Spawn"; ++i) step(1);
    step(5);
    tap(ActionType::JUMP, ActionType::JUMP_RELEASE, 2, 60);
    tap(ActionType::DASH, ActionType::DASH_RELEASE, 2, 50);
    battle.SendStick(hero, {1.0f, 0.0f});
    step(30);
    battle.Send(hero, ActionType::JOYSTICK_END);
    step(10);
    // Attack held through three strikes' active phases chains them.
    tap(ActionType::ATTACK, ActionType::ATTACK_RELEASE, 40, 60);
    tap(ActionType::CAST_SKILL1, ActionType::CAST_SKILL1_RELEASE, 2, 120);
    hero.GetComponent<CharacterEventComponent>()->NotifyDeath();
    // The fall effect comes 6 frames into the death clip.
    step(15);
    Names errors = log.Errors();
    errors.insert(errors.end(), failures.begin(), failures.end());
    return {recorder.states, clips, errors, presentation.loader.loaded, presentation.Sounds()};
}

bool StartsWith(const std::string& line, const std::string& start) { return line.rfind(start, 0) == 0; }

// The hero's entries for its entrance and its death: the arrival as it
// lands from its entrance, the fall as it drops.
Names ArrivalAndFall(const std::string& hero) {
    return {"Effect/Skill/" + hero + "/Arrival", "Effect/Skill/" + hero + "/Fall"};
}

// The landing of the entrance, the take-off and landing of the jump, the
// dash, the three footsteps in their order and the death cry.
Names WalkingSounds(const std::string& hero) {
    return {"landing", "jump_" + hero, "landing", "dash_" + hero, "step_1", "step_2", "step_3", "die_" + hero};
}

TEST(HeroesFromContent, EachHeroJumpsDashesStrikesCastsAndDiesThroughItsMachine) {
    // Every hero but the arcane form: the jump plays its take-off, turn and
    // fall loop to the landing, the dash plays out, the run, held attack
    // chains the three strikes (combo orders 1 to 3), the first skill plays,
    // death.
    const Names walkingStates = {"Spawn", "Idle", "JumpFall", "Idle", "Dash", "Idle", "Run", "Idle", "ComboAttack2",
                                 "ComboAttack3", "ComboAttack4", "Idle", "Skill", "Idle", "Die"};
    const Names walkingClips = {"Spawn",  "Idle_Jump", "Jump_Fall", "Fall_Loop", "Fall_Idle", kIdleAgain,
                                "Dash",   kIdleAgain,  "Run",       "Idle",      "Attack1",   "Attack2",
                                "Attack3", kIdleAgain, "Skill1",    kIdleAgain,  "Die"};
    struct Case {
        int32_t group;
        int32_t sub;
        Names states;
        Names clips;
        Names effects;
        Names sounds;
        // The start of each error line; none for the heroes.
        Names errors;
    };
    const Case cases[] = {
        {1, 1, walkingStates, walkingClips, ArrivalAndFall("1_1"), WalkingSounds("1_1"), {}},
        {2, 1, walkingStates, walkingClips, ArrivalAndFall("2_1"), WalkingSounds("2_1"), {}},
        {3, 1, walkingStates, walkingClips, ArrivalAndFall("3_1"), WalkingSounds("3_1"), {}},
        {4, 1, walkingStates, walkingClips, ArrivalAndFall("4_1"), WalkingSounds("4_1"), {}},
        // Built apart from hero 3, the form has no arcane-form row of its
        // own to draw its skills' power from. It starts standing, so it has
        // no arrival, and it has no jump or attack. Its first skill, the
        // ray, lasts as long as the attack is held: cast without it, it goes
        // straight to its recovery.
        {3, 2, {"Idle", "Dash", "Idle", "Run", "Idle", "Skill", "Idle", "Die"},
         {"Idle", "Dash", kIdleAgain, "Run", "Idle", "Attack_Recovery", kIdleAgain, "Die"},
         {"Effect/Skill/3_2/Fall"},
         {"landing", "dash_3_2", "step_1", "step_2", "step_3", "die_3_2"},
         {"There is no active skill stat of id '3_2_1008'", "There is no active skill stat of id '3_2_1008'"}},
    };
    for (const Case& c : cases) {
        const HeroLife life = Live(c.group, c.sub);
        EXPECT_EQ(life.states, c.states) << c.group << "_" << c.sub;
        EXPECT_EQ(life.clips, c.clips) << c.group << "_" << c.sub;
        EXPECT_EQ(life.effects, c.effects) << c.group << "_" << c.sub;
        EXPECT_EQ(life.sounds, c.sounds) << c.group << "_" << c.sub;
        ASSERT_EQ(life.errors.size(), c.errors.size()) << c.group << "_" << c.sub << ": " << ::testing::PrintToString(life.errors);
        for (std::size_t i = 0; i < c.errors.size(); ++i) {
            EXPECT_TRUE(StartsWith(life.errors[i], c.errors[i])) << c.group << "_" << c.sub << ": " << life.errors[i];
        }
    }
}

TEST(HeroesFromContent, HeroFoursLastStandRaisesTheAttackOnceWhileItsHealthIsLow) {
    // The record's rule: below 30 % of its health the hero's attack rises by
    // 30 % of its base, toggling as health crosses the line.
    BattleSystemsWorld battle(7, {helpers::Utils::GetCharacterTemplatePath(4, 1)}, &ShippedWithStandIns());
    battle.run.actives = {1006};
    core::Entity& hero = battle.CreateHero(0.0f, SturdyHero(), 4, 1);
    const auto& attack = *hero.GetComponent<AttackComponent>();
    auto& health = *hero.GetComponent<HealthComponent>();
    const float base = attack.CurAttackDamage();
    hero.GetComponent<skills::SkillComponent>()->Character().CastSkill("4_1_1006");
    struct Case {
        float healthShare;
        float attack;
    };
    const float raised = base * 1.3f;
    const Case walk[] = {{1.0f, base}, {0.5f, base}, {0.25f, raised}, {0.1f, raised},
                         {0.4f, base}, {0.2f, raised}, {0.9f, base}};
    for (const Case& c : walk) {
        SCOPED_TRACE(c.healthShare);
        health.SetCurHealth(health.MaxHealth() * c.healthShare);
        battle.Step();
        EXPECT_FLOAT_EQ(attack.CurAttackDamage(), c.attack);
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
