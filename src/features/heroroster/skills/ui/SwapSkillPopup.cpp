/*
 * Lets the player exchange equipped active skills on a working copy of the hero, which reaches the
 * real hero only through Confirm. Show makes the copy and UpdateData fills the cells from it. A
 * tap goes through ClickIconSkill to SelectSlot, and the second pick runs SwapSlot and Swap, which
 * change the copy and redraw. listSkillSelected holds the picks between taps, and ClearSelect
 * empties it after a redraw or a refused pair.
 */
#include "features/heroroster/skills/ui/SwapSkillPopup.h"

#include <algorithm>
#include <string>
#include <utility>

#include "config/heroes/HeroConfig.h"
#include "config/heroes/SkillDataUtils.h"
#include "dungeon/ui/TemplateFields.h"
#include "dungeon/ui/popup/BaseShowPopupCmd.h"
#include "features/equipment/TemplateUnder.h"
#include "features/heroroster/skills/SkillSignals.h"
#include "features/heroroster/skills/ui/ActiveSkillContainer.h"
#include "features/heroroster/skills/ui/SkillManagerPopup.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/ui/Button.h"
#include "platform/ui/Parts.h"
#include "platform/ui/TouchArea.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace parts = platform::ui::parts;
using config::SkillDataUtils;

namespace {

// A cell without a skill answers 0, so IsUltimate needs no null check of its own.
int32_t SkillIdOf(const SkillItemView& cell) {
    return cell.characterActiveSkillStat ? cell.characterActiveSkillStat->skillId : 0;
}

bool IsUltimate(const SkillItemView& cell) { return SkillDataUtils::IsUltimateSkill(std::to_string(SkillIdOf(cell))); }

}  // namespace

SwapSkillPopup::SwapSkillPopup() = default;
SwapSkillPopup::~SwapSkillPopup() = default;

void SwapSkillPopup::OnPopupAwake() {
    links.Resolve(Owner());
    platform::inject::Context* context = RegisteredContext();
    // Set before any cell is made, because `make` passes this binder on.
    services.binder = context ? &context->Injection() : nullptr;
    // A whole cell takes the taps, so its name and points sit inside what
    // is tapped; a press tints its icon.
    const auto make = [this](platform::engine::SceneObject* parent) -> SkillItemView* {
        platform::engine::SceneObject* made = parent ? MakeTemplateUnder(services.binder, kCellTemplatePath, *parent) : nullptr;
        auto* cell = made ? made->GetComponent<SkillItemView>() : nullptr;
        if (cell == nullptr) return nullptr;
        made->AddComponent<platform::ui::TouchArea>().ResizeToWidget();
        made->AddComponent<platform::ui::Button>().tweenTarget = cell->sp_icon;
        parts::OnClick(made->Handle(), [this, cell] { ClickIconSkill(*cell); });
        return cell;
    };
    // A cell that can't be made is left out, so neither list holds a null and the loops over them
    // don't test for one.
    for (const auto* slot : {&slot1, &slot2, &slot3, &slot4})
        if (SkillItemView* cell = make(slot->Get())) skillItemViewsEquipped.push_back(cell);
    for (std::size_t i = 0; i < kCandidateCount; ++i)
        if (SkillItemView* cell = make(table_skill.Get())) {
            // Named apart, each candidate has a path of its own.
            cell->Owner().SetName("Candidate" + std::to_string(i + 1));
            ListSkillCanEquipView.push_back(cell);
        }
    parts::Relayout(table_skill);
    parts::OnClick(btn_exit, [this] { Hide(); });
    parts::OnClick(btn_cancel, [this] { Test(); });
    parts::OnClick(btn_confirm, [this] { Confirm(); });
}

std::vector<SkillItemView*> SwapSkillPopup::Cells() const {
    std::vector<SkillItemView*> cells = skillItemViewsEquipped;
    cells.insert(cells.end(), ListSkillCanEquipView.begin(), ListSkillCanEquipView.end());
    return cells;
}

// Points into the working copy, so don't keep it past the next Show, which replaces that copy.
// Null while there is no copy.
userdata::SkillEquippedData* SwapSkillPopup::Loadout() const {
    return cloneMainCharacterData ? &SkillDataUtils::GetSkillEquippedData(*cloneMainCharacterData, preset) : nullptr;
}

void SwapSkillPopup::Show(userdata::MainCharacterData* hero, userdata::Preset shown) {
    Owner().SetActive(true);
    // UpdateData reads the preset and the copy, so both are set before it. A null hero leaves no
    // copy, and UpdateData then returns with the cells untouched.
    preset = shown;
    mainCharacterData = hero;
    cloneMainCharacterData = hero ? SkillDataUtils::CloneMainCharacterData(*hero) : nullptr;
    UpdateData();
}

void SwapSkillPopup::UpdateActiveSkillSelected(const std::vector<int32_t>& listActiveSkill, userdata::Preset shown) {
    if (!cloneMainCharacterData) return;
    SkillDataUtils::GetSkillEquippedData(*cloneMainCharacterData, shown).listActiveSkillEquipped = listActiveSkill;
    UpdateData();
}

void SwapSkillPopup::UpdateData() {
    userdata::SkillEquippedData* loadout = Loadout();
    const auto heroes = services.Heroes();
    if (loadout == nullptr || !heroes) return;
    userdata::MainCharacterData& hero = *cloneMainCharacterData;
    const std::vector<int32_t>& equipped = loadout->GetListActiveSkillEquipped();
    for (std::size_t i = 0; i < skillItemViewsEquipped.size(); ++i) {
        // The unlock rules number slots from 1, the equipped list from 0: the cell at i = 2 asks
        // about slot 3 and shows equipped[2]. The size is tested before the index, so a short list
        // is not read past its end.
        const auto slot = static_cast<int32_t>(i + 1);
        const config::CharacterActiveSkillStat* skill =
            SkillDataUtils::IsUnlotSkillSlot(hero, slot, *heroes) && i < equipped.size()
                ? heroes->GetCharacterActiveSkillStat(hero.groupId, hero.subId, equipped[i])
                : nullptr;
        if (skill != nullptr)
            skillItemViewsEquipped[i]->Show(services, hero, *skill, loadout->GetActiveSkillRuneData(skill->skillId));
        else
            skillItemViewsEquipped[i]->LockAndDisableIcon(SkillDataUtils::GetLevelRequireToUnlockSkillSlot(hero, slot, *heroes));
    }
    const int32_t level = services.HeroLevel(hero);
    // A candidate has reached its unlock level and is not equipped. With skills 11 to 16 unlocked
    // and 11 to 14 equipped, 15 and 16 take the first two cells and the rest are hidden.
    std::vector<const config::CharacterActiveSkillStat*> candidates;
    for (const config::CharacterActiveSkillStat* skill : heroes->GetAllCharacterActiveSkillStats(hero.groupId, hero.subId))
        if (skill->unlockLevel <= level && std::find(equipped.begin(), equipped.end(), skill->skillId) == equipped.end())
            candidates.push_back(skill);
    for (std::size_t i = 0; i < ListSkillCanEquipView.size(); ++i) {
        if (i < candidates.size())
            ListSkillCanEquipView[i]->Show(services, hero, *candidates[i],
                                           loadout->GetActiveSkillRuneData(candidates[i]->skillId));
        else
            ListSkillCanEquipView[i]->Hide();
    }
    parts::Relayout(table_skill);
    // The cells may now show other skills, so picks and marks from before the redraw no longer
    // hold.
    ClearSelect();
}

void SwapSkillPopup::ClearSelect() {
    for (SkillItemView* picked : listSkillSelected) picked->UnSelect();
    for (SkillItemView* cell : Cells()) {
        cell->SetActiveWgBlock(false);
        cell->SetActiveWgCanSelect(false);
    }
    listSkillSelected.clear();
}

// With one pick made, the next must match it: both ultimate or both not. With no pick yet, every
// cell passes.
bool SwapSkillPopup::CanSelectSlot(const SkillItemView& cell) const {
    return listSkillSelected.size() != 1 || IsUltimate(*listSkillSelected.front()) == IsUltimate(cell);
}

void SwapSkillPopup::ClickIconSkill(SkillItemView& cell) {
    userdata::SkillEquippedData* loadout = Loadout();
    if (cell.characterActiveSkillStat == nullptr || loadout == nullptr) return;
    if (!CanSelectSlot(cell)) {
        const std::vector<int32_t>& equipped = loadout->GetListActiveSkillEquipped();
        const auto isEquipped = [&equipped](const SkillItemView* one) {
            return std::find(equipped.begin(), equipped.end(), SkillIdOf(*one)) != equipped.end();
        };
        // Two candidates of unlike kinds clear the picks without a message. This test reads
        // listSkillSelected, so ClearSelect has to come after it.
        if (isEquipped(&cell) || std::any_of(listSkillSelected.begin(), listSkillSelected.end(), isEquipped))
            services.Tooltip("CANT_EQUIP_SKILL_TO_THIS_SLOT");
        ClearSelect();
        return;
    }
    SelectSlot(cell);
    // A second tap on the picked cell also counts as the second pick. Both entries then carry the
    // same skill and slot, so no other skill is moved.
    if (listSkillSelected.size() == 2) SwapSlot();
}

void SwapSkillPopup::SelectSlot(SkillItemView& cell) {
    const bool ultimate = IsUltimate(cell);
    // The marks show what may follow this pick: the other kind is blocked, the same kind is
    // selectable, and the picked cell gets neither mark. Cells without a skill are passed over.
    for (SkillItemView* other : Cells()) {
        if (other->characterActiveSkillStat == nullptr) continue;
        const bool incompatible = IsUltimate(*other) != ultimate;
        other->SetActiveWgBlock(incompatible);
        other->SetActiveWgCanSelect(!incompatible && other != &cell);
    }
    listSkillSelected.push_back(&cell);
    cell.Select();
}

void SwapSkillPopup::SwapSlot() {
    userdata::SkillEquippedData* loadout = Loadout();
    if (loadout == nullptr || listSkillSelected.size() != 2) return;
    const std::vector<int32_t>& equipped = loadout->GetListActiveSkillEquipped();
    // A candidate is not in the equipped list and gets slot -1. Both slots are worked out before
    // Swap starts to change the loadout.
    const auto slotOf = [&equipped](const SkillItemView* cell) {
        const int32_t skillId = SkillIdOf(*cell);
        const auto at = std::find(equipped.begin(), equipped.end(), skillId);
        return SkillSlotData{skillId, at == equipped.end() ? -1 : static_cast<int32_t>(at - equipped.begin())};
    };
    Swap(slotOf(listSkillSelected[0]), slotOf(listSkillSelected[1]));
}

void SwapSkillPopup::Swap(SkillSlotData a, SkillSlotData b) {
    // Each skill now holds the other's slot, and -1 means it gets none. Skill 12 in slot 1 picked
    // with candidate 20 gives 12 the -1 and 20 the 1, so only 20 is equipped. Two equipped skills
    // take both calls, two candidates take neither.
    std::swap(a.slot, b.slot);
    if (userdata::SkillEquippedData* loadout = Loadout()) {
        if (a.slot != -1) loadout->EquipSkill(a.skillId, a.slot);
        if (b.slot != -1) loadout->EquipSkill(b.skillId, b.slot);
    }
    UpdateData();
}

void SwapSkillPopup::Confirm() {
    services.Tooltip("SWAP_SKILL_SUCCESSFULLY");
    // The skill screen rebuilds its working copy on the notice, so the
    // popup lets go of it first.
    userdata::MainCharacterData* target = std::exchange(mainCharacterData, nullptr);
    // Only the shown preset's loadout is handed over. Loadout can't be null here, since the copy
    // was just checked. The write comes before the signal, so a handler that reads the hero finds
    // the new skills.
    if (target != nullptr && cloneMainCharacterData)
        SkillDataUtils::GetSkillEquippedData(*target, preset).UpdateData(*Loadout());
    services.Send<OnSwapSkillSignal>();
    Hide();
}

void SwapSkillPopup::Test() {
    if (cloneMainCharacterData) services.LoadSkillTest(*cloneMainCharacterData, preset);
}

void ShowTriedSkillSwapCmd::Execute(std::vector<int32_t> tried, userdata::Preset preset) {
    const auto manager = binder.TryGet<dungeon::PopupBinding<SkillManagerPopup>>("");
    SkillManagerPopup* skills = manager ? manager->Get() : nullptr;
    if (skills == nullptr) return;
    // Zeroes timeEnable first, so a running swap lock doesn't hold back the SwapSkill call.
    skills->ForceEnableSwap();
    skills->SwapSkill();
    const auto swap = binder.TryGet<dungeon::PopupBinding<SwapSkillPopup>>("");
    // Done after SwapSkill, because Show takes a fresh copy of the hero and would drop the tried
    // skills. They enter the popup's copy only; the hero gets them on Confirm.
    if (SwapSkillPopup* popup = swap ? swap->Get() : nullptr) popup->UpdateActiveSkillSelected(tried, preset);
}

void RegisterSwapSkillPopupComponents(platform::engine::ComponentRegistry& registry,
                                      const platform::ui::AtlasLibrary* atlases) {
    // The factory keeps the bare atlases pointer, so the library must outlive the popups made
    // here.
    registry.Register("SwapSkillPopup",
                      [atlases](platform::engine::SceneObject& o, const platform::engine::ComponentFields& f) {
                          auto& popup = o.AddComponent<SwapSkillPopup>();
                          popup.SetAtlases(atlases);
                          // The names must match the template's fields. OnPopupAwake resolves
                          // these links before it uses the handles.
                          dungeon::LinkAll(popup.links, f,
                                           {{"slot1", &popup.slot1}, {"slot2", &popup.slot2}, {"slot3", &popup.slot3},
                                            {"slot4", &popup.slot4}, {"table_skill", &popup.table_skill},
                                            {"btn_confirm", &popup.btn_confirm}, {"btn_cancel", &popup.btn_cancel},
                                            {"btn_exit", &popup.btn_exit}});
                      });
}

}  // namespace features
