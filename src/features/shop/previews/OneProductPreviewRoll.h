#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/economy/drops/JsonRandomEquipmentConfig.h"
#include "config/economy/equipment/VisualId.h"
#include "config/economy/pets/RandomPetConfig.h"
#include "config/enums/EquipmentEnums.h"
#include "features/shop/OneProductData.h"
#include "userdata/records/ItemInfo.h"

namespace app {
class BundlePackageRewardVisualInfo;
}
namespace platform::inject {
class InjectionBinder;
}

namespace features {

class PackagePlayTestData;

// What a package preview rolls with. The rolls draw from the menu
// generator as the popup's show command seeded it; a roll or a rule that
// is missing answers none (logged by whoever answers).
struct OneProductPreviewRolls {
    // One piece of the random-equipment rule, preferring the looks (the
    // roll consumes the entry it uses) and avoiding the visual ids.
    std::function<std::optional<userdata::EquipmentConfigId>(int32_t randomEquipmentId,
                                                             std::vector<config::VisualId>& visualIdPrefer,
                                                             const std::vector<int32_t>& visualIdIgnore)>
        equipment;
    std::function<std::optional<userdata::PetConfigId>(int32_t randomPetId)> pet;
    std::function<std::optional<config::JsonRandomEquipmentConfig::RandomEquipment>(int32_t randomEquipmentId)>
        equipmentRule;
    std::function<std::optional<config::RandomPet>(int32_t randomPetId)> petRule;
    // A uniform index in [0, count).
    std::function<int32_t(int32_t count)> pick;

    // The current hero's generator, the companions' pet roll and the
    // engine's generator, as the game binds them.
    static OneProductPreviewRolls Of(const platform::inject::InjectionBinder& binder);
};

// The slots of the preview, in the order of their slot objects.
inline constexpr config::EquipmentType kOneProductEquipmentSlots[] = {
    config::EquipmentType::HELMET, config::EquipmentType::WEAPON, config::EquipmentType::CHEST_ARMOR,
    config::EquipmentType::AMULET, config::EquipmentType::PANT,   config::EquipmentType::RING,
    config::EquipmentType::ANCIENT, config::EquipmentType::ANCIENT_2};
inline constexpr config::EquipmentType kOneProductCosmeticSlots[] = {
    config::EquipmentType::COSMETIC_WEAPON, config::EquipmentType::COSMETIC_HELMET,
    config::EquipmentType::COSMETIC_CHEST_ARMOR, config::EquipmentType::COSMETIC_WING};
// A bundle of exactly this many pets shows them side by side instead of
// one pet beside the hero.
inline constexpr std::size_t kOneProductPetLayout = 4;

// What one showing of a bundle's preview holds: an entry (null when empty)
// under every slot type, the looks of the relics in the order rolled, the
// pets rolled and the one shown beside the hero.
struct OneProductPreviewRoll {
    OneProductPicks equipment;
    OneProductPicks cosmetic;
    std::vector<int32_t> ancientVisualIds;
    std::vector<std::shared_ptr<const OneProductPetData>> pets;
    std::shared_ptr<const OneProductPetData> MyPetPick;

    bool ShowsFourPets() const { return pets.size() == kOneProductPetLayout; }
};

// The preview of a bundle's rewards. Coming back from a try-out (both of
// the try-out record's flags set) it is the record's picks and pet, rolled
// again for nothing. Otherwise every random piece and pet is rolled in
// order: a later piece of a slot replaces an earlier one, except that the
// second relic goes to the second relic slot (a third is not shown) and no
// two relics share a look; the first cosmetic makes every later cosmetic
// prefer its look, so a set matches. The roll is written to the try-out
// record at once, its pet cleared when the bundle has none. The pet beside
// the hero is one of the rolled pets picked at random, none when there are
// none or four.
OneProductPreviewRoll RollOneProductPreview(const std::vector<userdata::ItemInfo>& rewards,
                                            const OneProductPreviewRolls& rolls, PackagePlayTestData* tried);

// Writes the looks the preview shows into the record the purchase grants
// by: each shown piece's look under its type (both relics under ANCIENT)
// and the pet's look when one is shown beside the hero.
void RecordPreviewedLooks(const OneProductPreviewRoll& roll, app::BundlePackageRewardVisualInfo& looks);

// The tier title of a rule's grades: the first and the last grade joined by
// "~" when there are two or more; none otherwise.
std::optional<std::string> TierRangeTitle(const std::vector<config::GradeDropPercentage>& grades);

}  // namespace features
