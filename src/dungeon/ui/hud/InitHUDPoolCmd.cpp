/*
 * Builds the battle's HUD services in dependency order: the required inputs are fetched first,
 * then the pool is created and warmed, then HUDUtils wraps it, and finally the fighter HUD factory
 * is made on top. The battle field owns the last two, while the blackboard only receives raw
 * pointers for others to look up.
 */
#include "dungeon/ui/hud/InitHUDPoolCmd.h"

#include <memory>
#include <vector>

#include "av/localization/LocalizationText.h"
#include "battle/view/HUDConfig.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/BattleField.h"
#include "dungeon/setup/BattleSceneServices.h"
#include "dungeon/ui/HUDConfigInScene.h"
#include "dungeon/ui/hud/HUDFighterFactory.h"
#include "dungeon/ui/hud/HUDPool.h"
#include "dungeon/ui/hud/HUDUtils.h"
#include "platform/engine/Camera.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"

namespace dungeon {

InitHUDPoolCmd::InitHUDPoolCmd(const platform::inject::InjectionBinder& binder)
    : InitHUDPoolCmd([&binder] {
          // The services are gathered once, at construction. The injection binder that later
          // receives the pool is the one stored on the blackboard, not the binder passed in here.
          const auto scene = BattleSceneServices::Of(binder);
          return Services{scene.board, scene.battleField, binder.TryGet<platform::engine::Scene>().get(),
                          scene.board->GetEntry<platform::inject::InjectionBinder*>(DungeonService::INJECTION_BINDER),
                          scene.sceneLoader};
      }()) {}

void InitHUDPoolCmd::Run() {
    DungeonService& board = Required(services.board, "DungeonService");
    BattleField& field = Required(services.battleField, "BattleField");
    platform::engine::Scene& scene = Required(services.scene, "Scene");
    const HUDConfigInScene& config =
        Required(board.GetEntry<HUDConfigInScene*>(DungeonService::Keys::HUD_CONFIG_INSCENE), "HUDConfigInScene");
    const battle::HUDConfig& styles =
        Required(board.GetEntry<const battle::HUDConfig*>(DungeonService::Keys::HUD_STYLE), "HUDConfig");
    platform::engine::SceneObject& root = Required(config.HUDRoot(), "HUDRoot");

    // All five templates go through Required before the pool is built from them, so none is first
    // found missing while warming up.
    for (const auto* part : {&config.hudParent, &config.damageText, &config.effectText, &config.smallHpBar,
                             &config.midHpBar}) {
        Required(part->get(), "HUD template");
    }
    auto pool = std::make_shared<HUDPool>(
        scene, &root,
        std::vector<HUDConfigInScene::Template>{config.hudParent, config.damageText, config.effectText,
                                                config.smallHpBar, config.midHpBar});
    pool->Warmup(HUDPool::kWarmupCount);
    // The binder is optional: without it the pool is still reachable through the blackboard and
    // HUDUtils.
    if (services.injectionBinder != nullptr) services.injectionBinder->Bind<HUDPool>().ToValue(pool);
    // A raw pointer that does not keep the pool alive; the shared pointer handed to HUDUtils below
    // does.
    board.SetEntry<HUDPool*>(DungeonService::Keys::HUD_ASSET_POOL, pool.get());
    field.hudUtils = std::make_unique<HUDUtils>(pool, root);

    // The UI camera is looked for on the HUD root's parent. A missing parent or component gives
    // the factory a null camera.
    platform::engine::SceneObject* uiCameraObject = root.Parent();
    field.hudFactory = std::make_unique<HUDFighterFactory>(HUDFighterFactory::Services{
        *field.hudUtils, config, styles, field.frame,
        [&field]() -> platform::engine::Camera* {
            platform::engine::SceneObject* camera = field.configCache.GetDungeonMainCamera();
            return camera ? camera->GetComponent<platform::engine::Camera>() : nullptr;
        },
        uiCameraObject ? uiCameraObject->GetComponent<platform::engine::Camera>() : nullptr,
        av::LocalizationText::GetString("INGAME_STATUS_BLOCK", true)});
    // Published last, once the factory it points to exists.
    board.SetEntry<battle::FighterHUDFactory*>(DungeonService::Keys::FIGHTER_HUD, field.hudFactory.get());
}

}  // namespace dungeon
