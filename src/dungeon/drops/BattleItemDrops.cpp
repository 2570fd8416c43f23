#include "dungeon/drops/BattleItemDrops.h"

#include <memory>

#include "av/sound/SoundManager.h"
#include "battle/damage/ItemDropPorts.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/drops/BattleItemDropPresentation.h"
#include "dungeon/drops/DungeonItemDrops.h"
#include "dungeon/ports/DungeonEquipmentDropLogic.h"
#include "dungeon/scene/DungeonService.h"
#include "platform/inject/InjectionBinder.h"
#include "skills/engine/status/HackToolsForEffector.h"

namespace dungeon {

namespace {

// The presentation and the drops over it, with what they read kept alive.
class SceneItemDrops {
public:
    explicit SceneItemDrops(const platform::inject::InjectionBinder& binder)
        : board(binder.Get<DungeonService>()),
          resources(binder.Get<core::ResourcesLoader>()),
          sounds(binder.TryGet<av::SoundManager>()),
          equipmentDrops(binder.Get<DungeonEquipmentDrops>()),
          effectPaths(binder.Get<skills::HackToolsForEffector>()),
          presentation(*board, *resources, nullptr, sounds.get()),
          drops(*board, *equipmentDrops, *effectPaths, presentation) {}

    std::shared_ptr<DungeonService> board;
    std::shared_ptr<core::ResourcesLoader> resources;
    std::shared_ptr<av::SoundManager> sounds;
    std::shared_ptr<DungeonEquipmentDrops> equipmentDrops;
    std::shared_ptr<skills::HackToolsForEffector> effectPaths;
    BattleItemDropPresentation presentation;
    DungeonItemDrops drops;
};

}  // namespace

void BindBattleItemDrops(platform::inject::InjectionBinder& injection) {
    injection.Bind<SceneItemDrops>().ToSingleton();
    injection.Bind<ItemDropPresentation>().ToFactory([](const platform::inject::InjectionBinder& binder) {
        const auto made = binder.Get<SceneItemDrops>();
        return std::shared_ptr<ItemDropPresentation>(made, &made->presentation);
    });
    injection.Bind<battle::ItemDropPorts>().ToFactory([](const platform::inject::InjectionBinder& binder) {
        const auto made = binder.Get<SceneItemDrops>();
        return std::shared_ptr<battle::ItemDropPorts>(made, &made->drops);
    });
}

}  // namespace dungeon
