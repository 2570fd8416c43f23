/*
 * Gathers what a win screen may use from the battle scene's binder and builds the screens' shared
 * actions on it: sounds, templates, effects and the ways out to the main scene. Of fills the
 * struct with raw pointers, which keep nothing alive, so a popup can use its copy only while the
 * pointed-to objects live. The ways out all go through LoadMainSceneThen, which decides whether
 * leaving is possible; the others only supply what runs after the load. Those continuations
 * capture the pointers they need and not the struct, so they do not depend on the popup that
 * started them.
 */
#include "dungeon/ui/win/WinScreenServices.h"

#include "av/sound/SoundManager.h"
#include "av/sound/UISfx.h"
#include "battle/effects/BattleEffects.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/ecs/Entity.h"
#include "core/routines/RoutineRunner.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/mode/IBattleModeLogic.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/FeatureUnlocks.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/ports/HeroInventoryPort.h"
#include "dungeon/ports/MainScenePopupSignals.h"
#include "dungeon/ports/SceneLoader.h"
#include "dungeon/ports/TutorialManager.h"
#include "dungeon/ports/VideoPointPurchasesPort.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/BattleField.h"
#include "dungeon/setup/BattleFighterParts.h"
#include "dungeon/signals/WinSignals.h"
#include "platform/engine/scene/InstantiateTemplate.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/render/ParticleSystem.h"
#include "skills/engine/status/HackToolsForEffector.h"

namespace dungeon {

namespace {

// The hero's position on the battle's blackboard; none before the hero is
// spawned.
std::function<void(const std::string&)> SpawnAtHero(const platform::inject::InjectionBinder& binder) {
    const auto field = binder.TryGet<BattleField>();
    const auto board = binder.TryGet<DungeonService>();
    // The function returned here is empty, and calling an empty std::function throws, so a caller
    // has to test it first.
    if (!field || !board) return {};
    // The two services are fixed now, but the hero is looked up at each call, so a function made
    // before the hero is spawned works once the hero is there. The captured pointers are raw, so
    // it must not be called after the battle's objects are gone.
    return [field = field.get(), board = board.get()](const std::string& path) {
        auto* hero = board->GetEntry<core::Entity*>(DungeonService::Keys::MAIN_CHARACTER);
        const auto* body = hero ? hero->GetComponent<battle::CharacterMediatorComponent>() : nullptr;
        // A missing hero, a hero without a body and missing fighter parts all end here, and no
        // effect is spawned.
        if (body == nullptr || !field->fighterParts) return;
        field->fighterParts->Effects().SpawnEffect(path, body->Position(), [](bool, platform::engine::SceneObject*) {});
    };
}

}  // namespace

WinScreenServices WinScreenServices::Of(const platform::inject::InjectionBinder& binder) {
    WinScreenServices services;
    services.resources = binder.TryGet<core::ResourcesLoader>().get();
    services.sounds = binder.TryGet<av::SoundManager>().get();
    services.routines = binder.TryGet<core::RoutineRunner>().get();
    // A runner bound directly comes first; the blackboard's entry is asked for only without one.
    // With no blackboard either, routines stays null.
    if (services.routines == nullptr) {
        if (const auto board = binder.TryGet<DungeonService>())
            services.routines = board->GetEntry<core::RoutineRunner*>(DungeonService::Keys::ROUTINE_RUNNER);
    }
    services.battleModeLogic = binder.TryGet<IBattleModeLogic>().get();
    services.playState = binder.TryGet<GameStaticData>().get();
    services.tutorial = binder.TryGet<TutorialManager>().get();
    services.sceneLoader = binder.TryGet<SceneLoader>().get();
    services.effectPaths = binder.TryGet<skills::HackToolsForEffector>().get();
    services.features = binder.TryGet<FeatureUnlocks>().get();
    services.videoPoints = binder.TryGet<VideoPointPurchases>().get();
    services.inventory = binder.TryGet<HeroInventory>().get();
    services.rewardedVideos = binder.TryGet<RewardedVideoAvailability>().get();
    services.checkAndLoadMainScene = binder.TryGet<CheckAndLoadMainSceneSignal>().get();
    services.showMainScenePopup = binder.TryGet<ShowMainScenePopupSignal>().get();
    services.showSkillTreePopup = binder.TryGet<ShowSkillTreePopupSignal>().get();
    services.showEquipmentPopup = binder.TryGet<ShowEquipmentPopupSignal>().get();
    services.showMasteryPopup = binder.TryGet<ShowMasteryPopupSignal>().get();
    services.watchVodGainBonusItem = binder.TryGet<WatchVodGainBonusItemSignal>().get();
    services.receiveX2Item = binder.TryGet<ReceiveX2ItemSignal>().get();
    services.spawnEffectAtHero = SpawnAtHero(binder);
    return services;
}

const userdata::MainCharacterData* WinScreenServices::Hero() const {
    // Points at the object the mode returns by reference, so the caller does not own it and must
    // not delete it.
    return battleModeLogic ? &battleModeLogic->MainCharacterData() : nullptr;
}

std::shared_ptr<config::ConfigManager> WinScreenServices::Configs() const {
    return playState ? playState->GetConfigManager() : nullptr;
}

void WinScreenServices::Play(int32_t uiSfx) const {
    // The number is a UISfx value; taking it as int32_t spares the header the sound enum.
    if (sounds) sounds->PlaySfx(static_cast<av::UISfx>(uiSfx));
}

platform::engine::SceneObject* WinScreenServices::Make(const std::string& path,
                                                      platform::engine::SceneObject& parent) const {
    if (resources == nullptr) return nullptr;
    auto made = platform::engine::InstantiateTemplate(resources->Assets(), parent.OwnerScene(), path, &parent);
    // A template that cannot be made is logged here and becomes null, so callers need only a null
    // check.
    if (!made.Ok()) {
        core::DLog::LogError(made.ErrorMessage());
        return nullptr;
    }
    // Drawn by the camera that draws the screen it is made on.
    made.Value()->SetLayer(parent.Layer(), true);
    return made.Value();
}

void WinScreenServices::AttachInterfaceEffect(int32_t effectPathIndex, platform::engine::SceneObject& parent,
                                              int depthOffset) const {
    static_cast<void>(depthOffset);  // the effects draw no widgets of their own
    if (!effectPaths) return;
    platform::engine::SceneObject* effect =
        Make(effectPaths->GetEffectPath(static_cast<skills::EffectPathIndex>(effectPathIndex)), parent);
    if (effect == nullptr) return;
    // An effect without a ParticleSystem on the made object still stays under the parent; only the
    // Play is skipped.
    if (auto* particles = effect->GetComponent<platform::render::ParticleSystem>()) particles->Play();
}

namespace {

// Opens a screen over the freshly loaded main scene, then lets the loading
// screen go (the screen opened is what shows).
template <class Signal>
std::function<void()> OpenThenDropLoadingScreen(Signal* screen, SceneLoader* loader) {
    // The pointers are copied into the function, and each is tested on its own: without a screen
    // signal the loading screen is still dropped, and without a loader the screen still opens.
    return [screen, loader] {
        if (screen) screen->Dispatch();
        if (loader) loader->ForceDestroyLoadingScreen();
    };
}

}  // namespace

bool WinScreenServices::LoadMainSceneThen(std::function<void()> then) const {
    if (checkAndLoadMainScene == nullptr) {
        core::DLog::LogError("The result has no way back to the main scene");
        return false;
    }
    // A second press during a load is turned away here, before anything is dispatched, so it
    // starts no second load and its continuation is dropped unrun. Without a playState this check
    // is passed over.
    if (playState != nullptr && playState->IsInLoadingScene()) return false;
    checkAndLoadMainScene->Dispatch(true, std::move(then), 1);
    // True says that the load was requested; what follows it belongs in the continuation, not
    // after this call.
    return true;
}

bool WinScreenServices::BackToHub() const {
    // The local copy lets the lambda capture the pointer and not this, as the struct may be gone
    // with its popup by the time the continuation runs. A null hub does not stop the load.
    ShowMainScenePopupSignal* hub = showMainScenePopup;
    return LoadMainSceneThen([hub] {
        if (hub) hub->Dispatch();
    });
}

bool WinScreenServices::OpenSkillTree() const {
    // The function is built before LoadMainSceneThen decides, which costs nothing on a refusal: it
    // is destroyed without being run, so no screen opens and the loading screen is left alone.
    return LoadMainSceneThen(OpenThenDropLoadingScreen(showSkillTreePopup, sceneLoader));
}

bool WinScreenServices::OpenEquipment() const {
    return LoadMainSceneThen(OpenThenDropLoadingScreen(showEquipmentPopup, sceneLoader));
}

bool WinScreenServices::OpenMastery() const {
    return LoadMainSceneThen(OpenThenDropLoadingScreen(showMasteryPopup, sceneLoader));
}

}  // namespace dungeon
