/*
 * Opens the battle's popups when their signals fire. Each command gives the base class the
 * template path of its popup, and its Execute gets the popup through GetInstance and calls Show
 * with the signal's arguments. Three commands do more: the pause command dispatches the pause
 * signal first, the bonus command may return without showing anything, and the win command reports
 * the match to Metric afterwards. The bonus command's memory of earlier showings lies in
 * PlayerPrefsX, not in the command.
 */
#include "dungeon/commands/DungeonPopupCmds.h"

#include "core/NotNullReference.h"
#include "dungeon/mode/IBattleModeLogic.h"
#include "dungeon/run/DungeonWinParameter.h"
#include "dungeon/ports/Metric.h"
#include "dungeon/signals/ControlSignals.h"
#include "dungeon/ui/DungeonPopups.h"
#include "dungeon/ui/death/DungeonLosePopup.h"
#include "dungeon/ui/death/DungeonPausePopup.h"
#include "dungeon/ui/death/DungeonPickupPopup.h"
#include "dungeon/ui/death/DungeonResurrectionPopup.h"
#include "dungeon/ui/screen/BossNamePopup.h"
#include "dungeon/ui/win/DungeonWinBonusRewardPopup.h"
#include "dungeon/ui/win/DungeonWinPopup.h"
#include "helpers/EnumNames.h"
#include "helpers/PlayerPrefsX.h"
#include "helpers/TimeUtils.h"
#include "platform/engine/loop/TimeSource.h"
#include "platform/inject/InjectionBinder.h"
#include "userdata/records/EquipmentCollectData.h"
#include "userdata/records/ItemInfo.h"

namespace dungeon {

std::string_view ShowBossNamePopupCmd::GetAssetPath() const { return BossNamePopup::kTemplatePath; }

void ShowBossNamePopupCmd::Execute(std::string name, float delay) {
    GetInstance<BossNamePopup>().Show(std::move(name), delay);
}

std::string_view ShowDungeonLosePopupCmd::GetAssetPath() const { return DungeonLosePopup::kTemplatePath; }

void ShowDungeonLosePopupCmd::Execute(ShowDungeonLosePopupParameters parameters) {
    GetInstance<DungeonLosePopup>().Show(parameters);
}

ShowDungeonPausePopupCmd::ShowDungeonPausePopupCmd(PopupServices services,
                                                   PauseDungeonTimeSignal* pauseDungeonTimeSignal)
    : BaseShowPopupCmd(services), pauseDungeonTimeSignal(pauseDungeonTimeSignal) {
    core::NotNullReference::Check(pauseDungeonTimeSignal, "PauseDungeonTimeSignal");
}

ShowDungeonPausePopupCmd::ShowDungeonPausePopupCmd(const platform::inject::InjectionBinder& binder)
    : ShowDungeonPausePopupCmd(PopupServices::Of(binder), binder.Get<PauseDungeonTimeSignal>().get()) {}

std::string_view ShowDungeonPausePopupCmd::GetAssetPath() const { return DungeonPausePopup::kTemplatePath; }

void ShowDungeonPausePopupCmd::Execute() {
    // Goes out before GetInstance, so time is already paused while the popup is made or shown.
    // This command does not dispatch false; resuming is left to other code.
    pauseDungeonTimeSignal->Dispatch(true);
    GetInstance<DungeonPausePopup>().Show();
}

std::string_view ShowDungeonResurrectionPopupCmd::GetAssetPath() const {
    return DungeonResurrectionPopup::kTemplatePath;
}

void ShowDungeonResurrectionPopupCmd::Execute() { GetInstance<DungeonResurrectionPopup>().Show(); }

std::string_view ShowDungeonPickupPopupCmd::GetAssetPath() const { return DungeonPickupPopup::kTemplatePath; }

void ShowDungeonPickupPopupCmd::Execute(DungeonPickupParameters parameters) {
    GetInstance<DungeonPickupPopup>().Show(std::move(parameters));
}

std::string_view ShowDungeonWinBonusRewardPopupCmd::GetAssetPath() const {
    return DungeonWinBonusRewardPopup::kTemplatePath;
}

void ShowDungeonWinBonusRewardPopupCmd::Execute(ItemInfoList reward) {
    using helpers::PlayerPrefsX;
    const int lastShown = PlayerPrefsX::GetInt(PlayerPrefsX::LAST_TIME_SHOW_DUNGEON_WIN_BONUS, 0);
    const bool skipped = PlayerPrefsX::GetBool(PlayerPrefsX::SKIP_DUNGEON_WIN_BONUS, false);
    const int32_t now = helpers::TimeUtils::CurrentTimeInSecond();
    // Returning here leaves the stored time alone, so the new day is judged from the last real
    // showing, not from the last attempt. Without the skip flag the day is not looked at.
    if (skipped && !helpers::TimeUtils::IsThroughNewDay(lastShown, now)) return;
    // Stored on unskipped showings too: if the player then chooses to skip, the offer stays away
    // for the rest of that same day. It has to follow the read of lastShown above, which would
    // otherwise compare now with itself.
    PlayerPrefsX::SetInt(PlayerPrefsX::LAST_TIME_SHOW_DUNGEON_WIN_BONUS, now);
    GetInstance<DungeonWinBonusRewardPopup>().Show(std::move(reward));
}

namespace {

// A reward's rarity as the analytics name it: an equipment piece's, else
// its kind's name.
std::string RarityName(const userdata::ItemInfo& reward) {
    if (reward.EquipmentConfigId) return helpers::EnumToString(reward.EquipmentConfigId->Rarity);
    return helpers::EnumToString(reward.type);
}

}  // namespace

std::string_view ShowDungeonWinPopupCmd::GetAssetPath() const { return DungeonWinPopup::kTemplatePath; }

// Leaves matchEnd at its null defaults, so Execute stops once the popup is shown.
ShowDungeonWinPopupCmd::ShowDungeonWinPopupCmd(PopupServices services) : BaseShowPopupCmd(services) {}

ShowDungeonWinPopupCmd::ShowDungeonWinPopupCmd(PopupServices services, MatchEnd matchEnd)
    : BaseShowPopupCmd(services), matchEnd(matchEnd) {
    // Without a metric the other two fields are never used and may be null. With one, both must be
    // set, and Execute relies on that by dereferencing them unchecked.
    if (matchEnd.metric == nullptr) return;
    core::NotNullReference::Check(matchEnd.battleModeLogic, "battleModeLogic");
    core::NotNullReference::Check(matchEnd.time, "TimeSource");
}

// Metric and TimeSource are optional lookups, but a bound Metric without a TimeSource still throws
// in the constructor above.
ShowDungeonWinPopupCmd::ShowDungeonWinPopupCmd(const platform::inject::InjectionBinder& binder)
    : ShowDungeonWinPopupCmd(PopupServices::Of(binder),
                             MatchEnd{binder.TryGet<Metric>().get(), binder.Get<IBattleModeLogic>().get(),
                                      binder.TryGet<platform::engine::TimeSource>().get()}) {}

void ShowDungeonWinPopupCmd::Execute(std::shared_ptr<DungeonWinParameter> parameter) {
    // Passed as a copy of the shared pointer, not moved, because the analytics below still read
    // the parameter.
    GetInstance<DungeonWinPopup>().Show(parameter);
    if (matchEnd.metric == nullptr) return;
    Metric& metric = *matchEnd.metric;
    // Read once, so the progression and the end of the match carry the same time.
    const double now = matchEnd.time->ScaledSeconds();
    if (metric.IsTrackingPlayerProgressionWinDungeonMode()) {
        // Totals are set before tracking ends and the event is sent last. Each total joins what
        // was collected with its bonus: 120 collected and 30 bonus report 150.
        metric.SetGainedExpOfPlayerProgressionWinDungeonMode(parameter->expCollected + parameter->expBonus);
        metric.SetGainedSoulOfPlayerProgressionWinDungeonMode(parameter->soulCollected + parameter->soulBonus);
        // The reward list may be null. Each entry is reported on its own, so two rewards of one
        // rarity make two calls.
        if (parameter->rewards)
            for (const userdata::ItemInfo& reward : *parameter->rewards)
                metric.GainedItemOfPlayerProgressionWinDungeonMode(RarityName(reward));
        metric.EndTrackPlayerProgressionWinDungeonMode(now);
        metric.SendPlayerProgressionWinDungeonMode();
    }
    const config::BattleMode mode = matchEnd.battleModeLogic->BattleMode();
    // Sent for every mode, whether or not progression was being tracked.
    metric.SendPlayerProgressionEndMatch(mode, false, now);
    // Frame-rate tracking is stopped and sent for Adventure alone; in other modes this command
    // leaves the tracker as it is.
    if (mode != config::BattleMode::Adventure) return;
    metric.StopTrackFps();
    metric.SendFpsTracking();
}

}  // namespace dungeon
