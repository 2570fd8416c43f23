// Boss 2000001, built from its shipped model, table rows and AI tab, fights
// hero 1_1 on auto-play for 60 s through the battle's systems: the boss's
// AI casts all of its own skill classes, no step logs an error, and one seed
// gives the same fight twice.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "battle/ai/tools/AIAssetLoading.h"
#include "battle/ai/tools/AITools.h"
#include "battle/damage/HealthComponent.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "config/stats/EntityAbilities.h"
#include "core/ecs/Entity.h"
#include "helpers/utils/TextUtils.h"
#include "skills/assembly/SkillComponent.h"
#include "skills/engine/Character.h"
#include "support/battle/BattleSystemsWorld.h"
#include "support/core/LogCapture.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using testing::BattleSystemsWorld;

constexpr int32_t kFightSteps = 3000;  // 60 s
// Every half second of fight time, which gives 3000 / 25 = 120 samples.
constexpr int32_t kTraceEverySteps = 25;

struct FightSample {
    int32_t step = 0;
    float heroX = 0.0f;
    float heroHealth = 0.0f;
    float bossX = 0.0f;
    float bossY = 0.0f;
    float bossHealth = 0.0f;
    std::string bossSkill;

    // Compares the floats exactly, which is intended for a replay: the same seed must give the
    // same bits, not merely close values.
    bool operator==(const FightSample&) const = default;
};

// Lets a failed comparison print readable samples in place of raw bytes.
std::ostream& operator<<(std::ostream& out, const FightSample& s) {
    return out << "step " << s.step << " hero " << s.heroX << " " << s.heroHealth << " boss (" << s.bossX << ", "
               << s.bossY << ") " << s.bossHealth << " '" << s.bossSkill << "'";
}

struct FightRecord {
    std::vector<FightSample> samples;
    std::set<std::string> bossSkills;
    std::vector<std::string> errors;
};

// Plays one fight from the seed and returns what was seen. It builds everything anew, so two calls
// share no battle state and can be compared.
FightRecord Fight(int32_t seed) {
    // Declared before the world, so errors logged while the battle is being built are captured as
    // well.
    test_support::LogCapture log;
    BattleSystemsWorld battle(seed, {helpers::Utils::GetCharacterTemplatePath(2000001, 1)});
    auto tabs = LoadAIEditorTools(battle.assets);
    // Stops the test here, since without the AI tabs the fight would fail later for a less obvious
    // reason.
    if (!tabs.Ok()) throw std::runtime_error(tabs.ErrorMessage());
    battle.aiTools = AITools(std::move(tabs).Value());
    battle.run.autoTicket = true;
    auto abilities = std::make_shared<config::EntityAbilities>();
    abilities->HP = 100000;
    abilities->Atk = 10;
    core::Entity& hero = battle.CreateHero(0.0f, abilities);
    // Keeps the id and not a reference, because the boss may leave the battle and is looked up
    // again after every step.
    const int32_t bossId = battle.CreateMonster(2000001, 1, 4.0f).Id();
    FightRecord record;
    for (int32_t step = 1; step <= kFightSteps; ++step) {
        battle.Step();
        core::Entity* boss = battle.Find(bossId);
        // Ending early leaves fewer samples, which the caller's count then exposes.
        if (boss == nullptr) break;
        const skills::Character& caster = boss->GetComponent<skills::SkillComponent>()->Character();
        // The newest ongoing cast.
        std::string skill;
        for (const auto& ongoing : caster.GetOngoingSkills()) {
            // Runs on every step, ahead of the sampling test below, so a cast that begins and ends
            // between two samples is still counted. Later casts overwrite `skill`, which leaves
            // the last one in the list for the sample.
            if (caster.SkillId(*ongoing, skill)) record.bossSkills.insert(skill);
        }
        if (step % kTraceEverySteps != 0) continue;
        FightSample sample;
        sample.step = step;
        sample.heroX = hero.GetComponent<CharacterMediatorComponent>()->Position().x;
        sample.heroHealth = hero.GetComponent<HealthComponent>()->CurHealth();
        const auto at = boss->GetComponent<CharacterMediatorComponent>()->Position();
        sample.bossX = at.x;
        sample.bossY = at.y;
        sample.bossHealth = boss->GetComponent<HealthComponent>()->CurHealth();
        sample.bossSkill = skill;
        record.samples.push_back(sample);
    }
    record.errors = log.Errors();
    return record;
}

TEST(Boss2000001FightTest, TheBossFightsAnAutoPlayHeroForAMinuteWithItsOwnSkillsAndReplaysTheSame) {
    const FightRecord first = Fight(11);
    EXPECT_EQ(first.errors, std::vector<std::string>{});
    // Asserted, not merely expected: it also guarantees that back() below has a sample to return.
    ASSERT_EQ(first.samples.size(), static_cast<std::size_t>(kFightSteps / kTraceEverySteps)) << "the boss lives";
    const std::set<std::string> ownClasses = {"2000001_1_1", "2000001_1_2", "2000001_1_3",
                                              "2000001_1_4", "2000001_1_5", "2000001_1_6"};
    for (const std::string& id : ownClasses) EXPECT_TRUE(first.bossSkills.contains(id)) << id << " was never cast";
    // The hero starts with 100000 health, so any lower value in the last sample means damage was
    // taken and not fully healed.
    EXPECT_LT(first.samples.back().heroHealth, 100000.0f) << "the boss's skills hit the hero";
    const FightRecord again = Fight(11);
    // Covers positions, health and the current skill at all sample times, so a random draw from
    // outside the seed shows up as the first sample that differs.
    EXPECT_EQ(again.samples, first.samples) << "one seed, one fight";
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
