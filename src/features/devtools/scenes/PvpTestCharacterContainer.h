#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/enums/EquipmentEnums.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "features/devtools/scenes/PvpTestEquipmentView.h"
#include "features/equipment/ItemInfoPanels.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"
#include "platform/engine/Result.h"
#include "platform/ui/UiEvent.h"

namespace ui {
class LoadModelLogic;
}
namespace userdata {
class MainCharacterData;
}

namespace features {

class PvPTestCreateEquipment;
class PvpTestSkillContainer;
struct TestSceneServices;

// The developer hero editor: edits one hero record in place (group 1 to 4,
// level, the worn gear, cosmetics, relics and pet, item enhance and awaken
// levels, and through its skill editor the PVP preset's skills), shows the
// hero's model, final attack, defence, HP and power and the item panels of
// the equipment screens, and loads a hero from an account file whose path is
// typed in. Every change is reported through OnEditData with the record,
// which the owning scene keeps. The model and the item panels take their
// parts from the context the editor registers with; without one the editor
// edits and shows the figures only.
class PvpTestCharacterContainer final : public platform::inject::View {
public:
    // The slot view every anchor holds.
    static constexpr const char* kSlotViewPath = "GUIPrefabs/DevTools/PvpTestEquipmentView";
    static constexpr int32_t kFirstGroup = 1;
    static constexpr int32_t kLastGroup = 4;
    static constexpr float kSymmetricControlX = -82.0f;
    // Where a slot's awaken badge sits: the top left corner of its frame.
    static constexpr float kAwakenBadgeX = -26.0f;
    static constexpr float kAwakenBadgeY = 26.0f;
    // The enhance level from which the update control awakens.
    static constexpr int32_t kMaxEnhanceLevel = 20;
    // The largest account file read.
    static constexpr std::uintmax_t kMaxAccountFileBytes = 8 * 1024 * 1024;
    // The hero model's scale in its container.
    static constexpr float kModelScale = 150.0f;

    static const std::array<config::EquipmentType, 8>& EquipmentTypes();
    static const std::array<config::EquipmentType, 6>& CosmeticTypes();

    platform::engine::ObjectHandle input_level, lb_attack, lb_def, lb_hp, lb_power;
    platform::engine::ObjectHandle btn_detail, next, previous, btn_selectEquipment, btn_selectCosmetic;
    platform::engine::ObjectHandle btn_close, btn_update, lb_update, btn_load, input_path;
    // The anchors of the slot views are the children of the two groups.
    platform::engine::ObjectHandle equipmentGroup, cosmeticGroup, petSlot;
    // The parent of the two item panels, with the update and close
    // controls; the hero screens' stat sheet, filled from the record.
    platform::engine::ObjectHandle wg_info, CharacterStatDetail;
    platform::engine::ObjectHandle model_container;
    platform::engine::ObjectHandle createEquipment, skillContainer;
    platform::ui::UiEvent<const std::shared_ptr<userdata::MainCharacterData>&> OnEditData;
    std::vector<PvpTestEquipmentView*> equipment, cosmetic;
    PvpTestEquipmentView* pet = nullptr;
    std::optional<PvpTestItem> currentSelect;
    // The equipment and pet panels under wg_info.
    ItemInfoPanels infoPanels;
    // The model shown, once it arrived.
    platform::engine::ObjectHandle model;
    int32_t groupId = kFirstGroup;
    std::shared_ptr<userdata::MainCharacterData> mainCharacterData;
    bool selectEquipment = true;
    bool isSymmetryLayout = false;
    dungeon::ControlLinks links;

    // Sets the layout, builds the slot views and loads the record.
    void Init(std::shared_ptr<userdata::MainCharacterData> record, bool symmetryLayout);
    // Makes one slot view under each anchor; a failure is logged.
    void InitEquipment();
    // Edits that record from now on: its group and level into the inputs,
    // then a regeneration without new gear.
    void Reload(std::shared_ptr<userdata::MainCharacterData> record);
    // Rebuilds the record from the inputs (see GenerateNewCharacter), then
    // the model; a failure is logged and the rebuild stops where it stands.
    void UpdateData(bool reroll);
    // Replaces the model shown by the record's hero as it is dressed now,
    // scaled to kModelScale; it arrives on a later frame.
    void ShowModel();
    // Group, sub-id 1 and the experience of the typed level into the
    // record; with `reroll` every worn gear piece but the relics is drawn
    // anew in its type, rarity and tier; then the slots, the stats, the
    // skills, OnEditData and the power. Throws core::FormatError for a
    // level that is no whole number.
    void GenerateNewCharacter(bool reroll);
    void GenerateNewEquipment();
    void ShowEquipment();
    // The next or previous group, wrapping within 1 to 4, with new gear.
    void ChangeGroup(int32_t step);
    // The item in the panel of its kind, its lines as compared with
    // nothing, for the edited hero; the update control for its levels.
    void ShowInfo(const PvpTestItem& item);
    // Raises the selected item's enhance level by one up to 20, then its
    // awaken experience by one awaken level.
    void UpdateItem();
    // Adds the made item to the record and wears it in the slot of the kind
    // (a pet becomes the worn pet); the one worn there stays unworn.
    void AddItem(SlotSelect slot, const PvpTestItem& item);
    // The selected hero of the account file: a ".json" or ".txt" file of
    // the cloud save's type-hinted form. Fails with the reason: the path,
    // its kind or size, the text, no selected hero, or a hero the game
    // cannot field ("Not create any character" for an account without one).
    platform::engine::Result<std::shared_ptr<userdata::MainCharacterData>> ReadAccountFile(const std::string& path) const;
    // ReadAccountFile of the typed path, then edits that hero.
    void LoadFromFile();

private:
    void OnViewAwake() override;
    // Makes both item panels under wg_info, without their lock and close
    // (the editor's close hides them); nothing outside a context.
    void MakeInfoPanels();
    void ShowGroup(bool gear);
    void ShowDetail();
    PvpTestEquipmentView* MakeView(platform::engine::SceneObject& anchor);
    PvPTestCreateEquipment* CreatePanel() const;
    PvpTestSkillContainer* Skills() const;
    const TestSceneServices& Services() const;
    int32_t RecordLevel() const;

    std::shared_ptr<ui::LoadModelLogic> modelLogic_;
};

}  // namespace features
