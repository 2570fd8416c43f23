/*
 * Gives the trials' battle screens their shared behaviour and their ways out. The base announces
 * itself to the dungeon screen and passes the win button calls to its button row, while the popup
 * exits end in Back. The character trial's Back dispatches one signal; the cosmetic and skill
 * trials go through the main scene first and open their popups in a continuation. Those
 * continuations carry their own copies of what they need, so they do not depend on the logic
 * object still being there when they run.
 */
#include "dungeon/modes/trial/TrialBattleInterfaceLogics.h"

#include <functional>
#include <utility>

#include "core/NotNullReference.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/mode/interface/AnnounceDungeonInterface.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/HeroInventoryPort.h"
#include "dungeon/ports/MainScenePopupSignals.h"
#include "dungeon/ports/SceneLoader.h"
#include "dungeon/ports/TrialExitSignals.h"
#include "dungeon/scene/DungeonService.h"
#include "platform/engine/scene/Scene.h"
#include "platform/inject/InjectionBinder.h"

namespace dungeon {

TrialBattleInterfaceLogic::Services TrialBattleInterfaceLogic::Services::Of(
    const platform::inject::InjectionBinder& binder) {
    // The shared pointers end with this statement and the struct only borrows: something else must
    // keep the three objects alive for as long as the logic uses them.
    return Services{binder.TryGet<DungeonService>().get(), binder.TryGet<core::ResourcesLoader>().get(),
                    binder.TryGet<platform::engine::Scene>().get()};
}

TrialBattleInterfaceLogic::TrialBattleInterfaceLogic(Services services)
    : services(services), buttonContainer(kWinButtonsPath, services.resources, services.scene) {
    // Instantiate dereferences the board with no test of its own, so null has to be refused here.
    core::NotNullReference::Check(services.board, "dungeonService");
}

void TrialBattleInterfaceLogic::Instantiate() { AnnounceDungeonInterface(*services.board, *this); }

void TrialBattleInterfaceLogic::InstantiateButtonInWinPopup(platform::engine::SceneObject& parent) {
    buttonContainer.Instantiate(parent);
}

void TrialBattleInterfaceLogic::SetActiveButtonInWinPopup(bool active) { buttonContainer.SetActive(active); }

CharacterTestModeBattleInterfaceLogic::CharacterTestModeBattleInterfaceLogic(
    Services services, std::shared_ptr<LoadCharacerSelectionScreenSignal> loadCharacterSelection)
    : TrialBattleInterfaceLogic(services), loadCharacterSelection(std::move(loadCharacterSelection)) {
    // The parameter has been moved from by now, so the check has to read the member through
    // this->.
    core::NotNullReference::Check(this->loadCharacterSelection, "LoadCharacerSelectionScreenSignal");
}

void CharacterTestModeBattleInterfaceLogic::Back() { loadCharacterSelection->Dispatch(); }

MainSceneReturn MainSceneReturn::Of(const platform::inject::InjectionBinder& binder) {
    // A missing signal is stored as null here and throws only in Then, when the player leaves.
    return MainSceneReturn{binder.TryGet<CheckAndLoadMainSceneSignal>()};
}

void MainSceneReturn::Then(std::function<void()> continuation) const {
    core::NotNullReference::Check(checkAndLoadMainScene, "CheckAndLoadMainSceneSignal");
    checkAndLoadMainScene->Dispatch(true, std::move(continuation), 0);
}

CosmeticTestModeBattleInterfaceLogic::Exits CosmeticTestModeBattleInterfaceLogic::Exits::Of(
    const platform::inject::InjectionBinder& binder) {
    return Exits{MainSceneReturn::Of(binder), binder.TryGet<SceneLoader>(),
                 binder.TryGet<ShowCosmeticGalleryPopupSignal>(), binder.TryGet<ShowMainScenePopupSignal>()};
}

CosmeticTestModeBattleInterfaceLogic::CosmeticTestModeBattleInterfaceLogic(Services services, bool isGalleryScene,
                                                                           Exits exits)
    : TrialBattleInterfaceLogic(services), isGalleryScene(isGalleryScene), exits(std::move(exits)) {
    // Checked at construction because Back uses these pointers inside the continuation, where a
    // null would show up only after the main scene was reached.
    core::NotNullReference::Check(this->exits.sceneLoader, "SceneLoader");
    core::NotNullReference::Check(this->exits.showCosmeticGallery, "ShowCosmeticGalleryPopupSignal");
    core::NotNullReference::Check(this->exits.showMainScene, "ShowMainScenePopupSignal");
}

void CosmeticTestModeBattleInterfaceLogic::Back() {
    // Copies of the shared pointers go into the lambda, and the flag goes in by value; capturing
    // this would tie the continuation to the lifetime of the battle's interface.
    exits.mainScene.Then([exits = exits, toGallery = isGalleryScene] {
        exits.sceneLoader->ForceDestroyLoadingScreen();
        if (toGallery)
            exits.showCosmeticGallery->Dispatch();
        else
            exits.showMainScene->Dispatch();
    });
}

TestSkillModeBattleInterfaceLogic::Exits TestSkillModeBattleInterfaceLogic::Exits::Of(
    const platform::inject::InjectionBinder& binder) {
    return Exits{MainSceneReturn::Of(binder), binder.TryGet<HeroInventory>(),
                 binder.TryGet<ShowSkillManagerPopupSignal>(), binder.TryGet<ShowTriedSkillSwapSignal>()};
}

TestSkillModeBattleInterfaceLogic::TestSkillModeBattleInterfaceLogic(Services services, userdata::Preset preset,
                                                                     std::vector<int32_t> triedSkills, Exits exits)
    : TrialBattleInterfaceLogic(services), preset(preset), triedSkills(std::move(triedSkills)), exits(std::move(exits)) {
    core::NotNullReference::Check(this->exits.heroes, "HeroInventory");
    core::NotNullReference::Check(this->exits.showSkillManager, "ShowSkillManagerPopupSignal");
    core::NotNullReference::Check(this->exits.showTriedSwap, "ShowTriedSkillSwapSignal");
}

void TestSkillModeBattleInterfaceLogic::Back() {
    exits.mainScene.Then([exits = exits, preset = preset, tried = triedSkills] {
        // The hero is read when the continuation runs, so the skill manager gets the inventory's
        // hero, not the one the trial fought with. The manager is asked for before its swap popup,
        // and both get the same preset.
        exits.showSkillManager->Dispatch(exits.heroes->GetMainCharacterData(), true, preset);
        exits.showTriedSwap->Dispatch(tried, preset);
    });
}

}  // namespace dungeon
