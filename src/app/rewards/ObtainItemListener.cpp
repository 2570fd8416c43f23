/*
 * Reduces an item descriptor to a kind, a rarity name and a quantity, then reports them as one
 * achievement metric update. Describe alone decides what counts, and OnObtain sends nothing when
 * it answers empty.
 */
#include "app/rewards/ObtainItemListener.h"

#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "core/DLog.h"
#include "dungeon/ports/QuestMetricsPort.h"
#include "helpers/EnumNames.h"
#include "userdata/records/ItemInfo.h"

namespace app {

namespace {

struct Obtained {
    userdata::ItemType kind;
    std::string rarity;
    int32_t quantity;
};

// A kind outside the cases, or a descriptor whose matching detail field is unset, gives an empty
// result. The detail is tested before it is dereferenced, so a random kind counts only once its
// outcome is filled in.
std::optional<Obtained> Describe(const userdata::ItemInfo& item) {
    using userdata::ItemType;
    switch (item.type) {
        case ItemType::Equipment:
        case ItemType::RandomEquipment:
            if (!item.EquipmentConfigId) return std::nullopt;
            return Obtained{ItemType::Equipment, std::string(helpers::EnumToString(item.EquipmentConfigId->Rarity)), 1};
        case ItemType::Pet:
        case ItemType::RandomPet:
            if (!item.PetConfigId) return std::nullopt;
            return Obtained{ItemType::Pet, std::string(helpers::EnumToString(item.PetConfigId->Rarity)), 1};
        case ItemType::Rune:
        case ItemType::RandomRune:
            if (!item.Rune) return std::nullopt;
            // A RandomRune with a count of 3 is reported as Rune with quantity 3, while equipment
            // and pets report 1 apiece.
            return Obtained{ItemType::Rune, std::string(helpers::EnumToString(item.Rune->rarity)), item.Rune->count()};
        case ItemType::CraftingMaterial:
            if (!item.Material) return std::nullopt;
            return Obtained{ItemType::CraftingMaterial, std::string(helpers::EnumToString(item.Material->rarity)),
                            item.Material->quantity()};
        default:
            return std::nullopt;
    }
}

}  // namespace

void ObtainItemListener::OnObtain(const userdata::ItemInfo& itemInfo) {
    if (!achievementLogic) return;
    // Describe runs inside the try as well, so a std::exception from either step stops here and
    // the caller carries on.
    try {
        const auto obtained = Describe(itemInfo);
        if (!obtained) return;
        achievementLogic->UpdateMetric(dungeon::AchievementMetrics::OBTAIN_ITEM, obtained->quantity,
                                       {std::string(helpers::EnumToString(obtained->kind)), obtained->rarity});
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
    }
}

}  // namespace app
