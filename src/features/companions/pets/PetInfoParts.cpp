/*
 * Fills the pet panel's stat block, share stats and skill icons. The stat block needs Init before
 * Show, because Show writes only to rows that Init has put into subStas. Share and skill views
 * remember what was last shown and build their tooltip text only when the icon is tapped, then
 * pass it to the showTooltip callback set on them. A skill's text is made on the path from Click
 * through GetParameter to GetDesc.
 */
#include "features/companions/pets/PetInfoParts.h"

#include <fmt/format.h>

#include <exception>
#include <string>

#include "av/localization/LocalizationText.h"
#include "config/economy/pets/PetConfig.h"
#include "config/stats/EntityAbilities.h"
#include "core/DLog.h"
#include "features/companions/PetUtilities.h"
#include "features/equipment/CharacterStatDetail.h"
#include "features/equipment/TemplateUnder.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Sprite.h"
#include "ui/items/EquipmentUtils.h"

namespace features {

namespace parts = platform::ui::parts;
using config::StatType;

namespace {

std::string PetText(std::string_view key) { return av::LocalizationText::GetString(key, true); }

// A handle without a Label on it is left alone, so a row lacking one of its labels does no harm.
void SetFontSize(const platform::engine::ObjectHandle& label, int size) {
    if (auto* text = parts::ComponentOf<platform::ui::Label>(label)) text->fontSize = size;
}

}  // namespace

void PetStatDetailContainer::Init(const platform::inject::InjectionBinder* binder) {
    // The panel sets the block up while it is made, perhaps before the
    // block's own wake-up.
    links.Resolve(Owner());
    for (const StatType type : {StatType::BONUS_ATK, StatType::BONUS_DEF, StatType::BONUS_HP})
        AddStat(binder, table_offense, type);
    for (const StatType type : {StatType::BONUS_DAMAGE_AGAINST_BOSS, StatType::BONUS_DAMAGE_PVP,
                                StatType::BONUS_ITEM_DROP, StatType::BONUS_EXP_GAIN, StatType::BONUS_SOUL_GAIN})
        AddStat(binder, table_defense, type);
    // Each table is laid out once, after its last row has been added, so the pass covers every
    // row.
    parts::Relayout(table_offense);
    parts::Relayout(table_defense);
}

void PetStatDetailContainer::AddStat(const platform::inject::InjectionBinder* binder,
                                     const platform::engine::ObjectHandle& parent, StatType statType) {
    platform::engine::SceneObject* holder = parent.Get();
    // A type that already has a row is skipped, so calling Init again adds no duplicates. A
    // missing table drops its rows silently.
    if (subStas.contains(statType) || holder == nullptr) return;
    platform::engine::SceneObject* made = MakeTemplateUnder(binder, CharacterStatDetailRowView::kTemplatePath, *holder);
    auto* row = made ? made->GetComponent<CharacterStatDetailRowView>() : nullptr;
    if (row == nullptr) return;
    row->Init(statType, kRowWidth, false);
    SetFontSize(row->lb_title, kFontSize);
    SetFontSize(row->lb_value, kFontSize);
    // Recorded only once the row exists. A type whose template could not be made stays out of the
    // map, so ShowStat ignores it and a later Init tries it again.
    subStas[statType] = row;
}

void PetStatDetailContainer::Show(const config::EntityAbilities& stats) {
    ShowStat(StatType::BONUS_ATK, stats.FinalAttack());
    ShowStat(StatType::BONUS_DEF, stats.FinalDef());
    ShowStat(StatType::BONUS_HP, stats.FinalHp());
    ShowStat(StatType::BONUS_ITEM_DROP, stats.FinalBonusItemDropRate());
    ShowStat(StatType::BONUS_EXP_GAIN, stats.FinalBonusExpGain());
    ShowStat(StatType::BONUS_SOUL_GAIN, stats.FinalBonusSoulGain());
    ShowStat(StatType::BONUS_DAMAGE_AGAINST_BOSS, stats.FinalDamageAgainstBoss());
    ShowStat(StatType::BONUS_DAMAGE_PVP, stats.FinalBonusPvpDamage());
}

void PetStatDetailContainer::ShowStat(StatType statType, double value) {
    const auto row = subStas.find(statType);
    if (row == subStas.end()) return;
    const Utils::StatVisual visual = Utils::GetStatOnVisual(statType);
    // The multiplier scales the raw stat to display units: with a multiplier of 100, a value of
    // 0.25 reaches the row as 25, followed by the suffix.
    row->second->UpdateValue(visual.multiplier * value, visual.suffix);
}

void PetShareStatView::Awake() {
    links.Resolve(Owner());
    parts::OnClick(sp_icon, [this] { ShowInfo(); });
}

void PetShareStatView::Show(const userdata::PetShareStat& share) {
    Owner().SetActive(true);
    // Kept as a copy, so a later tap describes the share last shown even if the caller's record
    // has changed or gone.
    petShareStat = share;
    if (auto* icon = parts::ComponentOf<platform::ui::Sprite>(sp_icon)) PetUtilities::GetShareStatSkillIcon(share.type, *icon);
    // The share is stored as a fraction: 0.15 is passed to the formatter as 15, and the percent
    // sign is added here.
    parts::SetText(lb_percent, Utils::SubstatValueFormat(StatType::BONUS_ATK, share.value * 100.0) + "%");
}

void PetShareStatView::Hide() { Owner().SetActive(false); }

void PetShareStatView::ShowInfo() {
    // Both callbacks are needed, one for the text and one to display it; until both are set a tap
    // does nothing.
    if (!describe || !showTooltip) return;
    auto [name, desc] = describe(petShareStat);
    showTooltip(ShowSkillInfoParameter(std::move(name), "", std::move(desc), sp_icon, PetSkillView::kOffset));
}

std::string PetSkillView::BuffInfo::GetDesc(const std::optional<double>& duration) const {
    // The localization key is the placeholder without its first and last character, so a
    // ten-character placeholder looks up the eight in between.
    const std::string format = PetText(key.substr(1, key.size() - 2));
    if (!duration || petSkillStats == nullptr) return format;
    // A scalePower of 1.5 is formatted from 150. The result is text, so the localized format must
    // not apply number specifiers to {1} to {3}. Arguments the format does not use are ignored,
    // while a malformed format throws and is caught in GetParameter.
    const std::string power = Utils::SubstatValueFormat(StatType::BONUS_ATK_PERCENT, petSkillStats->scalePower * 100.0) + "%";
    // Wild howl fills {0} and {1}, war cry up to {2}, bless up to {3}.
    return fmt::format(fmt::runtime(format), *duration, power, power, power);
}

void PetSkillView::Awake() {
    links.Resolve(Owner());
    parts::OnClick(sp_icon, [this] { Click(); });
}

void PetSkillView::Show(const config::PetSkillStats& skillStats) {
    Owner().SetActive(true);
    // Only the address is kept and it is read again on each tap, so the skill's record must
    // outlive this view or be replaced by another Show.
    petSkillStats = &skillStats;
    if (auto* icon = parts::ComponentOf<platform::ui::Sprite>(sp_icon)) PetUtilities::GetPetSkillIcon(skillStats, *icon);
}

// Hiding leaves petSkillStats set, so GetParameter still answers for the last skill shown.
void PetSkillView::Hide() { Owner().SetActive(false); }

void PetSkillView::Click() {
    if (!showTooltip) return;
    if (std::optional<ShowSkillInfoParameter> parameter = GetParameter()) showTooltip(std::move(*parameter));
}

std::optional<ShowSkillInfoParameter> PetSkillView::GetParameter() const {
    if (petSkillStats == nullptr) return std::nullopt;
    // Looking up the texts, reading the duration and filling the format can all throw. Catching
    // here turns a bad text into a logged error and no tooltip, since Click shows nothing without
    // a parameter.
    try {
        return ShowSkillInfoParameter(PetText(petSkillStats->skillNameLocalize), "", GetDesc(), sp_icon, offset);
    } catch (const std::exception& error) {
        core::DLog::LogError(error.what());
        return std::nullopt;
    }
}

std::vector<PetSkillView::BuffInfo> PetSkillView::BuffInfos() const {
    return {{config::PetSkillStats::BUFF_WARCRY, petSkillStats},
            {config::PetSkillStats::BUFF_WILD_HOWL, petSkillStats},
            {config::PetSkillStats::BUFF_BLESS, petSkillStats}};
}

std::string PetSkillView::GetDesc() const {
    if (petSkillStats == nullptr) return {};
    const std::string desc = PetText(petSkillStats->skillDescLocalize);
    // The order of BuffInfos decides which buff is used, not the position in the text: with both
    // war cry and bless present, war cry wins.
    for (const BuffInfo& buff : BuffInfos()) {
        if (desc.find(buff.key) == std::string::npos) continue;
        return buff.GetDesc(buffDuration ? buffDuration(*petSkillStats) : std::nullopt);
    }
    return desc;
}

}  // namespace features
