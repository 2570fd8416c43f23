/*
 * Collects in one pass what the death screens need from the battle's binder and offers small
 * helpers that tolerate gaps. Of runs when a popup wakes, and the resulting struct can be copied
 * freely, as the lose popup does when it hands it to its guide. Raw pointers in it borrow objects
 * owned elsewhere, while the shared ones keep their targets alive. The helpers test the pointer
 * they depend on and fall back to null, a default or no action.
 */
#include "dungeon/ui/death/DeathScreenServices.h"

#include "av/sound/SoundManager.h"
#include "config/constants/GameConfigConstant.h"
#include "config/registry/ConfigManager.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/mode/IBattleModeLogic.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/ConfirmPopupSignals.h"
#include "dungeon/ports/DeathScreenPorts.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/ports/MainScenePopupSignals.h"
#include "dungeon/ports/SceneLoader.h"
#include "dungeon/ports/TutorialManager.h"
#include "dungeon/ports/VideoPointPurchasesPort.h"
#include "dungeon/run/DungeonDataManager.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/signals/ControlSignals.h"
#include "dungeon/signals/DeathSignals.h"
#include "dungeon/hell/HellModeLoss.h"
#include "platform/engine/scene/Scene.h"
#include "platform/inject/InjectionBinder.h"

namespace dungeon {

DeathScreenServices DeathScreenServices::Of(const platform::inject::InjectionBinder& binder) {
    DeathScreenServices services;
    // TryGet hands back a shared pointer that is dropped at the end of the line. Only the raw
    // address is kept, so it is valid only as long as something else owns the object.
    services.sounds = binder.TryGet<av::SoundManager>().get();
    services.resources = binder.TryGet<core::ResourcesLoader>().get();
    services.battleModeLogic = binder.TryGet<IBattleModeLogic>().get();
    services.playState = binder.TryGet<GameStaticData>().get();
    // Without the blackboard, the record, the death penalty and the popup cameras all stay at
    // their empty defaults.
    if (const auto board = binder.TryGet<DungeonService>()) {
        services.record = board->GetEntry<DungeonDataManager*>(DungeonService::Keys::DUNGEON_DATA_MANAGER);
        services.deathPenalty = board->GetEntry<HellModeLoss*>(DungeonService::Keys::HELL_MODE_LOGIC);
        // PopupServices::Of is called only when the scene, the resources and the board's own
        // binder are all present; otherwise popups stays empty and callers have to test it before
        // dereferencing.
        if (binder.TryGet<platform::engine::Scene>() && services.resources && board->GetInjectionBinder())
            services.popups = PopupServices::Of(binder);
    }
    // Kept as shared pointers because the lose guide's callback uses them after the battle has
    // been left.
    services.tutorial = binder.TryGet<TutorialManager>();
    services.sceneLoader = binder.TryGet<SceneLoader>();
    services.videoPoints = binder.TryGet<VideoPointPurchases>().get();
    services.guideAdvice = binder.TryGet<LoseGuideAdvice>().get();
    services.tooltip = binder.TryGet<ShowTooltipPopupSignal>().get();
    services.confirm = binder.TryGet<ShowConfirmPopupSignal>().get();
    // A raw pointer is enough here: the guide dispatches this signal itself, and does not touch it
    // from the callback.
    services.checkAndLoadMainScene = binder.TryGet<CheckAndLoadMainSceneSignal>().get();
    services.showMainScenePopup = binder.TryGet<ShowMainScenePopupSignal>();
    services.showSkillTreePopup = binder.TryGet<ShowSkillTreePopupSignal>();
    services.showEquipmentPopup = binder.TryGet<ShowEquipmentPopupSignal>();
    services.showShopPopup = binder.TryGet<ShowShopPopupSignal>();
    services.showFirstTimePurchasePopup = binder.TryGet<ShowFirstTimePurchasePopupSignal>();
    services.showDeathPenaltyPopup = binder.TryGet<ShowDungeonDeathPenaltyPopupSignal>().get();
    services.showSettingPopup = binder.TryGet<ShowSettingPopupSignal>().get();
    services.resurrectionSuccess = binder.TryGet<MainCharacterResurrectionSuccessSignal>().get();
    services.loseBattle = binder.TryGet<LoseBattleSignal>().get();
    services.pauseDungeonTime = binder.TryGet<PauseDungeonTimeSignal>().get();
    services.watchVodRetainResources = binder.TryGet<WatchVodRetainResourcesSignal>().get();
    return services;
}

const userdata::MainCharacterData* DeathScreenServices::Hero() const {
    return battleModeLogic ? &battleModeLogic->MainCharacterData() : nullptr;
}

// Walks from play state to config manager to constants, each step passing null on. If any link is
// absent, the price comes from a default-constructed GameConfig, so the result is never 0 merely
// because the configuration is not there.
int32_t DeathScreenServices::ResurrectionCost() const {
    const auto configs = playState ? playState->GetConfigManager() : nullptr;
    const auto constants = configs ? configs->GetConfig<config::GameConfigConstant>() : nullptr;
    return constants && constants->config ? constants->config->resurrectionCost : config::GameConfig{}.resurrectionCost;
}

int32_t DeathScreenServices::CurrentVideoPoint() const { return videoPoints ? videoPoints->GetCurrentVideoPoint() : 0; }

void DeathScreenServices::Play(av::UISfx sound) const {
    if (sounds) sounds->PlaySfx(sound);
}

void DeathScreenServices::Tooltip(const std::string& message) const {
    if (tooltip) tooltip->Dispatch(ShowTooltipParameter{message});
}

}  // namespace dungeon
