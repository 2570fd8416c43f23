/*
 * Prepares the hero's health bar and passes battle events on to it. Inject fills the view with the
 * blackboard, assets, pet looks and the hero's name and level; OnRegister then subscribes to the
 * spawn and form signals. The listeners refer to the view directly and are dropped by the base
 * class's OnRemove.
 */
#include "dungeon/ui/screen/MainCharacterHealtBarMediator.h"

#include <string>

#include "av/localization/LocalizationText.h"
#include "battle/signals/DungeonSpawnSignals.h"
#include "config/economy/pets/PetVisualConfig.h"
#include "config/fighters/HeroData.h"
#include "config/registry/ConfigManager.h"
#include "dungeon/mode/IBattleModeLogic.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "dungeon/signals/SceneSignals.h"
#include "dungeon/signals/ArcaneFormSignals.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/ui/screen/ScreenServices.h"
#include "platform/inject/InjectionBinder.h"

namespace dungeon {

namespace {

// The battle mode hero's display name, from its fighter rows at its level.
std::string HeroName(HeroProgress& progress, const userdata::MainCharacterData& hero, int32_t level) {
    // The stats are built for the given level. Missing data or stats give an empty name, and the
    // name is passed on exactly as the stats hold it.
    const auto data = progress.GenerateHeroData(hero, level);
    const auto stats = data ? data->GetHeroBasicStats() : nullptr;
    return stats ? stats->name : std::string();
}

}  // namespace

void MainCharacterHealtBarMediator::Inject(const platform::inject::InjectionBinder& injected) {
    // Stores the binder that OnRegister dereferences through Binder(), so this call must stay.
    ListeningMediator::Inject(injected);
    MainCharacterHealthBarView& view = GetView();
    const ScreenServices services = ScreenServices::Of(injected);
    view.board = services.board;
    // Null when there is no resource loader.
    view.assets = services.resources ? &services.resources->Assets() : nullptr;
    if (services.playState != nullptr)
        if (const auto configs = services.playState->GetConfigManager())
            view.petLooks = configs->GetConfig<config::PetVisualConfig>();
    const auto mode = injected.TryGet<IBattleModeLogic>();
    const auto progress = injected.TryGet<HeroProgress>();
    // The board, assets and pet looks are set before this point, so a missing mode or progress
    // service leaves only the name and level unset.
    if (!mode || !progress) return;
    const userdata::MainCharacterData& hero = mode->MainCharacterData();
    // One level value serves both the name lookup and the label, so the two agree.
    const int32_t level = progress->Level(hero);
    view.heroName = HeroName(*progress, hero, level);
    // If LV() returns "LV", level 12 reads "LV.12". The text is built once here, so a later level
    // or language change does not reach it.
    view.heroLevel = av::LocalizationText::LV() + "." + std::to_string(level);
}

void MainCharacterHealtBarMediator::OnRegister() {
    MainCharacterHealthBarView& view = GetView();
    listeners.Listen(Binder().TryGet<battle::OnSpawnMainCharacterSignal>(),
                     [&view](core::Entity* hero) { view.OnSpawnMainCharacter(hero); });
    // This signal carries the pet's owner and not the pet.
    listeners.Listen(Binder().TryGet<OnSpawnPetOfEntitySignal>(), [&view](core::Entity* owner) { view.OnSpawnPet(owner); });
    listeners.Listen(Binder().TryGet<BackToNormalFormSignal>(), [&view](core::Entity* hero) { view.BackToNormalForm(hero); });
    listeners.Listen(Binder().TryGet<ChangeToArcaneFormSignal>(),
                     [&view](core::Entity* hero) { view.ChangeToArcaneForm(hero); });
}

}  // namespace dungeon
