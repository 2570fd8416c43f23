/*
 * Checks the visual effects that run alongside a monster's action: the spawned warning, the rim
 * light's colour and the tweened rim light scale. A rig builds a mob with a body material and
 * hands back its action, which the tests wake, process step by step and then end or interrupt.
 * What they observe is the material itself and whether the warning exists, so effects must both
 * appear and be undone. The last test drives the material tween on its own, without any action.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/ai/AIBattleServices.h"
#include "battle/ai/NewMonsterAIComponent.h"
#include "battle/ai/actions/AbsAction.h"
#include "battle/ai/effects/ActionWarningEffectController.h"
#include "battle/ai/effects/TweenMaterialFloat.h"
#include "battle/view/CachingComponent.h"
#include "battle/view/CharacterObjectCaching.h"
#include "core/ecs/Entity.h"
#include "platform/engine/scene/Material.h"
#include "platform/engine/scene/Renderer.h"
#include "platform/engine/scene/SceneObject.h"
#include "support/battle/PresentationTestWorld.h"
#include "support/battle/ai/AIFighterWorld.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using platform::engine::Color;
using testing::AIFighterWorld;

constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
// A quarter is exact in binary, so the restored scale can be compared with plain equality.
constexpr float kStartScale = 0.25f;

// Mobs that bob in place (an action that runs until it is ended), their
// warning effects spawned through the battle's effects, and a body whose
// material carries a rim light.
struct EffectRig {
    // Takes the current services, swaps in the presentation's effects and sets them back, which
    // keeps the other services as they were. This happens before any mob is added, and the hero
    // gives the mobs a target.
    EffectRig() {
        AIBattleServices services = world.context.Services();
        services.effects = &presentation.effects;
        world.context.SetServices(services);
        world.AddHero({10.0f, 0.0f, 0.0f});
    }
    // Adds a mob with one action and gives it a model whose renderer shares the rig's material, so
    // the test can read what the action writes. Colour and scale are set here because the first
    // awake reads them as the values to restore. Each call replaces the material member, so after
    // two calls it belongs to the second mob only.
    AbsAction& MobWith(ActionConfig record) {
        core::Entity& mob = world.AddMob({0.0f, 0.0f, 0.0f}, {std::move(record)});
        auto& model = world.map.scene.CreateObject("Model");
        material = std::make_shared<platform::engine::Material>("body");
        material->SetColor(AbsAction::RIM_LIGHT_COLOR, kWhite);
        material->SetFloat(AbsAction::RIM_LIGHT_SCALE, kStartScale);
        model.AddComponent<platform::engine::Renderer>(platform::engine::Renderer::Materials{material});
        mob.AddComponent(CachingComponent(CharacterObjectCaching::On(model)));
        NewMonsterAIComponent& ai = world.AI(mob);
        // The target is assigned by hand, as the tests drive the action directly.
        ai.currentTarget = ai.GetDefaultTarget(true);
        return world.FirstAction(mob);
    }
    // Builds an idle action that stays in place, with an amplitude of zero, and carries a warning.
    // A life of -1 means no timed removal.
    static ActionConfig Warned(float delay, float life) {
        ActionConfig record = AIFighterWorld::Record(ActionName::FLY_IDLE);
        record.amplitude = 0.0f;
        record.warningEffect.delaySpawn = delay;
        record.warningEffect.lifeTime = life;
        record.warningEffect.effectPath = "Effect/Fx/Warning";
        return record;
    }
    // The controller holds an effect exactly while the warning is showing, so a null pointer means
    // not yet spawned or already gone.
    static bool Shown(const AbsAction& action) { return action.WarningEffect().Effect() != nullptr; }

    // Declared before the world so that it is destroyed after it; the world's services keep a
    // pointer to its effects.
    testing::PresentationTestWorld presentation;
    AIFighterWorld world;
    std::shared_ptr<platform::engine::Material> material;
};

// The warning appears once the action's processed steps have summed to
// its delay and goes after its life time or at the exit, whichever comes
// first; an action that ends before the delay shows none.
TEST(ActionWarningEffect, AppearsAfterItsDelayAndGoesAfterItsLifeOrAtTheExit) {
    struct Case {
        std::string name;
        float delay, life;
        int exitAfterSteps;
        int shownFrom, goneFrom;  // steps; -1: never shown
    };
    // Counted in steps of 0.02 s: a delay of 0.3 s takes about 15 steps, so the warning is there
    // from step 16, and a life of 1 s adds about 50, so it is gone by step 65. In the third row
    // nothing but the exit at step 100 removes it.
    const std::vector<Case> cases = {
        {"delay 0.3, life 1", 0.3f, 1.0f, 200, 16, 65},
        {"shown at the first step", 0.0f, 1.0f, 200, 1, 51},
        {"no timed removal: gone at the exit", 0.1f, -1.0f, 100, 6, 100},
        {"exits before the delay", 0.3f, 1.0f, 10, -1, -1},
    };
    for (const Case& c : cases) {
        EffectRig rig;
        AbsAction& action = rig.MobWith(EffectRig::Warned(c.delay, c.life));
        rig.world.Wake(action);
        // Runs five steps past the exit to show that the warning does not come back.
        for (int step = 1; step <= c.exitAfterSteps + 5; ++step) {
            // The exit takes the place of processing on its step, and the action is not processed
            // afterwards.
            if (step == c.exitAfterSteps) action.SetExitState();
            if (step < c.exitAfterSteps) rig.world.Process(action);
            const bool expected = c.shownFrom > 0 && step >= c.shownFrom && step < c.goneFrom;
            // Float sums may reach the delay a step early or late.
            if (step == c.shownFrom - 1 || step == c.shownFrom || step == c.goneFrom - 1 || step == c.goneFrom) continue;
            // In the row that never shows, both bounds are -1, so no step is skipped and the
            // warning must be absent throughout.
            ASSERT_EQ(EffectRig::Shown(action), expected) << c.name << " at step " << step;
        }
    }
}

// Each fighter's warning lives its own time.
TEST(ActionWarningEffect, TwoFightersEachLoseTheirsAfterTheirOwnLife) {
    EffectRig rig;
    AbsAction& early = rig.MobWith(EffectRig::Warned(0.0f, 0.5f));
    AbsAction& late = rig.MobWith(EffectRig::Warned(0.0f, 1.0f));
    rig.world.Wake(early);
    // Gives the first fighter a lead of 10 steps. After the loop it has run 40 steps, 0.8 s of a
    // 0.5 s life, and the second 30 steps, 0.6 s of its 1 s. The second would already be gone if
    // it used the first one's life.
    rig.world.Process(early, 10);
    rig.world.Wake(late);
    for (int step = 0; step < 30; ++step) {
        rig.world.Process(early);
        rig.world.Process(late);
    }
    EXPECT_FALSE(EffectRig::Shown(early));
    EXPECT_TRUE(EffectRig::Shown(late));
    // Brings the second to 60 steps, or 1.2 s, past its own life.
    rig.world.Process(late, 30);
    EXPECT_FALSE(EffectRig::Shown(late));
}

// The rim light's colour shows while the action executes and the colour
// read at the first awake comes back at every exit, interrupted or not; the
// scale tween runs only while executing and its value comes back too.
TEST(ActionRimLight, IsSetWhileExecutingAndRestoredOnEveryExit) {
    struct Case {
        std::string name;
        bool interrupted;
        float duration;
    };
    const std::vector<Case> cases = {
        {"executed, then ended", false, 0.5f},
        {"interrupted before executing", true, 0.5f},
        {"a scale tween of no duration", false, 0.0f},
    };
    for (const Case& c : cases) {
        EffectRig rig;
        ActionConfig record = AIFighterWorld::Record(ActionName::FLY_IDLE);
        record.materialColorEffect.useEffect = true;
        record.materialColorEffect.to = kRed;
        record.materialFloatEffect.useEffect = true;
        record.materialFloatEffect.to = 2.0f;
        record.materialFloatEffect.duration = c.duration;
        AbsAction& action = rig.MobWith(record);
        // Waking creates the tween but leaves it disabled, and stores the material's scale in
        // cacheValue for the exit.
        rig.world.Wake(action);
        ASSERT_NE(action.FloatTween(), nullptr) << c.name;
        EXPECT_FALSE(action.FloatTween()->Enabled()) << c.name;
        EXPECT_EQ(action.cacheValue, kStartScale) << c.name;
        if (c.interrupted) {
            // The action has not executed yet, so the colour must still be white, and the
            // interruption has to leave everything as a normal exit would.
            action.SetInteruptState();
            EXPECT_EQ(rig.material->GetColor(AbsAction::RIM_LIGHT_COLOR), kWhite) << c.name;
        } else {
            // The first processed step starts the execution, which is when the colour turns red
            // and the tween is enabled, even in the row with no duration.
            rig.world.Process(action);
            EXPECT_EQ(rig.material->GetColor(AbsAction::RIM_LIGHT_COLOR), kRed) << c.name;
            EXPECT_TRUE(action.FloatTween()->Enabled()) << c.name;
            // Moves the tween by hand so that the scale has left its start value before the exit;
            // without that, its restoration would prove little.
            action.FloatTween()->Advance(0.25f);
            if (c.duration > 0.0f) {
                EXPECT_GT(rig.material->GetFloat(AbsAction::RIM_LIGHT_SCALE), kStartScale) << c.name;
            }
            action.SetExitState();
        }
        EXPECT_EQ(rig.material->GetColor(AbsAction::RIM_LIGHT_COLOR), kWhite) << c.name;
        EXPECT_EQ(rig.material->GetFloat(AbsAction::RIM_LIGHT_SCALE), kStartScale) << c.name;
        EXPECT_FALSE(action.FloatTween()->Enabled()) << c.name;

        // A later run restores what the first awake read, not what it sees.
        rig.material->SetColor(AbsAction::RIM_LIGHT_COLOR, kRed);
        // The run ends without being processed, so it is the exit itself that turns the red back
        // to white.
        rig.world.Wake(action);
        action.SetExitState();
        EXPECT_EQ(rig.material->GetColor(AbsAction::RIM_LIGHT_COLOR), kWhite) << c.name;
    }
}

TEST(TweenMaterialFloat, SamplesItsMaterialPropertyBetweenItsEnds) {
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene(registry);
    auto& body = scene.CreateObject("Body");
    auto material = std::make_shared<platform::engine::Material>("body");
    body.AddComponent<platform::engine::Renderer>(platform::engine::Renderer::Materials{material});
    // Runs for 1 s from 1 to 3, so half a second in, the value is 1 + 0.5 * 2 = 2, both in the
    // material and in the tween.
    TweenMaterialFloat& tween = TweenMaterialFloat::Begin(body, "_glow", 1.0f, 1.0f, 3.0f);
    EXPECT_EQ(tween.Material(), material.get());
    tween.Advance(0.5f);
    EXPECT_FLOAT_EQ(material->GetFloat("_glow"), 2.0f);
    EXPECT_FLOAT_EQ(tween.value(), 2.0f);
    // Makes the present value, 2, the new end. The call after it writes the start value, 1, back
    // to the material.
    tween.SetEndToCurrentValue();
    EXPECT_FLOAT_EQ(tween.to, 2.0f);
    tween.SetCurrentValueToStart();
    EXPECT_FLOAT_EQ(material->GetFloat("_glow"), 1.0f);
    // Beginning again on the same object reuses its component, so both references name one tween
    // and the earlier settings are replaced. With a duration of zero it writes the end value, 5,
    // at once and is left disabled.
    TweenMaterialFloat& instant = TweenMaterialFloat::Begin(body, "_glow", 0.0f, 1.0f, 5.0f);
    EXPECT_EQ(&instant, &tween);
    EXPECT_FALSE(instant.Enabled());
    EXPECT_FLOAT_EQ(material->GetFloat("_glow"), 5.0f);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
