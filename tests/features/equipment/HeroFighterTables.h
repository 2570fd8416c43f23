#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/economy/equipment/AwakenEquipmentConfig.h"
#include "config/economy/equipment/EquipmentConfig.h"
#include "config/economy/pets/PetConfig.h"
#include "config/economy/progression/MasteryConfig.h"
#include "config/economy/runes/RuneConfig.h"
#include "config/fighters/FighterFixture.h"
#include "config/fighters/HeroData.h"
#include "config/heroes/HeroConfig.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "userdata/MainCharacterData.h"

namespace equipment_test {

// Hero 1_1 at level 10: attack 100, defence 50, health 1000. Rare grade-one
// rings and amulets reach their base cap at level 20 and add their main
// stat to health or attack; `more` are further tables.
inline std::shared_ptr<config::ConfigManager> HeroFighterTables(
    std::vector<std::pair<const config::TableType*, std::string>> more = {}) {
    std::vector<std::pair<const config::TableType*, std::string>> tables{
        {&config::HeroConfig::Type(), R"({
  "basic": {"1_1": {"id": 1, "groupId": 1, "name": "Max"}},
  "statsCaps": {"1_1": {"groupId": 1, "subId": 1, "critRate": 1, "atkSpeed": 50, "moveSpeed": 600,
                        "dmgReduction": 0.6, "magicResistance": 1000, "cooldownReduction": 0.4}},
  "level_1_1": {"1_1_10": {"level": 10, "id": 1, "groupId": 1, "HP": 1000, "Def": 50, "Atk": 100}}
})"},
        {&config::EquipmentConfig::Type(), R"({
  "statEnhanceConstants": {"AMULET_10": {"maxLevel": 20}, "RING_10": {"maxLevel": 20}},
  "propertyNames": {"BONUS_HP": {"propertyName": "HP"}, "BONUS_ATK": {"propertyName": "Atk"}}
})"},
        {&config::AwakenEquipmentConfig::Type(), R"({
  "equipmentInfos": {"10": {"tier": 1, "expRequire": 100}},
  "constant": {"0": {"awakenMaxLevel": 4, "bonusMainStat": 0.25, "bonusSubStat": 0.5}}
})"},
        {&config::RuneConfig::Type(), "{}"},
        {&config::MasteryConfig::Type(), "{}"},
        {&config::PetConfig::Type(), "{}"},
    };
    tables.insert(tables.end(), more.begin(), more.end());
    return fighter_test::RegistryOf(tables);
}

// The fighter of those tables at the level it is asked for; the hero's
// level is `level`, and no fighter is made while `makes` is off.
class TableProgress final : public dungeon::HeroProgress {
public:
    explicit TableProgress(std::shared_ptr<config::ConfigManager> tables = HeroFighterTables())
        : tables(std::move(tables)) {}

    int32_t Level(const userdata::MainCharacterData&) override { return level; }
    std::shared_ptr<config::HeroData> GenerateHeroData(const userdata::MainCharacterData& hero, int32_t at) override {
        if (!makes) return nullptr;
        return std::make_shared<config::HeroData>(hero.groupId, hero.subId, at, tables);
    }

    int32_t level = 10;
    bool makes = true;

private:
    std::shared_ptr<config::ConfigManager> tables;
};

}  // namespace equipment_test
