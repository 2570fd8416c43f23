#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/enums/EquipmentEnums.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/Mediator.h"
#include "platform/inject/View.h"

namespace config {
class ConfigManager;
}
namespace dungeon {
class AwakenLevelView;
struct ShowTooltipPopupSignal;
}
namespace platform::engine {
class ComponentRegistry;
}
namespace userdata {
struct EquipmentCollectData;
class MainCharacterData;
}  // namespace userdata

namespace features {

// The square picture of one worn slot: the piece's icon on its rarity frame
// with tier, rarity and enhance or awaken level, lock, rune and skill
// icons; empty, the slot type's own icon. Some slots carry a switch that
// shows or hides the slot's look on the hero.
class EquipmentSlotView : public platform::inject::View {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Equipment/EquipmentSlotView";
    static constexpr const char* kCosmeticTemplatePath = "GUIPrefabs/Equipment/CosmeticSlotView";
    static constexpr const char* kEnabledVisual = "icon_enable_visual";
    static constexpr const char* kDisabledVisual = "icon_disable_visual";
    static constexpr float kBadgeX = -53.0f;
    static constexpr float kBadgeY = 53.0f;

    using OnClick = std::function<void(const userdata::EquipmentCollectData*, config::EquipmentType)>;
    using OnClickEnableVisual = std::function<void(config::EquipmentType)>;

    config::EquipmentType type = config::EquipmentType::WEAPON;
    platform::engine::ObjectHandle lb_tier, lb_rarity, lb_enhance, wg_tier, sp_rarity, sp_icon, tableRune,
        icon_lock, wgComingSoon, sp_changeVisualEnableLeft, sp_changeVisualEnableRight;
    std::vector<platform::engine::ObjectHandle> sp_passiveSkill;
    dungeon::ControlLinks links;
    dungeon::AwakenLevelView* awakenLevelView = nullptr;
    bool enableRarityTitle = true;
    bool isLock = false;
    // Where a locked slot's tap says it is coming; none says nothing.
    std::shared_ptr<dungeon::ShowTooltipPopupSignal> tooltip;

    // Empties the slot; a left slot carries its look switch on the right.
    void Init(config::EquipmentType slotType, bool isLeft);
    // Shows the piece for the hero (its group's icon); the tables are the
    // ones the piece's texts and icon come from.
    void Equip(const userdata::EquipmentCollectData& item, userdata::MainCharacterData* hero,
               config::ConfigManager* configs, bool isCraftMode);
    // While shown: forgets the piece and shows the slot's own icon; always
    // hides the runes, skill icons and badge.
    virtual void UnEquip();
    void ListenOnClick(OnClick callback) { onClick.push_back(std::move(callback)); }
    void ListenOnClickEnableVisual(OnClickEnableVisual callback) { onClickEnableVisual.push_back(std::move(callback)); }
    void EnableChangeVisual();
    void DisableChangeVisual();
    // The switch's look from the slot's hero's record; nothing without a
    // switch.
    void UpdateBtnEnableVisual();
    void EnableVisual();
    void DisableVisual();
    void ActiveText(bool active);
    void DisableRarityTitle();
    void ComingSoon();
    void Disable();
    // While locked the tap says the slot is coming; otherwise it is
    // reported with the piece shown.
    virtual void OnClickObject();

    const userdata::EquipmentCollectData* Shown() const { return equipmentCollectData; }
    const platform::engine::ObjectHandle& CurrentBtnChangeVisual() const { return cuurrentBtnChangeVisual; }

protected:
    void OnViewAwake() override;
    // A locked slot's tap says the slot is coming; true when locked.
    bool TellIfLocked() const;

    const userdata::EquipmentCollectData* equipmentCollectData = nullptr;
    userdata::MainCharacterData* mainCharacterData = nullptr;

private:
    // Ties the parts and hooks the taps, once; both look switches start hidden.
    void EnsureReady();
    void SetVisualSprite(const char* sprite);

    bool ready = false;
    platform::engine::ObjectHandle cuurrentBtnChangeVisual;
    std::vector<OnClick> onClick;
    std::vector<OnClickEnableVisual> onClickEnableVisual;
};

// One of the hero's two relic slots; empty, it shows its numbered icon.
class AncientSlotView final : public EquipmentSlotView {
public:
    static constexpr const char* kAncientTemplatePath = "GUIPrefabs/Equipment/AncientSlotView";

    config::SlotType slotType = config::SlotType::SLOT_1;

    void Init(config::EquipmentType slotTypeOfPiece, bool isLeft, config::SlotType slot);
    void UnEquip() override;
};

// A worn slot's mediator. It listens to nothing: the screens that hold the
// slots redraw them after each change.
class EquipmentSlotMediator final : public platform::inject::Mediator<EquipmentSlotView> {};

void RegisterEquipmentSlotComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
