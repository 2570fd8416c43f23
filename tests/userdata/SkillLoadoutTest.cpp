/*
 * Checks the rules of a hero's skill loadout: which skill may take which slot, how invested points
 * are counted, and when two loadouts differ. It then checks how loadouts move between the live
 * setup and the PVE and PVP presets, where later changes to the source must not reach the copy.
 * Several reads add an entry at level zero, so the tests also look at which entries exist after a
 * call and not just at the levels returned.
 */
#include "userdata/SkillEquippedData.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "platform/json/Mapper.h"
#include "userdata/MainCharacterData.h"

namespace userdata {
namespace GAME_FILE_LOCAL {

using Rune = config::loadout::RuneType;
using Slots = std::vector<int32_t>;

struct EquipCase {
    const char* name;
    Slots before;
    int32_t skillId;
    int32_t index;
    Slots after;
};

class EquipSkill : public testing::TestWithParam<EquipCase> {};

TEST_P(EquipSkill, FollowsTheSlotRules) {
    const EquipCase& c = GetParam();
    SkillEquippedData loadout;
    loadout.listActiveSkillEquipped = c.before;
    loadout.EquipSkill(c.skillId, c.index);
    EXPECT_EQ(loadout.listActiveSkillEquipped, c.after);
}

// Slots count from 0. An ultimate ignores the index passed: it needs three skills before it and
// lands in slot 3, where it replaces an earlier ultimate, as 21008 does despite index 1. An
// ordinary skill replaces the slot at its index without a check for duplicates, so {1001, 1002}
// may become {1002, 1002}. Past the end it is appended, unless it is already equipped or three
// skills are present.
INSTANTIATE_TEST_SUITE_P(
    SkillEquippedData, EquipSkill,
    testing::Values(EquipCase{"UltimateRefusedBeforeThreeSkills", {1001, 1002}, 1007, 3, {1001, 1002}},
                    EquipCase{"UltimateAppendedAsSlotThree", {1001, 1002, 1003}, 1007, 0, {1001, 1002, 1003, 1007}},
                    EquipCase{"SecondUltimateReplacesTheFirst", {1001, 1002, 1003, 1007}, 21008, 1, {1001, 1002, 1003, 21008}},
                    EquipCase{"OrdinaryReplacesItsSlot", {1001, 1002}, 1003, 0, {1003, 1002}},
                    EquipCase{"OrdinaryMayStandTwice", {1001, 1002}, 1002, 0, {1002, 1002}},
                    EquipCase{"OrdinaryPastTheEndIsAppended", {1001}, 1004, 5, {1001, 1004}},
                    EquipCase{"OrdinaryAlreadyThereIsRefused", {1001, 1004}, 1004, 5, {1001, 1004}},
                    EquipCase{"NoFourthOrdinarySkill", {1001, 1002, 1003}, 1004, 3, {1001, 1002, 1003}},
                    EquipCase{"NegativeIndexChangesNothing", {1001}, 1004, -1, {1001}}),
    [](const auto& info) { return std::string(info.param.name); });

// The digits must appear together and in order: 310081 holds 1008 in its middle, while 1070 has
// the digits of 1007 in another order.
TEST(SkillEquippedData, UltimatesAreTheIdsHolding1007Or1008) {
    EXPECT_TRUE(IsUltimateSkill(1007));
    EXPECT_TRUE(IsUltimateSkill(310081));
    EXPECT_FALSE(IsUltimateSkill(1006));
    EXPECT_FALSE(IsUltimateSkill(1070));
}

// The common starting point of the tests below: 2 + 1 rune levels, 3 for the signature skill and 1
// for the passive one, 7 points in all.
SkillEquippedData Invested() {
    SkillEquippedData loadout;
    loadout.SetRuneLevel(1001, Rune::Power, 2);
    loadout.SetRuneLevel(1001, Rune::Arcane, 1);
    loadout.SetSignatureSkillLevel(2001, 3);
    loadout.SetPassiveSkillLevel(3001, 1);
    return loadout;
}

TEST(SkillEquippedData, PointsInvestedSumEveryLevelAndResetKeepsTheEntries) {
    SkillEquippedData loadout = Invested();
    EXPECT_EQ(loadout.GetPointInvested(), 7);
    loadout.Reset();
    EXPECT_EQ(loadout.GetPointInvested(), 0);
    // Two runes were raised but they belong to the same skill, so they share one entry.
    EXPECT_EQ(loadout.activeSkillRuneData.Count(), 1u);
    EXPECT_EQ(loadout.signatureSkillLevelDatas.Count(), 1u);
    EXPECT_EQ(loadout.passiveSkillLevelDatas.Count(), 1u);
}

struct PointCase {
    const char* name;
    // A plain function pointer, so the lambdas given here cannot capture anything.
    void (*act)(SkillEquippedData&);
    int32_t expectedPoints;
};

class PointChanges : public testing::TestWithParam<PointCase> {};

TEST_P(PointChanges, MoveTheInvestedPoints) {
    SkillEquippedData loadout = Invested();
    GetParam().act(loadout);
    EXPECT_EQ(loadout.GetPointInvested(), GetParam().expectedPoints);
}

// Each case starts from 7 points. A rune amount is added with its sign, so -1 gives 6, whereas
// signature and passive amounts count by magnitude, so -2 gives 9. Taking a point away stops at
// zero, and for a passive skill with no entry the total stays at 7.
INSTANTIATE_TEST_SUITE_P(
    SkillEquippedData, PointChanges,
    testing::Values(
        PointCase{"RuneInvestmentAddsAsPassed", [](SkillEquippedData& l) { l.InvestToRuneOfSkill(1001, Rune::Tactic, -1); }, 6},
        PointCase{"SignatureInvestmentAddsTheMagnitude", [](SkillEquippedData& l) { l.InvestSignatureSkill(2001, -2); }, 9},
        PointCase{"PassiveInvestmentAddsTheMagnitude", [](SkillEquippedData& l) { l.InvestPassiveSkill(3002, 4); }, 11},
        PointCase{"DivestRuneAtZeroStaysZero", [](SkillEquippedData& l) { l.DivestRuneOfSkill(1001, Rune::Tactic); }, 7},
        PointCase{"DivestRuneLowersByOne", [](SkillEquippedData& l) { l.DivestRuneOfSkill(1001, Rune::Power); }, 6},
        PointCase{"DivestSignature", [](SkillEquippedData& l) { l.DivestSignatueSkill(2001); }, 6},
        PointCase{"DivestPassiveOfUnknownSkill", [](SkillEquippedData& l) { l.DivestPassiveSKill(3999); }, 7}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SkillEquippedData, RunesOutsideTheThreeKindsReadZeroAndWriteNothing) {
    ActiveSkillRuneData runes;
    // The cast makes a value outside the three rune kinds; the sum below shows that the write did
    // not land in one of their fields.
    runes.SetRunLevel(static_cast<Rune>(9), 5);
    EXPECT_EQ(runes.GetRuneLevel(static_cast<Rune>(9)), 0);
    EXPECT_EQ(runes.powerRuneLevel + runes.arcaneRuneLevel + runes.tacticRuneLevel, 0);
}

TEST(SkillEquippedData, ReadingALevelAddsTheEntry) {
    SkillEquippedData loadout;
    // The question alone leaves an entry for 3001 at level 0, and that entry shows up in the
    // written JSON. Asking about a skill therefore changes what is saved.
    EXPECT_FALSE(loadout.IsPassiveSkillLearnt(3001));
    EXPECT_EQ(platform::json::Write(loadout),
              R"({"listActiveSkillEquipped":[],"activeSkillRuneData":{},"signatureSkillLevelDatas":{},)"
              R"("passiveSkillLevelDatas":{"3001":{"level":0}}})");
}

TEST(SkillEquippedData, ReadsInTheRoomMadeForSignatureSkillsAddTheirEntriesInOrderWithoutMovingAny) {
    SkillEquippedData loadout;
    loadout.SetSignatureSkillLevel(2001, 3);
    // Room for three entries beyond the one already there, matching the three reads below. A
    // fourth new entry could move the storage and leave earlier references dangling.
    loadout.MakeRoomForSignatureSkills(3);
    const SignatureSkillLevelData* first = &loadout.GetSignatureSkillLevelData(2001);
    // The ids are out of numerical order on purpose: the JSON below lists them as they were first
    // read, not sorted.
    for (int32_t skillId : {2004, 2002, 2003}) EXPECT_EQ(loadout.GetSignatureSkillLevel(skillId), 0);
    EXPECT_EQ(&loadout.GetSignatureSkillLevelData(2001), first) << "the three reads fit the room made";
    EXPECT_EQ(platform::json::Write(loadout.signatureSkillLevelDatas),
              R"({"2001":{"level":3},"2004":{"level":0},"2002":{"level":0},"2003":{"level":0}})");
}

TEST(SkillEquippedData, ModificationIsFoundInSlotOrderThenLevels) {
    SkillEquippedData edited = Invested();
    SkillEquippedData saved = Invested();
    // 1005 and 3005 are unknown to both sides and read as zero on both, so they make no difference
    // but do gain entries.
    EXPECT_FALSE(edited.HasModifyData(saved, {1001, 1005}, {2001}, {3001, 3005}));
    EXPECT_TRUE(saved.activeSkillRuneData.Contains("1005")) << "the comparison adds the entries it looked at";
    EXPECT_TRUE(edited.passiveSkillLevelDatas.Contains("3005"));

    edited.SetPassiveSkillLevel(3001, 2);
    EXPECT_TRUE(edited.HasModifyData(saved, {1001}, {2001}, {3001}));
    edited = Invested();
    edited.EquipSkill(1001, 0);
    // With no ids to compare, the differing slots alone decide the answer.
    EXPECT_TRUE(edited.HasModifyData(saved, {}, {}, {}));
    SkillEquippedData other = Invested();
    EXPECT_TRUE(other.HasModifyData(edited, {9999}, {}, {}));
    EXPECT_FALSE(edited.activeSkillRuneData.Contains("9999")) << "slots differ first, so no level was read";
}

TEST(SkillEquippedData, UpdateDataTakesCopies) {
    SkillEquippedData screen = Invested();
    SkillEquippedData preset;
    preset.UpdateData(screen);
    // The change comes after the copy, so shared rune data would show up as 9 in the preset.
    screen.SetRuneLevel(1001, Rune::Power, 9);
    EXPECT_EQ(preset.GetRuneLevel(1001, Rune::Power), 2);
}

TEST(SkillAndEquipmentPresetData, TransferFromTheLiveSetupInitialisesWithCopies) {
    CharacterSkillData live;
    live.listActiveSkillEquipped = {1001};
    live.activeSkillRuneData.Set("1001", ActiveSkillRuneData{.arcaneRuneLevel = 1});
    SkillAndEquipmentPresetData preset;
    preset.TransferData(live);
    EXPECT_TRUE(preset.HasInited());
    // Edits the live entry in place, which would reach the preset if the transfer had kept a
    // reference to it.
    live.activeSkillRuneData.Find("1001")->arcaneRuneLevel = 5;
    EXPECT_EQ(preset.GetSkillEquippedData().GetRuneLevel(1001, Rune::Arcane), 1);
    EXPECT_EQ(preset.GetSkillEquippedData().listActiveSkillEquipped, Slots{1001});
}

TEST(HeroPresets, TheArenaPresetAnswersOnlyOnceInitialised) {
    MainCharacterData hero;
    hero.GetPreset(Preset::PVE).GetSkillEquippedData().EquipSkill(1001, 0);
    // The addresses are compared because an uninitialised PVP preset is answered with the PVE
    // object itself, not with a copy. GetPvpPreset skips that fallback and shows the preset still
    // empty.
    EXPECT_EQ(&hero.GetPreset(Preset::PVP), &hero.GetPreset(Preset::PVE));
    EXPECT_TRUE(hero.GetPvpPreset().GetSkillEquippedData().listActiveSkillEquipped.empty());

    // The transfer also marks the preset as initialised, and from then on GetPreset returns it.
    hero.GetPvpPreset().TransferData(hero.GetPreset(Preset::PVE));
    EXPECT_EQ(&hero.GetPreset(Preset::PVP), &hero.GetPvpPreset());
    hero.GetPvpPreset().GetSkillEquippedData().EquipSkill(1002, 0);
    EXPECT_EQ(hero.GetPreset(Preset::PVE).GetSkillEquippedData().listActiveSkillEquipped, Slots{1001}) << "they evolve apart";
}

TEST(HeroPresets, SetPresetStoresADeepCopy) {
    MainCharacterData hero;
    SkillAndEquipmentPresetData preset;
    // Without this the stored preset would not count as initialised, and GetPreset(PVP) would
    // answer with the PVE one.
    preset.Init();
    preset.GetSkillEquippedData().SetSignatureSkillLevel(2001, 3);
    hero.SetPreset(Preset::PVP, preset);
    preset.GetSkillEquippedData().SetSignatureSkillLevel(2001, 9);
    EXPECT_EQ(hero.GetPreset(Preset::PVP).GetSkillEquippedData().GetSignatureSkillLevel(2001), 3);
    // The value 5 names neither preset. Storing it anywhere in PVP would turn the level into 9, so
    // the 3 below shows it was ignored.
    hero.SetPreset(static_cast<Preset>(5), preset);
    EXPECT_EQ(hero.GetPvpPreset().GetSkillEquippedData().GetSignatureSkillLevel(2001), 3);
}

TEST(CharacterSkillData, PointsAddByMagnitudeAndACloneKeepsOnlyThePoints) {
    CharacterSkillData skills;
    struct Case {
        int32_t byLevel, bonus;
        int32_t pointBylevel, pointBonus;
    };
    // The rows build on one another, as they share one object: 3 and -4 make a bonus of 7, 12 and
    // -2 make 14. The magnitude of the smallest int32_t does not fit in the type, so the total
    // stops at the maximum instead of wrapping round.
    const Case cases[] = {
        {12, 3, 12, 3},
        {0, -4, 12, 7},
        {-2, 0, 14, 7},
        {std::numeric_limits<int32_t>::min(), 0, std::numeric_limits<int32_t>::max(), 7},
    };
    for (const Case& c : cases) {
        skills.AddSkillPointByLevel(c.byLevel);
        skills.AddPointBonus(c.bonus);
        EXPECT_EQ(skills.pointBylevel, c.pointBylevel) << c.byLevel;
        EXPECT_EQ(skills.pointBonus, c.pointBonus) << c.bonus;
    }

    CharacterSkillData live;
    live.AddSkillPointByLevel(12);
    live.AddPointBonus(3);
    live.listActiveSkillEquipped = {1001};
    live.passiveSkillLevelDatas.Set("3001", PassiveSkillLevelData{2});
    live.SetControllerLayoutId(3);
    live.NotifyPvpSkillGuide();
    const CharacterSkillData copy = live.Clone();
    // The 12 points by level and the 3 bonus points are carried over; the slots, passive levels,
    // layout and guide flag set above are not.
    EXPECT_EQ(copy.GetPointNormal(), 15);
    EXPECT_TRUE(copy.listActiveSkillEquipped.empty());
    EXPECT_EQ(copy.passiveSkillLevelDatas.Count(), 0u);
    EXPECT_EQ(copy.controllerLayoutId, -1);
    EXPECT_FALSE(copy.IsPvpSkillGuideNotified());

    live.ResetListSkillEquipped();
    EXPECT_TRUE(live.listActiveSkillEquipped.empty());
    // A stored layout of 0 or -1 counts as not chosen and yields the fallback passed in, here 2. A
    // stored 3 is returned as it is.
    for (const auto& [stored, answered] : {std::pair{0, 2}, std::pair{-1, 2}, std::pair{3, 3}}) {
        live.SetControllerLayoutId(stored);
        EXPECT_EQ(live.GetControllerLayoutId(2), answered) << stored;
    }
}

}  // namespace
}  // namespace userdata
