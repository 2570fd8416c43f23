#pragma once

#include <functional>

#include "av/sound/MusicScene.h"
#include "dungeon/setup/DungeonSetupCommand.h"

namespace av {
class SoundManager;
}
namespace platform::engine {
class TimeSource;
}
namespace platform::inject {
class InjectionBinder;
}

namespace dungeon {

class Dungeon;
class DungeonService;
class GameStaticData;
class Metric;
class TutorialManager;
struct DungeonPrepareSignal;
struct OnDungeonStartSignal;

// The last step of every mode's set-up sequence: removes the loading screen,
// starts the dungeon model, asks for the mode's start effect (the battle
// starts, OnDungeonStartSignal, once it is over), starts the mode's music
// and ambience, feeds the run's statistics from the damage system's damage
// and death events, ends the battle-loading measurement, then runs the
// mode's own finish.
class BaseFinishSetupDungeonCmd : public DungeonSetupCommand {
public:
    struct Services {
        Metric* metric = nullptr;
        // The run's dungeon model.
        Dungeon* dungeon = nullptr;
        DungeonPrepareSignal* dungeonPrepareSignal = nullptr;
        OnDungeonStartSignal* onDungeonStartSignal = nullptr;
        DungeonService* board = nullptr;
        av::SoundManager* sounds = nullptr;
        TutorialManager* tutorial = nullptr;
        GameStaticData* playState = nullptr;
        // The engine's clock.
        const platform::engine::TimeSource* time = nullptr;
        SceneLoader* sceneLoader = nullptr;
    };

    static Services ServicesOf(const platform::inject::InjectionBinder& binder);

protected:
    explicit BaseFinishSetupDungeonCmd(Services services)
        : DungeonSetupCommand(services.sceneLoader), services(services) {}

    virtual void OnExcute() = 0;
    virtual bool DestroyLoadingScreen() { return true; }
    virtual void PlayAmbience() = 0;
    virtual void PlayBgm() = 0;
    virtual bool EnableDungeonUpdate() { return true; }
    // Plays the music from its start; nothing without a sound manager.
    void PlayMusic(av::MusicScene music);

    Services services;

private:
    void Run() final;
    void ConnectRunStatistics();
};

// The adventure's finish: the dungeon-start sound and tutorial key; the
// tutorial dungeon keeps its loading screen; the map's music and ambience
// ("MAP_" and the map id).
class AdventureModeFinishSetupDungeonCmd : public BaseFinishSetupDungeonCmd {
public:
    explicit AdventureModeFinishSetupDungeonCmd(Services services) : BaseFinishSetupDungeonCmd(services) {}
    explicit AdventureModeFinishSetupDungeonCmd(const platform::inject::InjectionBinder& binder)
        : BaseFinishSetupDungeonCmd(ServicesOf(binder)) {}

protected:
    void OnExcute() override;
    bool DestroyLoadingScreen() override;
    void PlayAmbience() override;
    void PlayBgm() override;
    // The dungeon whose map and tutorial rule apply: the adventure dungeon
    // being entered.
    virtual int32_t EnteredDungeonId();
};

// A mode's finish that plays the mode's music and nothing else of its own.
template <av::MusicScene Music>
class MusicOnlyFinishSetupDungeonCmd final : public BaseFinishSetupDungeonCmd {
public:
    explicit MusicOnlyFinishSetupDungeonCmd(Services services) : BaseFinishSetupDungeonCmd(services) {}
    explicit MusicOnlyFinishSetupDungeonCmd(const platform::inject::InjectionBinder& binder)
        : BaseFinishSetupDungeonCmd(ServicesOf(binder)) {}

private:
    void OnExcute() override {}
    void PlayAmbience() override {}
    void PlayBgm() override { PlayMusic(Music); }
};

using BloodyTowerModeFinishSetupDungeonCmd = MusicOnlyFinishSetupDungeonCmd<av::MusicScene::BLOODYTOWER>;
using DailyChallengeModeFinishSetupDungeonCmd = MusicOnlyFinishSetupDungeonCmd<av::MusicScene::DAILY_CHALLENGE>;
using RaidBossModeFinishSetupDungeonCmd = MusicOnlyFinishSetupDungeonCmd<av::MusicScene::RAID>;

}  // namespace dungeon
