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
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/engine/Result.h"
#include "platform/ui/UiEvent.h"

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
// hero's final attack, defence, HP and power, and loads a hero from an
// account file whose path is typed in. Every change is reported through
// OnEditData with the record, which the owning scene keeps.
class PvpTestCharacterContainer final : public platform::engine::Component {
public:
    // The slot view every anchor holds.
    static constexpr const char* kSlotViewPath = "GUIPrefabs/DevTools/PvpTestEquipmentView";
    static constexpr int32_t kFirstGroup = 1;
    static constexpr int32_t kLastGroup = 4;
    static constexpr float kSymmetricControlX = -82.0f;
    // The enhance level from which the update control awakens.
    static constexpr int32_t kMaxEnhanceLevel = 20;
    // The largest account file read.
    static constexpr std::uintmax_t kMaxAccountFileBytes = 8 * 1024 * 1024;

    static const std::array<config::EquipmentType, 8>& EquipmentTypes();
    static const std::array<config::EquipmentType, 6>& CosmeticTypes();

    platform::engine::ObjectHandle input_level, lb_attack, lb_def, lb_hp, lb_power;
    platform::engine::ObjectHandle btn_detail, next, previous, btn_selectEquipment, btn_selectCosmetic;
    platform::engine::ObjectHandle btn_close, btn_update, lb_update, btn_load, input_path;
    // The anchors of the slot views are the children of the two groups.
    platform::engine::ObjectHandle equipmentGroup, cosmeticGroup, petSlot;
    // The item panel (its label describes the selected item) and the stat
    // sheet (its label lists the hero's total stats).
    platform::engine::ObjectHandle wg_info, lb_info, wg_detail, lb_detail, btn_closeDetail;
    platform::engine::ObjectHandle createEquipment, skillContainer;
    platform::ui::UiEvent<const std::shared_ptr<userdata::MainCharacterData>&> OnEditData;
    std::vector<PvpTestEquipmentView*> equipment, cosmetic;
    PvpTestEquipmentView* pet = nullptr;
    std::optional<PvpTestItem> currentSelect;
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
    // Rebuilds the record from the inputs (see GenerateNewCharacter); a
    // failure is logged and the rebuild stops where it stands.
    void UpdateData(bool reroll);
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
    void Awake() override;
    void ShowGroup(bool gear);
    void ShowDetail();
    PvpTestEquipmentView* MakeView(platform::engine::SceneObject& anchor);
    PvPTestCreateEquipment* CreatePanel() const;
    PvpTestSkillContainer* Skills() const;
    const TestSceneServices& Services() const;
    int32_t RecordLevel() const;
};

}  // namespace features
