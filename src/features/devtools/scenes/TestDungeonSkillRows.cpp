/*
 * Turns what a developer types into a skill row into levels and orders in the TestDungeonTools
 * record. Show gives a row its skill; from then on a submit parses the text, checks a level
 * against that skill's bound, stores it under the skill's ids and raises events for the owning
 * panel to react to. The passive row reuses the signature row and swaps only the bound and the
 * setter. Signature and passive skills reach their views by position: they are first sorted into
 * three groups, then looked up by view index.
 */
#include "features/devtools/scenes/TestDungeonSkillRows.h"

#include <charconv>
#include <exception>

#include <fmt/format.h>

#include "config/heroes/SkillRows.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "features/devtools/DevInputFields.h"
#include "features/devtools/TestDungeonTools.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Parts.h"

namespace features {
namespace {

using platform::ui::parts::ComponentOf;
using platform::ui::parts::SetShown;
using platform::ui::parts::SetSprite;
using platform::ui::parts::SetText;

// An object without an InputField reads as empty text, which ParseWholeNumber rejects, so a
// missing control ends in a format error and not in level 0.
std::string InputText(const platform::engine::ObjectHandle& input) {
    const auto* field = ComponentOf<platform::ui::InputField>(input);
    return field ? field->Value() : std::string();
}

void SetInput(const platform::engine::ObjectHandle& input, int32_t value) {
    if (auto* field = ComponentOf<platform::ui::InputField>(input)) field->SetValue(std::to_string(value));
}

// Both tests are needed: Hide leaves the skill pointer in place, so only the active flag tells a
// hidden row, while an active row that was never given a skill still has a null pointer.
bool IsShownRow(const platform::engine::Component& row, const void* stat) {
    return stat != nullptr && row.Owner().ActiveSelf();
}

}  // namespace

void OnSubmitOf(const platform::engine::ObjectHandle& input, std::function<void()> action) {
    if (auto* field = ComponentOf<platform::ui::InputField>(input)) {
        // The handler owns the action but not what the action captured. The rows capture `this`,
        // so a row has to live as long as its inputs can be submitted.
        field->onSubmit.Add([action = std::move(action)] { RunLogged(action); });
    }
}

void ShowLock(const platform::engine::ObjectHandle& lock, const platform::engine::ObjectHandle& rune,
              const platform::engine::ObjectHandle& lockLabel, int32_t unlockLevel, int32_t characterLevel) {
    // Reaching the unlock level is enough: with unlock level 5, a level 4 character gets the lock
    // and a level 5 one the rune widget.
    const bool locked = characterLevel < unlockLevel;
    SetShown(lock, locked);
    SetShown(rune, !locked);
    SetText(lockLabel, fmt::format("Lv.{0}", unlockLevel));
}

// With a bound of 5, typing 7 gives {5, true}, -2 gives {0, true} and 3 gives {3, false}. With a
// bound of 0, only 0 passes uncorrected.
CheckedLevel CheckLevel(int32_t typed, int32_t max) {
    const int32_t value = typed < 0 ? 0 : typed;
    if (value > max) return {max, true};
    if (typed < 0) return {0, true};
    return {typed, false};
}

const config::ISkillStat* SkillOfView(const SeperateData& seperateData, std::size_t viewIndex) {
    constexpr std::size_t kGroupSize = 4;
    // The last group is open-ended: view 5 is group 1 with j 1, so row2[1], while view 13 stays in
    // group 2 with j 5, so row3[5].
    const std::size_t group = viewIndex < 2 * kGroupSize ? viewIndex / kGroupSize : 2;
    const std::size_t j = viewIndex - group * kGroupSize;
    const auto& row = group == 0 ? seperateData.row1 : group == 1 ? seperateData.row2 : seperateData.row3;
    return j < row.size() ? row[j] : nullptr;
}

int32_t ParseWholeNumber(const std::string& text) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so the end check is what rejects
    // "12a". A number too large for int32_t comes back as an error, and a leading space or plus
    // sign is refused as well. "-3" parses; negative levels are left to CheckLevel.
    if (error != std::errc() || at != end || text.empty())
        throw core::FormatError(fmt::format("'{0}' is no whole number", text));
    return value;
}

void TestDungeonActiveSkill::Awake() {
    links.Resolve(Owner());
    OnSubmitOf(powerLevel, [this] {
        // The levels go into the record first, so that listeners of UpdateData already read the
        // new ones.
        updateRune.Raise();
        UpdateData.Raise();
    });
    OnSubmitOf(arcaneLevel, [this] {
        updateRune.Raise();
        UpdateData.Raise();
    });
    OnSubmitOf(tacticLevel, [this] {
        updateRune.Raise();
        UpdateData.Raise();
    });
    OnSubmitOf(order, [this] {
        // UpdateOrder raises nothing itself, so a rebuild after a new order depends on the second
        // raise.
        updateOrder.Raise();
        UpdateData.Raise();
    });
}

void TestDungeonActiveSkill::Show(const config::CharacterActiveSkillStat& stat, int32_t characterLevel) {
    Owner().SetActive(true);
    // Only the address is kept, so the stat must outlive the row's use of it: later submits take
    // the bound and the record's key from it.
    activeSkillStat = &stat;
    SetSprite(sp_icon, stat.icon);
    SetText(lb_name, stat.GetLocalizedName());
    ShowLock(wg_lock, wg_rune, lb_lock, stat.unlockLevel, characterLevel);
}

void TestDungeonActiveSkill::Hide() { Owner().SetActive(false); }

bool TestDungeonActiveSkill::Shows() const { return IsShownRow(*this, activeSkillStat); }

void TestDungeonActiveSkill::UpdateAllRune() {
    UpdateRune(powerLevel, config::loadout::RuneType::Power);
    UpdateRune(arcaneLevel, config::loadout::RuneType::Arcane);
    UpdateRune(tacticLevel, config::loadout::RuneType::Tactic);
}

void TestDungeonActiveSkill::UpdateRune(const platform::engine::ObjectHandle& input, config::loadout::RuneType runeType) {
    // Checked before the parse, so a row without a skill or a record ignores even a text that is
    // no number.
    if (activeSkillStat == nullptr || tools == nullptr) return;
    const int32_t typed = ParseWholeNumber(InputText(input));
    const CheckedLevel checked = CheckLevel(typed, activeSkillStat->GetRuneMaxLevel(runeType));
    if (checked.corrected) {
        SetInput(input, checked.value);
        return;
    }
    tools->SetActiveSkillRuneLevel(activeSkillStat->groupId, activeSkillStat->subId, activeSkillStat->skillId, runeType,
                                   checked.value);
    UpdateData.Raise();
}

void TestDungeonActiveSkill::UpdateOrder() {
    if (activeSkillStat == nullptr || tools == nullptr) return;
    tools->SetActiveSkillOrder(activeSkillStat->groupId, activeSkillStat->subId, activeSkillStat->skillId,
                               ParseWholeNumber(InputText(order)));
}

void TestDungeonSignatureSkillView::Awake() {
    links.Resolve(Owner());
    OnSubmitOf(level, [this] { UpdateRune(level); });
}

void TestDungeonSignatureSkillView::Show(const config::ISkillStat& stat, int32_t characterLevel) {
    Owner().SetActive(true);
    skillStat = &stat;
    SetSprite(sp_icon, stat.icon);
    SetText(lb_name, stat.GetLocalizedName());
    ShowLock(wg_lock, wg_rune, lb_lock, stat.unlockLevel, characterLevel);
}

void TestDungeonSignatureSkillView::Hide() { Owner().SetActive(false); }

bool TestDungeonSignatureSkillView::Shows() const { return IsShownRow(*this, skillStat); }

void TestDungeonSignatureSkillView::UpdateRune(const platform::engine::ObjectHandle& input) {
    if (skillStat == nullptr) return;
    const int32_t typed = ParseWholeNumber(InputText(input));
    const CheckedLevel checked = CheckLevel(typed, GetMaxLevel(*skillStat));
    if (checked.corrected) {
        SetInput(input, checked.value);
        return;
    }
    ChangeLevel(*skillStat, checked.value);
}

// A skill has as many levels as it has values, so four values allow 0 to 4. A stat of another kind
// gives 0, and every positive level is then cut to 0.
int32_t TestDungeonSignatureSkillView::GetMaxLevel(const config::ISkillStat& stat) const {
    const auto* signature = dynamic_cast<const config::CharacterSignatureSkillStat*>(&stat);
    return signature ? static_cast<int32_t>(signature->value.size()) : 0;
}

void TestDungeonSignatureSkillView::ChangeLevel(const config::ISkillStat& stat, int32_t value) {
    if (tools) tools->SetSignatureSkillLevel(stat.groupId, stat.subId, stat.skillId, value);
    // Raised even without a record, so listeners run for each level that passed the bound.
    UpdateData.Raise();
}

int32_t TestDungeonPassiveSkill::GetMaxLevel(const config::ISkillStat& stat) const {
    const auto* passive = dynamic_cast<const config::CharacterPassiveSkillStat*>(&stat);
    return passive ? static_cast<int32_t>(passive->value.size()) : 0;
}

void TestDungeonPassiveSkill::ChangeLevel(const config::ISkillStat& stat, int32_t value) {
    if (tools) tools->SetPassiveSkillLevel(stat.groupId, stat.subId, stat.skillId, value);
    UpdateData.Raise();
}

// Skills keep their relative order inside a row, and that order picks the view: the second Dash
// skill becomes row2[1], which is view 5.
SeperateData SeprateSignatureSkill(const std::vector<const config::CharacterSignatureSkillStat*>& stats) {
    SeperateData rows;
    for (const config::CharacterSignatureSkillStat* stat : stats) {
        switch (stat->GetSkillCategory()) {
            case config::SignatureSkillCategory::Attack: rows.row1.push_back(stat); break;
            case config::SignatureSkillCategory::Dash: rows.row2.push_back(stat); break;
            case config::SignatureSkillCategory::Aerial: rows.row3.push_back(stat); break;
            case config::SignatureSkillCategory::Jump: break;
        }
    }
    return rows;
}

SeperateData SeperatePassiveSkill(const std::vector<const config::CharacterPassiveSkillStat*>& stats) {
    SeperateData rows;
    for (const config::CharacterPassiveSkillStat* stat : stats) {
        switch (stat->GetPassiveSkillCode()) {
            case config::PassiveSkillCode::IncreaseAttack:
            case config::PassiveSkillCode::IncreaseCritRate:
            case config::PassiveSkillCode::IncreaseCritDmg:
            case config::PassiveSkillCode::TriggerOnDealDamage: rows.row1.push_back(stat); break;
            case config::PassiveSkillCode::IncreaseHp:
            case config::PassiveSkillCode::IncreaseDef:
            case config::PassiveSkillCode::IncreaseMagicResist:
            case config::PassiveSkillCode::IncreaseDmgReduction: rows.row2.push_back(stat); break;
            // A code not named above lands here, so a further passive kind shows up in the third
            // group if that group has views left.
            default: rows.row3.push_back(stat); break;
        }
    }
    return rows;
}

void UpdateSkill2(TestDungeonTools& tools, int32_t characterLevel, bool init, const SeperateData& seperateData,
                  const std::vector<TestDungeonSignatureSkillView*>& views) {
    for (std::size_t i = 0; i < views.size(); ++i) {
        TestDungeonSignatureSkillView& view = *views[i];
        const config::ISkillStat* shown = SkillOfView(seperateData, i);
        if (shown == nullptr) {
            view.Hide();
            continue;
        }
        const config::ISkillStat& stat = *shown;
        // Without `init` the inputs keep their text, so a rebuild set off by one submit does not
        // overwrite what was typed in other rows.
        if (init) {
            // The skill's own type picks the getter, which lets one loop serve both the signature
            // and the passive views.
            const bool passive = dynamic_cast<const config::CharacterPassiveSkillStat*>(&stat) != nullptr;
            SetInput(view.level, passive ? tools.GetPassiveSkillLevel(stat.groupId, stat.subId, stat.skillId)
                                         : tools.GetSignatureSkillLevel(stat.groupId, stat.subId, stat.skillId));
        }
        view.Show(stat, characterLevel);
    }
}

}  // namespace features
