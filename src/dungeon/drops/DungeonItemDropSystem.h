#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "av/sound/UISfx.h"
#include "config/enums/EquipmentEnums.h"
#include "core/ecs/EntitySystem.h"
#include "platform/memory/ObjectList.h"
#include "skills/engine/status/HackToolsForEffector.h"
#include "userdata/records/EquipmentCollectData.h"
#include "userdata/records/ItemInfo.h"

namespace battle {
class DamageCalculationSystem;
}
namespace core {
class BlackBoard;
class Entity;
}  // namespace core

namespace dungeon {

class DungeonEquipmentDropLogic;
class ItemDropPresentation;

// Makes dead monsters drop loot in a battle (layer 10, after the death
// system): soul orbs every time, and outside the tutorial dungeon a piece of
// equipment when the drop logic rolls one. A piece lies on the ground as an
// entity until the hero touches it; then it joins the run's rewards and is
// announced.
//
// Reads from the battle's blackboard: the entity world, the hero ("m"), the
// entity templates, the run's record and its obtained-item notices.
class DungeonItemDropSystem final : public core::EntitySystemWithTime {
public:
    static constexpr int kLayer = 10;
    // How close the hero must come, on each axis, to pick a piece up.
    static constexpr float kPickUpDistance = 0.5f;

    // One piece lying in the battle.
    struct DropData {
        // The drop's entity.
        int32_t Entity = 0;
        userdata::EquipmentConfigId EquipmentConfigId;
        // The stage order during which it dropped.
        int32_t stage = 0;
    };

    // Hands obtained pieces to the run's obtained-item notices (blackboard
    // DUNGEON_EQUIPMENT_OBTAINED_NOTIFY_CACHE); none without them.
    class DropItemNotify {
    public:
        explicit DropItemNotify(const core::BlackBoard& dungeonBlackBoard) : dungeonBlackBoard(&dungeonBlackBoard) {}
        void Notify(userdata::ItemInfo item) const;

    private:
        const core::BlackBoard* dungeonBlackBoard;
    };

    // What the system works with; all of it must outlive the system.
    struct Services {
        core::BlackBoard& dungeonBlackBoard;
        battle::DamageCalculationSystem& damageCalculationSystem;
        skills::HackToolsForEffector& effectPaths;
        ItemDropPresentation& presentation;
    };

    // Listens to the damage system's deaths for as long as that system lives,
    // and makes room in the run's rewards for the most pieces the logic drops.
    DungeonItemDropSystem(std::shared_ptr<DungeonEquipmentDropLogic> dungeonEquipmentDropLogic, float dropRateBonus,
                          Services services);

    // The pick-up check of every tick.
    void Process(float deltaTime) override;
    // Picks up every piece of the run's current stage, the last dropped first.
    void AutoPickAllEquipmentOfCurrentStage();

    static av::UISfx GetUISFX(config::EquipmentCategory equipmentCategory);
    // The drop model of a rarity: the legendary one for ULTIMATE too.
    static skills::EffectPathIndex DropTemplateIndex(config::Rarity rarity);

    const platform::memory::ObjectList<DropData>& ListDropDatas() const { return listDropDatas; }

private:
    void OnEntityDeath(core::Entity& entity);
    void DropEquipment(core::Entity& monster);
    // Whether the hero stands on the piece; false when a position cannot be read.
    bool IsTouched(const DropData& drop) const;
    // Adds the piece to the rewards, announces it and removes it.
    void PickUp(size_t index);

    // On size-class blocks: a battle's few drops take the room an ended
    // battle's list left.
    platform::memory::ObjectList<DropData> listDropDatas;
    float dropRateBonus;
    std::shared_ptr<DungeonEquipmentDropLogic> dungeonEquipmentDropLogic;
    DropItemNotify notify;
    Services services;
};

}  // namespace dungeon
