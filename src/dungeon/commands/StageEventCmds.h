#pragma once

#include <cstdint>

#include "platform/inject/Command.h"

namespace platform::inject {
class InjectionBinder;
}

namespace dungeon {

class DungeonDataManager;
class IBattleModeLogic;
class TutorialManager;
struct ChangeDungeonWaveSignal;
struct ClearAllCoprseSignal;
struct OnChangeDungeonWaveSignal;
struct OnEnterDungeonStageSuccessSignal;

// The hero enters stage n (from 1): the run's objectives become the goals of
// the dungeon's n-th stage (the count of goals completed so far stays), the
// run's record moves to stage n, the interface hears of it and the tutorial
// gets its stage-entry key.
class OnEnterDungeonStageCmd final : public platform::inject::Command<int32_t> {
public:
    struct Services {
        IBattleModeLogic* battleModeLogic = nullptr;
        DungeonDataManager* dataManager = nullptr;
        OnEnterDungeonStageSuccessSignal* enterStageSuccess = nullptr;
        // None: no tutorial runs.
        TutorialManager* tutorial = nullptr;
    };

    // A missing service (but the tutorial) throws "{0} is null".
    explicit OnEnterDungeonStageCmd(Services services);
    explicit OnEnterDungeonStageCmd(const platform::inject::InjectionBinder& binder);

    // A stage order outside the dungeon's stages throws core::ArgumentError.
    void Execute(int32_t stageOrder) override;

private:
    Services services_;
};

// A stage is cleared: the bodies left on the field go, and the tutorial gets
// its stage-clear key.
class OnDungeonStageClearCmd final : public platform::inject::Command<int32_t> {
public:
    struct Services {
        ClearAllCoprseSignal* clearAllCorpse = nullptr;
        TutorialManager* tutorial = nullptr;
    };

    // A missing corpse signal throws "{0} is null".
    explicit OnDungeonStageClearCmd(Services services);
    explicit OnDungeonStageClearCmd(const platform::inject::InjectionBinder& binder);

    void Execute(int32_t stageOrder) override;

private:
    Services services_;
};

// The stage moved to another wave: the run's record keeps it and the
// interface refreshes its lines.
class ChangeDungeonWaveCmd final : public platform::inject::Command<int32_t> {
public:
    struct Services {
        DungeonDataManager* dataManager = nullptr;
        OnChangeDungeonWaveSignal* onChangeDungeonWave = nullptr;
    };

    // A missing service throws "{0} is null".
    explicit ChangeDungeonWaveCmd(Services services);
    explicit ChangeDungeonWaveCmd(const platform::inject::InjectionBinder& binder);

    void Execute(int32_t wave) override;

private:
    Services services_;
};

}  // namespace dungeon
