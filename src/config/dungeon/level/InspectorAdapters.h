#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/dungeon/definition/DungeonDefinition.h"
#include "config/dungeon/level/InspectorRecords.h"

// Definition elements over the records of a level template. Cookies are
// made when asked for, from where the template's objects are then; numbers
// are written in their shortest decimal form.
namespace config {

class TriggerInspectorToTriggerAdapter final : public Configs::Trigger {
public:
    explicit TriggerInspectorToTriggerAdapter(std::shared_ptr<const TriggerInspector> triggerInspector);
    // Throws for a trigger left Undefined.
    std::string ClassName() const override;
    // WaitForSeconds: wait time, amplitude, density. SpawnOverTime: monster
    // id, "1", interval, count, x and y of the spawn location, x-axis
    // amplitude and density. WaitForDistance: radius, x, y and z of the
    // spawn location. Any other name throws.
    std::vector<std::string> CookiesList() const override;

private:
    std::shared_ptr<const TriggerInspector> trigger_;
};

class ChallengeInspectorToChallengeAdapter final : public Configs::Challenge {
public:
    explicit ChallengeInspectorToChallengeAdapter(const ChallengeInspector& challengeInspector);
    int32_t WaveOrder() const override { return wave_; }
    const Configs::Trigger& StartTrigger() const override { return startTrigger_; }
    const Configs::Trigger& MainTrigger() const override { return mainTrigger_; }

private:
    int32_t wave_;
    TriggerInspectorToTriggerAdapter startTrigger_;
    TriggerInspectorToTriggerAdapter mainTrigger_;
};

class GateInspectorToGateAdapter final : public Configs::Gate {
public:
    explicit GateInspectorToGateAdapter(GateInspector gateInspector) : gate_(std::move(gateInspector)) {}
    int32_t Id() const override { return gate_.gateId; }
    std::string ClassName() const override;
    // Default: x and y of the location.
    std::vector<std::string> CookiesList() const override;

private:
    GateInspector gate_;
};

class StageActivatorInspectorToStageActivatorAdapter final : public Configs::StageActivator {
public:
    explicit StageActivatorInspectorToStageActivatorAdapter(StageActivatorInspector stageActivatorInspector)
        : activator_(std::move(stageActivatorInspector)) {}
    int32_t Id() const override { return activator_.stageActivatorId; }
    std::string ClassName() const override;
    // HeroPosition: x of the location. ChallengeTimer and ChallengeLevelUp:
    // the activator's id.
    std::vector<std::string> CookiesList() const override;

private:
    StageActivatorInspector activator_;
};

}  // namespace config
