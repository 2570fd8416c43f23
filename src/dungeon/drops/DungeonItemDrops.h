#pragma once

#include <memory>

#include "battle/damage/ItemDropPorts.h"

namespace core {
class BlackBoard;
}
namespace skills {
class HackToolsForEffector;
}
namespace battle {
class SeededDraws;
}

namespace dungeon {

class DungeonEquipmentDrops;
class ItemDropPresentation;
class SoulLinkDropRates;

// The battle's item drops as the dungeon builds them: the run's drop rule
// comes from the equipment port and draws from the battle's draws, the
// soul-link bonus from the companions' port, the run from the battle's
// blackboard (its record, and the damage system of its entity world).
// Everything given must outlive the drops and their system.
class DungeonItemDrops final : public battle::ItemDropPorts {
public:
    struct Sources {
        DungeonEquipmentDrops& equipmentDrops;
        SoulLinkDropRates& soulLinks;
        battle::SeededDraws& draws;
    };

    DungeonItemDrops(core::BlackBoard& dungeonBlackBoard, Sources sources, skills::HackToolsForEffector& effectPaths,
                     ItemDropPresentation& presentation)
        : dungeonBlackBoard(dungeonBlackBoard), sources(sources), effectPaths(effectPaths), presentation(presentation) {}

    float SoulLinkDropRateBonus() override;
    // Throws core::NullReferenceError when the battle has no record, no
    // entity world or no damage system yet.
    std::unique_ptr<core::EntitySystem> CreateDungeonItemDropSystem(float dropRateBonus) override;

private:
    core::BlackBoard& dungeonBlackBoard;
    Sources sources;
    skills::HackToolsForEffector& effectPaths;
    ItemDropPresentation& presentation;
};

}  // namespace dungeon
