/*
 * Runs node 1 through NodeOneBattle and checks that a hit reaches the struck fighter's HUD as a
 * floating number and a health bar. The first test hands a made-up hit straight to the hero's
 * mediator and reads the HUD's components. The second waits for a real blow, keeps its target and
 * amount from a damage listener, and compares them with the label's text, the drawn commands and
 * the bar. Both step the frames themselves between the hit and the reading, so a check moved ahead
 * of those loops would look for a number not yet shown.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "battle/BattleUtils.h"
#include "battle/DungeonBlackBoardName.h"
#include "battle/damage/DamageCalculationSystem.h"
#include "battle/damage/HealthComponent.h"
#include "battle/input/ActionType.h"
#include "battle/input/InputParameters.h"
#include "battle/input/UniversalInputSystem.h"
#include "battle/view/HUDMediatorComponent.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/ui/HUDConfigInScene.h"
#include "dungeon/ui/hud/HUDPool.h"
#include "dungeon/ui/hud/HUDText.h"
#include "dungeon/ui/hud/HUDView.h"
#include "platform/engine/scene/ComponentsInChildren.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "skills/engine/EngineTypes.h"
#include "support/app/BattleScreenReading.h"
#include "support/app/NodeOneBattle.h"
#include "support/core/LogCapture.h"

namespace GAME_FILE_LOCAL {

using Keys = battle::DungeonBlackBoardName;

// The shipped node 1 set up as the game does it: the hero's HUD comes from
// the warmed pool, and a hit on the hero floats its number over a trailing
// health bar.
TEST(NodeOneFighterHudTest, AHitOnTheHeroFloatsItsNumberOverItsHealthBar) {
    test_support::LogCapture log;
    app_test::NodeOneBattle setup(app_test::NodeOneMode::SetUpSteps);
    setup.RunToTheStart();
    ASSERT_TRUE(setup.Finished()) << log.Text();
    dungeon::DungeonService& board = *setup.Board();
    // These board entries are preconditions: ASSERT leaves the test here, before the pointers
    // among them that are used below could be followed while null.
    ASSERT_NE(board.GetEntry<dungeon::HUDPool*>(Keys::HUD_ASSET_POOL), nullptr);
    const auto* hudSetup = board.GetEntry<dungeon::HUDConfigInScene*>(Keys::HUD_CONFIG_INSCENE);
    ASSERT_NE(hudSetup, nullptr);
    auto* hero = board.GetEntry<core::Entity*>(Keys::MAIN_CHARACTER);
    ASSERT_NE(hero, nullptr);
    auto* mediator = hero->GetComponent<battle::HUDMediatorComponent>();
    ASSERT_NE(mediator, nullptr);
    ASSERT_NE(mediator->View(), nullptr) << "the hero spawned after the pool got its HUD";

    // The damage and the health left are given separately: 84 must come out as the text "-84",
    // while half of the maximum must come out as a bar value of 0.5, whatever the hero's maximum
    // is. The 84 is not subtracted from anything here.
    mediator->ChangeHp(battle::ChangeHpParameter(config::DamageType::Physical, 84.0f, 0.5f * mediator->MaxHealth(),
                                                 mediator->MaxHealth(), false, false, false, false, false, true, 0.0f));
    // Ten updates of 0.02 add up to 0.2 of scene time before the HUD is read.
    for (int frame = 0; frame < 10; ++frame) setup.Scene().Update(0.02f);

    dungeon::HUDView* shown = nullptr;
    // The hero's view is found by being visible under the HUD root, not by asking the mediator.
    // With several visible views the last one would be taken, and with none the null check below
    // fails.
    for (const auto& view : platform::engine::ComponentsInChildren<dungeon::HUDView>(*hudSetup->HUDRoot())) {
        if (view->IsVisible()) shown = view.get();
    }
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown->damageText, nullptr);
    // A single entry shows that one hit makes one number, and it makes the index 0 below valid.
    ASSERT_EQ(shown->damageText->LiveEntries().size(), 1u);
    EXPECT_EQ(shown->damageText->LiveEntries()[0].label->text, "-84") << "damage on the hero's side";

    auto* bar = shown->healthBar.Get();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->ActiveInHierarchy());
    EXPECT_FLOAT_EQ(bar->GetComponent<platform::ui::ProgressBar>()->Value(), 0.5f);
}

// Who strikes the first blow followed.
enum class Striker { Monster, Hero };

// The first blow of the striker in node 1 as the game plays it.
struct Blow {
    // The struck entity's id as the damage listener reports it; it is resolved through the world
    // only after the loop.
    int32_t target = 0;
    float damage = 0.0f;
};

// Node 1 as the game plays it, the hero holding its attack down in the
// second case: the first blow of a monster on the hero, or of the hero on
// a monster, is followed from the damage resolution to the number the
// screen draws over the struck fighter's head and to its health bar.
TEST(NodeOneFighterHudTest, AFightersFirstBlowIsDrawnAsItsNumberOverTheStruckFightersHead) {
    struct Case {
        const char* label;
        Striker striker;
        // The number's sign: damage on the hero's side shows a minus.
        const char* prefix;
    };
    const Case cases[] = {{"a monster strikes the hero", Striker::Monster, "-"},
                          {"the hero strikes a monster", Striker::Hero, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        test_support::LogCapture log;
        // Before the battle, whose damage resolution writes it.
        std::optional<Blow> blow;
        app_test::NodeOneBattle battle;
        battle.Start();
        bool listening = false;
        // Declared outside the loop because the struck fighter is looked up in it after the last
        // frame.
        core::EntityWorld* world = nullptr;
        // The limit of 1500 frames turns a fight without a blow into a failed assertion with the
        // log, instead of a loop without end.
        while (!blow && battle.Frames() < 1500) {
            battle.Frame();
            dungeon::DungeonService* board = battle.Board();
            world = board ? board->GetEntry<core::EntityWorld*>(Keys::ENTITY_WORLD) : nullptr;
            auto* damage = world ? world->SystemManager().GetSystem<battle::DamageCalculationSystem>() : nullptr;
            auto* input = world ? world->SystemManager().GetSystem<battle::UniversalInputSystem>() : nullptr;
            const core::Entity* hero = board ? board->GetEntry<core::Entity*>(Keys::MAIN_CHARACTER) : nullptr;
            // Until the systems and the hero are all there, the loop just plays on. Once the
            // listeners are attached the flag skips this part, as a second registration would send
            // the attack input twice in a frame.
            if (listening || damage == nullptr || input == nullptr || hero == nullptr) continue;
            listening = true;
            const int32_t heroId = hero->Id();
            const bool heroStrikes = c.striker == Striker::Hero;
            // The ids and the flag are captured by value because they are locals of this pass of
            // the loop, while the listener is called in later frames.
            damage->ListenOnBeDealDamage(
                [&blow, world, heroId, heroStrikes](int32_t target, int32_t caster, float amount, skills::DamageSource) {
                    const core::Entity* attacker = world->GetEntity(caster);
                    // For the monster's case a hit on the hero counts only if its caster still
                    // resolves to an entity of the enemy group; for the hero's case being the
                    // caster is enough.
                    const bool wanted = heroStrikes ? caster == heroId
                                                    : target == heroId && attacker != nullptr &&
                                                          attacker->Group() == battle::BattleUtils::ENEMY_GROUP;
                    // The loop's condition is tested only between frames, so a second matching hit
                    // in the same frame must not replace the first.
                    if (!blow && wanted) blow = Blow{target, amount};
                });
            if (heroStrikes) {
                input->ListenOnEnterFrame([input, heroId](int32_t frame) {
                    // Even frames send the press and odd frames the release: frame 10 gives
                    // ATTACK, frame 11 ATTACK_RELEASE.
                    input->CallBack(frame % 2 == 0 ? battle::ActionType::ATTACK : battle::ActionType::ATTACK_RELEASE,
                                    battle::EmptyParameter(heroId));
                });
            }
        }
        ASSERT_TRUE(blow) << "no blow was struck\n" << log.Text();
        ASSERT_GE(blow->damage, 1.0f);
        const core::Entity* struck = world->GetEntity(blow->target);
        ASSERT_NE(struck, nullptr);
        // The fraction is cut, not rounded: a blow of 84.9 is looked for as "84".
        const std::string amount = std::to_string(static_cast<int>(std::trunc(blow->damage)));

        // The request shows on a later frame and grows to its size.
        dungeon::HUDView* hud = app_test::FighterHUDOf(battle.Scene(), *struck);
        ASSERT_NE(hud, nullptr) << "the struck fighter's HUD follows its head";
        ASSERT_NE(hud->damageText, nullptr);
        for (int frame = 0; frame < 10; ++frame) battle.Frame();
        // The fighter may be struck again during the ten frames, so at least one number is asked
        // for, not exactly one.
        ASSERT_FALSE(hud->damageText->LiveEntries().empty());
        const dungeon::HUDText::Entry& number = hud->damageText->LiveEntries()[0];
        const std::string shown = number.label->text;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test: a monster's blow of 84.9 needs a text beginning with "-84", and what follows is
        // not compared.
        EXPECT_EQ(shown.rfind(c.prefix + amount, 0), 0u) << shown;
        if (c.striker == Striker::Hero) {
            EXPECT_NE(shown[0], '-') << shown;
        }

        app_test::BattleScreenReading screen;
        screen.Draw(battle.Scene());
        // The search is tied to the label's own object, so the same text drawn elsewhere does not
        // stand in for it.
        const platform::render::DrawCommand* drawn = screen.TextAt(shown, battle.Scene(), number.object.Get());
        ASSERT_NE(drawn, nullptr) << shown << " is drawn where its label is";
        const auto head = app_test::HeadOnScreen(battle.Scene(), *struck);
        ASSERT_TRUE(head);
        // The tolerances are in screen units: for a head at (500, 300) the number's centre must
        // lie within 460 to 540 across, and its YMax between 220 and 310.
        EXPECT_NEAR(drawn->rect.x + drawn->rect.width * 0.5f, head->x, 40.0f) << "over the struck fighter's head";
        EXPECT_LT(drawn->rect.YMax(), head->y + 10.0f);
        EXPECT_GT(drawn->rect.YMax(), head->y - 80.0f);

        const auto* health = struck->GetComponent<battle::HealthComponent>();
        auto* bar = hud->healthBar.Get();
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(bar->ActiveInHierarchy()) << "the blow shows the struck fighter's bar";
        // The expected share is read from the health component now, not worked out from the first
        // blow, so that further hits during the ten frames are counted on both sides.
        EXPECT_FLOAT_EQ(bar->GetComponent<platform::ui::ProgressBar>()->Value(),
                        health->CurHealth() / health->MaxHpForDisplay());
        EXPECT_NE(screen.DrawnAt(battle.Scene(), *bar), nullptr) << "and draws it";
    }
}

}  // namespace GAME_FILE_LOCAL
