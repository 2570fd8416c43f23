#pragma once

#include "dungeon/signals/SceneSignals.h"
#include "platform/inject/CommandBinder.h"

namespace platform::inject {
class InjectionBinder;
}

namespace dungeon {

// The raid's set-up steps that come with its feature: the battle's damage
// records and pet rule, the damage panel, the hero's and the companions'
// spawns, the developer boss panels; and the companion spawn's and the win screens' commands in every
// battle scene (the table's SpawnRaidCompanionCmd, ShowRaidWinCmd and
// ShowRaidWinPopupCmd rows). The feature binds it; the raid mode
// appends each step at its place in its set-up sequence, and without the
// port the step lets the sequence go on.
class RaidBattleSteps {
public:
    using Sequence = platform::inject::CommandBindingBuilder<FinishLoadDungeonSignal>;

    virtual ~RaidBattleSteps() = default;

    // InitRaidBattleSystemCmd.
    virtual void AppendBattleSystemStep(Sequence& sequence) = 0;
    // InitRaidBossInterfaceCmd.
    virtual void AppendBossInterfaceStep(Sequence& sequence) = 0;
    // SpawnRaidMainCharacterCmd.
    virtual void AppendMainCharacterStep(Sequence& sequence) = 0;
    // InitRaidCompanionsCmd.
    virtual void AppendCompanionsStep(Sequence& sequence) = 0;
    // InitTestBossHpInterfaceCmd: the developer builds' boss panels; a step
    // that lets the sequence go on in the others.
    virtual void AppendTestBossHpStep(Sequence& sequence) = 0;
    // SpawnRaidCompanionCmd, ShowRaidWinCmd and ShowRaidWinPopupCmd on
    // their signals; the battle scene calls it once its table is bound.
    virtual void MapSceneBindings(platform::inject::InjectionBinder& battle, platform::inject::CommandBinder& commands) = 0;
};

}  // namespace dungeon
