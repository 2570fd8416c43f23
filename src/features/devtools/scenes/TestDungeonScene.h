#pragma once

#include <cstdint>

#include "config/enums/EquipmentEnums.h"
#include "features/devtools/scenes/TestHeroPanel.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace features {

// The test dungeon scene's panel: the numeric test hero with two relics;
// two buttons enter an adventure dungeon or a tower floor with it.
class TestDungeonScene final : public TestHeroPanel {
public:
    static constexpr const char* kSceneName = "TestDungeonScene";

    platform::engine::ObjectHandle ancientId1, ancientLv1, ancientId2, ancientLv2;
    platform::engine::ObjectHandle map, nodeOrder, floor;
    platform::engine::ObjectHandle btn_dungeon, btn_tower;

    void EnterDungeon();
    void EnterTower();
    void GenerateSaveDungeon();
    void GenerateSaveTower();
    void UpdateAncient(userdata::MainCharacterData& mainCharacterData, int32_t id, int32_t level,
                       config::SlotType slotType);

protected:
    void StartOwnControls(TestDungeonTools& tools) override;
    void EquipAncients(userdata::MainCharacterData& hero) override;
    void StoreAncients(TestDungeonTools& tools) override;
    void GenerateSave() override;
};

}  // namespace features
