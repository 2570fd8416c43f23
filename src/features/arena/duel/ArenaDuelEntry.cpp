/*
 * Takes the player from the duel button to a loaded battle, and starts recorded duels again.
 * CheckEnterDuelArenaCmd runs a chain of callbacks (opponent search, snapshot read, a rank query
 * for champions) that ends in WithRank, which dispatches the parameter EnterDuelArenaCmd works
 * from. That second command charges the stamina and hands the battle its parameter. The opponent
 * and the entering hero are left in the shared DuelArenaStaticData, where the result code later
 * finds them. Nothing is charged until the opponent is ready, so a failed search costs no stamina.
 */
#include "features/arena/duel/ArenaDuelEntry.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <exception>
#include <utility>

#include <fmt/format.h>

#include "av/localization/LocalizationText.h"
#include "battle/templates/HeroRunData.h"
#include "core/DLog.h"
#include "features/arena/ArenaCurrentSeasonDataManager.h"
#include "features/arena/ArenaLeaderBoardCacheData.h"
#include "features/arena/ArenaSeasonEntry.h"
#include "features/arena/ArenaUtilities.h"
#include "features/arena/DuelArenaStaticData.h"
#include "features/arena/api/ArenaCalls.h"
#include "features/arena/api/MainCharacterDataStorage.h"
#include "features/arena/RecordCacheData.h"
#include "helpers/EnumNames.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/json/Mapper.h"
#include "services/analytics/MetricNames.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace {

// The services are optional callbacks: an unset one is skipped without a word.
void CallIfSet(const std::function<void()>& action) {
    if (action) action();
}

// A step after the duel is loaded: its failure is logged and the next one
// still runs.
void GuardedDuelStep(const char* what, const std::function<void()>& step) {
    // Only exceptions derived from std::exception stop here; anything else still reaches the
    // caller.
    try {
        step();
    } catch (const std::exception& error) {
        core::DLog::LogError(fmt::format("The duel entry's {0} failed: {1}", what, error.what()));
    }
}

// The opponent's power as the arena computes it, within 32 bits; 0 when the
// power cannot be told (logged).
int32_t RivalPower(const ArenaOnlineServices& online, userdata::MainCharacterData& opponent) {
    if (!online.power) return 0;
    try {
        // The clamp comes before the narrowing cast: a power of 3,000,000,000 becomes
        // 2,147,483,647 instead of wrapping, and a negative one becomes 0.
        return static_cast<int32_t>(std::clamp<int64_t>(online.power(opponent), 0, std::numeric_limits<int32_t>::max()));
    } catch (const std::exception& error) {
        core::DLog::LogError(fmt::format("The rival's power cannot be told: {0}", error.what()));
        return 0;
    }
}

}  // namespace

void FillNeverInitialisedAdventurePreset(userdata::MainCharacterData& snapshot) {
    userdata::SkillAndEquipmentPresetData& adventure = snapshot.GetPreset(userdata::Preset::PVE);
    // Nothing changes for a preset that is already initialised, nor for a snapshot that carries no
    // live skill data.
    if (!adventure.HasInited() && snapshot.GetCharacterSkillData() != nullptr) adventure.TransferData(*snapshot.GetCharacterSkillData());
}

bool HasArenaStamina(userdata::MainCharacterData& hero, int32_t cost) {
    // The cast drops the fraction, so 4.9 stamina against a cost of 5 is refused.
    return static_cast<int32_t>(hero.GetStaminaData().CurrentKeyNow()) >= cost;
}

std::string ArenaLabel(userdata::ArenaTier tier, userdata::ArenaDivision division) {
    std::string label = helpers::EnumToString(tier);
    // std::tolower is undefined for negative values other than EOF, hence the step through
    // unsigned char.
    for (char& c : label) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (tier == userdata::ArenaTier::CHAMPION) return label;
    return fmt::format("{0}_{1}", label, static_cast<int32_t>(division));
}

CheckEnterDuelArenaCmd::CheckEnterDuelArenaCmd(std::shared_ptr<const ArenaDuelServices> services,
                                               std::shared_ptr<EnterDuelArenaSignal> enter)
    : services_(std::move(services)), enter_(std::move(enter)) {
    // Checked once here, so the methods below use services_->online without testing it again.
    if (!services_ || !services_->online) throw std::invalid_argument("ArenaDuelServices is null");
}

// The signal is fetched with TryGet and not tested here; WithRank throws if it is null when the
// duel is about to be entered.
CheckEnterDuelArenaCmd::CheckEnterDuelArenaCmd(const platform::inject::InjectionBinder& binder)
    : CheckEnterDuelArenaCmd(binder.Get<ArenaDuelServices>(), binder.TryGet<EnterDuelArenaSignal>()) {}

void CheckEnterDuelArenaCmd::Execute() {
    const ArenaOnlineServices& online = *services_->online;
    const auto hero = online.hero ? online.hero() : nullptr;
    const auto endPoints = online.endPoints ? online.endPoints() : nullptr;
    if (!hero || !endPoints) {
        core::DLog::LogError("The duel entry needs the hero and the arena's addresses");
        return Fail(StatusCode::ERROR, "");
    }
    // An early refusal only: nothing is taken here. EnterDuelArenaCmd checks again and does the
    // charging.
    if (!HasArenaStamina(*hero, services_->staminaRequire ? services_->staminaRequire() : 0)) {
        if (online.showTooltip) online.showTooltip(av::LocalizationText::NOT_ENOUGH_STAMINA());
        return;
    }
    // Raised before the first request; the failure paths of the callbacks below each call release.
    CallIfSet(online.wait);
    // The answers come after this command is gone: they hold their own copy.
    auto self = std::make_shared<CheckEnterDuelArenaCmd>(services_, enter_);
    FindOpponent(endPoints, ArenaUtilities::GetCharacterId(*hero), online.clientVersion ? online.clientVersion() : "")
        .Find([self](bool success, StatusCode status, const std::string& message, const FindOpponentResult* found) {
            // A success flag without a record is handled as a failure, because Enter needs the
            // record itself.
            if (!success || found == nullptr) return self->Fail(status, message);
            self->Enter(*found);
        });
}

// The common end of a refused entry: it releases the wait, then turns the status and message into
// the text shown.
void CheckEnterDuelArenaCmd::Fail(StatusCode status, const std::string& message) {
    const ArenaOnlineServices& online = *services_->online;
    CallIfSet(online.release);
    const std::string text = ArenaUtilities::GetArenaErrorMessage(status, message);
    // A player who has not joined the season gets a popup whose action is openArena, which can
    // join it; the other statuses only get a tooltip.
    if (status == StatusCode::ERROR_NOT_JOIN_CURRENT_SEASON) {
        if (online.showError) online.showError(text, services_->openArena);
        return;
    }
    if (online.showTooltip) online.showTooltip(text);
}

void CheckEnterDuelArenaCmd::Enter(const FindOpponentResult& findOpponentResult) {
    const ArenaOnlineServices& online = *services_->online;
    MainCharacterDataStorage* storage = online.storage ? online.storage() : nullptr;
    if (storage == nullptr) return Fail(StatusCode::ERROR, "");
    auto self = std::make_shared<CheckEnterDuelArenaCmd>(services_, enter_);
    // The search result is captured by value: the reference belongs to the search's callback and
    // may be gone when the read answers.
    storage->Read(findOpponentResult.userId, [self, found = findOpponentResult](bool success, const std::string& message,
                                                                                std::shared_ptr<userdata::MainCharacterData> opponent) {
        const ArenaOnlineServices& services = *self->services_->online;
        // A failed read shows the storage's own message as it came, without the status mapping
        // that Fail applies.
        if (!success || !opponent) {
            CallIfSet(services.release);
            if (services.showTooltip) services.showTooltip(message);
            return;
        }
        // Preparing the snapshot may throw. It is caught here so that an opponent that cannot be
        // prepared ends as a refused entry, with the wait released and no stamina spent.
        try {
            self->PrepareOpponent(*opponent);
        } catch (const std::exception& error) {
            core::DLog::LogError(fmt::format("The opponent {0} cannot be fought: {1}", found.userId, error.what()));
            return self->Fail(StatusCode::ERROR_MAIN_CHARACTER_DATA_NOT_EXISTED, error.what());
        }
        int64_t tier = 0;
        int32_t division = 5;
        ArenaUtilities::ParseFromRawStars(found, tier, division);
        // Only a champion has a rank worth asking for; every other tier goes on with rank 0 and no
        // further request.
        if (static_cast<userdata::ArenaTier>(tier) != userdata::ArenaTier::CHAMPION) return self->WithRank(found, opponent, 0);
        const auto endPoints = services.endPoints ? services.endPoints() : nullptr;
        // A rank that cannot be fetched does not stop the duel: here, and when the query fails
        // below, a drawn rank takes its place.
        if (!endPoints) return self->WithRank(found, opponent, self->services_->randomChampionRank());
        GetUserMmrRank(endPoints, found.userId)
            .Get([self, found, opponent](bool ranked, StatusCode, const std::string&, const GetUserMmrRankResult* result) {
                self->WithRank(found, opponent, ranked && result ? result->rank : self->services_->randomChampionRank());
            });
    });
}

// The order matters. The adventure preset is filled first, so that the guard sees the filled one
// and the tutorial step can copy from it; the guard runs before the tutorial change, so the skills
// generated there do not pass through it.
void CheckEnterDuelArenaCmd::PrepareOpponent(userdata::MainCharacterData& opponent) {
    FillNeverInitialisedAdventurePreset(opponent);
    if (services_->guardSnapshot) services_->guardSnapshot(opponent);
    ModifyOpponentByTut(opponent);
}

// Changes the opponent's snapshot in place. Each service is optional, so without
// experienceOfLevel, for example, the opponent keeps its own experience while the loadout and pet
// steps still run.
void CheckEnterDuelArenaCmd::ModifyOpponentByTut(userdata::MainCharacterData& mainCharacterData) {
    if (services_->inTutorialArena && services_->inTutorialArena()) {
        if (services_->experienceOfLevel)
            mainCharacterData.SetExp(services_->experienceOfLevel(mainCharacterData, kTutorialOpponentLevel));
        // The duel fights with the PVP loadout (a copy of the adventure's
        // until the player made one): that is the one made again.
        userdata::SkillAndEquipmentPresetData& arena = mainCharacterData.GetPvpPreset();
        // A PVP loadout that was never initialised first takes the adventure's equipped skills and
        // is then marked as initialised, so it counts as the opponent's own loadout from here on.
        if (!arena.HasInited()) {
            arena.GetSkillEquippedData().UpdateData(mainCharacterData.GetPreset(userdata::Preset::PVE).GetSkillEquippedData());
            arena.Init();
        }
        // The active slots are emptied before the generator runs because it fills empty slots:
        // skills left here would be kept instead of being made for the tutorial level set above.
        arena.GetSkillEquippedData().GetListActiveSkillEquipped().clear();
        if (services_->generatePvpSkills) services_->generatePvpSkills(mainCharacterData);
        mainCharacterData.GetPetEquippedData().UnEquipPet();
    }
    // Outside the branch, so the flag goes with the first opponent that gets this far. If the
    // guard throws earlier in PrepareOpponent, this line is not reached and the flag stays for the
    // next search.
    CallIfSet(services_->clearTutorialArena);
}

// Both paths, champion or not, end here. The opponent is recorded first, then the duel is entered,
// and analytics come last, where a failure can no longer undo the entry.
void CheckEnterDuelArenaCmd::WithRank(const FindOpponentResult& found, std::shared_ptr<userdata::MainCharacterData> opponent,
                                      int32_t rank) {
    const ArenaOnlineServices& online = *services_->online;
    int64_t tierNumber = 0;
    int32_t divisionNumber = 5;
    // The stars are parsed again instead of being passed along; the rank is the only thing the
    // earlier step adds.
    ArenaUtilities::ParseFromRawStars(found, tierNumber, divisionNumber);
    const auto tier = static_cast<userdata::ArenaTier>(tierNumber);
    const auto division = static_cast<userdata::ArenaDivision>(divisionNumber);

    ArenaOpponentInfo info;
    info.opponentId = found.userId;
    // The record keeps the snapshot as it enters the duel: the battle works
    // on its own.
    info.MainCharacterData = std::make_shared<const userdata::MainCharacterData>(platform::json::DeepClone(*opponent));
    info.UserSeasonProgress = found;
    info.rank = rank;
    // The duel id the search remembered goes with the opponent: a killed
    // process leaves it for the next arena check to report as lost.
    const std::string duelId = FindOpponent::DUEL_ID;
    // Must happen before the dispatch: the result code reports a duel only when the opponent id
    // stored here equals the id the battle was started with.
    if (DuelArenaStaticData* duel = services_->duel ? services_->duel() : nullptr) duel->SetOpponent(info);
    if (ArenaLeaderBoardCacheData* cache = online.cache ? online.cache() : nullptr) cache->SetOpponentInfo(info, duelId);
    if (!enter_) throw std::invalid_argument("EnterDuelArenaSignal is null");
    // The battle gets the original snapshot while the record above holds a deep clone, so what the
    // fight does to its opponent never shows in the record.
    enter_->Dispatch(std::make_shared<const EnterDuelArenaParameter>(opponent, tier, division, rank, found.userId));
    GuardedDuelStep("entry analytics", [&] {
        const auto hero = online.hero ? online.hero() : nullptr;
        ArenaCurrentSeasonDataManager* season = online.season ? online.season() : nullptr;
        // Without a season manager the seasonal code falls back to 1.
        if (hero && online.metric)
            online.metric->SendCoreLoopArena(*hero, services::MetricName::CoreloopEnterAMatch, season ? season->GetSeasonalCode() : 1);
        core::DLog::Log(fmt::format("The duel against {0} ({1}) is entered", found.userId, ArenaLabel(tier, division)));
    });
    if (!online.metric) return;
    // Worked out once, so the start event and the timing below carry the same number; a failure
    // inside gives 0 and does not throw.
    const int32_t rivalPower = RivalPower(online, *opponent);
    GuardedDuelStep("duel start analytics", [&] {
        const auto hero = online.hero ? online.hero() : nullptr;
        ArenaCurrentSeasonDataManager* season = online.season ? online.season() : nullptr;
        if (hero) online.metric->SendCoreLoopStartPvp(*hero, season ? season->GetSeasonalCode() : 1, rivalPower);
    });
    // Guarded apart from the start event, so the timing begins even when sending that event
    // failed.
    GuardedDuelStep("duel timing", [&] { online.metric->StartTrackCoreLoopEndPvp(rivalPower); });
}

EnterDuelArenaCmd::EnterDuelArenaCmd(const platform::inject::InjectionBinder& binder)
    : EnterDuelArenaCmd(binder.Get<ArenaDuelServices>()) {}

// Validates, charges, saves, uploads and then loads, in that order. A missing parameter, opponent
// or hero throws before any stamina is taken.
void EnterDuelArenaCmd::Execute(std::shared_ptr<const EnterDuelArenaParameter> parameter) {
    if (!parameter || !parameter->OpponentData) throw std::invalid_argument("EnterDuelArenaParameter is null");
    const ArenaOnlineServices& online = *services_->online;
    const auto hero = online.hero ? online.hero() : nullptr;
    if (!hero) throw std::invalid_argument("MainCharacterData is null");
    // Read once, so the amount checked and the amount charged cannot differ.
    const int32_t cost = services_->staminaRequire ? services_->staminaRequire() : 0;
    // The stamina may have gone while the opponent was searched.
    if (!HasArenaStamina(*hero, cost)) {
        CallIfSet(online.release);
        if (online.showTooltip) online.showTooltip(av::LocalizationText::NOT_ENOUGH_STAMINA());
        return;
    }
    hero->GetStaminaData().ConsumeKey(static_cast<float>(cost));
    // Asked for after the charge, so the account is saved with the stamina already reduced.
    CallIfSet(services_->requestSave);
    // The stamina is already paid at this point, so a failed upload is only logged and the duel
    // goes on.
    GuardedDuelStep("snapshot upload", [&] {
        if (MainCharacterDataStorage* storage = online.storage ? online.storage() : nullptr)
            ArenaUtilities::Save(*storage, *hero, [] {});
    });
    auto duel = std::make_shared<battle::ArenaModeParameter>();
    // The live hero itself and not a copy: what the battle changes on it is changed on the
    // account's hero.
    duel->leftData = hero;
    duel->rightData = parameter->OpponentData;
    // Converted by number between two enums, so userdata::ArenaTier and battle::ArenaTier have to
    // keep matching values.
    duel->ArenaTier = static_cast<battle::ArenaTier>(parameter->Tier);
    duel->ArenaDivision = static_cast<int32_t>(parameter->Division);
    duel->rank = parameter->rank;
    duel->OpponentId = parameter->OpponentId;
    if (!services_->loadDuel) throw std::invalid_argument("loadDuel is null");
    if (DuelArenaStaticData* running = services_->duel ? services_->duel() : nullptr) {
        // Drops the result an earlier replay may have left, then stores a clone of the hero as it
        // enters. ArenaDuelResultReport::Record later puts that clone in the replay, since the
        // live hero has changed by then.
        running->SetReplayResult(std::nullopt);
        running->SetEnteredHero(std::make_shared<const userdata::MainCharacterData>(platform::json::DeepClone(*hero)));
    }
    // The null is the recorded rune parameter, which only a replay brings.
    services_->loadDuel(std::move(duel), nullptr);
    // The duel is loaded by now, so this step and the daily quest are guarded separately and
    // neither can stop the other.
    if (online.metric) GuardedDuelStep("relic analytics", [&] { online.metric->SendAncientEnterPvP(*hero); });
    GuardedDuelStep("daily quest", [&] { CallIfSet(services_->countDailyQuest); });
}

// Builds the same parameter a live duel uses, plus the recorded seed and inputs. It charges no
// stamina and does not touch the opponent recorded in DuelArenaStaticData.
bool PlayArenaReplay(const ArenaDuelServices& services, const ArenaLeaderboardRowData& row) {
    // A record lacking either hero counts as no replay, since both are cloned below.
    if (!row.ArenaReplayData || !row.ArenaReplayData->mainCharacterData || !row.ArenaReplayData->opponentData) return false;
    if (!services.loadDuel) throw std::invalid_argument("loadDuel is null");
    const ArenaReplayData& recorded = *row.ArenaReplayData;
    // Copies: the replay must leave the records as they are.
    auto duel = std::make_shared<battle::ArenaModeParameter>();
    duel->leftData = std::make_shared<userdata::MainCharacterData>(platform::json::DeepClone(*recorded.mainCharacterData));
    duel->rightData = std::make_shared<userdata::MainCharacterData>(platform::json::DeepClone(*recorded.opponentData));
    // The records are read from a file: their opponent is made safe as a
    // live one is (a no-op for the copy the live duel prepared).
    if (services.guardSnapshot) services.guardSnapshot(*duel->rightData);
    int64_t tier = 0;
    int32_t division = 5;
    int32_t star = 0;
    // This overload also gives the star within the division, which the duel parameter has no field
    // set from.
    ArenaUtilities::ParseFromRawStars(row.stars, tier, division, star);
    duel->ArenaTier = static_cast<battle::ArenaTier>(tier);
    duel->ArenaDivision = division;
    duel->rank = row.rank;
    duel->OpponentId = row.userId;
    battle::ArenaModeParameter::ReplayData replay;
    replay.randomSeed = recorded.randomSeed;
    // Inputs keep their recorded frame numbers; shifted against the seed's run they would act at
    // other moments than in the original duel.
    for (const auto& [frame, inputs] : recorded.inputs) replay.inputs.Set(frame, inputs);
    duel->ArenaReplayData = std::move(replay);
    // Stored before the load because ArenaReplayResult shows this result when the replay ends,
    // instead of working out a new one.
    if (DuelArenaStaticData* running = services.duel ? services.duel() : nullptr)
        running->SetReplayResult(recorded.arenaResultData);
    services.loadDuel(std::move(duel), recorded.SelectArenaRuneParameter);
    return true;
}

}  // namespace features
