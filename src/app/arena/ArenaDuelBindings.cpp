/*
 * Fills one ArenaDuelServices with functions over the binder, the configuration and the global
 * services, then binds it as a value. Tables, daily quests and seasonal events are looked up at
 * each call, so the functions answer with what is available at that moment; the arena check, error
 * and tooltip signals are fetched once while binding and held by their functions. A duel starts
 * through loadDuel, which chooses the seed, builds the mode and hands both to LoadDungeonSignal.
 * Another player's hero goes through guardSnapshot, which corrects the record in place.
 */
#include "app/arena/ArenaDuelBindings.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "app/arena/ArenaDuelBattleMode.h"
#include "av/localization/LocalizationText.h"
#include "config/dungeon/arena/ArenaConfig.h"
#include "config/heroes/HeroConfig.h"
#include "config/heroes/HeroLevelStats.h"
#include "config/heroes/SkillDataUtils.h"
#include "config/liveops/DailyQuestMetricsList.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "dungeon/modes/arena/ArenaModeLogic.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/LiveEventsPort.h"
#include "dungeon/ports/QuestMetricsPort.h"
#include "features/arena/ArenaSeasonEntry.h"
#include "features/arena/ArenaSignals.h"
#include "features/arena/DuelArenaStaticData.h"
#include "features/arena/duel/ArenaDuelEntry.h"
#include "features/equipment/EquipmentInventoryPort.h"
#include "helpers/utils/RandomUtils.h"
#include "platform/inject/InjectionBinder.h"
#include "services/dialogs/ErrorPopupSignal.h"
#include "services/state/GameStaticData.h"
#include "services/state/PlayState.h"
#include "userdata/MainCharacterData.h"
#include "userdata/SaveAndLoadDataController.h"
#include "userdata/records/InventoryData.h"

namespace app {

namespace {

// Binds the signal as a singleton only when nobody has bound it yet, so an earlier binding is kept
// and its listeners and this sender share one instance. Binding it again regardless of HasBinding
// would lose that.
template <class S>
std::shared_ptr<S> DuelSignal(platform::inject::InjectionBinder& binder) {
    if (!binder.HasBinding<S>()) binder.Bind<S>().ToSingleton();
    return binder.Get<S>();
}

// The hero's level curve, or null (logged).
const std::vector<const config::HeroLevelStats*>* LevelCurveOf(const config::HeroConfig& heroes, const userdata::MainCharacterData& hero) {
    const auto* curve = heroes.GetListUserExp(hero.groupId, hero.subId);
    // An empty curve counts as a missing one, so callers that get a pointer may use back() without
    // a check of their own.
    if (curve == nullptr || curve->empty()) {
        core::DLog::LogError(fmt::format("Hero group {0}.{1} has no level curve", hero.groupId, hero.subId));
        return nullptr;
    }
    return curve;
}

// Another player's snapshot made safe to fight: its equipment stats and
// relics checked against the tables, its experience kept within its level
// curve, a pet it does not own taken off.
void GuardOpponentSnapshot(platform::inject::InjectionBinder& binder, config::ConfigManager* configs,
                           userdata::MainCharacterData& opponent) {
    if (const auto equipment = binder.TryGet<features::EquipmentInventoryPort>()) {
        equipment->ValidateEquipmentStat(opponent);
        equipment->ValidateAncients(opponent);
    }
    // Experience is only ever lowered here: with a last row that needs 5000, a snapshot of 9000
    // becomes 5000 and one of 1200 stays 1200. Without tables or a curve it is left as it came.
    if (const auto heroes = configs ? configs->GetConfig<config::HeroConfig>() : nullptr)
        if (const auto* curve = LevelCurveOf(*heroes, opponent))
            opponent.SetExp(std::min(opponent.GetExp(), curve->back()->expNeededToReachLevel));
    userdata::PetEquippedData& pet = opponent.GetPetEquippedData();
    userdata::InventoryData* inventory = opponent.GetInventoryData();
    // An id of -1 means no pet is equipped, so there is nothing to check. Any other id must be
    // found in the hero's own collection, and a hero without an inventory owns no pet.
    if (pet.GetPetCollectId() != -1 && (inventory == nullptr || inventory->GetPetCollectData(pet.GetPetCollectId()) == nullptr)) {
        core::DLog::LogWarning(fmt::format("The opponent's pet {0} is not in its collection: it fights without it", pet.GetPetCollectId()));
        pet.UnEquipPet();
    }
}

}  // namespace

void BindArenaDuel(platform::inject::InjectionBinder& binder, std::function<std::shared_ptr<config::ConfigManager>()> configManager) {
    auto duel = std::make_shared<features::ArenaDuelServices>();
    duel->online = binder.Get<features::ArenaOnlineServices>();
    // The table is fetched at each call rather than kept, so the provider may start answering
    // after the binding is made. Until it does, the cost reads as 0.
    duel->staminaRequire = [configManager] {
        const auto configs = configManager ? configManager() : nullptr;
        const auto table = configs ? configs->GetConfig<config::ArenaConfig>() : nullptr;
        return table ? table->GetArenaConstantConfig().staminaRequire : 0;
    };
    duel->requestSave = [] {
        if (const auto saves = core::Service::Get<userdata::SaveAndLoadDataController>()) saves->Save();
    };
    duel->guardSnapshot = [&binder, configManager](userdata::MainCharacterData& opponent) {
        const auto configs = configManager ? configManager() : nullptr;
        GuardOpponentSnapshot(binder, configs.get(), opponent);
    };
    duel->inTutorialArena = [] { return PlayState()->isInTutorialArena; };
    duel->clearTutorialArena = [] { PlayState()->isInTutorialArena = false; };
    // Only an exact level match gives its own row. On a curve with levels 1 to 50, level 20
    // returns the requirement of row 20, while level 60 matches nothing and returns that of the
    // last row. Without a curve the hero's present experience comes back, so a caller that sets
    // the result changes nothing.
    duel->experienceOfLevel = [configManager](const userdata::MainCharacterData& hero, int32_t level) {
        const auto configs = configManager ? configManager() : nullptr;
        const auto heroes = configs ? configs->GetConfig<config::HeroConfig>() : nullptr;
        const auto* curve = heroes ? LevelCurveOf(*heroes, hero) : nullptr;
        if (curve == nullptr) return hero.GetExp();
        for (const config::HeroLevelStats* row : *curve)
            if (row->level == level) return row->expNeededToReachLevel;
        return curve->back()->expNeededToReachLevel;
    };
    duel->generatePvpSkills = [configManager](userdata::MainCharacterData& hero) {
        const auto configs = configManager ? configManager() : nullptr;
        if (const auto heroes = configs ? configs->GetConfig<config::HeroConfig>() : nullptr)
            config::SkillDataUtils::AutoGenerateActiveSkillEquippedWithCurrentLevel(hero, userdata::Preset::PVP, *heroes);
    };
    duel->randomChampionRank = [] { return helpers::Utils::RandomRange(1000, 3000); };
    duel->duel = [] { return core::Service::Get<features::DuelArenaStaticData>().get(); };
    // The services live as long as the binder that holds them.
    const features::ArenaDuelServices* services = duel.get();
    // The function captures the raw services pointer because it is stored inside that same object:
    // a shared pointer here would make the object own itself and never be freed.
    duel->loadDuel = [&binder, services](std::shared_ptr<battle::ArenaModeParameter> parameter,
                                         std::shared_ptr<const dungeon::SelectArenaRuneParameter> replayRunes) {
        // The seed must be taken before the parameter is moved into the mode below. A replay
        // recorded with seed 7 runs with 7 whatever battleSeed would give; a new duel asks
        // battleSeed if it is set, and otherwise gets a default BattleSeed. Since battleSeed is
        // read at the call, it can be assigned after binding.
        const dungeon::BattleSeed seed = parameter->IsReplay() ? dungeon::BattleSeed(parameter->ArenaReplayData->randomSeed)
                                         : services->battleSeed ? services->battleSeed()
                                                                : dungeon::BattleSeed{};
        auto mode = MakeArenaDuelMode(binder, std::move(parameter));
        // The runes have to be set before the dispatch, which gives the mode away.
        mode->SetReplayRunes(std::move(replayRunes));
        binder.Get<dungeon::LoadDungeonSignal>()->Dispatch(std::move(mode), seed);
    };
    duel->countDailyQuest = [&binder] {
        if (const auto quests = binder.TryGet<dungeon::DailyQuestLogic>())
            quests->UpdateMetric(config::MetricsList::ENTER_ARENA, 1, {});
    };
    duel->countWarWin = [&binder](int32_t bonusValue) {
        if (const auto seasonal = binder.TryGet<dungeon::SeasonalEvents>())
            seasonal->UpdateWarWinQuest(config::BattleMode::Arena, bonusValue, config::ScenarioDifficulty::NORMAL);
    };
    const auto arenaCheck = DuelSignal<features::CheckShowArenaPopupSignal>(binder);
    duel->openArena = [arenaCheck] { arenaCheck->Dispatch(); };
    const auto errors = DuelSignal<services::ShowErrorPopupSignal>(binder);
    // The button's label is looked up when the error is shown, not when the function is made, so
    // it follows the localization in force at that time.
    duel->showResultError = [errors](const std::string& text, std::function<void()> onClick) {
        errors->Dispatch(services::ShowErrorPopupParameter{text, av::LocalizationText::GetString("BTN_ARENA", true), std::move(onClick), true});
    };
    const auto tooltip = DuelSignal<dungeon::ShowTooltipPopupSignal>(binder);
    duel->showTimedTooltip = [tooltip](const std::string& text, float seconds) {
        tooltip->Dispatch(dungeon::ShowTooltipParameter{text, seconds});
    };
    // Moving the shared pointer leaves the object at its address, so the raw pointer held by
    // loadDuel stays valid. Binding comes last, when every function above has been assigned.
    binder.Bind<features::ArenaDuelServices>().ToValue(std::move(duel));
}

}  // namespace app
