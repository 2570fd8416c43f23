/*
 * Sets the holder's health share, runs updates and checks what the trigger does on its threshold:
 * stat bonuses, relayed buffs, effects or potion requests. These triggers look at health during an
 * update, so the share has to be set before the Step that should see it. With a base attack of 100
 * and updates of 0.125 s, the expected lists can be read as one value per update. Several tests
 * leave and re-enter the low range to tell reactions that repeat from those that happen once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/scene/SceneObject.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/events/BuffRecords.h"
#include "skills/engine/triggers/HpDropTriggers.h"
#include "support/skills/TriggerTestFixture.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using testing::TriggerTest;

// Fills the threshold and the first bonus; duration and stack default to 0. Second-phase values
// and the healing percentage are set by the tests that need them.
WeaponPassiveSkillConfig Drop(float hpThreshold, float scalePower, float duration = 0.0f, int32_t stack = 0) {
    WeaponPassiveSkillConfig values;
    values.hpThreshold = hpThreshold;
    values.scalePower = scalePower;
    values.duration = duration;
    values.stack = stack;
    return values;
}

class HpDropTriggersTest : public TriggerTest {
protected:
    // The attack after each update at the health shares, in order.
    std::vector<float> AttackAtShares(const std::vector<float>& shares) {
        std::vector<float> attacks;
        for (float share : shares) {
            // The share comes first and the update second, because the bonus changes only in the
            // update. Each share therefore lasts exactly one update of 0.125 s.
            SetHealthShare(share);
            Step();
            attacks.push_back(holderStats().Current(FighterStat::Attack));
        }
        return attacks;
    }
    // A buff frame of the record that never fires by itself.
    template <class Record>
    std::shared_ptr<Record> AddDormantBuffFrame(float duration, typename Record::ValueSet values = {}) {
        // Set to fire at 90 s, beyond the time these tests run, so only a trigger can bring it
        // into play. The record is shared with the frame, which lets the caller check afterwards
        // whether the frame was altered. Add frames before the cast.
        auto buff = std::make_shared<Record>(BuffCommon{std::make_shared<SelfBuffTargetModeInfo>(), duration, 1.0f},
                                             std::move(values));
        skill->AddEventFrame(EventFrame::OfBuff(90.0f, buff));
        return buff;
    }
};

// Threshold 0.2, three stacks of 0.1 of the base attack 100.
TEST_F(HpDropTriggersTest, AttackFollowsTheMissingHealthInStepsUpToTheStackLimit) {
    auto& trigger = Host<HpDropMultipleAttackBuffEventTrigger>(
        {Weapon(TriggerType::OnHpDrop, ModifierConfigType::HpDropMultipleAttackBuff, Drop(0.2f, 0.1f, 0, 3))});
    CastHost();

    // The stacks are the whole steps of 0.2 in the missing health: 0.85 misses 0.15 and gives
    // none, 0.75 misses 0.25 and gives one, 0.55 misses 0.45 and gives two. At 0.15 four steps
    // fit, but the limit holds it at three. Healing to 0.9 takes all of them off in one update.
    EXPECT_EQ(AttackAtShares({0.85f, 0.75f, 0.55f, 0.15f, 0.9f}), (std::vector<float>{100, 110, 120, 130, 100}));
    EXPECT_EQ(trigger.CurrentStack(), 0);
}

TEST_F(HpDropTriggersTest, AttackBonusTogglesAsHealthCrossesTheThreshold) {
    Host<HpDropAttackBuffEventTrigger>({[] {
        TriggerConfig config;
        config.triggerType = TriggerType::OnHpDrop;
        config.modifierType = ModifierConfigType::HpDropAttackBuff;
        HpDropAttackBuffConfig values;
        static_cast<WeaponPassiveSkillConfig&>(values) = Drop(0.5f, 0.25f);
        values.activationSfxPath = "rage-on";
        values.deactivationSfxPath = "rage-off";
        config.hpDropAttackBuffConfig = values;
        return config;
    }()});
    CastHost();

    // A share of exactly 0.5 switches the bonus off, so the holder must be strictly below the
    // threshold. Going from 0.4 to 0.3 adds nothing more.
    EXPECT_EQ(AttackAtShares({0.6f, 0.4f, 0.3f, 0.5f, 0.2f}), (std::vector<float>{100, 125, 125, 100, 125}));
    // The sounds mark crossings, not updates: the second update below the threshold plays none.
    EXPECT_EQ(world.log->Starting("env PlaySfx rage"),
              (std::vector<std::string>{"env PlaySfx rage-on 1", "env PlaySfx rage-off 1", "env PlaySfx rage-on 1"}));
}

TEST_F(HpDropTriggersTest, AttackBonusLightsTheNamedBonesAndFollowsThem) {
    auto viewed = world.AddSceneFighter(7, "heroes", {0, 0, 0});
    // The holder is replaced before the trigger is hosted, so the trigger works on the fighter
    // that has scene objects. Its stats are registered under id 7 and are read through that id
    // below.
    holder = viewed;
    triggerWorld.GiveStats(7, 100.0f, 100.0f, 1000.0f);
    auto& sword = world.scene.CreateObject("sword", viewed->SceneObject());
    sword.GetTransform().SetPosition({2, 1, 0});
    world.scene.CreateObject("shield", viewed->SceneObject()).SetActive(false);
    triggerWorld.SetEffectPath(EffectPathIndex::HpDropAttackUp, "fx/rage");
    triggerWorld.SpawnEffectsIn(world.scene);
    TriggerConfig config;
    config.triggerType = TriggerType::OnHpDrop;
    config.modifierType = ModifierConfigType::HpDropAttackBuff;
    HpDropAttackBuffConfig values;
    static_cast<WeaponPassiveSkillConfig&>(values) = Drop(0.5f, 0.25f);
    // The three names cover a usable bone, an inactive one and one that does not exist.
    values.bones = "sword, shield,tail";
    config.hpDropAttackBuffConfig = values;
    auto& trigger = Host<HpDropAttackBuffEventTrigger>({config});
    CastHost();
    Step();
    // The bones are already resolved after the first update, before health has been lowered.
    EXPECT_EQ(trigger.BoneCount(), 1u) << "the inactive shield and the missing tail get no slot";

    // Health 100 of 1000 is a share of 0.1, below the threshold of 0.5.
    triggerWorld.Stats(7).health = 100.0f;
    Step();
    // The effect is a root object and not a child of the sword, so it does not move along by
    // itself; the trigger has to copy the bone's position in each update.
    platform::engine::SceneObject* effect = world.scene.FindRoot("fx/rage");
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->ActiveSelf());
    sword.GetTransform().SetPosition({3, 1, 0});
    Step();
    EXPECT_EQ(effect->GetTransform().Position(), (Vector3{3, 1, 0}));

    triggerWorld.Stats(7).health = 900.0f;
    Step();
    // Above the threshold the effect is switched off but stays in the scene, which is why the
    // pointer can still be used here.
    EXPECT_FALSE(effect->ActiveSelf());
    EXPECT_EQ(triggerWorld.Stats(7).Current(FighterStat::Attack), 100.0f);
}

TEST_F(HpDropTriggersTest, AttackBonusIsTakenBackWhenTheSkillIsInterrupted) {
    TriggerConfig config;
    config.triggerType = TriggerType::OnHpDrop;
    config.modifierType = ModifierConfigType::HpDropAttackBuff;
    HpDropAttackBuffConfig values;
    static_cast<WeaponPassiveSkillConfig&>(values) = Drop(0.5f, 0.25f);
    config.hpDropAttackBuffConfig = values;
    Host<HpDropAttackBuffEventTrigger>({config});
    CastHost();
    SetHealthShare(0.1f);
    Step();
    ASSERT_EQ(holderStats().Current(FighterStat::Attack), 125.0f);

    // No Step follows: the bonus must be gone as soon as the interruption returns, since an ended
    // skill gets no further update in which to remove it.
    holder->InterruptSkill("cast");

    EXPECT_EQ(holderStats().Current(FighterStat::Attack), 100.0f);
}

struct AllInCase {
    const char* name;
    // A value of 0 means that the second phase has no end, not that it is skipped.
    float duration2;
    std::vector<float> attacks;  // after each 0.125 s update, below the threshold from the first
};

class HpDropAllInTest : public HpDropTriggersTest, public ::testing::WithParamInterface<AllInCase> {};

// Up by 0.2 for 0.25 s, then by -0.1 for the second duration; the update
// that starts a phase already counts.
TEST_P(HpDropAllInTest, RisesThenFallsThenReturnsOnce) {
    WeaponPassiveSkillConfig values = Drop(0.5f, 0.2f, 0.25f);
    // Stored as a signed scale: -0.1 of the base 100 gives 90. The bonus of the first phase is
    // taken off first, otherwise the result would be 110.
    values.scalePower2 = -0.1f;
    values.duration2 = GetParam().duration2;
    auto& trigger = Host<HpDropAllInEventTrigger>({Weapon(TriggerType::OnHpDrop, ModifierConfigType::HpDropAllIn, values)});
    CastHost();
    SetHealthShare(0.3f);

    std::vector<float> attacks;
    std::vector<float> defs;
    // For the case with both durations at 0.25 s, attack is 120 after the first update, 90 after
    // the second and third, and back at 100 from the fourth on. The further updates show that the
    // cycle does not start again while health stays low.
    for (int update = 0; update < 7; ++update) {
        Step();
        attacks.push_back(holderStats().Current(FighterStat::Attack));
        defs.push_back(holderStats().Current(FighterStat::Def));
    }

    EXPECT_EQ(attacks, GetParam().attacks);
    // Attack and defence share the base of 100 and the same scales, so one list serves both.
    EXPECT_EQ(defs, GetParam().attacks);
    // The phase stays at Debuff even after its time has run out, which marks the cycle as used.
    EXPECT_EQ(trigger.CurrentPhase(), HpDropAllInEventTrigger::Phase::Debuff);
}

INSTANTIATE_TEST_SUITE_P(Phases, HpDropAllInTest,
                         ::testing::Values(AllInCase{"BothPhasesRunOut", 0.25f, {120, 90, 90, 100, 100, 100, 100}},
                                           AllInCase{"SecondPhaseWithoutTimeStays", 0.0f, {120, 90, 90, 90, 90, 90, 90}}),
                         [](const auto& info) { return info.param.name; });

TEST_F(HpDropTriggersTest, PetStatsAreLentOnceForTheDuration) {
    triggerWorld.GivePet(1, PetStats{200.0f, 40.0f});
    auto& icon = triggerWorld.GiveIcon(1, ModifierVisualType::BestFriend);
    Host<HpDropBuffByPetStatsEventTrigger>(
        {Weapon(TriggerType::OnHpDrop, ModifierConfigType::BuffByPetStats, Drop(0.5f, 0.5f, 0.25f))});
    CastHost();
    SetHealthShare(0.2f);

    // Half of the pet's 200 attack is added to the holder's 100. The 0.25 s end in the second
    // update, and dropping below the threshold again after 0.9 lends nothing more.
    EXPECT_EQ(AttackAtShares({0.2f, 0.2f, 0.9f, 0.2f}), (std::vector<float>{200, 100, 100, 100}));
    // The icon gets the remaining time: 0.125 s after the first update. At the second nothing
    // remains, so it is not shown again.
    EXPECT_EQ(icon.shown, std::vector<float>{0.125f});
}

TEST_F(HpDropTriggersTest, WithoutAPetTheIconStillCountsDown) {
    auto& icon = triggerWorld.GiveIcon(1, ModifierVisualType::BestFriend);
    Host<HpDropBuffByPetStatsEventTrigger>(
        {Weapon(TriggerType::OnHpDrop, ModifierConfigType::BuffByPetStats, Drop(0.5f, 0.5f, 0.5f))});
    CastHost();

    // Without pet stats there is nothing to add, but the trigger still starts its timer: 0.5 s
    // less one update is 0.375, less two is 0.25.
    EXPECT_EQ(AttackAtShares({0.2f, 0.2f}), (std::vector<float>{100, 100}));
    EXPECT_EQ(icon.shown, (std::vector<float>{0.375f, 0.25f}));
}

TEST_F(HpDropTriggersTest, HealingRelayTakesTheLastBuffFrameOnce) {
    std::vector<float> percents;
    world.buffFactory.Use([&](const EventFrame& ef, Character&, Character&) -> std::shared_ptr<Modifier> {
        // The cast holds only while the relayed record is an HpBuff, which rests on the order in
        // which the frames are added below.
        percents.push_back(static_cast<const HpBuff&>(*ef.Buff()).Values().percent);
        return nullptr;
    });
    WeaponPassiveSkillConfig values = Drop(0.5f, 0.0f);
    values.hpPercent = 0.3f;
    Host<HpDropHpBuffEventTrigger>({Weapon(TriggerType::OnHpDrop, ModifierConfigType::HpDropHpBuff, values)});
    // Added first so that a relay taking the first frame would pick the wrong buff; the healing
    // frame has to come last.
    AddDormantBuffFrame<AttackBuff>(1.0f, {.bonus = 0.1f});
    auto hp = AddDormantBuffFrame<HpBuff>(2.0f, {.interval = 0.5f, .percent = 0.05f});
    CastHost();
    SetHealthShare(0.2f);

    Step(4);

    // The configured 0.3 replaces the frame's 0.05, and four updates below the threshold relay it
    // once.
    EXPECT_EQ(percents, std::vector<float>{0.3f});
    EXPECT_FLOAT_EQ(hp->Duration(), 2.0f) << "the frame keeps its own duration";
}

TEST_F(HpDropTriggersTest, ImmunityRelayTakesTheFirstBuffFrameWithTheConfiguredDuration) {
    std::vector<std::string> built;
    world.buffFactory.Use([&](const EventFrame& ef, Character&, Character&) -> std::shared_ptr<Modifier> {
        built.push_back(helpers::EnumToString(ef.Buff()->Type()) + " " + std::to_string(ef.Buff()->Duration()));
        return nullptr;
    });
    Host<HpDropImmuneBuffEventTrigger>(
        {Weapon(TriggerType::OnHpDrop, ModifierConfigType::HpDropImmuneBuff, Drop(0.5f, 0.0f, 3.0f))});
    // Here the first frame must be the one relayed, so the immunity is added before the attack
    // buff that serves as a decoy.
    AddDormantBuffFrame<DamageImmuneBuff>(1.0f);
    AddDormantBuffFrame<AttackBuff>(1.0f, {.bonus = 0.1f});
    CastHost();
    Step();
    EXPECT_TRUE(built.empty()) << "health is full";

    SetHealthShare(0.2f);
    Step(3);

    // The duration is the trigger's 3 s and not the frame's 1 s. Three updates at low health give
    // a single entry.
    EXPECT_EQ(built, std::vector<std::string>{"DamageImmune 3.000000"});
}

struct PotionCase {
    const char* name;
    bool mainCharacter;
    std::vector<float> shares;  // one per 0.125 s update
    int requests;
};

class HpDropPotionTest : public HpDropTriggersTest, public ::testing::WithParamInterface<PotionCase> {};

TEST_P(HpDropPotionTest, AsksForAPotionOnCrossingAndEverySecondBelow) {
    // Only the main character asks for potions; for any other holder the same health shares must
    // give no request.
    if (GetParam().mainCharacter) triggerWorld.MakeMainCharacter(1);
    TriggerConfig config;
    config.triggerType = TriggerType::OnHpDrop;
    config.modifierType = ModifierConfigType::HpDropUsePotion;
    config.hpDropUsePotionConfig = HpDropUsePotionConfig{Drop(0.5f, 0.0f)};
    Host<HpDropUsePotionEventTrigger>({config});
    CastHost();

    // Each share is held for one update, so a run of eight equal shares stands for one second.
    for (float share : GetParam().shares) {
        SetHealthShare(share);
        Step();
    }

    EXPECT_EQ(Calls("world UseHpPotion").size(), static_cast<std::size_t>(GetParam().requests));
}

// A share of 0.2 lies well under the threshold of 0.5 used by the potion test.
std::vector<float> Below(int updates) { return std::vector<float>(static_cast<std::size_t>(updates), 0.2f); }

// Takes the first list by value, so the caller's copy stays unchanged and calls can be nested.
std::vector<float> Joined(std::vector<float> first, const std::vector<float>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// 28 updates last 3.5 s: one request on crossing and one after each full second make 4. In the
// last case, 0.5 s below gives one request, healing to 0.9 stops the count, and the next drop asks
// at once without waiting out the second, which makes 2.
INSTANTIATE_TEST_SUITE_P(
    Potions, HpDropPotionTest,
    ::testing::Values(PotionCase{"ThreeAndAHalfSecondsBelow", true, Below(28), 4},
                      PotionCase{"MonstersAndCompanionsNever", false, Below(28), 0},
                      PotionCase{"HealedAboveStopsAndCrossingAgainAsksAtOnce", true,
                                 Joined(Joined(Below(4), {0.9f, 0.9f}), Below(1)), 2}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace skills
