/*
 * Moves the current hero's counters when a signal asks for it. The commands share one path: find
 * the hero, change the balance, tell whatever quests, events or listeners count that kind of move,
 * then ask for a save. Without a hero a command ends at the first step, before any counter, quest
 * or save is touched. Collaborators taken with Get are used without a test, while those taken with
 * TryGet are optional and tested before each use. Between calls the commands keep nothing but
 * these shared collaborators.
 */
#include "app/currency/CurrencyCommands.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "app/currency/CurrentAccount.h"
#include "config/enums/QuestType.h"
#include "config/heroes/HeroConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "dungeon/ports/QuestMetricsPort.h"
#include "dungeon/ports/WinPlayState.h"
#include "dungeon/signals/WinSignals.h"
#include "dungeon/ui/win/ExpProgress.h"
#include "features/achievement/AchievementListeners.h"
#include "helpers/EnumNames.h"
#include "platform/inject/InjectionBinder.h"
#include "services/levelup/LevelUpSignals.h"
#include "services/state/PlayState.h"
#include "ui/ports/ArenaPort.h"
#include "ui/ports/LiveEventsPort.h"
#include "userdata/MainCharacterData.h"

namespace app {

namespace {

// The size of a move whatever its sign: -5 and 5 both give 5. The lowest int32 is handled apart
// because its positive counterpart, 2147483648, does not fit and std::abs would overflow; it
// becomes 2147483647.
int32_t Magnitude(int32_t value) {
    return value == std::numeric_limits<int32_t>::min() ? std::numeric_limits<int32_t>::max() : std::abs(value);
}

// The first step shared by the commands. `what` opens the log line, and null tells the caller to
// return without changing anything.
userdata::MainCharacterData* HeroOrLog(const char* what) {
    userdata::MainCharacterData* hero = CurrentHero();
    if (hero == nullptr) core::DLog::LogError(fmt::format("{0} not changed: the account has no hero", what));
    return hero;
}

}  // namespace

void AddCharacterCrystalCmd::Execute(int32_t value, std::string source, userdata::RewardReason reason) {
    userdata::MainCharacterData* hero = HeroOrLog("Crystals");
    if (hero == nullptr) return;
    // The sign is dropped, so a value of -20 adds 20 just as 20 does.
    hero->AddCrystal(Magnitude(value), source, reason);
    RequestSave();
}

void AddCharacterStaminaCmd::Execute(int32_t value) {
    userdata::MainCharacterData* hero = HeroOrLog("Stamina");
    if (hero == nullptr) return;
    hero->AddStamina(Magnitude(value));
    RequestSave();
}

void AddCharacterVideoTicketCmd::Execute(int32_t value) {
    userdata::MainCharacterData* hero = HeroOrLog("Video tickets");
    if (hero == nullptr) return;
    hero->AddVideoTicket(Magnitude(value));
    RequestSave();
}

AddCharacterArenaKeyCmd::AddCharacterArenaKeyCmd(const platform::inject::InjectionBinder& binder)
    : arena(binder.Get<ui::ArenaPort>()) {}

void AddCharacterArenaKeyCmd::Execute(int32_t value) {
    userdata::MainCharacterData* hero = HeroOrLog("Arena keys");
    if (hero == nullptr) return;
    // The value goes to the port with its sign: Magnitude is not applied here, so a zero or
    // negative count arrives as given.
    arena->AddArenaKey(*hero, value);
    RequestSave();
}

AddCharacterExpCmd::AddCharacterExpCmd(const platform::inject::InjectionBinder& binder)
    : levelUp(binder.Get<CharacterLevelUpSignal>()) {}

// Works out the level before and after the change from the same table and compares the whole
// parts. The value keeps its sign, so a negative one lowers the experience, down to zero at the
// lowest.
void AddCharacterExpCmd::Execute(int32_t value) {
    userdata::MainCharacterData* hero = HeroOrLog("Experience");
    if (hero == nullptr) return;
    const auto configs = PlayState()->GetConfigManager();
    const auto heroes = configs ? configs->GetConfig<config::HeroConfig>() : nullptr;
    // Without the table neither the cap nor the levels can be worked out, so the experience stays
    // as it was and no save is requested.
    if (!heroes) {
        core::DLog::LogError("Experience not changed: no hero table");
        return;
    }
    const auto* curve = heroes->GetListUserExp(hero->groupId, hero->subId);
    // The curve's last entry is the cap. A missing or empty curve leaves only the int32 limit.
    const int64_t lastLevelExp = curve && !curve->empty() ? curve->back()->expNeededToReachLevel
                                                          : std::numeric_limits<int32_t>::max();
    // Must be read before SetExp, since the level is derived from the hero's stored experience.
    const float levelBefore = dungeon::GetExpProgress(hero->GetExp(), hero->groupId, hero->subId, *heroes);
    // Added in 64 bits: 2147483000 + 1000 would overflow an int32 before the cap could be applied.
    const int64_t total = std::min<int64_t>(int64_t{hero->GetExp()} + value, lastLevelExp);
    hero->SetExp(static_cast<int32_t>(std::clamp<int64_t>(total, 0, std::numeric_limits<int32_t>::max())));
    const float levelAfter = dungeon::GetExpProgress(hero->GetExp(), hero->groupId, hero->subId, *heroes);
    // Progress carries a fraction within the level. From 3.9 to 5.2 the whole levels are 3 and 5,
    // and one signal carries both; from 3.2 to 3.9 they are equal and none is raised.
    const auto wholeBefore = static_cast<int32_t>(std::trunc(levelBefore));
    const auto wholeAfter = static_cast<int32_t>(std::trunc(levelAfter));
    if (wholeAfter > wholeBefore) levelUp->Dispatch(CharacterLevelUpParameter(wholeBefore, wholeAfter));
    RequestSave();
}

AddCharacterSoulCmd::AddCharacterSoulCmd(const platform::inject::InjectionBinder& binder)
    : events(binder.Get<ui::LiveEventsPort>()),
      achievementLogic(binder.TryGet<dungeon::AchievementLogic>()),
      dailyQuestLogic(binder.TryGet<dungeon::DailyQuestLogic>()),
      playState(binder.TryGet<dungeon::WinPlayState>()) {}

// The order matters: the record is copied before and after the gain for the achievement listener,
// and the tombstone mark is read before the last step clears it.
void AddCharacterSoulCmd::Execute(int32_t value, std::string source, userdata::RewardReason reason) {
    userdata::MainCharacterData* hero = HeroOrLog("Souls");
    if (hero == nullptr) return;
    const int32_t gained = Magnitude(value);
    // A copy, because PutValue below writes into the hero's own record and the old highest value
    // would be lost.
    const userdata::HighestValueData before = hero->GetHighestValueData().Clone();
    hero->AddSoul(gained, source, reason);
    // The record is offered the whole new balance, not the amount gained.
    hero->GetHighestValueData().PutValue(userdata::ValueName::Soul, hero->GetSoul());
    const userdata::HighestValueData after = hero->GetHighestValueData().Clone();
    if (achievementLogic)
        achievement::SoulChangeListener(*achievementLogic)
            .OnHighestValueOfSoulChange(static_cast<int32_t>(before.GetValue(userdata::ValueName::Soul)),
                                        static_cast<int32_t>(after.GetValue(userdata::ValueName::Soul)));
    // Without a play state the souls count as ordinary ones and the event is raised.
    const bool fromTombstone = playState && playState->IsCollectedSoulFromTombstone();
    if (!fromTombstone) events->EarnSouls(*hero, gained);
    RequestSave();
    if (dailyQuestLogic) dailyQuestLogic->UpdateMetric(dungeon::DailyQuestMetrics::GAIN_GOLD, gained, {});
    // The mark covers one gain only; left set, it would also keep the next gain from raising its
    // event.
    if (playState) playState->SetCollectedSoulFromTombstone(false);
}

ConsumeCrystalCmd::ConsumeCrystalCmd(const platform::inject::InjectionBinder& binder)
    : events(binder.Get<ui::LiveEventsPort>()),
      dailyQuestLogic(binder.TryGet<dungeon::DailyQuestLogic>()),
      anniversaryQuests(binder.TryGet<dungeon::UpdateFirstAnniversaryQuestProgressSignal>()) {}

void ConsumeCrystalCmd::Execute(int32_t value, std::string source, helpers::Reason reason) {
    userdata::MainCharacterData* hero = HeroOrLog("Crystals");
    if (hero == nullptr) return;
    // One amount serves the balance, the event and both quest counters, so they agree: -30 and 30
    // each count as 30 spent.
    const int32_t spent = Magnitude(value);
    hero->ConsumeCrystal(spent, source, reason);
    events->AddCrystalSpent(*hero, spent);
    if (dailyQuestLogic) dailyQuestLogic->UpdateMetric(dungeon::DailyQuestMetrics::SPEND_CRYSTAL, spent, {});
    if (anniversaryQuests) anniversaryQuests->Dispatch(config::QuestType::SPEND_CRYSTAL, spent);
    RequestSave();
}

ConsumeSoulCmd::ConsumeSoulCmd(const platform::inject::InjectionBinder& binder)
    : dailyQuestLogic(binder.TryGet<dungeon::DailyQuestLogic>()),
      anniversaryQuests(binder.TryGet<dungeon::UpdateFirstAnniversaryQuestProgressSignal>()) {}

void ConsumeSoulCmd::Execute(int32_t value, std::string, helpers::Reason reason) {
    userdata::MainCharacterData* hero = HeroOrLog("Souls");
    if (hero == nullptr) return;
    const int32_t spent = Magnitude(value);
    // The reason is passed twice, as text in the place of a source and as the value itself.
    hero->ConsumeSoul(spent, helpers::EnumToString(reason), reason);
    if (dailyQuestLogic) dailyQuestLogic->UpdateMetric(dungeon::DailyQuestMetrics::SPEND_SOUL, spent, {});
    if (anniversaryQuests) anniversaryQuests->Dispatch(config::QuestType::SPEND_SOUL, spent);
    RequestSave();
}

}  // namespace app
