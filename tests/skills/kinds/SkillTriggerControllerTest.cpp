/*
 * Tests how a SkillTriggerController gathers rules from a skill's data and from event frames, then
 * hands the matching ones to a callback. A frame is first registered with OnAddEventFrame, and
 * OnTrigger then looks up the rules for a trigger type and that frame. The fixture supplies four
 * skill-wide rules and a callback that records what it hears, while DamageFrame builds frames with
 * rules of their own. Tests compare the recorded text, the recorded projectiles or the number of
 * calls, since a callback with an empty list and no callback at all are different results.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/ModifierConfig.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/kinds/SkillTriggerController.h"
#include "support/skills/SkillTestWorld.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using records::ModifierType;

// The record stores both enums as plain int32_t, hence the casts. Its other fields keep their
// defaults.
ModifierConfig Rule(TriggerType trigger, ModifierType kind) {
    ModifierConfig rule;
    rule.triggerType = static_cast<int32_t>(trigger);
    rule.modifierType = static_cast<int32_t>(kind);
    return rule;
}

using RuleKinds = std::vector<std::pair<TriggerType, ModifierType>>;

// Rules keep the order in which they are passed, which the order checks below rely on. With no
// rules the hitbox gets an empty list, not a null one.
std::unique_ptr<EventFrame> DamageFrame(const RuleKinds& hitboxRules) {
    auto rules = std::make_shared<ModifierConfigList>();
    for (const auto& [trigger, kind] : hitboxRules) rules->push_back(Rule(trigger, kind));
    DamageFields fields;
    fields.projectileType = ProjectileType::Melee;
    fields.hitboxModifiers = HitboxModifiers(std::move(rules), nullptr);
    return EventFrame::OfDamageWithMeleeProjectile(0.1f, std::move(fields), MeleeDamageFields{});
}

// A fired rule as "<trigger> <kind>".
std::string Describe(const SkillTriggerData& fired) {
    // Plain numbers let a whole fired list be compared in one EXPECT_EQ. A Stun rule ends in "2"
    // and a CastSkill rule in "15".
    return std::to_string(static_cast<int>(fired.TriggerType())) + " " +
           std::to_string(static_cast<int>(fired.ModifierType()));
}

class SkillTriggerControllerTest : public ::testing::Test {
protected:
    // Two of the four rules, for wall and target hits, can fire. The death and be-hit rules are
    // there to show that the controller leaves them out.
    SkillTriggerControllerTest() {
        auto config = std::make_shared<SkillConfig>();
        config->modifierConfigs.push_back(Rule(TriggerType::OnHitWall, ModifierType::CastSkill));
        config->modifierConfigs.push_back(Rule(TriggerType::OnDeath, ModifierType::CastSkill));
        config->modifierConfigs.push_back(Rule(TriggerType::OnBeHit, ModifierType::Stun));
        config->modifierConfigs.push_back(Rule(TriggerType::OnHitTarget, ModifierType::CastProjectile));
        data = std::make_unique<SkillData>(1.0f, 0.0f, config::DamageType::Physical, true, std::move(config),
                                           SkillData::ExtraStats{});
        // The lambda captures the fixture itself, so it writes straight into calls, fired and
        // sources.
        controller = std::make_unique<SkillTriggerController>(*data, [this](const std::vector<SkillTriggerData>& f) {
            ++calls;
            // Only the latest call stays in fired, while sources is not cleared and grows over all
            // calls of a test.
            fired.clear();
            for (const auto& one : f) {
                fired.push_back(Describe(one));
                sources.push_back(one.SourceProjectile());
            }
        });
    }

    // Declared before controller, so it is destroyed after it.
    std::unique_ptr<SkillData> data;
    std::unique_ptr<SkillTriggerController> controller;
    int calls = 0;
    std::vector<std::string> fired;
    std::vector<Projectile*> sources;
};

// Covers the set of accepted trigger types and its effect on registration.
TEST_F(SkillTriggerControllerTest, KeepsOnlyTheProjectileAndWallTriggers) {
    const std::set<TriggerType> expected{TriggerType::OnHitTarget, TriggerType::OnHitObstacle,
                                         TriggerType::OnProjectileFinish, TriggerType::OnHitWall};
    EXPECT_EQ(controller->VALID_TRIGGER_TYPES(), expected);

    // Together with the fixture's rules, both rejected types now occur skill-wide and on the
    // hitbox.
    const auto frame = DamageFrame({{TriggerType::OnDeath, ModifierType::Knockback},
                                    {TriggerType::OnBeHit, ModifierType::Stun}});
    controller->OnAddEventFrame(*frame);
    // Death and be-hit rules, skill-wide or of the hitbox, are never registered.
    controller->OnTrigger(TriggerType::OnDeath, *frame, nullptr);
    controller->OnTrigger(TriggerType::OnBeHit, *frame, nullptr);
    // Counting calls matters here: fired would also be empty after a callback with an empty list.
    EXPECT_EQ(calls, 0);
}

TEST_F(SkillTriggerControllerTest, SkillWideRulesComeFirstThenTheHitboxRulesOfTheFrameAlone) {
    const auto first = DamageFrame({{TriggerType::OnHitTarget, ModifierType::Burn},
                                    {TriggerType::OnHitTarget, ModifierType::AdjustTimeFrame}});
    const auto second = DamageFrame({});
    controller->OnAddEventFrame(*first);
    controller->OnAddEventFrame(*second);

    const auto hitTarget = std::to_string(static_cast<int>(TriggerType::OnHitTarget)) + " ";
    controller->OnTrigger(TriggerType::OnHitTarget, *first, nullptr);
    // 45 is the fixture's CastProjectile rule. Burn (7) and AdjustTimeFrame (46) follow in the
    // order the frame lists them.
    EXPECT_EQ(fired, (std::vector<std::string>{hitTarget + "45", hitTarget + "7", hitTarget + "46"}));
    // A frame without hitbox rules still carries every skill-wide rule.
    controller->OnTrigger(TriggerType::OnHitTarget, *second, nullptr);
    EXPECT_EQ(fired, (std::vector<std::string>{hitTarget + "45"}));
}

// Registration does not look for duplicates, so a caller that adds a frame again doubles its
// rules.
TEST_F(SkillTriggerControllerTest, AFrameAddedTwiceFiresItsRulesTwice) {
    const auto frame = DamageFrame({});
    controller->OnAddEventFrame(*frame);
    controller->OnAddEventFrame(*frame);
    controller->OnTrigger(TriggerType::OnHitWall, *frame, nullptr);
    // The one skill-wide wall rule appears twice in a single list. Two separate calls would leave
    // a size of 1, as each call clears fired.
    EXPECT_EQ(fired.size(), 2u);
}

TEST_F(SkillTriggerControllerTest, AWallHitOfAFrameNeverAddedFiresNothing) {
    // Both frames are built alike, so the test shows that rules belong to the very frame that was
    // added and not to one with equal contents.
    const auto added = DamageFrame({});
    const auto never = DamageFrame({});
    controller->OnAddEventFrame(*added);
    // Even the skill-wide wall rule stays silent, because it is registered per added frame.
    controller->OnTrigger(TriggerType::OnHitWall, *never, nullptr);
    // Nothing registered for the trigger type at all.
    controller->OnTrigger(TriggerType::OnHitObstacle, *added, nullptr);
    EXPECT_EQ(calls, 0);
}

// Once rules are registered for the trigger and frame, filters can empty the list but do not stop
// the callback.
TEST_F(SkillTriggerControllerTest, FiltersPassOverKindsAndTheCallbackRunsEvenWithNone) {
    const auto frame = DamageFrame({{TriggerType::OnHitTarget, ModifierType::CastSkill},
                                    {TriggerType::OnHitTarget, ModifierType::Stun}});
    controller->OnAddEventFrame(*frame);
    const auto hitTarget = std::to_string(static_cast<int>(TriggerType::OnHitTarget)) + " ";
    const std::vector<ModifierType> castSkill{ModifierType::CastSkill};
    const std::vector<ModifierType> castSkillAndStun{ModifierType::CastSkill, ModifierType::Stun};
    const std::vector<ModifierType> none{};
    // An absent list means no restriction, whereas a filter list that is present but empty lets
    // nothing through.
    struct Case {
        const char* name;
        std::optional<SkillTriggerController::ModifierTypes> filtered;
        std::optional<SkillTriggerController::ModifierTypes> ignored;
        std::vector<std::string> expected;
    };
    // In "both", the filter leaves 15 and 2 of the three rules, and ignoring CastSkill then takes
    // out 15.
    const std::vector<Case> cases{
        {"no lists", std::nullopt, std::nullopt, {hitTarget + "45", hitTarget + "15", hitTarget + "2"}},
        {"filtered", castSkill, std::nullopt, {hitTarget + "15"}},
        {"ignored", std::nullopt, castSkill, {hitTarget + "45", hitTarget + "2"}},
        // The ignored list wins over the filtered one.
        {"both", castSkillAndStun, castSkill, {hitTarget + "2"}},
        {"empty filter", none, std::nullopt, {}},
    };
    for (const auto& c : cases) {
        calls = 0;
        controller->OnTrigger(TriggerType::OnHitTarget, *frame, nullptr, c.filtered, c.ignored);
        // The callback is also what clears fired, so the empty expectation of the last case holds
        // only if it really ran.
        EXPECT_EQ(calls, 1) << c.name;
        EXPECT_EQ(fired, c.expected) << c.name;
    }
}

TEST_F(SkillTriggerControllerTest, AFiredRuleCarriesTheProjectileItHappenedTo) {
    testing::SkillTestWorld world;
    const auto caster = world.AddFighter(1, "heroes", {0.0f, 0.0f, 0.0f});
    const auto skill = world.MakeSkill(1.0f);
    skill->OnCast(*caster);
    // The finish rule comes from the hitbox and the wall rule from the fixture, so each trigger
    // below fires exactly one rule.
    const auto frame = DamageFrame({{TriggerType::OnProjectileFinish, ModifierType::AdjustTimeFrame}});
    const auto projectiles = world.LaunchMeleeProjectiles(*skill, *frame);
    // Fatal on failure, because projectiles[0] is read below.
    ASSERT_EQ(projectiles.size(), 1u);

    controller->OnAddEventFrame(*frame);
    controller->OnTrigger(TriggerType::OnProjectileFinish, *frame, projectiles[0].get());
    controller->OnTrigger(TriggerType::OnHitWall, *frame, nullptr);
    // One entry per fired rule over both calls: the launched projectile, then the null passed with
    // the wall hit.
    EXPECT_EQ(sources, (std::vector<Projectile*>{projectiles[0].get(), nullptr}));
}

// Compares the prediction with the real outcome over six triggers and three frames.
TEST_F(SkillTriggerControllerTest, WouldFireAnswersExactlyWhenFiringCallsBack) {
    // No skill-wide rule uses the finish trigger, so it fires for this frame but not for the bare
    // one.
    const auto added = DamageFrame({{TriggerType::OnProjectileFinish, ModifierType::Stun}});
    const auto bare = DamageFrame({});
    const auto never = DamageFrame({{TriggerType::OnProjectileFinish, ModifierType::Stun}});
    controller->OnAddEventFrame(*added);
    controller->OnAddEventFrame(*bare);
    const std::vector<std::pair<const char*, const EventFrame*>> frames{
        {"hitbox rules", added.get()}, {"skill-wide rules only", bare.get()}, {"never added", never.get()}};
    // Of the 18 pairs, five should call back: target and wall hits for both added frames, and the
    // finish trigger for the first one.
    for (const TriggerType trigger : {TriggerType::OnHitTarget, TriggerType::OnHitObstacle,
                                      TriggerType::OnProjectileFinish, TriggerType::OnHitWall, TriggerType::OnDeath,
                                      TriggerType::OnBeHit}) {
        for (const auto& [name, frame] : frames) {
            SCOPED_TRACE(std::string(name) + ", trigger " + std::to_string(static_cast<int>(trigger)));
            calls = 0;
            const bool would = controller->WouldFire(trigger, *frame);
            controller->OnTrigger(trigger, *frame, nullptr);
            // Also fails if WouldFire ran the callback itself, as calls would then reach 2.
            EXPECT_EQ(would, calls == 1);
        }
    }
}

// Guards the list passed to a callback against two disturbances, a nested OnTrigger and an
// exception.
TEST_F(SkillTriggerControllerTest, ACallbackThatFiresAgainOrFailsLeavesEveryListAsItWasMade) {
    const auto frame = DamageFrame({{TriggerType::OnProjectileFinish, ModifierType::Stun}});
    std::vector<std::vector<std::string>> heard;
    bool failOnce = false;
    // The lambda holds this pointer by reference, so it must be set before the first trigger, once
    // nesting exists.
    SkillTriggerController* self = nullptr;
    SkillTriggerController nesting(*data, [&](const std::vector<SkillTriggerData>& list) {
        if (failOnce) {
            // Reset before the throw, so that only one call fails.
            failOnce = false;
            throw std::runtime_error("rule failed");
        }
        // A copy taken before the nested call, to be compared with the same list read again after
        // it.
        std::vector<std::string> before;
        for (const auto& one : list) before.push_back(Describe(one));
        // A wall hit fires the finish rules in turn, while the wall list is in use.
        if (list.front().TriggerType() == TriggerType::OnHitWall) {
            // The nested list starts with a finish rule, so it does not enter this branch and the
            // recursion ends at depth two.
            self->OnTrigger(TriggerType::OnProjectileFinish, *frame, nullptr);
        }
        std::vector<std::string> after;
        for (const auto& one : list) after.push_back(Describe(one));
        EXPECT_EQ(before, after) << "the list changed under its own callback";
        // Runs after the nested call has returned, so the inner list is recorded first.
        heard.push_back(before);
    });
    self = &nesting;
    nesting.OnAddEventFrame(*frame);
    const auto wall = std::to_string(static_cast<int>(TriggerType::OnHitWall)) + " ";
    const auto finish = std::to_string(static_cast<int>(TriggerType::OnProjectileFinish)) + " ";

    failOnce = true;
    // The exception passes through OnTrigger to the caller, and nothing is recorded for that call.
    EXPECT_THROW(nesting.OnTrigger(TriggerType::OnHitWall, *frame, nullptr), std::runtime_error);
    nesting.OnTrigger(TriggerType::OnHitWall, *frame, nullptr);
    // One wall rule, not two, shows that the failed call left no leftovers for the next.
    EXPECT_EQ(heard, (std::vector<std::vector<std::string>>{{finish + "2"}, {wall + "15"}}));
}

// Has no expectations: it passes if the calls return, and an exception would fail it.
TEST(SkillTriggerControllerWithoutCallback, DoesNothing) {
    auto config = std::make_shared<SkillConfig>();
    // Gives the wall trigger a rule to fire, so that the absent callback is really put to the
    // test.
    config->modifierConfigs.push_back(Rule(TriggerType::OnHitWall, ModifierType::CastSkill));
    const SkillData data(1.0f, 0.0f, config::DamageType::Physical, true, std::move(config), {});
    SkillTriggerController controller(data, {});
    const auto frame = DamageFrame({});
    controller.OnAddEventFrame(*frame);
    controller.OnTrigger(TriggerType::OnHitWall, *frame, nullptr);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
