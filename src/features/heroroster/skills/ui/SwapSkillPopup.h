#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "features/heroroster/skills/ui/SkillScreenServices.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/Command.h"
#include "ui/dialogs/DialogCommands.h"
#include "userdata/SkillEquippedData.h"

namespace platform::engine {
class ComponentRegistry;
}
namespace platform::ui {
class AtlasLibrary;
}

namespace features {

class SkillItemView;

// Where the preset's four active slots are filled: the slots, the hero's
// open skills not equipped as candidates, and two picks that trade places.
// The fourth slot takes only an ultimate, the others only ordinary skills.
// It edits a copy of the skill screen's working copy and hands the slots
// back only on confirm; the try button fights with the unconfirmed slots.
class SwapSkillPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Skill/SwapSkillPopup";
    static constexpr const char* kCellTemplatePath = "GUIPrefabs/Skill/SkillItemView";
    static constexpr std::size_t kSlotCount = 4;
    static constexpr std::size_t kCandidateCount = 8;

    // A picked skill and its index in the equipped list, -1 when not equipped.
    struct SkillSlotData {
        int32_t skillId = 0;
        int32_t slot = -1;
    };

    platform::engine::ObjectHandle slot1, slot2, slot3, slot4, table_skill, btn_confirm, btn_cancel, btn_exit;
    dungeon::ControlLinks links;
    std::vector<SkillItemView*> skillItemViewsEquipped;
    std::vector<SkillItemView*> ListSkillCanEquipView;
    std::vector<SkillItemView*> listSkillSelected;
    userdata::MainCharacterData* mainCharacterData = nullptr;
    std::unique_ptr<userdata::MainCharacterData> cloneMainCharacterData;
    userdata::Preset preset = userdata::Preset::PVE;

    SwapSkillPopup();
    ~SwapSkillPopup() override;

    std::string_view TypeName() const override { return "SwapSkillPopup"; }
    bool EnableBack() const override { return true; }

    void SetAtlases(const platform::ui::AtlasLibrary* atlases) { services.atlases = atlases; }
    void Show(userdata::MainCharacterData* hero, userdata::Preset preset);
    // The tried slots put back after a try, still to confirm.
    void UpdateActiveSkillSelected(const std::vector<int32_t>& listActiveSkill, userdata::Preset preset);
    void Confirm();
    void Test();
    void ClickIconSkill(SkillItemView& cell);
    bool CanSelectSlot(const SkillItemView& cell) const;
    void SelectSlot(SkillItemView& cell);
    void SwapSlot();
    void Swap(SkillSlotData a, SkillSlotData b);
    void ClearSelect();
    void UpdateData();

private:
    void OnPopupAwake() override;
    userdata::SkillEquippedData* Loadout() const;
    std::vector<SkillItemView*> Cells() const;

    SkillScreenServices services;
};

class ShowSwapSkillPopupCmd final : public ui::ShellShowPopupCmd<userdata::MainCharacterData*, userdata::Preset> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return SwapSkillPopup::kTemplatePath; }
    void Execute(userdata::MainCharacterData* hero, userdata::Preset preset) override {
        GetInstance<SwapSkillPopup>().Show(hero, preset);
    }
};

// The skill trial's way back: the skill manager's swap opened at once with
// the tried slots, unconfirmed.
class ShowTriedSkillSwapCmd final : public platform::inject::Command<std::vector<int32_t>, userdata::Preset> {
public:
    explicit ShowTriedSkillSwapCmd(const platform::inject::InjectionBinder& binder) : binder(binder) {}
    void Execute(std::vector<int32_t> tried, userdata::Preset preset) override;

private:
    const platform::inject::InjectionBinder& binder;
};

void RegisterSwapSkillPopupComponents(platform::engine::ComponentRegistry& registry,
                                      const platform::ui::AtlasLibrary* atlases);

}  // namespace features
