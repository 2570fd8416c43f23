#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "config/dungeon/IDungeonInfo.h"
#include "config/dungeon/Stage.h"
#include "config/heroes/HeroLevelStats.h"
#include "config/registry/IConfig.h"
#include "config/registry/TableMaps.h"
#include "config/registry/TableType.h"
#include "userdata/records/ItemInfo.h"

namespace config {

struct BloodyTowerConfigConstant {
    // The most damage taken, as a fraction of the hero's health, that still
    // earns the third star.
    double ruleStarHpThreshold = 0;
    int32_t highestFloorPlayable = 0;
    bool enableResurrectionInDungeon = false;
    int32_t freeEntriesPerDay = 0;
    // 0 or less: no daily limit.
    int32_t maxDailyEntry = 0;

    static const FieldTable<BloodyTowerConfigConstant>& JsonFields();
};

// One floor of the tower: a one-stage dungeon with its star rewards. Its
// stageIds always hold just its stageId (set when the table is read; a
// "stageIds" key in the text has no effect).
class BloodyTowerFloorInfo final : public IDungeonInfo {
public:
    int32_t floor = 0;
    // Kept; the game does not read it.
    int32_t timeRequire = 0;
    // Souls credited for clearing the floor.
    int32_t giftPassFloor = 0;
    int32_t stageId = 0;
    // An ItemType member name: the kind of the star rewards.
    std::string rewardType;
    int32_t levelRequire = 0;
    int32_t staminaRequire = 0;
    int32_t reward1Star = 0;
    int32_t reward2Star = 0;
    int32_t reward3Star = 0;

    BloodyTowerFloorInfo() = default;
    BloodyTowerFloorInfo(const BloodyTowerFloorInfo&) = default;
    BloodyTowerFloorInfo& operator=(const BloodyTowerFloorInfo&) = default;

    static const FieldTable<BloodyTowerFloorInfo>& JsonFields();

    // NORMAL, logged with the stack trace, for a name that does not parse.
    ScenarioDifficulty GetDifficulty() const override;
    bool MayMimicAppear() const override { return false; }
    float MimicAppearRate() const override { return 0.0f; }
    // Not supported: no mimic appears in the tower. Throws
    // InvalidOperationError.
    std::string MimicId() const override;

    // The star's reward, quantity 1; a kind that does not parse is logged
    // and gives the kind Invalid.
    userdata::ItemInfo GetReward1Star() const;
    userdata::ItemInfo GetReward2Star() const;
    userdata::ItemInfo GetReward3Star() const;
    userdata::ItemInfo GetReward() const { return GetReward1Star(); }
};

// The tower: constants, the daily entry costs, the floors and their stages,
// and the monster sheets that apply from a floor upward ("monsterFloor<n>";
// "monsterFloor1" is also the base sheet).
class BloodyTowerConfig : public IConfig {
public:
    struct Entry {
        // The entry of a day, from 1.
        int32_t entry = 0;
        int32_t cost = 0;

        static const FieldTable<Entry>& JsonFields();
    };

    // Only the row "0" is read.
    OrderedMap<BloodyTowerConfigConstant> constants;
    OrderedMap<Entry> entries;
    // Keyed by the floor's dungeon id.
    OrderedMap<BloodyTowerFloorInfo> floors;
    OrderedMap<HeroLevelStats> monsterFloor1;
    OrderedMap<config::Stage> stages;

    BloodyTowerConfig() = default;
    BloodyTowerConfig(const BloodyTowerConfig&) = delete;
    BloodyTowerConfig& operator=(const BloodyTowerConfig&) = delete;

    static const TableType& Type();
    static const FieldTable<BloodyTowerConfig>& JsonFields();

    // Reads the monster sheets (a sheet whose number is no integer is logged
    // as "Sheet invalid: " and skipped; two sheets of one number, or one of
    // number 0, end it), processes the stages and lists the AI tags.
    void OnMapValue(const std::string& content) override;

    // The row "0"; a missing one is a MissingKeyError.
    const BloodyTowerConfigConstant& GetConfigConstant() const { return At(constants, "0"); }
    // The cost row of the entryCount-th entry of a day.
    Entry GetEntry(int32_t entryCount) const;
    // The first floor of that number. A missing floor is logged and throws
    // ConfigDataError "Cannot find floor info of floor <n>"; callers that
    // may ask for a floor past the top catch it.
    const BloodyTowerFloorInfo& GetBloodyTowerFloorInfo(int32_t floor) const;
    bool FindFloorById(int32_t id, const BloodyTowerFloorInfo*& btfi) const;
    bool FindStageById(int32_t id, const config::Stage*& s) const;
    // The sheet of the greatest number not above the floor (the base sheet
    // for floors below every numbered sheet).
    const OrderedMap<HeroLevelStats>& GetDictHeroStats(int32_t floor) const;
    // A monster's row on a floor; null after logging "Not found stats Hero: ".
    const HeroLevelStats* FindHeroBasicStats(int32_t groupId, int32_t id, int32_t level, int32_t floor) const;
    const std::vector<std::string>& GetListBehaviour() const { return dicBehaviour; }
    const std::vector<std::string>& GetCategoriesBahaviour() const { return categories; }

private:
    // Sheet numbers in the order read, the base sheet first as 0.
    std::vector<std::pair<int32_t, OrderedMap<HeroLevelStats>>> monsterStats;
    std::vector<std::string> dicBehaviour;
    std::vector<std::string> categories;
};

}  // namespace config
