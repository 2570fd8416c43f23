#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/enums/SkillEnums.h"
#include "platform/json/FieldTable.h"

namespace features {

// The rune levels and the equip order typed in for one active skill of a
// test hero, by key "<group>_<sub>_<skill>".
struct TestDungeonToolsActiveSkilLData {
    std::string skillId;
    int32_t powerRuneLevel = 0;
    int32_t tacticRuneLevel = 0;
    int32_t arcaneRuneLevel = 0;
    int32_t skillOrder = 0;

    static const platform::json::FieldTable<TestDungeonToolsActiveSkilLData>& JsonFields();
};

// The level typed in for one signature skill of a test hero.
struct TestDungeonToolSignatureSkillData {
    std::string skillId;
    int32_t level = 0;

    static const platform::json::FieldTable<TestDungeonToolSignatureSkillData>& JsonFields();
};

// The level typed in for one passive skill of a test hero.
struct TestDungeonToolPassiveSkillData {
    std::string skillId;
    int32_t level = 0;

    static const platform::json::FieldTable<TestDungeonToolPassiveSkillData>& JsonFields();
};

// The developer's test hero of the test dungeon and raid panels, a tool
// asset: the hero, its equipment values, pet and relics, the dungeon last
// entered, and per skill the values typed in. It is changed in memory only;
// the changes last until the process ends. Reading a skill's entry adds an
// empty one when there is none, so the lists grow as they are read.
struct TestDungeonTools {
    int32_t groupdId = 1;
    int32_t subId = 1;
    int32_t level = 1;
    // Main-stat value of each equipment piece; below 1: none.
    int32_t helmetStat = 0;
    int32_t armorStat = 0;
    int32_t pantStat = 0;
    int32_t weaponStat = 0;
    int32_t amuletStat = 0;
    int32_t ringStat = 0;
    int32_t petGroupId = 1001;
    int32_t petSubId = 2;
    // Relic ids below 1: none.
    int32_t ancientId1 = -1;
    int32_t ancientLv1 = 1;
    int32_t ancientId2 = -1;
    int32_t ancientLv2 = 1;
    std::vector<TestDungeonToolsActiveSkilLData> ActiveSkilLDatas;
    std::vector<TestDungeonToolSignatureSkillData> SignatureSkillDatas;
    std::vector<TestDungeonToolPassiveSkillData> PassiveSkillDatas;
    int32_t dungeonId = 0;

    // "<group>_<sub>_<skill>" in decimal.
    static std::string SkillKey(int32_t groupId, int32_t subId, int32_t skillId);

    // The entry of the key; a new zero entry appended when the list has none.
    // The reference lasts until the list grows again.
    TestDungeonToolsActiveSkilLData& GetTestDungeonToolsActiveSkilLData(int32_t groupId, int32_t subId, int32_t skillId);
    TestDungeonToolSignatureSkillData& GetTestDungeonToolsSignatureSkilLData(int32_t groupId, int32_t subId, int32_t skillId);
    TestDungeonToolPassiveSkillData& GetTestDungeonToolPassiveSkilLData(int32_t groupId, int32_t subId, int32_t skillId);

    // The level of the rune kind; 0 for a value that is no rune kind.
    int32_t GetActiveSkillRuneLevel(int32_t groupId, int32_t subId, int32_t skillId, config::loadout::RuneType runeType);
    // A value that is no rune kind changes nothing (the entry is still made).
    void SetActiveSkillRuneLevel(int32_t groupId, int32_t subId, int32_t skillId, config::loadout::RuneType runeType, int32_t level);
    int32_t GetActiveSkillOrder(int32_t groupId, int32_t subId, int32_t skillId);
    void SetActiveSkillOrder(int32_t groupId, int32_t subId, int32_t skillId, int32_t order);
    int32_t GetSignatureSkillLevel(int32_t groupId, int32_t subId, int32_t skillId);
    void SetSignatureSkillLevel(int32_t groupId, int32_t subId, int32_t skillId, int32_t level);
    int32_t GetPassiveSkillLevel(int32_t groupId, int32_t subId, int32_t skillId);
    void SetPassiveSkillLevel(int32_t groupId, int32_t subId, int32_t skillId, int32_t level);

    static const platform::json::FieldTable<TestDungeonTools>& JsonFields();
};

}  // namespace features
