#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/dungeon/DungeonEnums.h"
#include "config/dungeon/IDungeonInfo.h"
#include "config/registry/TableMaps.h"

namespace config {

// One world-map dungeon (one node at one difficulty).
class Dungeon : public IDungeonInfo {
public:
    // Par clear time in whole seconds.
    int32_t averageTime = 0;
    // Either two texts "label=monster id" and "label=chance", or no mimic.
    std::vector<std::string> mimic;
    // A NodeBonusRewardType member name.
    std::string bonusType;
    // Free text; nothing reads it.
    std::string name;
    // A DungeonMode member name.
    std::string mode;
    // Factor the adventure mode applies to the monsters' stats.
    double statScale = 0;
    int32_t maxExp = 0;
    int32_t maxSoul = 0;
    int32_t staminaRequire = 1;

    Dungeon() = default;
    Dungeon(const Dungeon&) = default;
    Dungeon& operator=(const Dungeon&) = default;

    static const FieldTable<Dungeon>& JsonFields();

    // The member name or number of difficulty; NORMAL on any failure.
    ScenarioDifficulty GetDifficulty() const override;
    // The member name or number of bonusType; None on any failure.
    NodeBonusRewardType GetNodeBonusRewardType() const;
    // The mode through the shared enum parser: a text that does not parse is
    // logged once and reads as SCENARIO.
    DungeonMode GetMode() const;

    bool MayMimicAppear() const override { return mimicMayAppear; }
    float MimicAppearRate() const override { return mimicAppearRate; }
    std::string MimicId() const override { return mimicId; }

    // Reads the mimic pair; a pair whose texts hold no "=" or whose chance is
    // not a number throws.
    void ParseMimicValue();

private:
    std::string mimicId;
    float mimicAppearRate = 0.0f;
    bool mimicMayAppear = false;
};

}  // namespace config
