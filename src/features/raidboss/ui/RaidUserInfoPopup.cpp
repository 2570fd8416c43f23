/*
 * Fetches another player's hero and shows it beside the raid record from the leaderboard row. The
 * show command first looks in the run's cache and dispatches at once on a hit; otherwise it starts
 * a read that answers through a callback, which caches the hero and dispatches the same signal.
 * The popup command takes a hero and a record, fills the popup and then asks for its background.
 * The hero can come from the cache, but the record always comes from the request.
 */
#include "features/raidboss/ui/RaidUserInfoPopup.h"

#include <fmt/format.h>

#include "core/DLog.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/arena/ArenaSignals.h"
#include "features/arena/ArenaUtilities.h"
#include "features/arena/api/CharacterId.h"
#include "features/raidboss/RaidDataManager.h"
#include "features/raidboss/RaidEntryCommands.h"
#include "features/raidboss/RaidServices.h"
#include "features/equipment/OtherHeroPreview.h"
#include "helpers/TimeUtils.h"
#include "helpers/utils/TextUtils.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/ui/Parts.h"
#include "ui/dialogs/DialogSignals.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace {

namespace parts = platform::ui::parts;

// Used to look up the message for a request that can't be read at all; a read that fails later
// brings its own message instead.
constexpr int kUnknownUserStatus = 110;

// A profile keeps only the hero; the record is the row's.
userdata::RaidProgress RowProgress(const ShowRaidUserInfoParameter& parameter) {
    // The argument order matters: battles, boss kills, then total play time, which Show later
    // divides by 1000.
    return userdata::RaidProgress(parameter.battleCount, parameter.bossKill, parameter.totalPlayTime);
}

}  // namespace

// ---- the command ----

ShowRaidUserInfoCmd::ShowRaidUserInfoCmd(RaidServices raid, std::shared_ptr<RaidEntryServices> entry, Signals signals)
    : raid_(std::make_shared<RaidServices>(std::move(raid))), entry_(std::move(entry)), signals_(std::move(signals)) {}

// RaidServices must be bound, as the result is dereferenced and copied at once. The entry services
// and both signals may be null and are tested before each use.
ShowRaidUserInfoCmd::ShowRaidUserInfoCmd(const platform::inject::InjectionBinder& binder)
    : ShowRaidUserInfoCmd(*binder.Get<RaidServices>(), binder.TryGet<RaidEntryServices>(),
                          Signals{binder.TryGet<ShowRaidUserInfoPopupSignal>(), binder.TryGet<dungeon::ShowTooltipPopupSignal>()}) {}

void ShowRaidUserInfoCmd::Execute(ShowRaidUserInfoParameter parameter) {
    const auto state = entry_ && entry_->runState ? entry_->runState() : nullptr;
    // An entry counts as a hit only if it carries a hero; one without hero data falls through to a
    // fresh read.
    if (state)
        if (const RaidUserInfo* cached = state->GetCharacterData(parameter.userId); cached && cached->mainCharacterData) {
            // The record is built from this request, so a cached hero still appears with the
            // numbers of the row just tapped.
            if (signals_.showPopup) signals_.showPopup->Dispatch(cached->mainCharacterData, RowProgress(parameter));
            return;
        }
    // Captures the signals by value, because the read's callback keeps a copy of this lambda and
    // may run after Execute has returned.
    const auto tooltip = [signals = signals_](const std::string& message) {
        if (signals.tooltip) signals.tooltip->Dispatch(dungeon::ShowTooltipParameter{message});
    };
    // A malformed id, absent entry services and an absent reader all end in the same tooltip,
    // before the waiting indicator is raised.
    if (!CharacterId::IsValidId(parameter.userId) || !entry_ || !entry_->readCompanion) {
        core::DLog::LogWarning("A raid profile was asked for without a readable player id");
        tooltip(ArenaUtilities::GetArenaErrorMessage(static_cast<StatusCode>(kUnknownUserStatus), ""));
        return;
    }
    const std::string characterId = CharacterId(parameter.userId).Obtain();
    if (raid_->showWaiting) raid_->showWaiting();
    // The callback captures shared pointers and copies, not this, so it doesn't depend on the
    // command still existing when the answer arrives.
    entry_->readCompanion(characterId, [raid = raid_, entry = entry_, signals = signals_, tooltip, parameter](
                                           bool success, const std::string& message, std::shared_ptr<userdata::MainCharacterData> hero) {
        core::DLog::Log(fmt::format("The raid profile of '{0}' was read: {1} {2}", CharacterId::LogName(parameter.userId), success, message));
        // Hidden before the result is examined, so success and failure both clear the indicator.
        if (raid->hideWaiting) raid->hideWaiting();
        // A read reported as successful but without a hero is treated as a failure too.
        if (!success || !hero) {
            tooltip(message);
            return;
        }
        // The cache and the popup share this one object, and the const type keeps either from
        // changing it through this pointer.
        std::shared_ptr<const userdata::MainCharacterData> read = std::move(hero);
        // The run state is asked for again rather than kept from Execute, since the run may have
        // changed during the read. The key is the same userId the lookup uses.
        if (const auto state = entry && entry->runState ? entry->runState() : nullptr) state->CacheCharacterData(parameter.userId, {read});
        if (signals.showPopup) signals.showPopup->Dispatch(read, RowProgress(parameter));
    });
}

// ---- the popup ----

void RaidUserInfoPopup::Show(const userdata::MainCharacterData& characterData, const userdata::RaidProgress& progress) {
    parts::SetText(lbBattleCount, helpers::Utils::NumberQuantityFormat(progress.GetBattleCount()));
    parts::SetText(lbBossKill, helpers::Utils::NumberQuantityFormat(progress.GetBossKilled()));
    // The total is divided by 1000 before formatting: a stored 7,200,000 reaches the formatter as
    // 7,200.
    parts::SetText(lbPlayTime, helpers::TimeUtils::TimeToHoursFormat(progress.GetTotalPlayTime() / 1000));
    // The card is given the result of ShownCopy, not the const hero passed in, which may also sit
    // in the run's cache.
    ShowHero(other_hero::ShownCopy(characterData));
}

void ShowRaidUserInfoPopupCmd::Execute(std::shared_ptr<const userdata::MainCharacterData> hero, userdata::RaidProgress progress) {
    // Without a hero neither the popup nor its background is requested.
    if (!hero) return;
    GetInstance<RaidUserInfoPopup>().Show(*hero, progress);
    if (const auto background = binder.TryGet<ui::ShowBackgroundPopupSignal>()) background->Dispatch(RaidUserInfoPopup::kBackground);
    // No device is a tester's, so no player's ids go to the clipboard.
}

void RegisterRaidUserInfoComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("RaidUserInfoPopup", [](SceneObject& o, const ComponentFields& f) {
        auto& popup = o.AddComponent<RaidUserInfoPopup>();
        // The shared card links its own fields first; only the three record labels are added here.
        OtherHeroCardPopup::LinkCardFields(popup, f);
        dungeon::LinkAll(popup.links, f,
                         {{"lbBattleCount", &popup.lbBattleCount}, {"lbBossKill", &popup.lbBossKill}, {"lbPlayTime", &popup.lbPlayTime}});
    });
}

}  // namespace features
