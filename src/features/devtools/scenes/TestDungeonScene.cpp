/*
 * Adds two relics and two ways of entering to the shared test hero panel. The base panel calls the
 * overridden hooks to set up the relic inputs, equip the relics and store their values in the test
 * tools. Both enter methods first call GenerateData, then find their target in a config table and
 * hand it to a service callback. The GenerateSave methods go the other way and fill the target
 * inputs from the dungeon or floor entered last.
 */
#include "features/devtools/scenes/TestDungeonScene.h"

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "config/dungeon/Dungeon.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/dungeon/tower/BloodyTowerConfig.h"
#include "config/economy/equipment/EquipmentTools.h"
#include "config/economy/equipment/EquipmentVisualConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "dungeon/ports/GameStaticData.h"
#include "features/devtools/DevInputFields.h"
#include "features/devtools/scenes/DevTables.h"
#include "features/devtools/TestDungeonTools.h"
#include "features/devtools/scenes/TestDungeonSkillRows.h"
#include "features/devtools/scenes/TestSceneServices.h"
#include "helpers/EnumNames.h"
#include "platform/engine/Random.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Parts.h"
#include "platform/ui/PopupList.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/EquipmentCollectData.h"
#include "userdata/records/EquippedEquipmentData.h"
#include "userdata/records/InventoryData.h"

namespace features {
using platform::engine::ObjectHandle;
using platform::ui::parts::ComponentOf;

namespace {

constexpr const char* kTestDungeonPanel = "test dungeon";

}  // namespace

void TestDungeonScene::StartOwnControls(TestDungeonTools& tools) {
    platform::ui::parts::OnClick(btn_dungeon, [this] { EnterDungeon(); });
    platform::ui::parts::OnClick(btn_tower, [this] { EnterTower(); });
    // The stored values go in before the submit handlers are attached below.
    SetField(ancientId1, tools.ancientId1);
    SetField(ancientLv1, tools.ancientLv1);
    SetField(ancientId2, tools.ancientId2);
    SetField(ancientLv2, tools.ancientLv2);
    for (const ObjectHandle* input : {&ancientId1, &ancientLv1, &ancientId2, &ancientLv2}) RebuildOnSubmit(*input);
}

// An id below 1 empties its slot, so both slots are handled on each call and a relic removed from
// the inputs does not stay on.
void TestDungeonScene::EquipAncients(userdata::MainCharacterData& hero) {
    UpdateAncient(hero, FieldNumber(ancientId1), FieldNumber(ancientLv1), config::SlotType::SLOT_1);
    UpdateAncient(hero, FieldNumber(ancientId2), FieldNumber(ancientLv2), config::SlotType::SLOT_2);
}

void TestDungeonScene::StoreAncients(TestDungeonTools& tools) {
    tools.ancientId1 = FieldNumber(ancientId1);
    tools.ancientLv1 = FieldNumber(ancientLv1);
    tools.ancientId2 = FieldNumber(ancientId2);
    tools.ancientLv2 = FieldNumber(ancientLv2);
}

void TestDungeonScene::GenerateSave() {
    GenerateSaveDungeon();
    GenerateSaveTower();
}

void TestDungeonScene::UpdateAncient(userdata::MainCharacterData& mainCharacterData, int32_t id, int32_t relicLevel,
                                     config::SlotType slotType) {
    userdata::CharacterEquippedEquipmentData& worn = *mainCharacterData.GetCharacterEquippedEquipmentData();
    // For example, id 0 in the first input takes off whatever relic SLOT_1 holds and adds nothing
    // to the inventory.
    if (id < 1) {
        worn.UnEquipEquipment(config::EquipmentType::ANCIENT, slotType);
        return;
    }
    userdata::EquipmentConfigId made;
    // The typed level serves twice: level 3 is cast to the tier of value 3 here and passed as the
    // skill's level below. The bonus attack stat is 0, so it adds nothing itself.
    made.FakeData(config::EquipmentType::ANCIENT, static_cast<config::EquipmentTier>(relicLevel), config::Rarity::RARE,
                  userdata::EquipmentStat{0.0f, config::StatType::BONUS_ATK}, {});
    const auto& visuals = RequiredDevTable<config::EquipmentVisualConfig>(*Services()->configs, kTestDungeonPanel, "equipment visual");
    // The visual is named by the relic's id, so id 4 asks for "ancient_4".
    config::EquipmentTools::ValidateEquipmentHasGenerated(made, visuals, fmt::format("ancient_{0}", id), nullptr,
                                                          platform::engine::EngineRandom());
    made.AddAncientSkill(id, relicLevel);
    // The inventory comes first because equipping refers to the item by the collectID that this
    // call assigns. The skill must be on the item by now, as it is the item handed over.
    const int32_t collectId = mainCharacterData.GetInventoryData()->AddNewEquipment(made).collectID;
    worn.EquipEquipment(config::EquipmentType::ANCIENT, collectId, slotType);
}

void TestDungeonScene::EnterDungeon() {
    if (Services() == nullptr) return;
    try {
        // Runs inside the try block, so an exception while building the hero is logged and nothing
        // is entered.
        GenerateData();
        const auto& dungeons = RequiredDevTable<config::DungeonConfig>(*Services()->configs, kTestDungeonPanel, "dungeon");
        const int32_t mapId = FieldNumber(map);
        const int32_t order = FieldNumber(nodeOrder);
        const config::ScenarioDifficulty difficulty = Difficulty();
        // The dungeon entered last may be one of no world map (the test
        // hall): the inputs that name it enter it again.
        const config::Dungeon* node = dungeons.GetDungeonInfo(Services()->testDungeonTools->dungeonId);
        // All three inputs must still match the remembered dungeon. Changing just the difficulty,
        // say from NORMAL to HARD, makes the table search by map, order and difficulty instead.
        if (node == nullptr || node->mapId != mapId || node->nodeOrder != order || node->GetDifficulty() != difficulty)
            node = dungeons.GetDungeonInfo(mapId, order, difficulty);
        // Inputs that name no dungeon end the attempt silently, and the remembered id stays as it
        // was.
        if (node == nullptr) return;
        // Stored before entering, so that GenerateSaveDungeon can show this dungeon again when the
        // play state reports none.
        Services()->testDungeonTools->dungeonId = node->id;
        if (Services()->enterDungeon) Services()->enterDungeon(*node);
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
    }
}

void TestDungeonScene::EnterTower() {
    if (Services() == nullptr) return;
    try {
        GenerateData();
        const auto tower = Services()->configs->GetConfig<config::BloodyTowerConfig>();
        if (!tower) throw std::logic_error("The test dungeon needs the tower table");
        const config::BloodyTowerFloorInfo& floorInfo = tower->GetBloodyTowerFloorInfo(FieldNumber(floor));
        // The pointer shares ownership of the whole table while pointing at one floor inside it,
        // so the floor stays valid as long as the receiver holds the pointer.
        if (Services()->enterTower) Services()->enterTower(std::shared_ptr<const config::BloodyTowerFloorInfo>(tower, &floorInfo));
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
    }
}

void TestDungeonScene::GenerateSaveDungeon() {
    if (Services() == nullptr) return;
    // The play state's dungeon wins; -1 stands for none and falls back to the id kept by the test
    // tools. If the table is absent or lacks that id, the inputs keep their present texts.
    int32_t id = Services()->playState ? Services()->playState->GetCurrentAdventureDungeonEnter() : -1;
    if (id == -1) id = Services()->testDungeonTools->dungeonId;
    const auto dungeons = Services()->configs->GetConfig<config::DungeonConfig>();
    const config::Dungeon* node = dungeons ? dungeons->GetDungeonInfo(id) : nullptr;
    if (node == nullptr) return;
    SetField(map, node->mapId);
    SetField(nodeOrder, node->nodeOrder);
    if (auto* list = ComponentOf<platform::ui::PopupList>(PopupList))
        list->SetValue(helpers::EnumToString(node->GetDifficulty()));
}

void TestDungeonScene::GenerateSaveTower() {
    if (Services() == nullptr) return;
    const int32_t id = Services()->playState ? Services()->playState->GetCurrentBloodyDungeonEnter() : -1;
    const auto tower = Services()->configs->GetConfig<config::BloodyTowerConfig>();
    const config::BloodyTowerFloorInfo* floorInfo = nullptr;
    // An absent table or an id without a floor shows floor 1, so this input is filled in every
    // case, unlike the dungeon inputs above.
    SetField(floor, tower && tower->FindFloorById(id, floorInfo) && floorInfo ? floorInfo->floor : 1);
}

}  // namespace features
