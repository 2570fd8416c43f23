// A seeded run of casts of every skill of heroes 1, 2, 3 and 4 and of the relics,
// cut short at random by interrupts and deaths, against the two goblins of
// the first map, with the battle camera following the hero: whatever way
// each cast ends, nothing it changed stays behind.

#include <gtest/gtest.h>


#include <set>
#include <string>
#include <vector>

#include "battle/SeededDraws.h"
#include "battle/camera/CameraComponent.h"
#include "battle/damage/AttackComponent.h"
#include "battle/damage/HealthComponent.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/movement/MovementComponent.h"
#include "core/BlackBoard.h"
#include "core/ecs/Entity.h"
#include "platform/camera/Camera2D.h"
#include "platform/engine/Camera.h"
#include "platform/engine/scene/SceneObject.h"
#include "support/core/LogCapture.h"
#include "support/skills/ShippedHeroFight.h"

namespace skills {
namespace GAME_FILE_LOCAL {

// The templates and the castable ids are both derived from this list, so a number added here
// reaches both. It also adds one more skill that the seeded draws have to hit in each soak.
const std::vector<int> kRelicNumbers = {7000, 7001, 7002, 7003, 7004, 7005, 7007, 7009, 7010, 7011, 7012};

// One path per relic, with the number as folder and as file stem: 7000 gives
// "Skills/Equipments/Ancients/7000/7000_1".
std::vector<std::string> RelicTemplates() {
    std::vector<std::string> paths;
    for (int n : kRelicNumbers) {
        paths.push_back("Skills/Equipments/Ancients/" + std::to_string(n) + "/" + std::to_string(n) + "_1");
    }
    return paths;
}

// Works on its own copy and appends the relics after the hero's skills, 7000 as "0_0_7000". The
// order matters for replays, since the draws pick by index.
std::vector<std::string> WithRelics(std::vector<std::string> ids) {
    for (int n : kRelicNumbers) ids.push_back("0_0_" + std::to_string(n));
    return ids;
}

// A fighter's attack and defence now.
struct Stats {
    float attack;
    float def;
    // Compares the floats exactly, so even a small rounding drift after a buff is taken off counts
    // as a change.
    friend bool operator==(const Stats&, const Stats&) = default;
};
Stats StatsOf(core::Entity& fighter) {
    return {fighter.GetComponent<battle::AttackComponent>()->CurAttackDamage(),
            fighter.GetComponent<battle::HealthComponent>()->CurDef()};
}

// The hero's fight with its skills and the relics, and a battle camera
// following the hero's body.
class SoakFight : public testing::ShippedHeroFight {
public:
    // The same list goes to the fight and to castable, so each id that can be drawn is also one
    // the fight was given. The camera steps depend on each other: the component needs its engine
    // camera first, then the hero's body becomes its target, and then the environment is pointed
    // at it.
    SoakFight(int32_t groupId, int32_t subId, const std::vector<std::string>& skills)
        : ShippedHeroFight(groupId, subId, WithRelics(skills), RelicTemplates()), castable(WithRelics(skills)) {
        camera = &hero->AddComponent(battle::CameraComponent(cameraBoard));
        camera->SetCamera(world.scene.CreateObject("Main Camera").AddComponent<platform::engine::Camera>());
        camera->Camera2D()->AddCameraTarget(*HeroBody());
        environment.UseBattleCamera(camera);
        environment.MakeEffectsByPath();
    }

    platform::engine::SceneObject* HeroBody() const {
        return hero->GetComponent<battle::CharacterMediatorComponent>()->GetSceneObject();
    }
    // Lists the targets in order, duplicates included. Comparing this with the hero's body alone
    // catches an extra target, a missing one and the hero added twice.
    std::vector<const platform::engine::SceneObject*> CameraTargets() const {
        std::vector<const platform::engine::SceneObject*> followed;
        for (const auto& target : camera->Camera2D()->CameraTargets()) followed.push_back(target.target.Get());
        return followed;
    }
    // How many times the environment was asked for it.
    int Asked(const std::string& line) const { return static_cast<int>(skills.log->Starting(line).size()); }

    std::vector<std::string> castable;
    core::BlackBoard cameraBoard;
    // Points to the component added to the hero, which is why it is set in the constructor body.
    battle::CameraComponent* camera = nullptr;
};

// What reached the goblins: one line per damage request, with its status
// effects.
using DamageRequests = std::vector<std::string>;

// A line holds the target id, the damage and then the number of each status effect kind. Hits are
// appended in the order given, so two lists match only if the same requests came in the same
// order.
void Record(DamageRequests& requests, const std::vector<battle::DamageInfo>& hits) {
    for (const battle::DamageInfo& hit : hits) {
        std::string line = std::to_string(hit.targetId) + " " + std::to_string(hit.damage);
        for (const ModifierType kind : hit.ModifierTypes()) line += " " + std::to_string(static_cast<int>(kind));
        requests.push_back(std::move(line));
    }
}

// Adds what reached the goblins to requests, when given.
void Soak(SoakFight& fight, int seed, DamageRequests* requests = nullptr) {
    // Gives the reference below something to bind to when the caller wants no record, so the loop
    // needs no null check.
    DamageRequests ignored;
    DamageRequests& heard = requests != nullptr ? *requests : ignored;
    test_support::LogCapture capture;
    auto& movement = *fight.hero->GetComponent<battle::MovementComponent>();
    const float runSpeed = movement.RunSpeed();
    // Taken once, before the first cast, and compared after each round. A small loss per cast thus
    // adds up against the first values instead of being accepted as the new normal.
    const Stats hero = StatsOf(*fight.hero);
    const Stats grunt = StatsOf(*fight.grunt);
    const Stats slinger = StatsOf(*fight.slinger);
    // The single source of choice here: skill, step count and ending all come from it in a fixed
    // order. An additional draw anywhere in the loop shifts all the later ones.
    battle::SeededDraws draws(seed);
    std::set<std::string> cast;
    for (int round = 0; round < 100; ++round) {
        const std::string& id = fight.castable[draws.RandomRangeInteger(0, static_cast<int>(fight.castable.size()))];
        SCOPED_TRACE(std::to_string(round) + " " + id);
        ASSERT_NE(fight.heroCharacter->CastSkill(id), nullptr);
        cast.insert(id);
        const int steps = draws.RandomRangeInteger(1, 120);
        for (int step = 0; step < steps && !fight.heroCharacter->GetOngoingSkills().empty(); ++step) {
            fight.StepTheHero();
        }
        // 0 interrupts the cast, 1 lets the hero die and 2 leaves it to run on; a skill that is
        // still ongoing gets up to 600 further steps below.
        switch (draws.RandomRangeInteger(0, 3)) {
            case 0: fight.heroCharacter->InterruptSkill(id); break;
            case 1:
                // The hero falls: its skills hear of it before its machine
                // cuts them short.
                fight.heroCharacter->OnDeath(nullptr);
                fight.heroCharacter->InterruptSkill(id);
                break;
            default: break;  // it plays out
        }
        for (int step = 0; step < 600 && !fight.heroCharacter->GetOngoingSkills().empty(); ++step) {
            fight.StepTheHero();
        }
        // A fatal failure leaves only this function. The calling test goes on, so a replay test
        // still runs its second soak.
        ASSERT_TRUE(fight.heroCharacter->GetOngoingSkills().empty());
        EXPECT_FLOAT_EQ(movement.RunSpeed(), runSpeed);
        EXPECT_TRUE(movement.isApplyGravity);
        EXPECT_EQ(StatsOf(*fight.hero), hero);
        EXPECT_EQ(StatsOf(*fight.grunt), grunt);
        EXPECT_EQ(StatsOf(*fight.slinger), slinger);
        EXPECT_EQ(fight.CameraTargets(), std::vector<const platform::engine::SceneObject*>{fight.HeroBody()})
            << "the camera follows the hero again";
        // The requests are gathered round by round, the grunt's before the slinger's, and not in
        // the order the two were struck.
        Record(heard, testing::ShippedHeroFight::Hits(*fight.grunt));
        Record(heard, testing::ShippedHeroFight::Hits(*fight.slinger));
    }
    // The set drops repeats, so this holds only if the 100 draws reached each id at least once.
    // Hero 1 has 5 skills and 11 relics, 16 ids in all; a longer list or another seed may leave
    // one undrawn and fail here.
    EXPECT_EQ(cast.size(), fight.castable.size()) << "every skill was cast";
    for (int step = 0; step < 100; ++step) fight.StepTheHero();
    EXPECT_EQ(fight.EffectsOut(), 0) << "every effect went back to the pool";
    // Compares counts over the whole soak, so a stop whose cast was cut short must still be
    // followed by its start.
    EXPECT_EQ(fight.Asked("env StopCameraFromTrackingOnYAxis"), fight.Asked("env StartCameraToTrackingOnYAxis"))
        << "every stop of the camera's vertical tracking was undone";
    EXPECT_TRUE(capture.Problems().empty()) << capture.Problems().front();
}

TEST(HeroSkillsSoakTest, HeroOnesSkillsAndTheRelicsLeaveNothingBehind) {
    // Castable here are 16 ids: these five and the eleven relics.
    SoakFight fight(1, 1, {"1_1_1004", "1_1_1005", "1_1_1006", "1_1_1007", "1_1_1008"});
    Soak(fight, 35);
}

TEST(HeroSkillsSoakTest, HeroTwosSkillsAndTheRelicsLeaveNothingBehindAndReplayTheSameHits) {
    const std::vector<std::string> skills = {"2_1_3",    "2_1_1002", "2_1_1003", "2_1_1004", "2_1_1005",
                                             "2_1_1006", "2_1_1007", "2_1_1008"};
    DamageRequests first;
    {
        // The inner block destroys the first fight before the second is built, so the replay
        // starts from a fight of its own and not beside a living one.
        SoakFight fight(2, 1, skills);
        Soak(fight, 37, &first);
    }
    DamageRequests second;
    SoakFight again(2, 1, skills);
    Soak(again, 37, &second);
    // Two empty lists would also be equal, so the comparison below says something only when hits
    // were recorded.
    EXPECT_FALSE(first.empty()) << "the goblins were hit";
    EXPECT_EQ(second, first) << "the same seed, the same damage requests";
}

// Hero 3's skills; the arcane form needs the hero's model swapper, which
// only the hero's own template builds (its restores have their own tests).
const std::vector<std::string> kHeroThreeSkills = {"3_1_1",    "3_1_2",    "3_1_3",    "3_1_4",    "3_1_10",
                                                   "3_1_1001", "3_1_1002", "3_1_1004", "3_1_1005", "3_1_1006",
                                                   "3_1_1007"};

// Both fights take the same list in the same order, as the replay needs. The list leaves out
// 3_1_1008, the arcane form, for the reason given above it.
TEST(HeroSkillsSoakTest, HeroThreesSkillsAndTheRelicsLeaveNothingBehindAndReplayAlike) {
    DamageRequests first;
    {
        SoakFight fight(3, 1, kHeroThreeSkills);
        Soak(fight, 39, &first);
    }
    EXPECT_FALSE(first.empty()) << "the goblins were hit";
    DamageRequests second;
    SoakFight again(3, 1, kHeroThreeSkills);
    Soak(again, 39, &second);
    EXPECT_EQ(second, first) << "the same seed deals the same damage requests";
}

TEST(HeroSkillsSoakTest, HeroFoursSkillsAndTheRelicsLeaveNothingBehind) {
    // Four skills and eleven relics make 15 castable ids. No request list is passed, so the hits
    // are gathered but not compared.
    SoakFight fight(4, 1, {"4_1_10", "4_1_1001", "4_1_1002", "4_1_1008"});
    Soak(fight, 36);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
