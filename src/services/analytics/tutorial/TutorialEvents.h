#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "config/heroes/CharacterName.h"
#include "services/analytics/MetricNames.h"

namespace config {
class DungeonConfig;
}

namespace userdata {
class MainCharacterData;
}

namespace services {

class CustomEventData;
class Sender;

// The hero at one step of the first battle's lessons, taken by the caller
// at that step.
class CombatTutorialData {
public:
    // `highestNode`: the highest playable world-map node, -1 for none.
    CombatTutorialData(config::CharacterName characterName, int32_t highestNode,
                       std::shared_ptr<const config::DungeonConfig> dungeons, int32_t currentGold,
                       int32_t currentCrystal, float playingTime);
    // The hero as saved now, over the running game's dungeon table.
    static CombatTutorialData OfHero(const userdata::MainCharacterData& hero);

    config::CharacterName CharacterName() const { return characterName; }
    // The node's label; "null" for none. Throws for a node the dungeon
    // table does not hold.
    std::string HighestNodeId() const;
    int32_t CurrentGold() const { return currentGold; }
    int32_t CurrentCrystal() const { return currentCrystal; }
    float PlayingTime() const { return playingTime; }

private:
    config::CharacterName characterName;
    int32_t highestNode;
    std::shared_ptr<const config::DungeonConfig> dungeons;
    int32_t currentGold;
    int32_t currentCrystal;
    float playingTime;
};

// The camelCase bag of a combat step: "heroName", "highestNodeId",
// "currentGold", "currentCrystal", "playingTime".
class CombatTutorialCustomEventData {
public:
    explicit CombatTutorialCustomEventData(const CombatTutorialData& ctd) : ctd(&ctd) {}
    services::CustomEventData CustomEventData() const;

private:
    const CombatTutorialData* ctd;
};

// The first step of the first battle: "Tutorial.Combat2" with "step"
// ("1.startCombatTut") and "step_value" ("0_0_1"), the numbers without
// leading zeros. The snapshot must outlive the event.
class StartCombat {
public:
    StartCombat(const CombatTutorialData& ctd, std::string step, int32_t stepValue)
        : ctd(&ctd), step(std::move(step)), stepValue(stepValue) {}
    virtual ~StartCombat() = default;

    void Send(Sender& sender) const;

private:
    const CombatTutorialData* ctd;
    std::string step;
    int32_t stepValue;
};

// Every later step of the first battle, sent as the first one is.
class CompleteStep final : public StartCombat {
public:
    using StartCombat::StartCombat;
};

// The same step, second generation: "progress_tutorial" without a hero key,
// with "step", "current_gold", "current_crystal" and "playing_time" (whole
// seconds, cut toward zero).
class ProgressTutorial {
public:
    ProgressTutorial(const CombatTutorialData& ctd, std::string step) : ctd(&ctd), step(std::move(step)) {}

    void Send(Sender& sender) const;

private:
    const CombatTutorialData* ctd;
    std::string step;
};

// A step of the hub's first-weapon lesson: "Tutorial.HubLevel" with
// "hubLevel1Node" and "hubLevel2Node".
class HubLevel {
public:
    HubLevel(config::CharacterName characterName, std::string level1Node, std::string level2Node)
        : characterName(characterName), level1Node(std::move(level1Node)), level2Node(std::move(level2Node)) {}

    void Send(Sender& sender) const;

private:
    config::CharacterName characterName;
    std::string level1Node;
    std::string level2Node;
};

// A step of a hub lesson or of the opening cinematic under the event's
// name: the hero and "action".
class TutorialActionMetric {
public:
    void Send(Sender& sender) const;

protected:
    TutorialActionMetric(MetricName metricName, config::CharacterName characterName, std::string action)
        : metricName(metricName), characterName(characterName), action(std::move(action)) {}

private:
    MetricName metricName;
    config::CharacterName characterName;
    std::string action;
};

// "Tutorial.HubLevel.EnhanceItem".
class HubLevelEnhanceItem final : public TutorialActionMetric {
public:
    HubLevelEnhanceItem(config::CharacterName characterName, std::string action)
        : TutorialActionMetric(MetricName::TutorialHubLevelEnhanceItem, characterName, std::move(action)) {}
};

// "Tutorial.HubLevel.UpgradeSkill".
class HubLevelUpgradeSkill final : public TutorialActionMetric {
public:
    HubLevelUpgradeSkill(config::CharacterName characterName, std::string action)
        : TutorialActionMetric(MetricName::TutorialHubLevelUpgradeSkill, characterName, std::move(action)) {}
};

// "Tutorial.CinematicIntro".
class CinematicIntro final : public TutorialActionMetric {
public:
    CinematicIntro(config::CharacterName characterName, std::string action)
        : TutorialActionMetric(MetricName::TutorialCinematicIntro, characterName, std::move(action)) {}
};

}  // namespace services
