#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "features/raidboss/RaidBossSignals.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"
#include "ui/dialogs/DialogCommands.h"

namespace config {
struct CharacterActiveSkillStat;
class HeroConfig;
}  // namespace config
namespace dungeon {
class DungeonRewardView;
}
namespace platform::engine {
class ComponentRegistry;
}
namespace platform::ui {
class AtlasLibrary;
}
namespace ui {
class LoadModelLogic;
}

namespace features {

class EquipmentSlotView;

// The companion a party search found: its model with its pet, level, name,
// the power its snapshot holds, its worn slots, its pet and its skills. The
// slots take no taps.
class RaidPreviewCompanionView final : public platform::inject::View {
public:
    // The skills a companion may bring: every one it could learn by then.
    static constexpr int32_t kSkillLevel = 99;

    // A skill shown, and whether the companion has it equipped.
    using ShownSkill = std::pair<const config::CharacterActiveSkillStat*, bool>;

    platform::engine::ObjectHandle lbTextLv, lbLevel, lbName, lbPower, modelRoot, petSlot;
    std::vector<platform::engine::ObjectHandle> slot, SkillViews;
    dungeon::ControlLinks links;
    std::vector<EquipmentSlotView*> slotViews;
    dungeon::DungeonRewardView* petSlotView = nullptr;
    std::shared_ptr<userdata::MainCharacterData> mainCharacterData;
    platform::engine::ObjectHandle model;
    // Where the skill icons come from; none keeps the sprites' atlas.
    const platform::ui::AtlasLibrary* atlases = nullptr;

    void Show(const userdata::MainCharacterData& characterData);
    void Hide() { Owner().SetActive(false); }

    // The companion's equipped active skills of its battle preset first
    // (equipped), then the others of its kind open at kSkillLevel, each once.
    static std::vector<ShownSkill> SkillList(userdata::MainCharacterData& hero, const config::HeroConfig& heroes);

private:
    void OnViewAwake() override;
    void OnDisable() override;
    void ShowSkills();

    const platform::inject::InjectionBinder* binder = nullptr;
    std::shared_ptr<ui::LoadModelLogic> modelLogic;
};

// Shows the companion found for the room (loading until its hero is in)
// with the start with it, the search again and the close. In single mode it
// shows nothing and enters the room alone at the end of the frame.
class RaidFindPartyPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Raid/RaidFindPartyPopup";
    static constexpr int kLoadingFxIndex = 91;

    platform::engine::ObjectHandle loadingFx, previewCompanionView, lbTitle, btnClose, btnStart, btnRefind;
    dungeon::ControlLinks links;
    ShowRaidFindPartyPopupParameter parameter;

    std::string_view TypeName() const override { return "RaidFindPartyPopup"; }
    bool EnableBack() const override { return true; }
    void ExecuteBack() override { Hide(); }
    void Show(const ShowRaidFindPartyPopupParameter& shown);
    void OnLoadedData(const userdata::MainCharacterData& characterData);
    void StartWithCompanion();
    void FindAgain();

private:
    void OnPopupAwake() override;
    template <class Signal, class... Args>
    void Dispatch(Args&&... args) const;

    const platform::inject::InjectionBinder* binder = nullptr;
};

class ShowRaidFindPartyPopupCmd final : public ui::ShellShowPopupCmd<ShowRaidFindPartyPopupParameter> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return RaidFindPartyPopup::kTemplatePath; }
    void Execute(ShowRaidFindPartyPopupParameter shown) override { GetInstance<RaidFindPartyPopup>().Show(shown); }
};

void RegisterRaidFindPartyComponents(platform::engine::ComponentRegistry& registry, const platform::ui::AtlasLibrary* atlases);

}  // namespace features
