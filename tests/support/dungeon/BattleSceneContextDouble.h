#pragma once

#include <memory>

#include "core/DLog.h"
#include "dungeon/scene/DungeonBindingConfig.h"
#include "dungeon/scene/DungeonService.h"
#include "platform/inject/Context.h"
#include "support/dungeon/FakeBattleMode.h"

namespace dungeon_test {

// A battle scene's context as far as its bindings go: the binding table of
// a fake mode, the scene's own blackboard, and the binder stored in it. A
// failed command is logged as the game logs it.
class BattleSceneContextDouble final : public platform::inject::Context {
public:
    explicit BattleSceneContextDouble(platform::inject::Context* parent = nullptr)
        : Context(&core::DLog::LogException, parent), mode(nullptr) {}

    std::shared_ptr<dungeon::DungeonService> service = std::make_shared<dungeon::DungeonService>();
    FakeBattleMode mode;

private:
    void MapBindings() override {
        dungeon::BindDungeonService(Injection(), service);
        dungeon::DungeonBindingConfig(mode).MapBindings(Injection(), Commands(), Mediation());
        service->SetInjectionBinder(Injection());
    }
};

}  // namespace dungeon_test
