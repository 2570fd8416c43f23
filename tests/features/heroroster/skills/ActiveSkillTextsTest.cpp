/*
 * Checks the text builders for an active skill: the power and cooldown lines, the rune gains, the
 * description and the word wrap. The tests take one sample skill, change the fields they need and
 * compare whole strings, colour tags included. Power is kept as a factor and shown in percent,
 * cooldown is in seconds, and a rune level picks its value from a list in which level 1 is the
 * first entry.
 */
#include "features/heroroster/skills/ui/ActiveSkillTexts.h"

#include <gtest/gtest.h>

#include "config/heroes/SkillRows.h"

namespace GAME_FILE_LOCAL {

namespace texts = features::active_skill_texts;
using config::loadout::RuneType;

// A skill at 150 % power and a 10 s cooldown, with two levels of each rune.
config::CharacterActiveSkillStat Skill() {
    config::CharacterActiveSkillStat skill;
    skill.groupId = 1;
    skill.skillId = 1001;
    skill.scalePower = 1.5;
    skill.cooldown = 10;
    skill.powerRunes = {1.6, 1.75};
    skill.arcaneRunes = {9.5, 9.0};
    skill.tacticRunes = {0.1, 0.25};
    return skill;
}

// Without the game's texts every key reads as itself, the seconds' key in
// lower case.
TEST(ActiveSkillTexts, PowerAndCooldownLinesShowBonusesOnlyWhenThereAreAny) {
    struct Case {
        const char* name;
        int32_t powerLevel;
        int32_t arcaneLevel;
        texts::WeaponBonus weapon;
        const char* powerLine;
        const char* cooldownLine;
    };
    // With power rune 1 and a weapon bonus of 0.2, the rune gives 1.6 - 1.5 = 10 % and the weapon
    // 20 %, shown as +30. Arcane level 2 cuts 10 s to 9 s and the weapon takes one more second,
    // shown as -2.
    const Case cases[] = {
        {"nothing invested", 0, 0, {}, "SKILL_POWER [F1AD4DFF]150%", "SKILL_COOLDOWN [F1AD4DFF]10second_short[-]"},
        {"runes", 2, 1, {}, "SKILL_POWER [F1AD4DFF]150[57B02CFF](+25)[-]%",
         "SKILL_COOLDOWN [F1AD4DFF]10[57B02CFF](-0.5)[-]second_short[-]"},
        // Half a point of bonus is cut to none; half a second is shown.
        {"weapon", 0, 0, {0.005, 0.5}, "SKILL_POWER [F1AD4DFF]150%",
         "SKILL_COOLDOWN [F1AD4DFF]10[57B02CFF](-0.5)[-]second_short[-]"},
        {"runes and weapon", 1, 2, {0.2, 1.0}, "SKILL_POWER [F1AD4DFF]150[57B02CFF](+30)[-]%",
         "SKILL_COOLDOWN [F1AD4DFF]10[57B02CFF](-2)[-]second_short[-]"},
    };
    const config::CharacterActiveSkillStat skill = Skill();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const texts::SkillPower power = texts::GetPower(skill, c.powerLevel, c.weapon);
        // The base leaves out runes and weapon, which go into the bonus.
        EXPECT_EQ(power.base, 150);
        const std::string detail =
            texts::DetailText(skill, power, texts::GetCooldownReduction(skill, c.arcaneLevel, c.weapon));
        EXPECT_EQ(detail, std::string("\n\n[FFFFFFFF]ACTIVE_SKILL_DESC_DAMAGE_PHYSICAL\n[FFFFFFFF]") + c.powerLine +
                              "\n[FFFFFFFF]" + c.cooldownLine);
    }
}

TEST(ActiveSkillTexts, RuneGainsAreTotalsOverTheBaseInTheirUnits) {
    config::CharacterActiveSkillStat skill = Skill();
    skill.powerRuneDescription = "{0}";
    skill.arcaneRuneDescription = "{0}";
    skill.tacticRuneDescription = "{0}";
    struct Case {
        RuneType rune;
        int32_t level;
        const char* current;
        const char* next;
    };
    // Gains are counted from the base, not from the level before: power level 2 reads 25, not 15.
    // Arcane level 1 reads 0.5, which is 10 - 9.5 seconds. Level 0 has no current gain, and the
    // last level has no next one.
    const Case cases[] = {
        {RuneType::Power, 0, "UNINVESTED_SKILL", "10"},
        {RuneType::Power, 1, "10", "25"},
        {RuneType::Power, 2, "25", "RUNE_MAX_LEVEL"},
        {RuneType::Arcane, 1, "0.5", "1"},
        {RuneType::Tactic, 1, "10", "25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.rune) * 10 + c.level);
        EXPECT_EQ(texts::CurrentRuneText(skill, c.rune, c.level), c.current);
        EXPECT_EQ(texts::NextRuneText(skill, c.rune, c.level), c.next);
    }
    // The arcane hero's dash ultimate counts every rune in seconds.
    skill.groupId = 3;
    // 1.6 - 1.5 now reads 0.1, where the same rune gave 10 before.
    skill.skillId = 1008;
    EXPECT_EQ(texts::NextRuneText(skill, RuneType::Power, 0), "0.1");
}

TEST(ActiveSkillTexts, DescriptionsTakeTheirValuesAndAMisfitFormatIsShownAsItStands) {
    config::CharacterActiveSkillStat skill = Skill();
    skill.localizeDescription = "Hits for {0}% then {1}%";
    const texts::SkillPower power{150, 25};
    // Keeps the text up to the first line break. The skill is captured by reference, so later
    // changes to it count, and a width of 80 is more than these sentences need, so wrapping does
    // not cut them.
    const auto plain = [&](texts::DescriptionFactors factors) {
        const std::string text = texts::Description(skill, power, 0.0f, factors, 80);
        return text.substr(0, text.find('\n'));
    };
    EXPECT_EQ(plain({}), "Hits for 175% then 175%");
    skill.groupId = 3;
    skill.skillId = 1008;
    // Base and bonus make 175; the factor 2.0 gives 350 and the factor 0.5 gives 87.5.
    EXPECT_EQ(plain({0, 2.0, 0.5}), "Hits for 350% then 87.5%");
    // The format asks for a value that is not supplied, so the raw text comes back instead of an
    // error.
    skill.localizeDescription = "Hits for {2}%";
    EXPECT_EQ(plain({}), "Hits for {2}%");
}

TEST(ActiveSkillTexts, LongTextsBreakAtSpacesAndTagsTakeNoRoom) {
    struct Case {
        const char* text;
        std::size_t length;
        const char* wrapped;
    };
    // The limit itself still fits: "one two" has seven characters and stays on one line. The tags
    // of the second row do not count towards it. A word longer than the limit gets a line of its
    // own and is not split, and a line break already in the text is kept.
    const Case cases[] = {
        {"one two three", 7, "one two\nthree"},
        {"[b]one[/b] two three", 7, "[b]one[/b] two\nthree"},
        {"a verylongword b", 4, "a\nverylongword\nb"},
        {"kept\nline", 40, "kept\nline"},
        {"épée épée", 4, "épée\népée"},
    };
    for (const Case& c : cases) EXPECT_EQ(texts::WrapWords(c.text, c.length), c.wrapped) << c.text;
}

}  // namespace GAME_FILE_LOCAL
