/*
 * Decides where a tap on the title leads. Execute has the account validated, turns automatic
 * saving on, then dispatches one of two signals: the main scene's through CompleteTut, or the
 * tutorial battle's through LoadTutorial. The battle is given a boosted copy of the current hero,
 * so the account's own hero keeps its experience and skills. A missing account, table, dungeon row
 * or hero ends the step with a logic_error.
 */
#include "app/startup/TapToPlayCmd.h"

#include <stdexcept>

#include <fmt/format.h>

#include "app/context/StartCommand.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/heroes/HeroConfig.h"
#include "config/heroes/SkillDataUtils.h"
#include "core/Service.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/MainScenePopupSignals.h"
#include "dungeon/ports/TutorialManager.h"
#include "features/worldmap/WorldMapAdventureMode.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/json/Mapper.h"
#include "services/startup/StartUpSignals.h"
#include "services/state/PlayState.h"
#include "userdata/UserData.h"

namespace app {

// The tutorial manager, the flag and the seed are optional bindings, read once here, so a value
// bound later is not seen. An unbound flag counts as false, and an unbound seed stays nullopt,
// which keeps it distinct from a bound seed of 0.
TapToPlayCmd::TapToPlayCmd(const platform::inject::InjectionBinder& injector)
    : application_(injector.Get<SubSystemSources>()->binder),
      tutorialManager_(injector.TryGet<dungeon::TutorialManager>()),
      entersBattleDirectly_([&injector] {
          const auto flag = injector.TryGet<bool>(kEntersBattleDirectly);
          return flag && *flag;
      }()),
      lessonSeed_([&injector]() -> std::optional<int32_t> {
          const auto seed = injector.TryGet<int32_t>(kLessonSeed);
          return seed ? std::optional<int32_t>(*seed) : std::nullopt;
      }()),
      validateUserDataSignal_(injector.Get<app::ValidateUserDataSignal>()),
      checkAndLoadMainSceneSignal_(injector.Get<dungeon::CheckAndLoadMainSceneSignal>()),
      showMainScenePopupSignal_(injector.Get<dungeon::ShowMainScenePopupSignal>()),
      loadDungeonSignal_(injector.Get<dungeon::LoadDungeonSignal>()) {}

void TapToPlayCmd::Execute() {
    const auto account = core::Service::Get<userdata::UserData>();
    if (!account) throw std::logic_error("There is no account to play");
    // Dispatched before automatic saving is allowed, so the validation sequence is started first.
    validateUserDataSignal_->Dispatch(account);
    PlayState()->enableAutoSave = true;
    if (entersBattleDirectly_ || (tutorialManager_ && tutorialManager_->IsCompleteFirstDungeon()))
        CompleteTut();
    else
        LoadTutorial();
}

void TapToPlayCmd::CompleteTut() {
    // The callback holds its own reference to the signal and not to this command, so it can run
    // after the command is gone.
    const auto showMainScenePopup = showMainScenePopupSignal_;
    checkAndLoadMainSceneSignal_->Dispatch(false, [showMainScenePopup] { showMainScenePopup->Dispatch(); }, false);
}

void TapToPlayCmd::LoadTutorial() {
    const auto dungeons = PlayState()->GetConfig<config::DungeonConfig>();
    const config::Dungeon* tutorial = dungeons ? dungeons->GetTutorialDungeon() : nullptr;
    if (tutorial == nullptr) throw std::logic_error("The dungeon table has no tutorial dungeon");
    // The tutorial entry supplies only the id; the battle is built from the row found under that
    // id.
    const config::Dungeon* record = dungeons->GetDungeonInfo(tutorial->id);
    if (record == nullptr) throw std::logic_error(fmt::format("The dungeon table has no dungeon {0}", tutorial->id));
    const auto heroes = PlayState()->GetConfig<config::HeroConfig>();
    if (!heroes) throw std::logic_error("There is no hero table for the tutorial's hero");
    // Execute has already refused a missing account; a direct caller must have one registered too.
    const auto account = core::Service::Get<userdata::UserData>();
    loadDungeonSignal_->Dispatch(
        MakeWorldMapAdventureMode(*application_, *record, GetTutorialMainCharacterData(*account, *heroes)), lessonSeed_);
}

std::shared_ptr<userdata::MainCharacterData> TapToPlayCmd::GetTutorialMainCharacterData(
    const userdata::UserData& account, const config::HeroConfig& heroes) {
    const userdata::MainCharacterData* current = account.GetCurrentCharacterData();
    if (current == nullptr) throw std::logic_error("The account has no current hero for the tutorial");
    // A deep copy, because the next two calls change the hero they are given.
    auto hero = std::make_shared<userdata::MainCharacterData>(platform::json::DeepClone(*current));
    hero->SetExp(kTutorialHeroExp);
    // Comes after the experience is set, since the skills are chosen by the hero's current level.
    config::SkillDataUtils::AutoGenerateActiveSkillEquippedWithCurrentLevel(*hero, userdata::Preset::PVE, heroes);
    return hero;
}

}  // namespace app
