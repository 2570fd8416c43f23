#pragma once

#include <memory>

#include "battle/damage/ItemDropPorts.h"

namespace core {
class BlackBoard;
}
namespace skills {
class HackToolsForEffector;
}

namespace dungeon {

class DungeonEquipmentDrops;
class ItemDropPresentation;

// The battle's item drops as the dungeon builds them: the run's drop rule
// and soul-link bonus come from the equipment port, the run from the
// battle's blackboard (its record, and the damage system of its entity
// world). Everything given must outlive the drops and their system.
class DungeonItemDrops final : public battle::ItemDropPorts {
public:
    DungeonItemDrops(core::BlackBoard& dungeonBlackBoard, DungeonEquipmentDrops& equipmentDrops,
                     skills::HackToolsForEffector& effectPaths, ItemDropPresentation& presentation)
        : dungeonBlackBoard(dungeonBlackBoard),
          equipmentDrops(equipmentDrops),
          effectPaths(effectPaths),
          presentation(presentation) {}

    float SoulLinkDropRateBonus() override;
    // Throws core::NullReferenceError when the battle has no record, no
    // entity world or no damage system yet.
    std::unique_ptr<core::EntitySystem> CreateDungeonItemDropSystem(float dropRateBonus) override;

private:
    core::BlackBoard& dungeonBlackBoard;
    DungeonEquipmentDrops& equipmentDrops;
    skills::HackToolsForEffector& effectPaths;
    ItemDropPresentation& presentation;
};

}  // namespace dungeon
