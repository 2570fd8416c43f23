#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "skills/engine/Character.h"
#include "skills/engine/EngineErrors.h"
#include "skills/engine/casting/ChargeCooldown.h"
#include "skills/engine/casting/Conditions.h"
#include "skills/engine/casting/SkillCastingRequirement.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/events/FireTime.h"
#include "support/skills/SkillTestWorld.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using testing::TestSkill;

// Sound frames refer to their paths, so the paths outlive the frames.
const std::string kSwingSound = "swing";

constexpr float kStep = 0.02f;
constexpr const char* kSlash = "1_1_1001";

// A hero casting its first skill in 20 ms steps against the fake world:
// a swing sound at once, an effect at frame 3, a free melee strike at frame 6
// (the nearest enemy only, twice, 0.3 s apart), then a burst at frame 18 that
// hits every enemy in reach once for the whole cast and touches the ally
// behind the hero. Skill data counts frames at 30 a second; the skill runs at
// time scale 1, and its elapsed time adds up the steps in single precision.
class SkillCastScenarioTest : public ::testing::Test {
protected:
    SkillCastScenarioTest() {
        world.AddFighter(20, "monsters", {1, 0, 0});
        world.AddFighter(11, "heroes", {-1.0f, 0, 0});
        world.AddFighter(21, "monsters", {2.5f, 0, 0});
        world.AddFighter(22, "monsters", {9, 0, 0});
        world.factory->Define(kSlash, [this] { return MakeSlash(); });

        SkillCastingRequirement::Conditions conditions;
        conditions.push_back(std::make_unique<CharacterOnGround>(hero.get()));
        hero->AddSkillCastingRequirement(
            kSlash, std::make_shared<SkillCastingRequirement>(std::make_shared<ChargeCooldown>(1.5f, 2),
                                                              std::move(conditions)));
    }

    std::shared_ptr<Skill> MakeSlash() {
        auto skill = world.MakeSkill(1.0f, 0.4f, "slash");
        skill->SetLauncher([this](TestSkill& s, EventFrame& ef) { return world.LaunchMeleeProjectiles(s, ef); });
        skill->AddEventFrame(EventFrame::OfSfx(FireTimeInSeconds(0, 1.0f), kSwingSound, 1.0f));
        skill->AddEventFrame(EventFrame::OfVfx(FireTimeInSeconds(3, 1.0f), {}, false, false, false,
                                               CoordinateOrigin::CasterPosition, {}));

        DamageFields strike;
        strike.projectileType = ProjectileType::Melee;
        strike.timeToLive = 0.5f;
        strike.hitboxParams = HitboxParams(1, -1, 0, 1, true, false);
        strike.hitboxPositionParams = HitboxPositionParams(CoordinateOrigin::CasterPosition, {-1.5f, 0.5f}, false);
        MeleeDamageFields strikeShape;
        strikeShape.meleeDimension = {3, 2};
        strikeShape.meleeNumberOfHit = 2;
        strikeShape.meleeIntervalBetweenHit = 0.3f;
        skill->AddEventFrame(EventFrame::OfDamageWithMeleeProjectile(FireTimeInSeconds(6, 1.0f), strike, strikeShape));

        DamageFields burst;
        burst.projectileType = ProjectileType::MeleeSphere;
        burst.timeToLive = 0.2f;
        burst.hitboxParams = HitboxParams(2, 0, 0, 5, true, false);
        burst.hitboxPositionParams = HitboxPositionParams(CoordinateOrigin::CasterPosition, {0, 0.5f}, false);
        MeleeDamageFields burstShape;
        burstShape.hitboxRadius = 3.0f;
        skill->AddEventFrame(EventFrame::OfDamageWithMeleeProjectile(FireTimeInSeconds(18, 1.0f), burst, burstShape));
        return skill;
    }

    // Runs the steps and answers each new log entry with the step it came in;
    // ally reports are counted apart.
    std::vector<std::pair<int, std::string>> Run(int steps) {
        std::vector<std::pair<int, std::string>> timeline;
        for (int step = 1; step <= steps; ++step) {
            const std::size_t before = world.log->Entries().size();
            hero->Update(kStep);
            for (std::size_t i = before; i < world.log->Entries().size(); ++i) {
                const std::string& entry = world.log->Entries()[i];
                if (entry.rfind("slash ally", 0) == 0) {
                    allyReports.push_back(step);
                } else if (entry.rfind("fighter", 0) != 0) {
                    timeline.emplace_back(step, entry);
                }
            }
        }
        return timeline;
    }

    std::string RefusalOfACast() {
        try {
            hero->CastSkill(kSlash);
        } catch (const SkillCastingRequirementException& refused) {
            return refused.what();
        }
        return "cast";
    }

    testing::SkillTestWorld world;
    std::shared_ptr<testing::RecordingFighter> hero = world.AddFighter(1, "heroes", {0, 0, 0});
    std::vector<int> allyReports;
};

TEST_F(SkillCastScenarioTest, FramesFireAtTheirTimesAndProjectilesHitInOrderThroughTheirFilters) {
    hero->CastSkill(kSlash);
    const auto timeline = Run(60);

    const std::vector<std::pair<int, std::string>> expected{
        {1, "env PlaySfx swing 1"},
        {6, "slash PlayVfx 0.1 at 0.12"},
        // Frame 6 is 0.2 s: the accumulated steps reach it in step 11.
        {11, "slash LaunchProjectiles 0.2 at 0.22"},
        {11, "slash first hit 20 by 1"},
        {11, "slash hit 20 by 1"},
        // The second strike 0.3 s of the hitbox's age later; none after it.
        {27, "slash hit 20 by 1"},
        {31, "slash LaunchProjectiles 0.6 at 0.62"},
        {31, "slash first hit 20 by 2"},
        {31, "slash first hit 21 by 2"},
        {31, "slash hit 20,21 by 2"},
        // Each hitbox ends in the first step without a report after its time.
        {35, "slash projectile finished 1"},
        {41, "slash projectile finished 2"},
        {51, "slash OnFinish"},
    };
    EXPECT_EQ(timeline, expected);
    // The ally is touched by the burst in every step of its life, never hit.
    EXPECT_EQ(allyReports, (std::vector<int>{31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41}));
}

TEST_F(SkillCastScenarioTest, ChargesAndConditionsRefuseAndAllowCastsWithTheirReasons) {
    EXPECT_EQ(RefusalOfACast(), "cast");
    EXPECT_EQ(RefusalOfACast(), "cast");
    EXPECT_EQ(RefusalOfACast(), "Skill of id '1_1_1001' is not castable, reason: Not yet cooled down");

    Run(80);  // past 1.5 s: the first charge is back
    hero->SetOnGround(false);
    EXPECT_EQ(RefusalOfACast(), "Skill of id '1_1_1001' is not castable, reason: Char is not on ground");
    hero->SetOnGround(true);
    EXPECT_EQ(RefusalOfACast(), "cast");
    EXPECT_EQ(RefusalOfACast(), "Skill of id '1_1_1001' is not castable, reason: Not yet cooled down");
}

}  // namespace
}  // namespace skills
