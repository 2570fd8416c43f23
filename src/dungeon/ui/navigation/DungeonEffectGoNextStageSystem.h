#pragma once

#include <cstdint>
#include <memory>

#include "core/ecs/EntitySystem.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace core {
class ResourcesLoader;
}
namespace platform::engine {
class Scene;
}

namespace dungeon {

class DungeonEffectGoNextStageView;
struct DungeonWinSignal;
struct OnDungeonStageClearSignal;
struct OnEnterDungeonStageSignal;

// The go-to-next-stage effect on the screen while a cleared stage waits for
// the hero (layer 18): made hidden on the popup interface camera (UI_1),
// shown when a stage is cleared, hidden when the next stage is entered or
// the run is won. Its step does nothing. Switched off (the daily
// challenge), it leaves the effect as it is.
class DungeonEffectGoNextStageSystem final : public core::EntitySystemWithTime {
public:
    static constexpr int kLayer = 18;

    struct Services {
        platform::engine::Scene* scene = nullptr;
        core::ResourcesLoader* resources = nullptr;
        std::shared_ptr<OnEnterDungeonStageSignal> enterStage;
        std::shared_ptr<OnDungeonStageClearSignal> stageClear;
        std::shared_ptr<DungeonWinSignal> dungeonWin;
    };

    // Throws "{0} is null" for a missing service. An effect template that
    // cannot be made, or lacks its view, is logged and the battle goes on
    // without the effect.
    explicit DungeonEffectGoNextStageSystem(Services services);
    ~DungeonEffectGoNextStageSystem() override;
    DungeonEffectGoNextStageSystem(const DungeonEffectGoNextStageSystem&) = delete;
    DungeonEffectGoNextStageSystem& operator=(const DungeonEffectGoNextStageSystem&) = delete;

    void Process(float) override {}

    void OnEnterStage(int32_t stageOrder);
    void OnClearStage(int32_t stageOrder);
    void OnWin();

    void SetEnable(bool enable) { enabled = enable; }
    bool IsEnabled() const { return enabled; }

    // Null once the effect's object has gone.
    DungeonEffectGoNextStageView* View() const;

private:
    void InitEffect();

    Services services;
    platform::engine::ObjectHandle viewObject;
    DungeonEffectGoNextStageView* view = nullptr;
    bool enabled = true;
};

}  // namespace dungeon
