/*
 * Builds the current and predicted rows of the reforge tab and turns rows into coloured label
 * texts. Rows picks one builder for each side by reforge kind; the builders return raw numbers or
 * localized texts, and FormatReforgeRow adds display factor, suffix and colour afterwards.
 * Predictions are read from the drop tables and the awaken bonus without rolling a candidate, so
 * they show bounds or placeholders, not the coming result. The number of values in a row is the
 * contract between both halves: none hides the row, one is a plain value, two are a range.
 */
#include "features/crafting/ReforgePreview.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <optional>

#include "av/localization/LocalizationText.h"
#include "config/economy/drops/AbsCharacterGenerateEquipmentLogic.h"
#include "config/economy/drops/EquipmentDropConfig.h"
#include "config/economy/equipment/EquipmentSkillInfo.h"
#include "config/economy/equipment/EquipmentTools.h"
#include "config/fighters/EquipmentSkills.h"
#include "config/heroes/HeroConfig.h"
#include "features/crafting/ReforgeUtils.h"
#include "ui/items/EquipmentUtils.h"

namespace features {

namespace {

using Row = ReforgePreviewRow;

std::string PreviewText(const char* key) { return av::LocalizationText::GetString(key, true); }

std::string SkillLevelText(int32_t level) {
    // The pattern is localized text known only at run time, so it needs fmt::runtime to get past
    // the compile-time check; a malformed translation throws a format error here.
    return fmt::format(fmt::runtime(PreviewText("EQUIPMENT_ACTIVE_SKILL_LEVEL")), level);
}

Row PreviewStatRow(config::StatType type, std::vector<float> values, bool isOriginalValue, bool isMain) {
    Row row;
    row.form = Row::Form::Stat;
    row.statType = type;
    row.values = std::move(values);
    row.isOriginalValue = isOriginalValue;
    row.isMain = isMain;
    return row;
}

Row PreviewTextRow(std::string text, std::vector<std::string> values) {
    Row row;
    row.form = Row::Form::Text;
    row.text = std::move(text);
    row.textValues = std::move(values);
    return row;
}

Row PreviewTitleRow(std::string text) {
    // The form is left at its default, Title, so a change of that default in the header would
    // change these rows too.
    Row row;
    row.text = std::move(text);
    return row;
}

// A stat value as the panels write it: times its display factor, with its
// suffix.
std::string StatValueText(config::StatType type, float value) {
    // The factor is applied before formatting, so row values must stay unscaled: with a factor of
    // 100, a raw 0.05 is formatted as 5, and scaling it earlier would count the factor twice.
    const Utils::StatVisual visual = Utils::GetStatOnVisual(type);
    return Utils::SubstatValueFormat(type, value * visual.multiplier) + visual.suffix;
}

constexpr const char* kMainColour = "[FFFFFFFF]";
constexpr const char* kOtherColour = "[B8B1A6FF]";
// The range colours carry no brackets because the format patterns below add them, while the two
// colours above are joined on directly and bring their own.
constexpr const char* kCurrentRange = "E3DBB4FF";
constexpr const char* kPredictedRange = "A2CB27FF";

}  // namespace

ReforgeRowTexts FormatReforgeRow(const ReforgePreviewRow& row) {
    ReforgeRowTexts texts;
    switch (row.form) {
        case Row::Form::Stat: {
            const std::string colour = row.isMain ? kMainColour : kOtherColour;
            texts.type = colour + Utils::GetStatTypeLocalize(row.statType);
            if (row.values.size() == 1) {
                texts.value = colour + StatValueText(row.statType, row.values[0]);
            } else if (row.values.size() >= 2) {
                // A range takes its colour from isOriginalValue alone; isMain still colours the
                // label but no longer the value.
                texts.value = fmt::format("[{0}]{1} - {2}", row.isOriginalValue ? kCurrentRange : kPredictedRange,
                                          StatValueText(row.statType, row.values[0]),
                                          StatValueText(row.statType, row.values[1]));
            } else {
                texts.shown = false;
            }
            return texts;
        }
        case Row::Form::Text:
            texts.type = kOtherColour + row.text;
            if (row.textValues.size() == 1) {
                texts.value = kOtherColour + row.textValues[0] + row.ext;
            } else if (row.textValues.size() >= 2) {
                // The extension is argument 2 and is used twice, so it follows both ends of the
                // range. Texts "0" and "3" with an empty extension give "[A2CB27FF]0 - 3".
                texts.value = fmt::format("[{0}]{1}{2} - {3}{2}", kPredictedRange, row.textValues[0], row.ext,
                                          row.textValues[1]);
            } else {
                texts.shown = false;
            }
            return texts;
        // A title has no value by design, so it stays shown with an empty value text, unlike a
        // stat or text row without values.
        case Row::Form::Title: texts.type = row.text; return texts;
    }
    return texts;
}

ReforgePreviewRows ReforgePreview::Rows(const userdata::EquipmentCollectData& piece, config::ReforgeType kind) const {
    // Kinds that change the same property share the left side: both stat kinds list the current
    // sub stats, and both skill kinds list the current active skills.
    switch (kind) {
        case config::ReforgeType::REFORGE_SOCKET: return {DisplayCurrentSocket(piece), DisplaySocketPredition(piece)};
        case config::ReforgeType::REFORGE_STAT_TYPE: return {DipslayCurrentStats(piece), DipslayStatsPredition(piece)};
        case config::ReforgeType::REFORGE_STAT_VALUE:
            return {DipslayCurrentStats(piece), DipslayStatValuesPredition(piece)};
        case config::ReforgeType::REFORGE_TIER: return {DisplayCurrentTier(piece), DisplayTierPredition(piece)};
        case config::ReforgeType::REFORGE_SKILL_TYPE: return {DipslayCurrentSkill(piece), DipslaySkillPredition(piece)};
        case config::ReforgeType::REFORGE_SKILL_LEVEL:
            return {DipslayCurrentSkill(piece), DipslaySkillLevelPredition(piece)};
        case config::ReforgeType::Undefined: break;
    }
    return {};
}

std::vector<Row> ReforgePreview::DipslayCurrentStats(const userdata::EquipmentCollectData& piece) const {
    std::vector<Row> rows;
    for (const config::ShowSubStatParameter& line :
         config::EquipmentTools::GetnerateShowSubStatParameters(&piece, utils.GetAwakenConfig()))
        rows.push_back(PreviewStatRow(line.type, {line.value}, true, false));
    return rows;
}

std::vector<Row> ReforgePreview::DisplayCurrentSocket(const userdata::EquipmentCollectData& piece) const {
    return {PreviewTextRow(PreviewText("SOCKETS"), {std::to_string(piece.configId.runeSlotCount)})};
}

std::vector<Row> ReforgePreview::DisplayCurrentTier(const userdata::EquipmentCollectData& piece) const {
    const auto main =
        config::EquipmentTools::GenerateMainStatParameter(&piece, utils.GetEquipmentConfig(), utils.GetAwakenConfig());
    // Without a main stat line the side stays empty; the same holds for the predicted side, which
    // runs the same calculation.
    if (!main) return {};
    return {PreviewStatRow(main->type, {main->value}, true, true)};
}

std::vector<Row> ReforgePreview::DipslayCurrentSkill(const userdata::EquipmentCollectData& piece) const {
    std::vector<Row> rows;
    for (const config::EquipmentSkillInfo& skill : config::EquipmentSkills::GetAllActiveSkillsInfo(piece.configId))
        rows.push_back(PreviewTextRow(SkillName(skill.skillId), {SkillLevelText(skill.lv)}));
    return rows;
}

std::vector<Row> ReforgePreview::DisplaySocketPredition(const userdata::EquipmentCollectData& piece) const {
    // The upper end depends on the piece's type and rarity, not on its present slot count. The
    // lower end is fixed at 0, so a maximum of 3 reads "0 - 3".
    const int32_t most = utils.GetGenerator().GetEquipmentDropConfig()->GetMaxRuneSlotCount(
        piece.configId.EquipmentType, piece.configId.Rarity);
    return {PreviewTextRow(PreviewText("SOCKETS"), {"0", std::to_string(most)})};
}

std::vector<Row> ReforgePreview::DisplayTierPredition(const userdata::EquipmentCollectData& piece) const {
    const auto drops = utils.GetGenerator().GetEquipmentDropConfig();
    // The final main stat of a copy at that tier and that end of its range.
    const auto finalMain = [&](config::EquipmentTier tier, bool highest) -> std::optional<float> {
        config::StatsConfig range;
        if (!drops->FindMainStatsConfigOf(piece.configId.EquipmentType, tier, piece.configId.Rarity, range))
            return std::nullopt;
        // Only tier and main value change in the copy. It then goes through the same calculation
        // as DisplayCurrentTier, which keeps the left and right numbers comparable.
        userdata::EquipmentCollectData copy = ReforgeUtils::CloneEquipment(piece);
        copy.configId.Tier = tier;
        copy.configId.MainStat.value = highest ? range.Range[1] : range.Range[0];
        const auto line =
            config::EquipmentTools::GenerateMainStatParameter(&copy, utils.GetEquipmentConfig(), utils.GetAwakenConfig());
        return line ? std::optional<float>(line->value) : std::nullopt;
    };
    const auto lowest = finalMain(config::EquipmentTier::ONE, false);
    const auto highest = finalMain(config::EquipmentTier::THREE, true);
    // Both ends are needed: if the table lacks a row for either tier, the side is left empty,
    // since a single value would be shown as a plain value instead of a range.
    if (!lowest || !highest) return {};
    return {PreviewStatRow(piece.configId.MainStat.type, {*lowest, *highest}, false, true)};
}

std::vector<Row> ReforgePreview::DipslayStatsPredition(const userdata::EquipmentCollectData& piece) const {
    std::array<int32_t, 2> count{0, 0};
    if (!utils.GetGenerator().GetEquipmentDropConfig()->FindBonusStatsCount(piece.configId.EquipmentType,
                                                                             piece.configId.Rarity, count))
        return {};
    // One title stands for each stat the piece may get at most, so counts of {1, 3} give three
    // rows. The clamp to 0 matters because a negative count cast to size_t would become a huge
    // size and the vector would throw.
    return std::vector<Row>(static_cast<size_t>(std::max(count[1], 0)), PreviewTitleRow(PreviewText("NEW_STAT")));
}

std::vector<Row> ReforgePreview::DipslayStatValuesPredition(const userdata::EquipmentCollectData& piece) const {
    const auto drops = utils.GetGenerator().GetEquipmentDropConfig();
    // The table ranges do not include the awaken bonus, so both ends are multiplied by it. A bonus
    // of 0.2 turns a range of 10 to 20 into 12 to 24.
    const float bonus = 1.0f + config::EquipmentTools::GetAwakenSubStatBonus(
                                   config::EquipmentTools::GetAwakenLv(piece, utils.GetAwakenConfig()),
                                   utils.GetAwakenConfig());
    std::vector<Row> rows;
    for (const userdata::EquipmentStat& stat : piece.configId.Stats) {
        config::StatsConfig range;
        if (drops->FindStatsConfigOfBonusStats(piece.configId.EquipmentType, stat.type, piece.configId.Rarity, range))
            rows.push_back(PreviewStatRow(stat.type, {bonus * range.Range[0], bonus * range.Range[1]}, false, false));
        else
            rows.push_back(PreviewStatRow(stat.type, {stat.value, stat.value}, false, false));
    }
    return rows;
}

std::vector<Row> ReforgePreview::DipslaySkillPredition(const userdata::EquipmentCollectData& piece) const {
    const auto skills = utils.GetGenerator().GetWeaponActiveSkillConfig(piece);
    if (!skills) return {};
    // Starting from 0 means that a config without count options yields no rows, and that the cast
    // below never sees a negative number.
    int32_t most = 0;
    for (const config::SkillCountConfig& option : skills->SkillCountConfigs) most = std::max(most, option.Count);
    return std::vector<Row>(static_cast<size_t>(most), PreviewTitleRow(PreviewText("NEW_SKILL")));
}

std::vector<Row> ReforgePreview::DipslaySkillLevelPredition(const userdata::EquipmentCollectData& piece) const {
    std::vector<Row> rows;
    for (const config::EquipmentSkillInfo& skill : config::EquipmentSkills::GetAllActiveSkillsInfo(piece.configId)) {
        // A skill at its maximum gets one value and so shows no range. Any other shows its level
        // and the next: level 3 gives the texts for 3 and 4.
        if (utils.IsActiveSkillMaxLevel(skill))
            rows.push_back(PreviewTextRow(SkillName(skill.skillId), {SkillLevelText(skill.lv)}));
        else
            rows.push_back(PreviewTextRow(SkillName(skill.skillId), {SkillLevelText(skill.lv), SkillLevelText(skill.lv + 1)}));
    }
    return rows;
}

std::string ReforgePreview::SkillName(const std::string& skillId) const {
    // The hero table may be null, and a skill may be absent from it; in both cases the raw id is
    // shown so that the row keeps a label.
    const auto* stat = heroConfig ? heroConfig->GetCharacterActiveSkillStat(skillId) : nullptr;
    return stat ? av::LocalizationText::GetString(stat->localizeName, true) : skillId;
}

}  // namespace features
