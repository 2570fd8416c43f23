#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "config/economy/equipment/EquipmentVisualRows.h"
#include "config/enums/EquipmentEnums.h"
#include "dungeon/modes/trial/CosmeticTestItemVisualInfo.h"
#include "dungeon/ports/HeroVisuals.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"

namespace ui {
class LoadModelLogic;
}
namespace userdata {
class MainCharacterData;
}

namespace features {

class CosmeticGalleryEquipmentSlotView;

// One cosmetic slot of the gallery: the look tried on for its type (or the
// empty slot) with the switch that shows or hides that type on the preview.
class CosmeticGalleryEquipmentSlotView final : public platform::inject::View {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Equipment/CosmeticGalleryEquipmentSlotView";
    static constexpr const char* kEnabledVisual = "icon_enable_visual";
    static constexpr const char* kDisabledVisual = "icon_disable_visual";

    using OnClickEnableVisual = std::function<void(config::EquipmentType)>;

    platform::engine::ObjectHandle sp_quality, sp_icon, sp_changeVisualEnableLeft, sp_changeVisualEnableRight;
    dungeon::ControlLinks links;
    config::EquipmentType type = config::EquipmentType::UNDIFINED;

    // A left-hand slot carries its switch on the right.
    void Init(config::EquipmentType slotType, bool isLeft);
    // The look for the current hero; none empties the slot.
    void Show(const std::optional<config::EquipmentVisualAvailableInfo>& look);
    // Only while shown: the damaged frame and the type's empty-slot icon.
    void UnEquip();
    void Disable();
    void EnableChangeVisual();
    void DisableChangeVisual();
    void UpdateBtnEnableVisual();
    void EnableVisual();
    void DisableVisual();
    void ListenOnClickEnableVisual(OnClickEnableVisual action) { onClickEnableVisual.push_back(std::move(action)); }

protected:
    void OnViewAwake() override;

private:
    void ClickEnableVisual();

    platform::engine::ObjectHandle currentBtnChangeVisual;
    std::vector<OnClickEnableVisual> onClickEnableVisual;
};

// The gallery's left half: the hero's preview in the tried-on looks, the four
// cosmetic slots with their switches, the hero's short stats, the reset and
// the trial battle in the tried-on looks.
class CosmeticGalleryCharacterView final : public platform::inject::View {
public:
    platform::engine::ObjectHandle CharacterSimpleStatView, modelRoot, reset, test;
    std::vector<platform::engine::ObjectHandle> slot;
    dungeon::ControlLinks links;

    ~CosmeticGalleryCharacterView() override;

    void Show();
    void UpdateCosmeticSlot();
    void ShowModelPreview();
    // The hero's worn looks under the tried-on ones, as the trial puts them on.
    dungeon::CosmeticTestData GetCosmeticTestData(const userdata::MainCharacterData& hero) const;
    // The look of the piece the hero wears in that slot, its own switches
    // applied.
    dungeon::CharacterVisualInfo GetDefaultVisualInfo(const userdata::MainCharacterData& hero,
                                                      config::EquipmentType equipmentType) const;
    // The tried-on look while its switch is on; otherwise none (visual 0).
    static dungeon::CharacterVisualInfo GetCharacterVisualInfo(config::EquipmentType equipmentType);
    // The slots' types by anchor; UNDIFINED anchors stay hidden.
    static std::array<config::EquipmentType, 6> CosmeticTypes();
    void OnClickBtnEnableVisual(config::EquipmentType equipmentType);
    void Reset();
    void Test();

    const std::vector<CosmeticGalleryEquipmentSlotView*>& Slots() const { return cosmeticSlotViews; }

protected:
    void OnViewAwake() override;
    void OnViewDestroy() override;
    void OnDisable() override;

private:
    void ClearModel();

    std::vector<CosmeticGalleryEquipmentSlotView*> cosmeticSlotViews;
    std::shared_ptr<ui::LoadModelLogic> model;
    userdata::MainCharacterData* mainCharacterData = nullptr;
    uint64_t changeListener = 0;
};

}  // namespace features
