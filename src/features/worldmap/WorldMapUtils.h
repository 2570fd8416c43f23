#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "config/enums/EquipmentEnums.h"
#include "userdata/records/EquipmentCollectData.h"

namespace config {
class JsonDungeonDropConfig;
}
namespace dungeon {
class EquipmentGenerator;
}

namespace features {

// The world map's rules that need the game's equipment: a node's drop
// preview. The rest of the world map's rules are config::WorldMapUtils's.
struct WorldMapUtils {
    // The preview's order: higher rarity first, then higher tier, then the
    // type's points (weapon 9, helmet 8, chest armor 7, pants 6, amulet 5,
    // ring 4, any other type 0).
    class Comparer {
    public:
        // Negative when x goes first, positive when y does, 0 for equals.
        int onCompare(const userdata::EquipmentConfigId& x, const userdata::EquipmentConfigId& y) const;
        static int GetPoint(config::EquipmentType type);
    };

    // The nodes' drop previews, kept by the application for its whole life
    // (whichever hero asks) while the drop table stays the same one.
    class RewardPreviews {
    public:
        // The pieces a node may drop, made once per node id: for each of the
        // first two rarities of the node's drop row and each of its types,
        // one piece of tier ONE rolled by the current hero's generator;
        // sorted by Comparer, equal pieces in the order drawn. A node
        // without a drop row, or a piece the generator cannot roll, adds
        // nothing; the empty preview is kept like any other. Another drop
        // table than the previews were made from makes them afresh. The
        // answer lasts until the next call with another table.
        const std::vector<userdata::EquipmentConfigId>& GetListRewardCanReceive(
            int32_t nodeId, const std::shared_ptr<const config::JsonDungeonDropConfig>& dungeonDrops,
            dungeon::EquipmentGenerator& generator);

    private:
        std::weak_ptr<const config::JsonDungeonDropConfig> madeFrom;
        std::map<int32_t, std::vector<userdata::EquipmentConfigId>> previews;
    };
};

}  // namespace features
