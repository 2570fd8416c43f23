/*
 * Checks how status effects become icon records. TransferType and WeaponPassiveIcon translate game
 * kinds into icon kinds, while the cache component keeps two sorts of record: one per modifier
 * object, made on first request and reading its time live, and special ones that are found by kind
 * and get their time from outside. Ordinary records are looked up and removed by the modifier they
 * belong to; special ones are refused when their kind is already present, unless they are forced
 * in.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "battle/view/ModifierCacheComponent.h"
#include "skills/engine/status/TimedModifier.h"

namespace GAME_FILE_LOCAL {

using battle::ModifierVisualType;
using skills::ModifierType;

// A modifier of a chosen kind that lasts a chosen time.
class KindModifier final : public skills::TimedModifier {
public:
    // The type and duration given here are what the overrides below report, so a test can make any
    // kind of modifier without a character to attach it to.
    KindModifier(ModifierType type, float duration) : type(type), duration(duration) {}
    ModifierType Type() const override { return type; }
    float Duration() const override { return duration; }
    bool IsBuff() const override { return true; }
    // Attaching and detaching do nothing, because these tests only call Update and read the
    // remaining time.
    void OnAttach(skills::Character&) override {}
    void OnDetach(skills::Character&) override {}

private:
    ModifierType type;
    float duration;
};

// Several modifier types can share one icon: Attack and AttackOverride both give Attack, and both
// damage reductions give ReduceDmg. The last three rows are types that have no icon and must come
// out as Invalid, not as a neighbouring kind.
TEST(ModifierIconTest, ModifierTypesMapOntoIconKinds) {
    const std::vector<std::pair<ModifierType, ModifierVisualType>> cases = {
        {ModifierType::MovementSpeed, ModifierVisualType::MovementSpeed},
        {ModifierType::Attack, ModifierVisualType::Attack},
        {ModifierType::AttackOverride, ModifierVisualType::Attack},
        {ModifierType::Def, ModifierVisualType::Def},
        {ModifierType::DefOverride, ModifierVisualType::Def},
        {ModifierType::Hp, ModifierVisualType::Hp},
        {ModifierType::MaxHpOverride, ModifierVisualType::Hp},
        {ModifierType::Burn, ModifierVisualType::Burn},
        {ModifierType::CritDamageOverride, ModifierVisualType::CritDmg},
        {ModifierType::CritRateOverride, ModifierVisualType::CritRate},
        {ModifierType::MagicResistOverride, ModifierVisualType::MagicResist},
        {ModifierType::ReduceDamageByDistance, ModifierVisualType::ReduceDmg},
        {ModifierType::ReduceDamagePercentage, ModifierVisualType::ReduceDmg},
        {ModifierType::Root, ModifierVisualType::Root},
        {ModifierType::Stun, ModifierVisualType::Stun},
        {ModifierType::Shackle, ModifierVisualType::Shackle},
        {ModifierType::Cursed, ModifierVisualType::Cursed},
        {ModifierType::Freeze, ModifierVisualType::Freeze},
        {ModifierType::Pertrified, ModifierVisualType::Pertrified},
        {ModifierType::Scream, ModifierVisualType::Scream},
        {ModifierType::Vanish, ModifierVisualType::Vanish},
        {ModifierType::Immune, ModifierVisualType::Immue},
        {ModifierType::Immaterial, ModifierVisualType::Immaterial},
        {ModifierType::ArenaRuneAttack, ModifierVisualType::ArenaRuneAttack},
        {ModifierType::ArenaRuneArcane, ModifierVisualType::ArenaRuneArcane},
        {ModifierType::ArenaRuneHealth, ModifierVisualType::ArenaRuneHealth},
        {ModifierType::ArenaRuneHaste, ModifierVisualType::ArenaRuneHaste},
        {ModifierType::Shock, ModifierVisualType::Invalid},
        {ModifierType::Bleed, ModifierVisualType::Invalid},
        {ModifierType::ChallengeAttack, ModifierVisualType::Invalid},
    };
    // The type is printed as a number so that a failure shows which row of the table broke.
    for (const auto& [type, icon] : cases)
        EXPECT_EQ(battle::TransferType(type), icon) << static_cast<int>(type);
}

TEST(ModifierIconTest, RecordsFollowTheirModifier) {
    battle::ModifierCacheComponent icons;
    auto stun = std::make_shared<KindModifier>(ModifierType::Stun, 3.0f);
    // Asking for a modifier that has no record yet creates one, and a new record is not passive.
    auto& record = icons.GetModifierVisualInfo(stun);
    EXPECT_EQ(record.Type(), ModifierVisualType::Stun);
    EXPECT_FALSE(record.IsPassive());
    // One second off the 3 s stun leaves 2 s. Nothing tells the cache about the update, so the
    // record has to ask the modifier for its time.
    stun->Update(1.0f);
    EXPECT_FLOAT_EQ(icons.GetModifierVisualInfo(stun).TimeRemaining(), 2.0f) << "the same record, the live time";
    EXPECT_FALSE(record.HasCustomIcon());
    EXPECT_TRUE(record.Text().empty());

    // The stun already has a record, so AddPassive has to change that one; the aura below has
    // none, so there it has to create one. Both paths must end in a passive record.
    icons.AddPassive(stun);
    EXPECT_TRUE(icons.GetModifierVisualInfo(stun).IsPassive()) << "an existing record turns passive";
    auto aura = std::make_shared<KindModifier>(ModifierType::Attack, 9.0f);
    icons.AddPassive(aura);
    EXPECT_TRUE(icons.GetModifierVisualInfo(aura).IsPassive()) << "a new record is made passive";

    // Removal goes by the modifier object, so the aura's record must survive the removal of the
    // stun's.
    icons.ForceRemoveModifier(*stun);
    EXPECT_FALSE(icons.HasModifierVisualInfo(*stun));
    EXPECT_TRUE(icons.HasModifierVisualInfo(*aura));

    const float before = icons.GetModifierVisualInfo(aura).TimeRemaining();
    EXPECT_FLOAT_EQ(before, 9.0f);
    // The reference is taken while the pointer still holds the aura, since after the reset there
    // is no modifier left to look the record up by.
    auto& auraRecord = icons.GetModifierVisualInfo(aura);
    // This drops the test's only owning pointer. If the record or the cache owned the modifier
    // too, it would live on and the time would still read 9 s instead of 0.
    aura.reset();
    EXPECT_FLOAT_EQ(auraRecord.TimeRemaining(), 0.0f) << "a record outliving its modifier has no time left";
}

TEST(ModifierIconTest, SpecialRecordsAreKeptOncePerKindUnlessForced) {
    battle::ModifierCacheComponent icons;
    auto first = std::make_shared<battle::ArcaneFormModifierVisualInfo>(10.0f);
    icons.AddSpecialModifierVisualInfo(first);
    // The kind is already present, so this record is dropped and the first, with its 10 s, stays.
    // The lookup below must return that same object, and null for a kind that was never added.
    icons.AddSpecialModifierVisualInfo(std::make_shared<battle::ArcaneFormModifierVisualInfo>(5.0f));
    ASSERT_EQ(icons.GetListSpecialModifierVisualInfos().size(), 1u);
    EXPECT_EQ(icons.GetSpecialModifier(ModifierVisualType::ArcaneForm), first.get());
    EXPECT_EQ(icons.GetSpecialModifier(ModifierVisualType::Stun), nullptr);

    // Forcing skips the check for the kind, so two ArcaneForm records now stand side by side.
    icons.ForceAddSpecialModifier(std::make_shared<battle::ArcaneFormModifierVisualInfo>(5.0f));
    EXPECT_EQ(icons.GetListSpecialModifierVisualInfos().size(), 2u);

    first->UpdateReamingTime(4.5f);
    // With two records of the kind, the lookup returns the earlier one: its time was just set to
    // 4.5 s, while the forced one was made with 5 s.
    EXPECT_FLOAT_EQ(icons.GetSpecialModifier(ModifierVisualType::ArcaneForm)->TimeRemaining(), 4.5f);
    EXPECT_FALSE(first->IsPassive());

    // Removal goes by object and not by kind; otherwise the forced record would go as well and the
    // list would be empty.
    icons.RemoveSpecialModifier(*first);
    ASSERT_EQ(icons.GetListSpecialModifierVisualInfos().size(), 1u);
    EXPECT_NE(icons.GetListSpecialModifierVisualInfos()[0].get(), first.get());
}

TEST(ModifierIconTest, WeaponPassivesShowTheIconOfTheSameNameAndTheRestNone) {
    using P = config::WeaponPassiveSkillName;
    // An empty optional means that the passive has no icon, which is how Shockwave differs from
    // the other passives in this table.
    const std::vector<std::pair<P, std::optional<ModifierVisualType>>> cases = {
        {P::Shockwave, std::nullopt},
        {P::LastStand, ModifierVisualType::LastStand},
        {P::Blastwave, ModifierVisualType::Blastwave},
        {P::DeadlyHeal, ModifierVisualType::DeadlyHeal},
        {P::AutoHeal, ModifierVisualType::AutoHeal},
        {P::InnateFighter, ModifierVisualType::InnateFighter},
        {P::Weakness, ModifierVisualType::Weakness},
        {P::MagicArt, ModifierVisualType::MagicArt},
        {P::Rage, ModifierVisualType::Rage},
        {P::MagicBarrier, ModifierVisualType::MagicBarrier},
        {P::HardMuscle, ModifierVisualType::HardMuscle},
        {P::ReflectAttack, ModifierVisualType::ReflectAttack},
        {P::Endurance, ModifierVisualType::Endurance},
        {P::LastHope, ModifierVisualType::LastHope},
        {P::NaturalHealing, ModifierVisualType::NaturalHealing},
        {P::AllIn, ModifierVisualType::AllIn},
        {P::BestFriend, ModifierVisualType::BestFriend},
        {P::Mobility, ModifierVisualType::Mobility},
        {P::LegendaryHunter, ModifierVisualType::LegendaryHunter},
    };
    for (const auto& [passive, icon] : cases) {
        EXPECT_TRUE(battle::WeaponPassiveIcon(passive) == icon) << static_cast<int>(passive);
    }
}

TEST(ModifierIconTest, ASpecialIconKeepsItsKindAndTheTimeItIsGiven) {
    battle::ModifierCacheComponent icons;
    // The general record type takes its kind as an argument, whereas the ArcaneForm record above
    // is made from a time alone. Both obey the same rule of one per kind.
    auto rage = std::make_shared<battle::SpecialModifierVisualInfo>(ModifierVisualType::Rage);
    icons.AddSpecialModifierVisualInfo(rage);
    icons.AddSpecialModifierVisualInfo(std::make_shared<battle::SpecialModifierVisualInfo>(ModifierVisualType::Rage));
    ASSERT_EQ(icons.GetListSpecialModifierVisualInfos().size(), 1u) << "one icon of a kind";
    // The time is set through the test's own pointer and read through the cache, so both must
    // refer to the same record.
    rage->UpdateRemainingTime(3.5f);
    EXPECT_FLOAT_EQ(icons.GetSpecialModifier(ModifierVisualType::Rage)->TimeRemaining(), 3.5f);
}

}  // namespace GAME_FILE_LOCAL
