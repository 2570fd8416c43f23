/*
 * Shows a hero's active, signature and passive skills in rows and writes typed levels and bar
 * places into the skill set that PvpSkills returns. The container collects the rows once on
 * waking, and its Show then gives each row a skill or hides it. A submitted input runs the row's
 * own update, which may edit the record and raise UpdateData, and the container passes that on as
 * onEdit. Rows keep pointers to the record and to the skill's stat, so both must outlive the rows'
 * use; until a row is first shown it ignores submits.
 */
#include "features/devtools/scenes/PvpTestSkillContainer.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "config/heroes/HeroConfig.h"
#include "config/heroes/SkillDataUtils.h"
#include "config/heroes/SkillRows.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "features/devtools/DevInputFields.h"
#include "features/devtools/scenes/TestDungeonSkillRows.h"
#include "features/devtools/scenes/TestSceneServices.h"
#include "platform/engine/scene/ComponentsInChildren.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "userdata/MainCharacterData.h"
#include "userdata/SkillEquippedData.h"

namespace features {
namespace {

using config::loadout::RuneType;
using platform::ui::parts::SetSprite;
using platform::ui::parts::SetText;

void ShowNumber(const platform::engine::ObjectHandle& input, int32_t value) { SetFieldText(input, std::to_string(value)); }

// The rows of the kind under the table, active now, in table order.
template <class Row, class Base = Row>
std::vector<Base*> RowsUnder(const platform::engine::ObjectHandle& table) {
    // Rows inactive at this moment are left out for good, because the container keeps the result.
    // Scanning again after Hide had switched a row off would lose that row. An unset table gives
    // an empty list.
    std::vector<Base*> rows;
    if (platform::engine::SceneObject* object = table.Get()) {
        for (const auto& row : platform::engine::ComponentsInChildren<Row>(*object))
            if (row->Owner().ActiveInHierarchy()) rows.push_back(row.get());
    }
    return rows;
}

}  // namespace

userdata::SkillEquippedData& PvpSkills(userdata::MainCharacterData& record) {
    return record.GetPreset(userdata::Preset::PVP).GetSkillEquippedData();
}

void PvpTestActiveSkill::Awake() {
    links.Resolve(Owner());
    OnSubmitOf(powerLevel, [this] { UpdateRune(powerLevel, RuneType::Power); });
    OnSubmitOf(arcaneLevel, [this] { UpdateRune(arcaneLevel, RuneType::Arcane); });
    OnSubmitOf(tacticLevel, [this] { UpdateRune(tacticLevel, RuneType::Tactic); });
    OnSubmitOf(order, [this] { UpdateOrder(); });
}

void PvpTestActiveSkill::Show(userdata::MainCharacterData& record, const config::CharacterActiveSkillStat& stat,
                              int32_t heroLevel) {
    Owner().SetActive(true);
    skillStat = &stat;
    mainCharacterData = &record;
    SetSprite(sp_icon, stat.icon);
    SetText(lb_name, stat.GetLocalizedName());
    ShowLock(wg_lock, wg_rune, lb_lock, stat.unlockLevel, heroLevel);
    userdata::SkillEquippedData& skills = PvpSkills(record);
    ShowNumber(powerLevel, skills.GetRuneLevel(stat.skillId, RuneType::Power));
    ShowNumber(arcaneLevel, skills.GetRuneLevel(stat.skillId, RuneType::Arcane));
    ShowNumber(tacticLevel, skills.GetRuneLevel(stat.skillId, RuneType::Tactic));
    const std::vector<int32_t>& bar = skills.GetListActiveSkillEquipped();
    const auto at = std::find(bar.begin(), bar.end(), stat.skillId);
    // The input counts places from 1 while the bar counts from 0: with a bar of 11, 12, 13, skill
    // 12 is found at index 1 and shows as 2. A skill that is not found shows 99.
    ShowNumber(order, at == bar.end() ? kNotEquippedOrder : static_cast<int32_t>(at - bar.begin()) + 1);
}

void PvpTestActiveSkill::Hide() { Owner().SetActive(false); }

void PvpTestActiveSkill::UpdateRune(const platform::engine::ObjectHandle& input, RuneType runeType) {
    if (skillStat == nullptr || mainCharacterData == nullptr) return;
    // Parsing comes before any write, so a text that is no whole number throws with the preset
    // unchanged. With a maximum of 5, a typed 9 becomes 5, which is both shown in the input and
    // stored.
    const CheckedLevel checked = CheckLevel(ParseWholeNumber(FieldText(input)), skillStat->GetRuneMaxLevel(runeType));
    if (checked.corrected) ShowNumber(input, checked.value);
    PvpSkills(*mainCharacterData).SetRuneLevel(skillStat->skillId, runeType, checked.value);
    UpdateData.Raise();
}

// Stores the three typed levels one after the other, so UpdateData is raised once for each. If a
// text fails to parse, the levels before it are already stored and those after it are not.
void PvpTestActiveSkill::UpdateAllRune() {
    UpdateRune(powerLevel, RuneType::Power);
    UpdateRune(arcaneLevel, RuneType::Arcane);
    UpdateRune(tacticLevel, RuneType::Tactic);
}

void PvpTestActiveSkill::UpdateOrder() {
    if (skillStat == nullptr || mainCharacterData == nullptr) return;
    const int32_t place = ParseWholeNumber(FieldText(order));
    // Zero or a negative place equips nothing, though UpdateData is still raised below.
    if (place > 0) {
        const bool ultimate = config::SkillDataUtils::IsUltimateSkill(std::to_string(skillStat->skillId));
        // Both sides must agree: an ultimate goes only to place 4, and another skill only to a
        // place other than 4. An ultimate typed at 4 is equipped at index 3; typed at 2 it is left
        // where it was.
        if (ultimate == (place == kUltimatePlace)) PvpSkills(*mainCharacterData).EquipSkill(skillStat->skillId, place - 1);
    }
    UpdateData.Raise();
}

void PvpTestSignatureSkill::Awake() {
    links.Resolve(Owner());
    OnSubmitOf(level, [this] { UpdateRune(level); });
}

// Leaves the level input alone. UpdateSkill2 fills it just before this call, as it knows whether
// to read the passive or the signature level.
void PvpTestSignatureSkill::Show(userdata::MainCharacterData& record, const config::ISkillStat& stat, int32_t heroLevel) {
    Owner().SetActive(true);
    skillStat = &stat;
    mainCharacterData = &record;
    SetSprite(sp_icon, stat.icon);
    SetText(lb_name, stat.GetLocalizedName());
    ShowLock(wg_lock, wg_rune, lb_lock, stat.unlockLevel, heroLevel);
}

void PvpTestSignatureSkill::Hide() { Owner().SetActive(false); }

void PvpTestSignatureSkill::UpdateRune(const platform::engine::ObjectHandle& input) {
    if (skillStat == nullptr || mainCharacterData == nullptr) return;
    const CheckedLevel checked = CheckLevel(ParseWholeNumber(FieldText(input)), GetMaxLevel(*skillStat));
    // Unlike an active skill's rune, a corrected level is not stored: with a maximum of 3, a typed
    // 7 turns the input to 3 and stops here, without UpdateData. Submitting the 3 then stores it.
    if (checked.corrected) {
        ShowNumber(input, checked.value);
        return;
    }
    // Virtual, as is the maximum above, so a passive row runs this same check but writes its level
    // through its own override.
    ChangeLevel(*skillStat, checked.value);
}

int32_t PvpTestSignatureSkill::GetMaxLevel(const config::ISkillStat& stat) const {
    const auto* signature = dynamic_cast<const config::CharacterSignatureSkillStat*>(&stat);
    // The highest level is the number of entries in the skill's values, so three entries allow
    // levels 0 to 3. A stat of another kind gives 0, which leaves 0 as the only level accepted.
    return signature ? static_cast<int32_t>(signature->value.size()) : 0;
}

void PvpTestSignatureSkill::ChangeLevel(const config::ISkillStat& stat, int32_t value) {
    // Relies on UpdateRune having checked that the record is set; a direct caller must have shown
    // the row first.
    PvpSkills(*mainCharacterData).SetSignatureSkillLevel(stat.skillId, value);
    core::DLog::LogError(fmt::format("{0} {1} {2}", stat.skillId, value,
                                     mainCharacterData->GetPreset(userdata::Preset::PVE).GetSkillEquippedData().GetSignatureSkillLevel(stat.skillId)));
    UpdateData.Raise();
}

int32_t PvpTestPassiveSkill::GetMaxLevel(const config::ISkillStat& stat) const {
    const auto* passive = dynamic_cast<const config::CharacterPassiveSkillStat*>(&stat);
    return passive ? static_cast<int32_t>(passive->value.size()) : 0;
}

void PvpTestPassiveSkill::ChangeLevel(const config::ISkillStat& stat, int32_t value) {
    PvpSkills(*mainCharacterData).SetPassiveSkillLevel(stat.skillId, value);
    UpdateData.Raise();
}

void PvpTestSkillContainer::Awake() {
    links.Resolve(Owner());
    platform::ui::parts::OnClick(btn_more, [this] { platform::ui::parts::SetShown(wg_more, true); });
    platform::ui::parts::OnClick(btn_closeMore, [this] { platform::ui::parts::SetShown(wg_more, false); });
    // The order found under the table matters: Show matches rows to skills by index.
    activeSkills = RowsUnder<PvpTestActiveSkill>(table_active);
    signatureSkillViews = RowsUnder<PvpTestSignatureSkill>(table_signature);
    // Held as base rows, so that UpdateSkill2 and the loop below can treat both kinds alike.
    passiveSkills = RowsUnder<PvpTestPassiveSkill, PvpTestSignatureSkill>(table_passive);
    for (PvpTestActiveSkill* row : activeSkills) row->UpdateData.Add([this] { onEdit.Raise(); });
    for (auto* rows : {&signatureSkillViews, &passiveSkills})
        for (PvpTestSignatureSkill* row : *rows) row->UpdateData.Add([this] { onEdit.Raise(); });
}

// Must run after Awake, since before it the row lists are empty and nothing would be filled.
void PvpTestSkillContainer::Show(userdata::MainCharacterData& record) {
    mainCharacterData = &record;
    const auto services = core::Service::Get<TestSceneServices>();
    const auto heroes = services && services->configs ? services->configs->GetConfig<config::HeroConfig>() : nullptr;
    // Thrown before any row is touched, so the rows still show the hero they had.
    if (!heroes) throw std::logic_error("The skill editor needs the hero table");
    const int32_t heroLevel = config::SkillDataUtils::GetCharacterLevel(record, *heroes);
    const auto actives = heroes->GetAllCharacterActiveSkillStats(record.groupId, record.subId);
    // With four rows and three skills, the fourth row is hidden; skills beyond the last row are
    // not shown.
    for (std::size_t i = 0; i < activeSkills.size(); ++i) {
        if (i < actives.size()) activeSkills[i]->Show(record, *actives[i], heroLevel);
        else activeSkills[i]->Hide();
    }
    UpdateSkill2(record, heroLevel, SeprateSignatureSkill(heroes->GetAllSignatureSkillStats(record.groupId, record.subId)),
                 signatureSkillViews);
    UpdateSkill2(record, heroLevel, SeperatePassiveSkill(heroes->GetAllPassiveSkillStats(record.groupId, record.subId)),
                 passiveSkills);
}

void UpdateSkill2(userdata::MainCharacterData& record, int32_t heroLevel, const SeperateData& seperateData,
                  const std::vector<PvpTestSignatureSkill*>& views) {
    userdata::SkillEquippedData& skills = PvpSkills(record);
    for (std::size_t i = 0; i < views.size(); ++i) {
        PvpTestSignatureSkill& view = *views[i];
        // The grouping, not the plain skill order, decides which skill a view gets, and it may
        // give none, in which case the view is hidden.
        const config::ISkillStat* stat = SkillOfView(seperateData, i);
        if (stat == nullptr) {
            view.Hide();
            continue;
        }
        // Both lists hold base rows, so the stat's own type tells which of the two levels to read.
        const bool passive = dynamic_cast<const config::CharacterPassiveSkillStat*>(stat) != nullptr;
        ShowNumber(view.level, passive ? skills.GetPassiveSkillLevel(stat->skillId) : skills.GetSignatureSkillLevel(stat->skillId));
        view.Show(record, *stat, heroLevel);
    }
}

}  // namespace features
