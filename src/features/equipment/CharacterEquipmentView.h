#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/enums/EquipmentEnums.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/Mediator.h"
#include "platform/inject/View.h"

namespace platform::engine {
class ComponentRegistry;
}
namespace ui {
class LoadModelLogic;
}
namespace userdata {
struct EquipmentCollectData;
class MainCharacterData;
struct PetCollectData;
}  // namespace userdata

namespace features {

class AncientSlotView;
class EquipmentSlotView;
class PetSlotView;

// The hero's level as the stat block writes it: the whole level, the share
// of the way to the next one (1 at the maximum level) and its text, the
// share in whole percent or the maximum level's text.
struct HeroLevelProgress {
    int32_t level = 1;
    float fraction = 0.0f;
    std::string progressText;

    static HeroLevelProgress Of(float expProgress, bool isMaxLevel);
    // "Lv 12." for level 12.
    std::string LevelText() const;
};

// The hero's short stat block: level, progress, name and the final attack,
// defence and health with what it wears.
class CharacterSimpleStatView final : public platform::engine::Component {
public:
    platform::engine::ObjectHandle lb_level, lb_progress, lb_name, lb_combatPower, lb_surrvivability, lb_hp,
        lb_attackTitle, lb_defenseTitle, lb_hpTitle, lb_playingTime, expBar, lb_masteryLv;
    dungeon::ControlLinks links;

    // The binder gives the hero tables and the hero's fighter data.
    void UpdateData(userdata::MainCharacterData& mainCharacter, const platform::inject::InjectionBinder& binder);

protected:
    void Awake() override;
};

// The equipment popup's left half: the hero's model, its stat block, the
// button to the stat detail, and the slots of what it wears, its six
// equipment slots or its cosmetic ones, its two relic slots and its pet
// slot. A tap on a slot turns the grid to the slot's tab and opens the
// comparer on the worn piece; a cosmetic slot's switch shows or hides its
// look on the hero; the pet slot opens the pet's manager, or the pet list
// when empty.
class CharacterEquipmentView final : public platform::inject::View {
public:
    static constexpr std::array<config::EquipmentType, 6> kEquipmentSlots{
        config::EquipmentType::HELMET, config::EquipmentType::WEAPON, config::EquipmentType::CHEST_ARMOR,
        config::EquipmentType::AMULET, config::EquipmentType::PANT, config::EquipmentType::RING};
    static constexpr std::array<config::EquipmentType, 6> kCosmeticSlots{
        config::EquipmentType::COSMETIC_HELMET, config::EquipmentType::COSMETIC_WEAPON,
        config::EquipmentType::COSMETIC_CHEST_ARMOR, config::EquipmentType::COSMETIC_WING,
        config::EquipmentType::UNDIFINED, config::EquipmentType::UNDIFINED};

    platform::engine::ObjectHandle characterSimpleStatView, modelRoot, btn_detail, btn_pet, wgEquipmentEquipped,
        wgCosmeticEquipped, petSlot;
    std::vector<platform::engine::ObjectHandle> slot, cosmeticSlot, ancientSlots;
    dungeon::ControlLinks links;

    std::vector<EquipmentSlotView*> slotViews, cosmeticSlotViews;
    std::vector<AncientSlotView*> ancientSlotViews;
    PetSlotView* petSlotView = nullptr;

    void Show(userdata::MainCharacterData* hero, bool updateModel);
    void UpdateData(userdata::MainCharacterData& hero);
    void ChangeTab(config::InventoryType inventoryType);
    void OnShowCharacterDetail();
    void OnHideCharacterDetail();
    void OnEnableVisual(config::EquipmentType type);
    void OnDisableVisual(config::EquipmentType type);
    void OnClickSlot(const userdata::EquipmentCollectData* piece, config::EquipmentType type);
    void OnClickCosmeticSlot(const userdata::EquipmentCollectData* piece);
    void OnClickBtnEnableVisual(config::EquipmentType type);
    void OnClickPetSlot(const std::optional<userdata::PetCollectData>& pet);

    // The grid's tab a slot's type turns to.
    static config::InventoryType TabOf(config::EquipmentType type);

protected:
    void OnViewAwake() override;
    void OnDisable() override;

private:
    void BuildSlots();
    void LoadModel();
    void ClearModel();
    const platform::inject::InjectionBinder* Binder() const;

    userdata::MainCharacterData* mainCharacterData = nullptr;
    std::shared_ptr<ui::LoadModelLogic> modelLogic;
};

// Routes the stat detail's opening and closing and the look switches'
// results to the view.
class CharacterEquipmentMediator final : public platform::inject::Mediator<CharacterEquipmentView> {
public:
    ~CharacterEquipmentMediator() override;
    void OnRegister() override;
    void OnRemove() override;

protected:
    void Inject(const platform::inject::InjectionBinder& binder) override;

private:
    const platform::inject::InjectionBinder* binder = nullptr;
    std::vector<std::function<void()>> removals;
};

void RegisterCharacterEquipmentComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
