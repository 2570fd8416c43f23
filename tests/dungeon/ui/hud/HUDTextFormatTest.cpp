/*
 * Checks how HUD numbers and words become text: the rounded floating number, the format wrapped
 * around it, the style and wording of a damage number, and the editor's labels for styles and
 * groups. Two number rules live side by side here: FloatingNumberText rounds, while
 * ComposeDamageNumber cuts the fraction off. The damage cases are a table in which several flags
 * are often set together, to pin down which rule comes first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dungeon/ui/hud/HUDTextEditorNameMapping.h"
#include "dungeon/ui/hud/HUDTextFormat.h"

namespace GAME_FILE_LOCAL {

using battle::ChangeHpParameter;
using battle::HUDTextType;
using config::DamageType;

// The sign depends on the value before rounding, so 0.4 shows +0 while zero and negative zero show
// a bare 0. A negative value shows only its size. Halves go to the even neighbour: 2.5 becomes 2,
// and 3.5 becomes 4.
TEST(HUDTextFormatTest, NumbersShowTheirRoundedMagnitude) {
    const std::vector<std::pair<float, std::string>> cases = {
        {12.6f, "+13"}, {-12.4f, "12"}, {0.0f, "0"},  {-0.0f, "0"}, {2.5f, "+2"},
        {3.5f, "+4"},   {-2.5f, "2"},   {0.4f, "+0"}, {-37.9f, "38"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(dungeon::FloatingNumberText(value), text) << value;
}

TEST(HUDTextFormatTest, AFormatWrapsTheText) {
    EXPECT_EQ(dungeon::ApplyTextFormat("", "+13"), "+13");
    EXPECT_EQ(dungeon::ApplyTextFormat("<{0}>", "+13"), "<+13>");
    // The placeholder may occur more than once and is filled in at each place.
    EXPECT_EQ(dungeon::ApplyTextFormat("x{0}x{0}", "ab"), "xabxab");
    EXPECT_EQ(dungeon::ApplyTextFormat("{1} broken", "ab"), "ab") << "a broken format shows the text";
}

TEST(HUDTextFormatTest, DamageTypesPickTheirStyle) {
    EXPECT_EQ(dungeon::GetDmgTextType(DamageType::Physical), HUDTextType::DMG);
    EXPECT_EQ(dungeon::GetDmgTextType(DamageType::Magical), HUDTextType::DMG_MAGICAL);
    EXPECT_EQ(dungeon::GetDmgTextType(DamageType::Pure), HUDTextType::DMG_PURE);
}

// One hit and the number it should show. The flags feed the hit itself, except ally, which goes to
// ComposeDamageNumber separately; name becomes part of the test's name.
struct HitCase {
    const char* name;
    DamageType damageType;
    float amount;
    bool critical;
    bool heal;
    bool ignoreDef;
    bool block;
    bool ally;
    HUDTextType style;
    std::string text;
};

class DamageNumberTest : public ::testing::TestWithParam<HitCase> {};

// The table fixes this order: heal, then a hit on an ally (blocked or not), then block, ignored
// defence (critical or not), critical, and last the damage type. So a critical, blocked hit that
// ignores defence is styled as a block.
TEST_P(DamageNumberTest, TheFirstRuleThatHoldsStylesTheNumber) {
    const HitCase& c = GetParam();
    const ChangeHpParameter change(c.damageType, c.amount, 50.0f, 100.0f, c.critical, c.heal, c.ignoreDef, c.block,
                                   false, "", 0.0f);
    const dungeon::DamageNumber number = dungeon::ComposeDamageNumber(change, c.ally, "Block");
    EXPECT_EQ(number.style, c.style);
    EXPECT_EQ(number.text, c.text);
}

constexpr DamageType P = DamageType::Physical;
constexpr DamageType M = DamageType::Magical;
constexpr DamageType U = DamageType::Pure;

// Fractions are dropped, so 37.9 shows 37 and -8.6 shows 8. Critical, defence-ignoring and pure
// hits end in an exclamation mark, but a block or a hit on an ally does not, even when critical. A
// hit on an ally carries a minus sign, and its blocked form has a space after the word, unlike a
// block on a mob: "Block -12" against "Block9".
INSTANTIATE_TEST_SUITE_P(
    Cases, DamageNumberTest,
    ::testing::Values(
        // name, type, amount, crit, heal, ignoreDef, block, ally
        HitCase{"Plain", P, 37.9f, false, false, false, false, false, HUDTextType::DMG, "37"},
        HitCase{"Critical", P, 37.9f, true, false, false, false, false, HUDTextType::CRIT_DMG, "37!"},
        HitCase{"Heal", P, 20.0f, false, true, false, false, false, HUDTextType::HEAL, "+20"},
        HitCase{"HealOnAllyBlocked", P, 20.0f, false, true, false, true, true, HUDTextType::HEAL, "+20"},
        HitCase{"AllyBlocked", P, 12.0f, true, false, false, true, true, HUDTextType::BLOCK_ON_CHARACTER,
                "Block -12"},
        HitCase{"Ally", M, 12.7f, true, false, true, false, true, HUDTextType::DMG_ON_CHARACTER, "-12"},
        HitCase{"Blocked", P, 9.0f, true, false, true, true, false, HUDTextType::BLOCK_ON_MOB, "Block9"},
        HitCase{"IgnoreDefCritical", M, 9.0f, true, false, true, false, false, HUDTextType::IGNORE_DEF_CRIT, "9!"},
        HitCase{"IgnoreDef", U, 9.0f, false, false, true, false, false, HUDTextType::IGNORE_DEF, "9!"},
        HitCase{"CriticalMagical", M, 9.0f, true, false, false, false, false, HUDTextType::CRIT_DMG, "9!"},
        HitCase{"Magical", M, 9.0f, false, false, false, false, false, HUDTextType::DMG_MAGICAL, "9"},
        HitCase{"Pure", U, 9.0f, false, false, false, false, false, HUDTextType::DMG_PURE, "9!"},
        HitCase{"NegativeAmountShowsItsSize", P, -8.6f, false, false, false, false, false, HUDTextType::DMG, "8"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace GAME_FILE_LOCAL

namespace GAME_FILE_LOCAL {

TEST(HUDTextEditorNameMappingTest, EveryTypeAndGroupHasItsLabel) {
    using dungeon::HUDTextEditorNameMapping;
    // A sample of labels whose exact spelling matters. They can't be derived from the enumerators:
    // IGNORE_DEF_CRIT, for one, reads "Dmg Ignore Def Crit".
    const std::vector<std::pair<HUDTextType, std::string_view>> types = {
        {HUDTextType::DMG, "Damage"},
        {HUDTextType::DMG_ON_CHARACTER, "Damage on Character"},
        {HUDTextType::EQUIPMENT_NAME_DAMAGED, "Equipment Name : Damaged"},
        {HUDTextType::NOTIFY_OBTAIN_EQUIPMENT, "Notify Obtain Equipment"},
        {HUDTextType::IGNORE_DEF_CRIT, "Dmg Ignore Def Crit"},
        {HUDTextType::MISS, "Miss"},
        {HUDTextType::ARENA_TIER_CHAMPION, "Arena Champion"},
        {HUDTextType::ARCANE_FORM_DURATION_DEDUCT, "Arcane Form Duration Reduce"},
        {HUDTextType::EQUIPMENT_NAME_ULTIMATE, "Equipment Name : Ultimate"},
    };
    for (const auto& [type, label] : types) EXPECT_EQ(HUDTextEditorNameMapping::GetNameFromType(type), label);
    // Walks the whole range of types, so a new style without a label fails here even if the sample
    // above does not list it.
    for (int type = 0; type < battle::kHUDTextTypeCount; ++type)
        EXPECT_FALSE(HUDTextEditorNameMapping::GetNameFromType(static_cast<HUDTextType>(type)).empty()) << type;
    // A number past the last style gives an empty label, not an error.
    EXPECT_EQ(HUDTextEditorNameMapping::GetNameFromType(static_cast<HUDTextType>(28)), "");

    const std::vector<std::pair<battle::HUDTextGroupType, std::string_view>> groups = {
        {battle::HUDTextGroupType::NONE, "Others"},   {battle::HUDTextGroupType::HP, "Damage/Heal"},
        {battle::HUDTextGroupType::BUFF, "Buff"},     {battle::HUDTextGroupType::DEBUFF, "Debuff"},
        {battle::HUDTextGroupType::EQUIPMENT, "Equipment"}, {battle::HUDTextGroupType::ARENA, "Arena"},
    };
    for (const auto& [group, label] : groups) EXPECT_EQ(HUDTextEditorNameMapping::GetGroupNameFromType(group), label);
}

}  // namespace GAME_FILE_LOCAL
