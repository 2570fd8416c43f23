/*
 * Checks how DamageInfo, the record of one hit, stores what is added to it and what survives
 * removal. An added modifier goes to two places: a list for its own kind, and a common history of
 * objects and types in the order of adding. Removing or clearing changes only the kind's list,
 * while replacing a knockback updates both. AllKinds describes the modifier kinds as a table of
 * functions, so the same checks run over each row. Other tests count allocations, check null
 * handling and resolve a heal through DamageUtils.
 */
#include "battle/damage/DamageInfo.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/SeededDraws.h"
#include "battle/damage/DamageUtils.h"
#include "support/core/AllocationCounter.h"
#include "support/core/Thrown.h"
#include "skills/engine/modifiers/ModifierRecords.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using skills::DamageSource;
using skills::ModifierType;
using namespace skills::testing;
using config::DamageType;
using test_support::Thrown;
using test_support::ThrownBy;

// The shared starting point: a physical skill hit of 50 from fighter 1 on fighter 2. The last flag
// marks a heal and is false here.
DamageInfo Hit() { return DamageInfo(DamageSource::Skill, DamageType::Physical, 1, 2, 50.0f, true, false); }

// One kind of on-hit modifier: adding a record of it, adding null, its list.
struct Kind {
    // The text expected when null is added. It also labels failed checks, so a failure in a loop
    // names its kind.
    std::string message;
    // Kept as a plain number and compared with the cast enum value, so renumbering a ModifierType
    // makes the tests fail.
    int32_t tag;
    // Adds a new record and returns its address, so a test can check that this very object was
    // stored and not a copy.
    std::function<const void*(DamageInfo&)> add;
    std::function<void(DamageInfo&)> addNull;
    std::function<const ModifierInfoList&(const DamageInfo&)> list;
    // Gives the address held in a history entry, or null if the entry holds another kind, so one
    // comparison checks both kind and identity.
    std::function<const void*(const ModifierObject&)> objectAddress;
};

// Info is deduced from both member pointers, so pairing an Add method with the list of another
// info type does not compile. The list also supplies kTag, and Record comes from the factory. The
// member pointers are captured by value, so the returned row depends on no local variable.
template <class Info, ModifierType kTag, class Record>
Kind Row(void (DamageInfo::*add)(std::shared_ptr<const Info>), InfoList<Info, kTag> DamageInfo::*list, int32_t tag,
         std::string message, std::function<std::shared_ptr<Record>()> make) {
    return {std::move(message), tag,
            [add, make](DamageInfo& hit) {
                // Made anew on each call, so two hits never share a record. After the return the
                // hit is its owner, and the address is good only as long as the hit or another
                // holder keeps it.
                auto record = make();
                (hit.*add)(record);
                // This is the address of the whole Record, while objectAddress returns that of its
                // Info part. They compare equal only when Info sits at the start of the Record,
                // which a new record type must also satisfy.
                return static_cast<const void*>(record.get());
            },
            [add](DamageInfo& hit) { (hit.*add)(nullptr); },
            [list](const DamageInfo& hit) -> const ModifierInfoList& { return hit.*list; },
            [](const ModifierObject& object) -> const void* {
                // get_if returns null instead of throwing when the variant holds another type.
                const auto* held = std::get_if<std::shared_ptr<const Info>>(&object);
                return held ? held->get() : nullptr;
            }};
}

// Returns a std::function instead of a bare lambda because Row has to deduce Record from it, and
// deduction does not look through a lambda's conversion. The rows that write their own lambda wrap
// it for the same reason.
template <class Record>
std::function<std::shared_ptr<Record>()> Made() {
    return [] { return std::make_shared<Record>(); };
}

// A new modifier kind needs a row here to be covered by the empty, add and null tests. The order
// of rows is free, since the tests compare each one with its own index.
std::vector<Kind> AllKinds() {
    using D = DamageInfo;
    return {
        Row(&D::AddKnockbackInfo, &D::knockbackInfos, 10, "Knockback info is null", Made<KnockbackRecord>()),
        Row(&D::AddKnockdownInfo, &D::knockdownInfos, 11, "Knockdown info is null",
            std::function<std::shared_ptr<skills::DefaultKnockdownInfo>()>([] {
                // This type has no default record here, so its constructor arguments are spelled
                // out. No test in the table reads the values.
                return std::make_shared<skills::DefaultKnockdownInfo>(1.0f, 1.0f, 2.0f, 0.2f, 0.3f, 1.0f, 0.5f, false,
                                                                      false, false, 0.0f, false);
            })),
        Row(&D::AddStunInfo, &D::stunInfos, 30, "Stun info is null", Made<StunRecord>()),
        Row(&D::AddShackleInfo, &D::shackleInfos, 40, "Shackle info is null", Made<ShackleRecord>()),
        Row(&D::AddMovementSpeedInfo, &D::movementSpeedInfos, -1, "Movement speed info is null",
            Made<MovementSpeedRecord>()),
        Row(&D::AddAttackInfo, &D::attackInfos, -2, "Attack info is null", Made<AttackRecord>()),
        Row(&D::AddDefInfo, &D::defInfos, -3, "Def info is null", Made<DefRecord>()),
        Row(&D::AddBurnInfo, &D::burnInfos, -4, "Burn info is null", Made<BurnRecord>()),
        Row(&D::AddCursedInfo, &D::cursedInfos, -19, "Cursed info is null",
            std::function<std::shared_ptr<skills::DefaultCursedInfo>()>(
                [] { return std::make_shared<skills::DefaultCursedInfo>(1.0f, 1.0f, -0.2f, -0.1f, false); })),
        Row(&D::AddFreezeInfo, &D::freezeInfos, 60, "Freeze info is null",
            std::function<std::shared_ptr<skills::DefaultFreezeInfo>()>(
                [] { return std::make_shared<skills::DefaultFreezeInfo>(1.0f, 1.0f, false, false); })),
        Row(&D::AddScreamInfo, &D::screamInfos, -18, "Scream info is null", Made<ScreamRecord>()),
        Row(&D::AddColdBurnInfo, &D::coldBurnInfos, -20, "Cold burn info is null", Made<ColdBurnRecord>()),
        Row(&D::AddShockInfo, &D::shockInfos, -21, "Shock info is null", Made<ShockRecord>()),
        Row(&D::AddBleedInfo, &D::bleedInfos, -31, "Bleed info is null", Made<BleedRecord>()),
        Row(&D::AddBloodBondInfo, &D::bloodBondInfos, 45, "Blood Bond info is null", Made<BloodBondRecord>()),
        Row(&D::AddSilentInfo, &D::silentInfos, -42, "Silent info is null", Made<SilentRecord>()),
        Row(&D::AddDeathInfo, &D::deathInfos, -43, "Death info is null",
            std::function<std::shared_ptr<skills::InstantDeathModifier::InstantDeathModifierInfo>()>([] {
                return std::make_shared<skills::InstantDeathModifier::InstantDeathModifierInfo>(1.0f, 0.2f);
            })),
        Row(&D::AddDamageReductionInfo, &D::damageReductionInfos, -40, "Damage Reduction info is null",
            Made<DamageReductionRecord>()),
        Row(&D::AddPoisonInfo, &D::poisonInfos, -44, "Poison info is null", Made<PoisonRecord>()),
        Row(&D::AddFrostInfo, &D::frostInfos, -45, "Frost info is null", Made<FrostRecord>()),
        Row(&D::AddDevourInfo, &D::devourInfos, -46, "Devour info is null", Made<DevourRecord>()),
        Row(&D::AddBubbleInfo, &D::bubbleInfos, 9, "Bubble info is null", Made<BubbleRecord>()),
        Row(&D::AddHpInfo, &D::hpInfos, -5, "HP info is null", Made<HpRecord>()),
    };
}

TEST(DamageInfo, ANewHitIsEmptyAndShowsItsNumber) {
    // Const, so the test also shows that the lists and histories can be read without changing the
    // hit.
    const DamageInfo hit = Hit();
    EXPECT_TRUE(hit.enableHud);
    EXPECT_TRUE(hit.GetTargetImmuneTypes().empty());
    EXPECT_FALSE(hit.isCcImmune);
    EXPECT_FALSE(hit.IsWindbox());
    EXPECT_FALSE(hit.isIgnoreDef);
    // An empty std::function converts to false, so code that calls it must test it first.
    EXPECT_FALSE(hit.onDamageDealt);
    EXPECT_EQ(hit.beHitVfxOffsetOnXAxis, 0.0f);
    EXPECT_EQ(hit.collidedProjectilePosition.x, 0.0f);
    EXPECT_EQ(hit.collidedProjectileSize.y, 0.0f);
    EXPECT_EQ(hit.result.damage, 0.0f);
    EXPECT_FALSE(hit.result.isCrit || hit.result.isImmune || hit.result.isHealer || hit.result.isDodge ||
                 hit.result.isBlock || hit.result.isMiss || hit.result.isCcImmune);
    for (const Kind& kind : AllKinds()) EXPECT_EQ(kind.list(hit).Count(), 0u) << kind.message;
    EXPECT_TRUE(hit.ModifierObjects().empty());
    EXPECT_TRUE(hit.ModifierTypes().empty());
    EXPECT_TRUE(hit.PreferredVfxInfos().empty());
}

TEST(DamageInfo, TheFullFormKeepsEveryArgument) {
    // Captured by reference in the callback, so calling the stored function shows that it is the
    // one passed in.
    float dealt = 0.0f;
    // Of the five flags only the third is false, and it must arrive in playBeHitVfx, which pins
    // its position among its neighbours.
    const DamageInfo hit(DamageSource::BasicAttack, DamageType::Magical, 7, 9, 120.0f, {1, 2, 3}, {4, 5, 6}, {0.5f, 2},
                         {ImmuneType::Pure}, true, true, false, true, true, [&dealt](float health) { dealt = health; });
    EXPECT_EQ(hit.damageSource, DamageSource::BasicAttack);
    EXPECT_EQ(hit.damageType, DamageType::Magical);
    EXPECT_EQ(hit.casterId, 7);
    EXPECT_EQ(hit.targetId, 9);
    EXPECT_EQ(hit.damage, 120.0f);
    // The vectors hold different numbers, so a mix-up would show: z of the position {1, 2, 3} is
    // 3, y of the velocity {4, 5, 6} is 5, and x of the size {0.5, 2} is 0.5.
    EXPECT_EQ(hit.collidedProjectilePosition.z, 3.0f);
    EXPECT_EQ(hit.collidedProjectileVelocity.y, 5.0f);
    EXPECT_EQ(hit.collidedProjectileSize.x, 0.5f);
    EXPECT_EQ(hit.GetTargetImmuneTypes(), std::vector<ImmuneType>{ImmuneType::Pure});
    EXPECT_TRUE(hit.isCcImmune);
    EXPECT_TRUE(hit.IsWindbox());
    EXPECT_FALSE(hit.playBeHitVfx);
    EXPECT_TRUE(hit.IsHealer);
    EXPECT_TRUE(hit.isIgnoreDef);
    // HUD display is not among the arguments, so it keeps its default of true. SetEnableHUD
    // changes it afterwards.
    EXPECT_TRUE(hit.enableHud);
    hit.onDamageDealt(33.0f);
    EXPECT_EQ(dealt, 33.0f);
}

TEST(DamageInfo, AHitWithEmptyListsAllocatesNothing) {
    // Read before the inner block and again after it, so construction, copying and destruction all
    // fall between the two readings.
    const size_t before = testsupport::AllocationCount();
    {
        const DamageInfo shortForm = Hit();
        // The empty braces give an empty immunity list and an empty callback. Neither may cost an
        // allocation, just as in the short form.
        const DamageInfo fullForm(DamageSource::Skill, DamageType::Pure, 1, 2, 10.0f, {}, {}, {}, {}, false, false,
                                  true, false, false, {});
        const DamageInfo copy = shortForm;
    }
    EXPECT_EQ(testsupport::AllocationCount(), before);
}

TEST(DamageInfo, AHitWithAFewRecordsAllocatesNothingForThemWhenBuiltCopiedOrMoved) {
    // The records are made before the first reading because make_shared allocates. Inside the
    // block the hit only takes shares of them.
    const auto knockback = std::make_shared<KnockbackRecord>();
    const auto stun = std::make_shared<StunRecord>();
    const auto burn = std::make_shared<BurnRecord>();
    const size_t before = testsupport::AllocationCount();
    {
        DamageInfo hit = Hit();
        hit.AddKnockbackInfo(knockback);
        // The same record is added twice on purpose: duplicates are kept, giving two entries in
        // the knockback list and four types in all.
        hit.AddKnockbackInfo(knockback);
        hit.AddStunInfo(stun);
        hit.AddBurnInfo(burn);
        // Copied before the move, while the hit still has its records. Both results are checked,
        // so neither may fall back to the heap for these four entries.
        const DamageInfo copy = hit;
        const DamageInfo moved = std::move(hit);
        EXPECT_EQ(copy.knockbackInfos.size(), 2u);
        EXPECT_EQ(moved.ModifierTypes().size(), 4u);
    }
    EXPECT_EQ(testsupport::AllocationCount(), before);
}

TEST(DamageInfo, EachAddRecordsTheRecordAndItsTagInOrder) {
    // One hit collects every kind, so row i must land at history index i while its own list still
    // has a single entry.
    DamageInfo hit = Hit();
    const std::vector<Kind> kinds = AllKinds();
    for (size_t i = 0; i < kinds.size(); ++i) {
        const Kind& kind = kinds[i];
        const void* record = kind.add(hit);
        EXPECT_EQ(kind.list(hit).Count(), 1u) << kind.message;
        EXPECT_EQ(static_cast<int32_t>(kind.list(hit).Tag()), kind.tag) << kind.message;
        // An assertion, because the next line indexes the history at i and must not run if the
        // entry is missing.
        ASSERT_EQ(hit.ModifierObjects().size(), i + 1);
        EXPECT_EQ(kind.objectAddress(hit.ModifierObjects()[i]), record) << kind.message;
        EXPECT_EQ(static_cast<int32_t>(hit.ModifierTypes()[i]), kind.tag) << kind.message;
    }
}

TEST(DamageInfo, ANullRecordThrowsItsMessageAndChangesNothing) {
    for (const Kind& kind : AllKinds()) {
        // A new hit for each kind, so the empty checks below speak only about the failed add.
        DamageInfo hit = Hit();
        // The exception's kind and its exact message are compared, so the texts in AllKinds are
        // part of the contract.
        EXPECT_EQ(ThrownBy([&] { kind.addNull(hit); }), (Thrown{"NullReferenceError", kind.message}));
        EXPECT_EQ(kind.list(hit).Count(), 0u) << kind.message;
        EXPECT_TRUE(hit.ModifierObjects().empty()) << kind.message;
        EXPECT_TRUE(hit.ModifierTypes().empty()) << kind.message;
    }
}

TEST(DamageInfo, ClearModifierOtherThanKeepsOneKindAndTheWhiteList) {
    using WhiteList = DamageInfo::ModifierWhiteList;
    // Each row gives the kind to keep, an optional white list, the expected tag of the returned
    // list and the sizes left. In the second row Def maps to false and still survives: being a key
    // is enough. In the third, Immune has no list, so the result is null, yet Burn stays through
    // the white list.
    const struct {
        const char* name;
        ModifierType keep;
        std::optional<WhiteList> whiteList;
        std::optional<ModifierType> returned;
        size_t stun, burn, knockback, def;
    } cases[] = {
        {"stun alone", ModifierType::Stun, std::nullopt, ModifierType::Stun, 1, 0, 0, 0},
        {"the white list keeps def whatever its value", ModifierType::Stun, WhiteList{{ModifierType::Def, false}},
         ModifierType::Stun, 1, 0, 0, 1},
        {"a tag no list has", ModifierType::Immune, WhiteList{{ModifierType::Burn, true}}, std::nullopt, 0, 1, 0, 0},
    };
    for (const auto& c : cases) {
        DamageInfo hit = Hit();
        hit.AddStunInfo(std::make_shared<StunRecord>());
        hit.AddBurnInfo(std::make_shared<BurnRecord>());
        hit.AddKnockbackInfo(std::make_shared<KnockbackRecord>());
        hit.AddDefInfo(std::make_shared<DefRecord>());
        // The white list is optional and passed by pointer, with null for none. The result points
        // to the kept list, or is null when no list has the tag.
        ModifierInfoList* kept = hit.ClearModifierOtherThan(c.keep, c.whiteList ? &*c.whiteList : nullptr);
        if (c.returned) {
            // Guards the Tag() call on the next line.
            ASSERT_NE(kept, nullptr) << c.name;
            EXPECT_EQ(kept->Tag(), *c.returned) << c.name;
        } else {
            EXPECT_EQ(kept, nullptr) << c.name;
        }
        EXPECT_EQ(hit.stunInfos.size(), c.stun) << c.name;
        EXPECT_EQ(hit.burnInfos.size(), c.burn) << c.name;
        EXPECT_EQ(hit.knockbackInfos.size(), c.knockback) << c.name;
        EXPECT_EQ(hit.defInfos.size(), c.def) << c.name;
        // The history still shows all four adds, so indexes into it stay valid after the lists
        // were cut down.
        EXPECT_EQ(hit.ModifierObjects().size(), 4u) << c.name << ": what was added stays";
        EXPECT_EQ(hit.ModifierTypes().size(), 4u) << c.name;
    }
}

TEST(DamageInfo, AComboKeepsTheNthAddedRecordThroughTheKeptList) {
    DamageInfo hit = Hit();
    const auto first = std::make_shared<StunRecord>();
    const auto third = std::make_shared<StunRecord>();
    hit.AddStunInfo(first);
    // The burn between the two stuns makes the history index differ from the list index: the third
    // add is history entry 2 but stun entry 1.
    hit.AddBurnInfo(std::make_shared<BurnRecord>());
    hit.AddStunInfo(third);
    // Entry 2 of the history is Stun, so the stun list stays with both records and the burn list
    // is emptied.
    ModifierInfoList* kept = hit.ClearModifierOtherThan(hit.ModifierTypes()[2]);
    ASSERT_NE(kept, nullptr);
    // The returned pointer is the hit's own list, not a copy, so removing here changes
    // hit.stunInfos. Dropping entry 0 leaves the record that was added third.
    kept->RemoveAt(0);
    ASSERT_EQ(hit.stunInfos.size(), 1u);
    EXPECT_EQ(hit.stunInfos[0], third);
    EXPECT_TRUE(hit.burnInfos.empty());
}

TEST(DamageInfo, RemovingAndClearingLeaveWhatWasAdded) {
    DamageInfo hit = Hit();
    const auto a = std::make_shared<KnockbackRecord>();
    const auto b = std::make_shared<KnockbackRecord>();
    hit.AddKnockbackInfo(a);
    hit.AddKnockbackInfo(b);
    // Index 5 lies beyond the two knockbacks, and index 0 on the empty knockdown list is outside
    // as well. Both calls return without an effect or an exception.
    hit.RemoveKnockbackInfoAt(5);
    hit.RemoveKnockdownInfoAt(0);
    EXPECT_EQ(hit.knockbackInfos.size(), 2u) << "an index outside the list does nothing";
    hit.RemoveKnockbackInfoAt(0);
    ASSERT_EQ(hit.knockbackInfos.size(), 1u);
    // Later entries move up after a removal, so b is now at index 0. Code that removes in a loop
    // has to allow for that.
    EXPECT_EQ(hit.knockbackInfos[0], b);
    hit.ClearKnockbackInfos();
    EXPECT_TRUE(hit.knockbackInfos.empty());

    hit.AddStunInfo(std::make_shared<StunRecord>());
    hit.AddHpInfo(std::make_shared<HpRecord>());
    hit.AddPreferredVfxInfo(std::make_shared<DamageInfo::VfxInfo>("boss", "fx/hit_boss"));
    hit.ClearModifiersInfo();
    EXPECT_TRUE(hit.stunInfos.empty());
    EXPECT_TRUE(hit.hpInfos.empty());
    // Two knockbacks, one stun and one health record were added, so the history has four entries
    // although their lists are empty.
    EXPECT_EQ(hit.ModifierObjects().size(), 4u);
    EXPECT_EQ(hit.ModifierTypes().back(), ModifierType::Hp);
    // Effect overrides are not modifiers and stay after ClearModifiersInfo.
    EXPECT_EQ(hit.PreferredVfxInfos().size(), 1u);
}

TEST(DamageInfo, AReplacedKnockbackTakesTheOldOnesPlaceEverywhereAndLeavesItAsItWas) {
    DamageInfo hit = Hit();
    const auto stun = std::make_shared<StunRecord>();
    const auto made = std::make_shared<KnockbackRecord>();
    const auto kept = std::make_shared<KnockbackRecord>();
    hit.AddKnockbackInfo(made);
    // Placed between the knockbacks so that list and history positions differ: kept is knockback 1
    // but history entry 2.
    hit.AddStunInfo(stun);
    hit.AddKnockbackInfo(kept);
    const auto pushed = std::make_shared<KnockbackRecord>();
    // A distance that the untouched record does not have, so the check on made below can tell
    // whether the old object was altered instead of replaced.
    pushed->dash.AdjustDistance(9.0f);

    hit.ReplaceKnockbackInfoAt(0, pushed);
    ASSERT_EQ(hit.knockbackInfos.size(), 2u);
    EXPECT_EQ(hit.knockbackInfos[0], pushed);
    EXPECT_EQ(hit.knockbackInfos[1], kept);
    using Held = std::shared_ptr<const skills::KnockbackModifier::KnockbackInfo>;
    ASSERT_EQ(hit.ModifierObjects().size(), 3u);
    EXPECT_EQ(std::get<Held>(hit.ModifierObjects()[0]), pushed) << "the n-th record added is the new one";
    EXPECT_EQ(std::get<Held>(hit.ModifierObjects()[2]), kept);
    EXPECT_EQ(hit.ModifierTypes()[0], ModifierType::Knockback);
    EXPECT_NE(made->DashInfo().Distance(), 9.0f) << "whoever still holds the old record sees it unchanged";

    // The index counts knockbacks, not history entries: 2 is outside the list of two although the
    // history has an entry 2.
    hit.ReplaceKnockbackInfoAt(2, pushed);
    EXPECT_EQ(hit.knockbackInfos[1], kept) << "an index outside the list does nothing";
    // Index 1 is valid here, so the exception comes from the null record alone, and the old entry
    // must still be in place afterwards.
    EXPECT_EQ(ThrownBy([&] { hit.ReplaceKnockbackInfoAt(1, nullptr); }),
              (Thrown{"NullReferenceError", "Knockback info is null"}));
    EXPECT_EQ(hit.knockbackInfos[1], kept);
}

TEST(DamageInfo, EffectOverridesIgnoreNull) {
    DamageInfo hit = Hit();
    // Unlike a null modifier, which throws, a null override is dropped silently and leaves no
    // empty entry for readers to trip over.
    hit.AddPreferredVfxInfo(nullptr);
    hit.AddPreferredVfxInfo(std::make_shared<DamageInfo::VfxInfo>("e", "fx/hit_enemy"));
    ASSERT_EQ(hit.PreferredVfxInfos().size(), 1u);
    EXPECT_EQ(hit.PreferredVfxInfos()[0]->Group(), "e");
    EXPECT_EQ(hit.PreferredVfxInfos()[0]->Path(), "fx/hit_enemy");
}

TEST(DamageInfo, AResolvedHealRemovesNegativeHealth) {
    // The last two flags are false and true: the second one makes it a heal. Caster and target are
    // both 3, so the fighter heals itself.
    DamageInfo heal(DamageSource::Skill, DamageType::Pure, 3, 3, 100.0f, false, true);
    // The setter returns the hit itself, which allows chained calls. The addresses are compared to
    // rule out a copy.
    EXPECT_EQ(&heal.SetEnableHUD(false), &heal);
    EXPECT_FALSE(heal.enableHud);
    // GetFinalDamage takes a DamageData, not the hit, so the needed fields are carried over by
    // hand and the result is stored back afterwards.
    DamageData data;
    data.DamageSource = heal.damageSource;
    data.DamageType = heal.damageType;
    data.rawDamage = heal.damage;
    data.isHealer = heal.IsHealer;
    // A fixed seed makes the draws the same on every run.
    SeededDraws draws(11);
    heal.result = DamageUtils::GetFinalDamage(data, draws);
    // The change counts health removed, so a heal of 100 gives -100, and subtracting it from the
    // current health raises it by 100.
    EXPECT_EQ(heal.GetFinalHealthChange(), -100.0f);
}

}  // namespace
}  // namespace battle
