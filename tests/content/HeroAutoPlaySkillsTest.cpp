/*
 * Plays node 1 twice with the same seed, once with no active skill equipped and once with one, and
 * checks whether the hero casts it. Casting is observed in two independent ways: the AI action
 * reported through On_ExcuteAction, and the skill's cooldown seen running. The equipment has to be
 * set before StartAutoPlay, and the hero pointer is filled in by onRunStart during the set-up
 * frames.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/ai/NewMonsterAIComponent.h"
#include "battle/ai/actions/AbsAction.h"
#include "core/ecs/Entity.h"
#include "dungeon/context/DungeonContext.h"
#include "dungeon/scene/DungeonService.h"
#include "platform/inject/InjectionBinder.h"
#include "skills/assembly/SkillComponent.h"
#include "skills/engine/casting/CooldownsCollection.h"
#include "support/app/NodeOneBattle.h"
#include "support/core/LogCapture.h"
#include "support/dungeon/BattleEventLog.h"
#include "userdata/MainCharacterData.h"
#include "userdata/SkillEquippedData.h"

namespace GAME_FILE_LOCAL {

// Fifteen seconds of battle: the first monsters are met in the first five.
constexpr int kBattleFrames = 750;
// Key of the skill's cooldown in the hero's collection; the equipped list takes the number 1001
// instead.
constexpr const char* kRisingSlash = "1_1_1001";
constexpr int32_t kSeed = 20261228;

// The casts flag is the expected answer for both the AI action and the cooldown.
struct SkillCase {
    const char* name;
    std::vector<int32_t> equipped;
    bool casts;
};

// Hero 1_1's auto-play casts the active skills it has equipped, when their
// cooldowns allow, at the monsters it fights in node 1; without one
// equipped it only attacks.
TEST(HeroAutoPlaySkillsTest, AutoPlayCastsTheEquippedActiveSkillsOnTheMonstersItFights) {
    const SkillCase cases[] = {
        {"nothing equipped", {}, false},
        {"Rising Slash equipped", {1001}, true},
    };
    for (const SkillCase& c : cases) {
        SCOPED_TRACE(c.name);
        test_support::LogCapture log;
        // Counts battle frames only: the set-up loop leaves it at 0, so events noted there carry
        // frame 0.
        int frames = 0;
        int skillActions = 0;
        bool cooldownRan = false;
        core::Entity* hero = nullptr;
        // Declared before the battle so that it outlives it, as the battle's listeners write to
        // it.
        dungeon_test::BattleEventLog events{[&frames] { return frames; }};
        app_test::NodeOneBattle battle;
        events.onRunStart = [&](dungeon::DungeonContext& context) {
            hero = context.Injection().Get<dungeon::DungeonService>()->GetEntry<core::Entity*>(
                dungeon::DungeonService::Keys::MAIN_CHARACTER);
            hero->GetComponent<battle::NewMonsterAIComponent>()->On_ExcuteAction.Add(
                [&](battle::AbsAction& action) {
                    events.Note("hero executes " + std::string(action.ToString()));
                    if (action.ToString() == "McCastSkill1Action") ++skillActions;
                });
        };
        battle.Hero().GetPreset(userdata::Preset::PVE).GetSkillEquippedData().GetListActiveSkillEquipped() = c.equipped;
        battle.StartAutoPlay(kSeed);
        for (int frame = 0; frame < 300 && !events.started; ++frame) {
            battle.Frame();
            events.Attach(battle.Context(), battle.Field());
        }
        // Stops here if the run never began, since the loop below dereferences hero, which is null
        // until onRunStart.
        ASSERT_TRUE(events.started) << log.Text();
        for (; frames < kBattleFrames && !events.failed; ++frames) {
            battle.Frame();
            events.Attach(battle.Context(), battle.Field());
            std::shared_ptr<skills::Cooldown> cooldown;
            const auto& cooldowns = hero->GetComponent<skills::SkillComponent>()->GetCooldownsCollection();
            // Checked after every frame and latched, because a cooldown may have run out again by
            // the last frame.
            if (cooldowns.TryGetCooldown(kRisingSlash, cooldown) && cooldown->Remaining() > 0.0f) cooldownRan = true;
        }

        // An equality, so the case with nothing equipped demands exactly zero skill actions.
        EXPECT_EQ(skillActions > 0, c.casts) << events.Text();
        EXPECT_EQ(cooldownRan, c.casts) << "the skill itself was cast\n" << events.Text();
        // Required in both cases: without a kill, the absence of casts could just mean that the
        // hero never fought.
        EXPECT_GT(events.kills, 0) << events.Text();
    }
}

}  // namespace GAME_FILE_LOCAL
