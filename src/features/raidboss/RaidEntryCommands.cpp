/*
 * Takes the hero from a chosen raid room into battle. FindRaidPartyCmd asks the cloud for a
 * companion, caches it in the run's RaidDataManager and opens the party popup, or goes on alone.
 * CheckEnterRaidOnlineCmd builds the team from that cache, while CheckEnterRaidOfflineCmd builds
 * one of the hero only; both hand it to EnterRaidBossCmd by signal. Only that last command spends
 * stamina and an entry, so each command repeats the same entry check, as the hero's state can
 * change between the steps.
 */
#include "features/raidboss/RaidEntryCommands.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

#include "av/localization/LocalizationText.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/NotNullReference.h"
#include "dungeon/modes/raid/RaidBossModeLogic.h"
#include "dungeon/modes/raid/RaidTeamData.h"
#include "dungeon/modes/tower/EnterBloodyTowerCmd.h"
#include "dungeon/ports/ConfirmPopupSignals.h"
#include "dungeon/ports/QuestMetricsPort.h"
#include "dungeon/ports/RaidMetric.h"
#include "features/arena/ArenaUtilities.h"
#include "features/arena/api/CharacterId.h"
#include "features/raidboss/RaidCurrentSeasonDataManager.h"
#include "features/raidboss/RaidDataManager.h"
#include "features/raidboss/RaidTypeExtends.h"
#include "features/raidboss/RaidUtils.h"
#include "features/raidboss/api/RaidCalls.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/json/Mapper.h"
#include "services/dialogs/ErrorPopupSignal.h"
#include "ui/screens/ChallengeMapSignals.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace {

using RaidRoom = config::RaidBossConfig::Room;

// A text, not a null pointer: it is the arena argument of the player progression metrics.
constexpr const char* kRaidNoArena = "null";

std::string RaidEntryText(std::string_view key) { return av::LocalizationText::GetString(key, true); }

void ShowRaidEntryTooltip(const RaidEntrySignals& signals, std::string message) {
    // The tooltip signal is optional; without it the message is dropped.
    if (signals.tooltip) signals.tooltip->Dispatch(dungeon::ShowTooltipParameter{std::move(message)});
}

// The hero and the table, or none (logged) when either is missing.
userdata::MainCharacterData* RaidEntryHero(const RaidServices& raid, std::shared_ptr<const config::RaidBossConfig>& table,
                                    const char* command) {
    table = raid.table ? raid.table() : nullptr;
    userdata::MainCharacterData* hero = raid.hero ? raid.hero() : nullptr;
    if (hero == nullptr || !table) core::DLog::LogError(fmt::format("{0} needs the hero and the raid table", command));
    // Null when the table is missing too, so callers test only the hero and may then dereference
    // the table.
    return table ? hero : nullptr;
}

// The entry check; false (the tooltip shown) when the hero cannot enter.
bool PassesRaidEntryCheck(const RaidEntrySignals& signals, const config::RaidBossConfig& table, userdata::MainCharacterData& hero,
                      const RaidRoom& room) {
    if (const auto refusal = RaidEntryRefusal(table, hero, room)) {
        ShowRaidEntryTooltip(signals, RaidEntryText(*refusal));
        return false;
    }
    return true;
}

// A step of the entry that must not stop it: its failure is logged.
void GuardedRaidEntryStep(const char* what, const std::function<void()>& step) {
    // Catches what derives from std::exception and returns normally, so the steps after this one
    // still run.
    try {
        step();
    } catch (const std::exception& error) {
        core::DLog::LogError(fmt::format("The raid entry's {0} failed: {1}", what, error.what()));
    }
}

std::vector<config::ChargedAncientSkill> RaidEntryRelics(const RaidEntryServices& entry, userdata::MainCharacterData& hero) {
    return entry.equippedAncients ? entry.equippedAncients(hero) : std::vector<config::ChargedAncientSkill>{};
}

// A copy of a companion's snapshot for the one fighter it becomes.
std::shared_ptr<userdata::MainCharacterData> RaidFighterCopy(const userdata::MainCharacterData& snapshot) {
    // The cached snapshot is const and may serve a later battle, so the fighter gets its own deep
    // copy to change.
    return std::make_shared<userdata::MainCharacterData>(platform::json::DeepClone(snapshot));
}

}  // namespace

// Returns the localization key of the refusal, or none when the hero may enter. Stamina is tested
// first, so a hero short of both stamina and entries is told about stamina.
std::optional<std::string> RaidEntryRefusal(const config::RaidBossConfig& table, userdata::MainCharacterData& hero, const RaidRoom& room) {
    // The cast drops any fraction of a key: 9.8 counts as 9, and a room that requires 10 refuses.
    if (static_cast<int32_t>(hero.GetStaminaData().CurrentKeyNow()) < room.staminaRequire) return std::string("NOT_ENOUGH_STAMINA");
    // With limited entries switched off, stamina is the only condition.
    if (!RaidUtils::IsEnableLimitedEntries(table)) return std::nullopt;
    userdata::RaidData& raid = hero.GetRaidData();
    const userdata::RaidDifficulty difficulty = RaidTypeExtends::ConvertToRaidDifficulty(room.GetDifficulty());
    const auto difficultyLeft =
        static_cast<int32_t>(raid.GetEntryData(difficulty, RaidUtils::GetMaxEntryCount(table, difficulty)).CurrentKeyNow());
    // Both counters need at least one entry: 3 left for the day with 0 left in this difficulty
    // still refuses.
    if (raid.DailyEntryRemaining() < 1 || difficultyLeft < 1) return std::string("RAID_NO_ENTRY_LEFT");
    return std::nullopt;
}

// TryGet lets a command be built while some signals are unbound. The enter and loadDungeon signals
// are checked as required just before they are used.
RaidEntrySignals RaidEntrySignals::Of(const platform::inject::InjectionBinder& binder) {
    RaidEntrySignals signals;
    signals.tooltip = binder.TryGet<dungeon::ShowTooltipPopupSignal>();
    signals.errorPopup = binder.TryGet<services::ShowErrorPopupSignal>();
    signals.challengeMap = binder.TryGet<ui::ShowChallengeMapPopupSignal>();
    signals.confirm = binder.TryGet<dungeon::ShowConfirmPopupSignal>();
    signals.showParty = binder.TryGet<ShowRaidFindPartyPopupSignal>();
    signals.findParty = binder.TryGet<FindRaidPartySignal>();
    signals.enterOnline = binder.TryGet<CheckEnterRaidOnlineSignal>();
    signals.enter = binder.TryGet<EnterRaidBossSignal>();
    signals.loadDungeon = binder.TryGet<dungeon::LoadDungeonSignal>();
    return signals;
}

CheckEnterRaidOfflineCmd::CheckEnterRaidOfflineCmd(const platform::inject::InjectionBinder& binder)
    : CheckEnterRaidOfflineCmd(*binder.Get<RaidServices>(), *binder.Get<RaidEntryServices>(), RaidEntrySignals::Of(binder)) {}

// Spends nothing: it checks the hero, marks the run as offline and passes on a team without
// companions.
void CheckEnterRaidOfflineCmd::Execute(std::shared_ptr<const RaidRoom> room) {
    core::NotNullReference::Check(room.get(), "Room");
    std::shared_ptr<const config::RaidBossConfig> table;
    userdata::MainCharacterData* hero = RaidEntryHero(raid_, table, "CheckEnterRaidOfflineCmd");
    if (hero == nullptr || !PassesRaidEntryCheck(signals_, *table, *hero, *room)) return;
    // Set before the dispatch, because the enter analytics later read this flag back through
    // IsOnlineMode.
    if (const auto state = entry_.runState()) state->SetStartBattleInfo(false);
    auto team = std::make_shared<dungeon::RaidTeamData>();
    // The account owns its heroes for the whole run.
    team->MainCharacterData = std::shared_ptr<userdata::MainCharacterData>(std::shared_ptr<void>(), hero);
    core::NotNullReference::Check(signals_.enter.get(), "EnterRaidBossSignal");
    signals_.enter->Dispatch(std::move(room), std::move(team));
}

CheckEnterRaidOnlineCmd::CheckEnterRaidOnlineCmd(const platform::inject::InjectionBinder& binder)
    : CheckEnterRaidOnlineCmd(*binder.Get<RaidServices>(), *binder.Get<RaidEntryServices>(), RaidEntrySignals::Of(binder)) {}

// Works as the offline check does, but marks the run as online and adds the cached companions. An
// empty cache is valid and gives an online battle with the hero alone.
void CheckEnterRaidOnlineCmd::Execute(std::shared_ptr<const RaidRoom> room) {
    core::NotNullReference::Check(room.get(), "Room");
    std::shared_ptr<const config::RaidBossConfig> table;
    userdata::MainCharacterData* hero = RaidEntryHero(raid_, table, "CheckEnterRaidOnlineCmd");
    if (hero == nullptr || !PassesRaidEntryCheck(signals_, *table, *hero, *room)) return;
    auto team = std::make_shared<dungeon::RaidTeamData>();
    // The empty owner makes this pointer non-owning: get() returns the hero, yet releasing the
    // team never deletes it.
    team->MainCharacterData = std::shared_ptr<userdata::MainCharacterData>(std::shared_ptr<void>(), hero);
    if (const auto state = entry_.runState()) {
        state->SetStartBattleInfo(true);
        int32_t index = 0;
        for (const RaidUserInfo& companion : state->GetCompanions()) {
            if (companion.mainCharacterData) team->Companions.push_back({RaidFighterCopy(*companion.mainCharacterData), index});
            // The index counts cached entries, not added fighters: with hero data missing in the
            // second of three, the companions get indices 0 and 2.
            ++index;
        }
    }
    core::NotNullReference::Check(signals_.enter.get(), "EnterRaidBossSignal");
    signals_.enter->Dispatch(std::move(room), std::move(team));
}

EnterRaidBossCmd::EnterRaidBossCmd(const platform::inject::InjectionBinder& binder)
    : EnterRaidBossCmd(*binder.Get<RaidServices>(), *binder.Get<RaidEntryServices>(), RaidEntrySignals::Of(binder)) {}


void EnterRaidBossCmd::Execute(std::shared_ptr<const RaidRoom> room, std::shared_ptr<const dungeon::RaidTeamData> team) {
    // These checks come before stamina is consumed, so a missing room, team, hero or loader throws
    // with nothing spent.
    core::NotNullReference::Check(room.get(), "Room");
    core::NotNullReference::Check(team.get(), "RaidTeamData");
    core::NotNullReference::Check(team->MainCharacterData.get(), "MainCharacterData");
    core::NotNullReference::Check(signals_.loadDungeon.get(), "LoadDungeonSignal");
    std::shared_ptr<const config::RaidBossConfig> table;
    userdata::MainCharacterData* hero = RaidEntryHero(raid_, table, "EnterRaidBossCmd");
    // The last check before payment; it covers a hero whose stamina or entries went down since the
    // earlier check, and code that dispatches the enter signal directly.
    if (hero == nullptr || !PassesRaidEntryCheck(signals_, *table, *hero, *room)) return;

    hero->GetStaminaData().ConsumeKey(static_cast<float>(room->staminaRequire));
    const userdata::RaidDifficulty difficulty = RaidTypeExtends::ConvertToRaidDifficulty(room->GetDifficulty());
    // Runs even when limited entries are switched off; that switch affects only the refusal.
    hero->GetRaidData().OnEnterRaid(difficulty, RaidUtils::GetMaxEntryCount(*table, difficulty));
    const std::shared_ptr<dungeon::RaidBossModeLogic> mode = entry_.makeMode(*room, team);
    core::NotNullReference::Check(mode.get(), "RaidBossModeLogic");
    // The callback is stored in the mode, so it captures a raw pointer. A shared one would make
    // the mode own itself and never be freed.
    dungeon::RaidBossModeLogic* made = mode.get();
    // The mode owns the callback, which outlives this command.
    mode->SetOnBossHasDataCallback([raid = raid_, entry = entry_, made, room] { SendEnterRaid(raid, entry, *made, *room); });
    // Comes after both charges and before the loading, so what is saved already includes the spent
    // stamina and entry.
    raid_.save();
    // Without a seed source the battle gets a default BattleSeed.
    signals_.loadDungeon->Dispatch(mode, entry_.battleSeed ? entry_.battleSeed() : dungeon::BattleSeed{});
    // A paid entry is played whatever the cloud, the quests or the analytics do.
    GuardedRaidEntryStep("arena snapshot upload", [&] {
        if (entry_.uploadArenaSnapshot) entry_.uploadArenaSnapshot(*hero);
    });
    GuardedRaidEntryStep("daily quest", [&] {
        if (const auto quests = entry_.dailyQuests ? entry_.dailyQuests() : nullptr) quests->UpdateMetric(kEnterRaidQuestMetric, 1, {});
    });
    GuardedRaidEntryStep("relic event", [&] {
        const auto configs = entry_.configs ? entry_.configs() : nullptr;
        // Leaves only this step, not the command.
        if (!configs || !entry_.sendAncientEnterRaid) return;
        const auto slots = dungeon::EnterBloodyTowerCmd::AncientSlots(RaidEntryRelics(entry_, *hero), *configs);
        entry_.sendAncientEnterRaid(*hero, slots[0], slots[1]);
    });
}

// Runs from the mode's callback, when the command may be gone, so it works only on the services,
// mode and room handed to it. It waits for the boss's data because the boss's power is read from
// the mode.
void EnterRaidBossCmd::SendEnterRaid(const RaidServices& raid, const RaidEntryServices& entry, const dungeon::RaidBossModeLogic& mode,
                                     const RaidRoom& room) {
    GuardedRaidEntryStep("enter analytics", [&] {
        userdata::MainCharacterData& hero = *mode.TeamData().MainCharacterData;
        const auto configs = entry.configs ? entry.configs() : nullptr;
        // A missing config throws here; the guard logs it, the analytics of this entry are skipped
        // and the battle goes on.
        core::NotNullReference::Check(configs.get(), "ConfigManager");
        const auto dungeons = configs->GetConfig<config::DungeonConfig>();
        core::NotNullReference::Check(dungeons.get(), "DungeonConfig");
        const auto state = entry.runState ? entry.runState() : nullptr;
        const userdata::RaidDifficulty difficulty = RaidTypeExtends::ConvertToRaidDifficulty(room.GetDifficulty());
        dungeon::RaidBattleFacts facts;
        facts.characterPower = entry.heroPower ? entry.heroPower(hero) : 0;
        facts.bossPower = RaidUtils::GetBossPower(mode);
        facts.difficulty = difficulty;
        facts.online = state && state->IsOnlineMode();
        facts.seasonalCode = raid.SeasonalCode();
        const auto slots = dungeon::EnterBloodyTowerCmd::AncientSlots(RaidEntryRelics(entry, hero), *configs);
        // The raid metric and the general metric below are independent: either may be absent
        // without stopping the other.
        if (const auto raidMetric = raid.metric ? raid.metric() : nullptr)
            raidMetric->SendCoreLoopEnterRaid(hero, facts, std::to_string(hero.GetRaidData().GetProgress(difficulty).GetRank()), slots[0],
                                              slots[1]);
        const auto metric = entry.metric ? entry.metric() : nullptr;
        if (!metric) return;
        const dungeon::DefaultPlayerProgressionData data(hero, -1, *dungeons);
        // The start report and the tracking for the end report get the same progression data,
        // battle mode and arena. The tracking also takes the current time, or 0.0 without a clock.
        metric->SendPlayerProgressionStartMatch(data, config::BattleMode::RaidBoss, kRaidNoArena, -1);
        metric->StartTrackPlayerProgressionEndMatch(data, config::BattleMode::RaidBoss, kRaidNoArena, -1,
                                                    entry.now ? entry.now() : 0.0);
    });
}

FindRaidPartyCmd::FindRaidPartyCmd(const platform::inject::InjectionBinder& binder)
    : FindRaidPartyCmd(*binder.Get<RaidServices>(), *binder.Get<RaidEntryServices>(), RaidEntrySignals::Of(binder)) {}

// Cloud and popup callbacks hold this pointer to keep the command alive until they have run. It
// requires the command to be owned by a shared_ptr already.
std::shared_ptr<FindRaidPartyCmd> FindRaidPartyCmd::Self() { return std::static_pointer_cast<FindRaidPartyCmd>(shared_from_this()); }

// Works in up to two asynchronous steps, the search and then the reading of the companion found.
// The parameter is copied into each callback, since Execute has returned by then.
void FindRaidPartyCmd::Execute(FindPartyParameter parameter) {
    std::shared_ptr<const config::RaidBossConfig> table;
    userdata::MainCharacterData* hero = RaidEntryHero(raid_, table, "FindRaidPartyCmd");
    if (hero == nullptr || !PassesRaidEntryCheck(signals_, *table, *hero, parameter.room)) return;
    // From here each way out has to hide the waiting display, including those in the callbacks and
    // in NotFound; otherwise it would stay on screen.
    raid_.showWaiting();
    const auto season = raid_.season ? raid_.season() : nullptr;
    // Both season tests are false while no server time has arrived, so the search then goes ahead.
    // With a server time but no season info the bounds are 0, and the player is sent out.
    if (!season || season->IsUnderProcess() || season->IsOutdatedSeason()) {
        raid_.hideWaiting();
        if (signals_.errorPopup)
            RaidUtils::KickOut(*signals_.errorPopup, signals_.challengeMap, StatusCode::ERROR_SEASON_UNDER_TRANSITION, "");
        return;
    }
    const auto endPoints = raid_.endPoints ? raid_.endPoints() : nullptr;
    if (!endPoints) {
        raid_.hideWaiting();
        core::DLog::LogError("The party search needs the raid's cloud");
        ShowRaidEntryTooltip(signals_, ArenaUtilities::GetArenaErrorMessage(StatusCode::ERROR, "No raid cloud"));
        return;
    }
    raid::FindParty(endPoints, RaidTypeExtends::ConvertToRaidDifficulty(parameter.room.GetDifficulty()), hero->groupId,
                    entry_.heroPower ? entry_.heroPower(*hero) : 0, RaidUtils::GetUserId(*hero), parameter.isSingleMode,
                    raid_.clientVersion() + ".0")
        .Find([self = Self(), parameter](bool success, StatusCode status, const std::string& message, const raid::FindPartyResult* result) {
            core::DLog::Log(fmt::format("The party search answered {0}, {1} '{2}', companion '{3}'", success,
                                        StatusCodeMethods::IntValue(status), message,
                                        result ? CharacterId::LogName(result->userId) : std::string()));
            // A success without a result counts as a failure. The player gets the error's tooltip,
            // not the popup that offers another search.
            if (!success || result == nullptr) {
                self->raid_.hideWaiting();
                ShowRaidEntryTooltip(self->signals_, ArenaUtilities::GetArenaErrorMessage(status, message));
                return;
            }
            // In single mode the search only registers the battle, so an id in the answer is
            // ignored.
            if (parameter.isSingleMode) {
                self->raid_.hideWaiting();
                self->StartAlone(parameter);
                return;
            }
            // The search itself worked but named no usable companion, so this leads to the choice
            // popup and not to an error.
            if (!CharacterId::IsValidId(result->userId)) {
                self->NotFound(parameter);
                return;
            }
            // The waiting display stays up while the companion is read.
            self->OnFound(parameter, result->userId);
        });
}

void FindRaidPartyCmd::OnFound(const FindPartyParameter& parameter, const std::string& userId) {
    if (!entry_.readCompanion) {
        core::DLog::LogError("The party search cannot read companions");
        NotFound(parameter);
        return;
    }
    entry_.readCompanion(userId, [self = Self(), parameter, userId](bool success, const std::string& message,
                                                           std::shared_ptr<userdata::MainCharacterData> companion) {
        // A companion that cannot be read gives both the tooltip with the reason and the choice
        // popup.
        if (!success || !companion) {
            core::DLog::LogError(fmt::format("The companion '{0}' cannot be read: {1}", CharacterId::LogName(userId), message));
            ShowRaidEntryTooltip(self->signals_, message);
            self->NotFound(parameter);
            return;
        }
        core::DLog::Log(fmt::format("The companion '{0}' is read", CharacterId::LogName(userId)));
        self->raid_.hideWaiting();
        // The popup and the cache share this one hero, hence the const; the online check copies it
        // before the fight.
        std::shared_ptr<const userdata::MainCharacterData> found = std::move(companion);
        if (self->signals_.showParty) self->signals_.showParty->Dispatch(ShowRaidFindPartyPopupParameter{found, parameter.room});
        // Replaces the whole list, so a companion from an earlier search is not kept beside the
        // new one.
        if (const auto state = self->entry_.runState()) state->CacheCompanions({RaidUserInfo{found}});
    });
}

void FindRaidPartyCmd::NotFound(const FindPartyParameter& parameter) {
    raid_.hideWaiting();
    // Without the confirm signal the search ends here with no popup.
    if (!signals_.confirm) return;
    dungeon::ShowConfirmPopupParameter popup;
    popup.content = RaidEntryText("RAID_COMPANION_NOT_FOUND");
    popup.btnLefttext = RaidEntryText("RAID_FIND_PARTY_BTN_FIND_AGAIN");
    popup.btnRightText = RaidEntryText("RAID_FIND_PARTY_BTN_START");
    // Searching again dispatches the same parameter, which runs the entry and season checks anew.
    // It needs only the signal, whereas the start button's action calls a method and so keeps the
    // command alive.
    popup.btnLeftAction = [findParty = signals_.findParty, parameter] {
        if (findParty) findParty->Dispatch(parameter);
    };
    popup.btnRightAction = [self = Self(), parameter] { self->StartAlone(parameter); };
    popup.enableClose = true;
    popup.enableBack = false;
    signals_.confirm->Dispatch(std::move(popup));
}

void FindRaidPartyCmd::StartAlone(const FindPartyParameter& parameter) {
    // The online check adds whatever is cached, so a companion left from an earlier search would
    // otherwise join this battle.
    if (const auto state = entry_.runState()) state->ResetCompanions();
    // The run still counts as online, only without companions. The signal takes a shared room, so
    // the parameter's room is copied into a new one.
    if (signals_.enterOnline) signals_.enterOnline->Dispatch(std::make_shared<const RaidRoom>(parameter.room));
}

}  // namespace features
