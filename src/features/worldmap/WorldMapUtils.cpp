/*
 * Makes and keeps the list of equipment that a node previews as its drops. On the first request
 * for a node, DrawPreview rolls pieces from its drop row, Comparer puts them in order and the list
 * is stored under the node id; later requests get the stored list without a roll. The store
 * belongs to one drop table and is emptied when another is passed.
 */
#include "features/worldmap/WorldMapUtils.h"

#include <algorithm>

#include "config/economy/drops/JsonDungeonDropConfig.h"
#include "dungeon/ports/EquipmentGeneratorPort.h"

namespace features {

namespace {

constexpr std::size_t kMostRaritiesShown = 2;

std::vector<userdata::EquipmentConfigId> DrawPreview(int32_t nodeId, const config::JsonDungeonDropConfig& dungeonDrops,
                                                     dungeon::EquipmentGenerator& generator) {
    std::vector<userdata::EquipmentConfigId> pieces;
    config::JsonDungeonDropConfig::DungeonDrop drop;
    if (!dungeonDrops.FindDungeonDrop(nodeId, drop)) return pieces;
    const auto rarities = drop.RarityDropPercentages();
    const auto types = drop.TypeDropPercentages();
    const std::size_t shown = std::min(rarities.size(), kMostRaritiesShown);
    for (std::size_t r = 0; r < shown; ++r) {
        for (const auto& type : types) {
            // Each weight list has a single entry, so the roll is held to this tier, rarity and
            // type; the row's percentages themselves are not used. Two rarities and three types
            // give at most 6 pieces.
            dungeon::EquipmentGenerationWeights weights;
            weights.grades = {{config::EquipmentTier::ONE, 1.0f}};
            weights.rarities = {{rarities[r].Rarity(), 1.0f}};
            weights.types = {{type.Type(), 1.0f}};
            if (auto piece = generator.Generate(weights)) pieces.push_back(std::move(*piece));
        }
    }
    return pieces;
}

}  // namespace

int WorldMapUtils::Comparer::GetPoint(config::EquipmentType type) {
    switch (type) {
        case config::EquipmentType::WEAPON: return 9;
        case config::EquipmentType::HELMET: return 8;
        case config::EquipmentType::CHEST_ARMOR: return 7;
        case config::EquipmentType::PANT: return 6;
        case config::EquipmentType::AMULET: return 5;
        case config::EquipmentType::RING: return 4;
        default: return 0;
    }
}

int WorldMapUtils::Comparer::onCompare(const userdata::EquipmentConfigId& x, const userdata::EquipmentConfigId& y) const {
    if (x.Rarity != y.Rarity) return x.Rarity > y.Rarity ? -1 : 1;
    if (x.Tier != y.Tier) return x.Tier > y.Tier ? -1 : 1;
    const int xPoint = GetPoint(x.EquipmentType);
    const int yPoint = GetPoint(y.EquipmentType);
    // Types that score 0 tie with one another, which leaves their order to the stable sort.
    if (xPoint != yPoint) return xPoint > yPoint ? -1 : 1;
    return 0;
}

const std::vector<userdata::EquipmentConfigId>& WorldMapUtils::RewardPreviews::GetListRewardCanReceive(
    int32_t nodeId, const std::shared_ptr<const config::JsonDungeonDropConfig>& dungeonDrops,
    dungeon::EquipmentGenerator& generator) {
    // Compares the tables by identity, not by content. The weak pointer does not keep the old
    // table alive, and once that is gone it locks to null, so a new table at the same address is
    // not taken for it.
    if (madeFrom.lock() != dungeonDrops) {
        previews.clear();
        madeFrom = dungeonDrops;
    }
    if (const auto kept = previews.find(nodeId); kept != previews.end()) return kept->second;
    std::vector<userdata::EquipmentConfigId> pieces = DrawPreview(nodeId, *dungeonDrops, generator);
    const Comparer comparer;
    // The sort needs a strict order, so equal pieces, which compare as 0, must answer false.
    std::stable_sort(pieces.begin(), pieces.end(),
                     [&comparer](const auto& x, const auto& y) { return comparer.onCompare(x, y) < 0; });
    // Adding other nodes to a std::map does not move this entry, so references given out earlier
    // stay valid.
    return previews.emplace(nodeId, std::move(pieces)).first->second;
}

}  // namespace features
