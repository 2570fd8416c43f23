/*
 * Decides when the name, rating and save prompts apply and opens them by dispatching their
 * signals. The checks read the play state, the account and the prompts' settings; Process only
 * passes the sequence's callback on to the popup. The rating and save checks are not plain
 * queries: both spend a flag of the play state, and the rating check also writes to the account.
 * Asking one of them an extra time therefore changes the next answer.
 */
#include "ui/notices/PromptNotices.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "config/liveops/PromptConfigs.h"
#include "core/Service.h"
#include "helpers/TimeUtils.h"
#include "platform/inject/InjectionBinder.h"
#include "services/levelup/LevelUpSignals.h"
#include "services/state/PlayState.h"
#include "ui/prompts/BinderSignals.h"
#include "ui/prompts/PromptSignals.h"
#include "ui/prompts/RatingDataManager.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"

namespace ui {
namespace {

}  // namespace

// Cuts towards zero: 1.5 minutes give 90 seconds, and 0.33 minutes give 19.8, cut to 19.
int32_t ConvertToSecond(double minutes) { return static_cast<int32_t>(std::trunc(minutes * 60.0)); }

bool ChangeDisplayNameNotify::IsNotify(const std::string&) {
    const userdata::MainCharacterData* hero = sources.currentHero ? sources.currentHero() : nullptr;
    return hero != nullptr && hero->GetDisplayName() == kGuestName;
}

void ChangeDisplayNameNotify::Process(std::function<void()> onContinue, std::function<void()>) {
    const platform::inject::InjectionBinder* signals = sources.signals;
    // The name callback captures the binder pointer by value and not the notice, so it does not
    // depend on the notice still existing; the binder must live until the popup is done.
    DispatchIfBound<ShowChangeDisplayNamePopupSignal>(
        signals, ShowChangeDisplayNameParameter(std::move(onContinue), [signals](std::string name) {
            DispatchIfBound<app::ChangeDisplayNameSignal>(signals, std::move(name));
        }));
}

bool AskForRateNotify::IsNotify(const std::string&) {
    const auto playState = app::PlayState();
    const bool enabled = playState->IsEnableNotiAskForRate();
    // Cleared before the early returns, so the go-ahead is spent even when there is no account or
    // the prompt does not apply.
    playState->SetEnableNotiAskForRate(false);
    const auto account = core::Service::Get<userdata::UserData>();
    if (!enabled || !account || account->HasRateApp() || !rating) return false;
    const int32_t dungeon = playState->GetCurrentAdventureDungeonEnter();
    // The list first: a remote list also sets the maximum.
    const std::vector<int32_t> dungeons = rating->GetDungeonIDtoShowRatingPopUpList();
    // The count must stay strictly below the maximum: with a maximum of 3, counts 0, 1 and 2 pass
    // and 3 does not.
    const bool applies = std::find(dungeons.begin(), dungeons.end(), dungeon) != dungeons.end() &&
                         account->GetNumberOfClosingRatePopUp() < rating->NumberOfShowingRatingPopUpMax() &&
                         !account->IsOpenedRatePopUpAtDungeon(dungeon);
    // Written during the check, so it stands even if the tutorial gate then drops the notice from
    // the sequence.
    if (applies) account->IncreaseNumberOfClosingRatePopUp(dungeon);
    return applies;
}

void AskForRateNotify::Process(std::function<void()> onContinue, std::function<void()>) {
    DispatchIfBound<ShowAskForRatePopupSignal>(sources.signals, std::move(onContinue));
}

bool AskForSaveNotify::IsNotify(const std::string&) {
    const auto playState = app::PlayState();
    const bool enabled = playState->IsEnableNotiAskForSave();
    // Spent before the early return, as in the rating check: a check that fails on time does not
    // ask again until the flag is set anew.
    playState->SetEnableNotiAskForSave(false);
    const auto account = core::Service::Get<userdata::UserData>();
    if (!enabled || !account) return false;
    const config::AskForSaveInfo info = playState->GetConfig<config::AskForSaveConfig>()->GetInfo();
    const int64_t now = helpers::TimeUtils::CurrentTimeInSecond();
    // Both limits include their boundary. A session time of 10 minutes gives 600 seconds, so a
    // hero started at 9400 qualifies from 10000 on, provided the cooldown has passed too. The
    // cooldown's starting time is only read here.
    return now - playState->timeStartPlayCurrentCharacter >= ConvertToSecond(info.sessionTimeMinutes) &&
           now - account->lastTimeShowAskForSave >= ConvertToSecond(info.cooldownMinutes);
}

void AskForSaveNotify::Process(std::function<void()> onContinue, std::function<void()>) {
    DispatchIfBound<ShowAskForSavePopupSignal>(sources.signals, std::move(onContinue));
}

}  // namespace ui
