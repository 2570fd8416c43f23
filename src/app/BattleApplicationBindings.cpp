#include "app/BattleApplicationBindings.h"

#include <memory>

#include "av/sound/SoundManager.h"
#include "core/routines/RoutineRunner.h"
#include "core/subsystems/DefaultSystem.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/setup/LoadDungeonCmd.h"
#include "platform/engine/loop/TimeSource.h"
#include "platform/engine/scene/Scene.h"
#include "platform/inject/Context.h"

namespace app {

namespace {

// The binder shares the part without owning it.
template <class T>
std::shared_ptr<T> Unowned(T& part) {
    return std::shared_ptr<T>(std::shared_ptr<void>(), &part);
}

}  // namespace

std::vector<std::string> BindBattleApplication(platform::inject::Context& context, const BattleApplicationParts& parts) {
    platform::inject::InjectionBinder& binder = context.Injection();
    binder.Bind<platform::engine::Scene>().ToValue(Unowned(parts.scene));
    binder.Bind<core::ResourcesLoader>().ToValue(Unowned(parts.resources));
    binder.Bind<core::DefaultSystem>().ToValue(Unowned(parts.system)).ToName("EntryDefaultSystem");
    binder.Bind<core::RoutineRunner>().ToValue(Unowned(parts.routines));
    if (parts.standIns.sounds) binder.Bind<av::SoundManager>().ToValue(Unowned(*parts.standIns.sounds));
    if (parts.standIns.time) binder.Bind<platform::engine::TimeSource>().ToValue(Unowned(*parts.standIns.time));
    std::vector<std::string> standIns = BindStandIns(binder, parts.standIns);
    context.Commands().Bind<dungeon::LoadDungeonSignal>().To<dungeon::LoadDungeonCmd>();
    return standIns;
}

}  // namespace app
