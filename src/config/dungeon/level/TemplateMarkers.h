#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "config/dungeon/level/InspectorRecords.h"
#include "platform/engine/scene/Component.h"

// Components that objects of a level template carry; the template component
// (DungeonConfigInspector) reads them.
namespace config {

// A trigger object: one challenge of its stage, in the wave it names.
class TriggerComponent final : public platform::engine::Component {
public:
    int32_t wave = 0;
    std::shared_ptr<TriggerInspector> startTriggerInspector = std::make_shared<TriggerInspector>();
    std::shared_ptr<TriggerInspector> mainTriggerInspector = std::make_shared<TriggerInspector>();
    // The template paths of the triggers' spawn locations, relative to the
    // template component's object; empty for none.
    std::string startSpawnLocationPath;
    std::string mainSpawnLocationPath;
};

// Added to every wave-group object; it has nothing of its own.
class WaveNameChangeDetector final : public platform::engine::Component {};

// Its object is the location of one gate of the template.
class GateLocation final : public platform::engine::Component {
public:
    int32_t gateId = 0;
    GateName gateName = GateName::Default;
};

// Its object is the location of one stage activator of the template.
class StageActivatorLocation final : public platform::engine::Component {
public:
    int32_t stageActivatorId = 0;
    StageActivatorName stageActivatorName = StageActivatorName::HeroPosition;
};

}  // namespace config
