#pragma once

#include <memory>
#include <vector>

#include "features/companions/pets/PetInfoParts.h"
#include "features/equipment/iteminfo/AbsItemInfoContainer.h"
#include "userdata/records/CompanionRecords.h"

namespace config {
class ConfigManager;
}
namespace platform::engine {
class ComponentRegistry;
}
namespace userdata {
struct EquipmentCollectData;
}

namespace features {

class EquipmentSlotView;
class EquipmentView;

// The item panel of a pet: its card, its stat block, its share stats, its
// skills and the six pieces it wears; the action strip below is the
// base's. In a preview a tapped slot previews its piece instead of
// choosing the pet manager's tab.
class PetInfoContainer final : public ui::AbsItemInfoContainer {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Pet/PetInfoContainer";
    static constexpr const char* kCardTemplatePath = "GUIPrefabs/Equipment/BaseInventoryItem";
    // The pet upgrade effect's index in the effect path table.
    static constexpr int kUpgradeEffectPathIndex = 108;
    // Two inert slots follow the six a pet wears.
    static constexpr std::size_t kComingSoonSlots = 2;

    platform::engine::ObjectHandle tableEquipment, wg_baseInfo, tableShareStat, tableSkill, statDetail;
    std::vector<PetShareStatView*> PetShareStatViews;
    std::vector<PetSkillView*> PetSkillViews;
    PetStatDetailContainer* petStatDetailContainer = nullptr;
    EquipmentView* equipmentView = nullptr;
    std::vector<EquipmentSlotView*> slotViews;
    bool isPreview = false;
    const userdata::MainCharacterData* mainCharacterData = nullptr;
    // Read from the pet's template by the game; none in tests.
    PetBuffDurationSource buffDuration;

    // The pet shown; null before the first show.
    const userdata::PetCollectData* Pet() const { return pet ? &*pet : nullptr; }
    void SetActiveWgInUse(bool active);

protected:
    void OnInit() override;
    void OnShow(const IItem& item, const std::vector<ShowSubStatParameter>& main,
                const std::vector<ShowSubStatParameter>& showSubStatParameters,
                const userdata::MainCharacterData* mainCharacterData, bool isPreview) override;
    int UpgradeEffectPathIndex() const override { return kUpgradeEffectPathIndex; }

private:
    std::shared_ptr<config::ConfigManager> Configs() const;
    const platform::inject::InjectionBinder* Binder() const;
    void ShowTooltip(ShowSkillInfoParameter parameter) const;
    void ShowStats(const userdata::PetCollectData& shown);
    void ShowTransformStat(const userdata::PetCollectData& shown);
    void ShowSkills(const userdata::PetCollectData& shown);
    void ShowEquipment(const userdata::PetCollectData& shown);
    void OnClickSlot(const userdata::EquipmentCollectData* piece, config::EquipmentType type);

    std::optional<userdata::PetCollectData> pet;
};

// Attaches the panel's lock, unlock and enhance listeners.
class PetInfoContainerMediator final : public ui::AbsItemInfoContainerMediator<PetInfoContainer> {};

// Lets templates name the pet panel and its rows.
void RegisterPetInfoComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
