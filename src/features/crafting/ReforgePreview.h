#pragma once

#include <string>
#include <vector>

#include "config/enums/EquipmentEnums.h"
#include "userdata/records/EquipmentCollectData.h"

namespace config {
class HeroConfig;
}

namespace features {

class ReforgeUtils;

// One row of the reforge tab's before/after preview, in one of three forms:
// a stat with one value or a range (raw values, before their display
// factor), a text with one value or a range of texts, or a title alone.
struct ReforgePreviewRow {
    enum class Form { Stat, Text, Title };
    Form form = Form::Title;
    config::StatType statType = config::StatType::BONUS_ATK;
    std::vector<float> values;
    // A current value (true) or a prediction.
    bool isOriginalValue = true;
    bool isMain = false;
    std::string text;
    std::vector<std::string> textValues;
    std::string ext;
};

// The left (current) and right (predicted) rows of a kind.
struct ReforgePreviewRows {
    std::vector<ReforgePreviewRow> left;
    std::vector<ReforgePreviewRow> right;
};

// A row's two label texts in the UI kit's colour markup; `shown` false for
// a row without a value.
struct ReforgeRowTexts {
    std::string type;
    std::string value;
    bool shown = true;
};
ReforgeRowTexts FormatReforgeRow(const ReforgePreviewRow& row);

// The preview rows of each reforge kind over the reforge rules; skill names
// come from the hero table (a skill it lacks shows its id).
class ReforgePreview {
public:
    ReforgePreview(const ReforgeUtils& utils, const config::HeroConfig* heroConfig)
        : utils(utils), heroConfig(heroConfig) {}

    // Nothing for Undefined.
    ReforgePreviewRows Rows(const userdata::EquipmentCollectData& piece, config::ReforgeType kind) const;

    std::vector<ReforgePreviewRow> DipslayCurrentStats(const userdata::EquipmentCollectData& piece) const;
    std::vector<ReforgePreviewRow> DisplayCurrentSocket(const userdata::EquipmentCollectData& piece) const;
    std::vector<ReforgePreviewRow> DisplayCurrentTier(const userdata::EquipmentCollectData& piece) const;
    std::vector<ReforgePreviewRow> DipslayCurrentSkill(const userdata::EquipmentCollectData& piece) const;
    std::vector<ReforgePreviewRow> DisplaySocketPredition(const userdata::EquipmentCollectData& piece) const;
    // From the final main stat of a tier-one copy at its range's lowest value
    // to that of a tier-three copy at its highest.
    std::vector<ReforgePreviewRow> DisplayTierPredition(const userdata::EquipmentCollectData& piece) const;
    std::vector<ReforgePreviewRow> DipslayStatsPredition(const userdata::EquipmentCollectData& piece) const;
    std::vector<ReforgePreviewRow> DipslayStatValuesPredition(const userdata::EquipmentCollectData& piece) const;
    std::vector<ReforgePreviewRow> DipslaySkillPredition(const userdata::EquipmentCollectData& piece) const;
    std::vector<ReforgePreviewRow> DipslaySkillLevelPredition(const userdata::EquipmentCollectData& piece) const;

private:
    std::string SkillName(const std::string& skillId) const;

    const ReforgeUtils& utils;
    const config::HeroConfig* heroConfig;
};

}  // namespace features
