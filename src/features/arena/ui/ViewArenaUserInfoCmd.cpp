/*
 * Fetches what a player's card needs in two requests, one after the other, and dispatches the
 * signal that shows it. Execute answers from the cache when it can; otherwise it raises the wait
 * and starts a Request, which reads the hero's snapshot and then the season progress. Each
 * callback holds the Request, so it lives until the last answer. Every way out after the wait was
 * raised releases it once.
 */
#include "features/arena/ui/ViewArenaUserInfoCmd.h"

#include <utility>

#include <fmt/format.h>

#include "core/DLog.h"
#include "core/Service.h"
#include "features/arena/ArenaSeasonEntry.h"
#include "features/arena/ArenaUtilities.h"
#include "features/arena/CacheMainCharacterDataManager.h"
#include "features/arena/api/ArenaRewardCalls.h"
#include "features/arena/api/CharacterId.h"
#include "features/arena/api/MainCharacterDataStorage.h"
#include "features/arena/duel/ArenaDuelEntry.h"
#include "platform/inject/InjectionBinder.h"
#include "userdata/MainCharacterData.h"

namespace features {

// One card's way through the two answers; it outlives the command.
struct ViewArenaUserInfoCmd::Request : std::enable_shared_from_this<Request> {
    std::shared_ptr<const ArenaOnlineServices> services;
    // A lookup rather than a pointer: it is called again when the answers are in, since the cache
    // may have changed by then.
    std::function<CacheMainCharacterDataManager*()> cache;
    std::shared_ptr<ShowUserInfoPopupSignal> show;
    std::string userId;

    // Lowers the wait that Execute raised, so it belongs only on paths that come after it.
    void Release() const {
        if (services->release) services->release();
    }
    void Tooltip(const std::string& text) const {
        if (services->showTooltip) services->showTooltip(text);
    }
    // The common end for errors with a status: the wait is released first, then the arena's text
    // for that status is shown.
    void Fail(StatusCode status, const std::string& message) const {
        Release();
        Tooltip(ArenaUtilities::GetArenaErrorMessage(status, message));
    }

    void ReadSnapshot() {
        MainCharacterDataStorage* storage = services->storage ? services->storage() : nullptr;
        if (storage == nullptr) return Fail(StatusCode::ERROR, "");
        // Capturing shared_from_this keeps the request alive after Execute has returned. This
        // works only because Execute creates it with make_shared.
        storage->Read(CharacterId(userId).Obtain(), [self = shared_from_this()](bool success, const std::string& message,
                                                                                 std::shared_ptr<userdata::MainCharacterData> hero) {
            core::DLog::Log(fmt::format("The card of '{0}' read its snapshot: {1} {2}", CharacterId::LogName(self->userId), success, message));
            if (!success || !hero) {
                self->Release();
                // The storage gives no status code, only a message, so its text is shown directly
                // instead of going through Fail.
                self->Tooltip(message);
                return;
            }
            // Done while the hero can still be changed: ReadProgress takes it as const, and that
            // same object is then cached and shown.
            FillNeverInitialisedAdventurePreset(*hero);
            self->ReadProgress(std::move(hero));
        });
    }

    void ReadProgress(std::shared_ptr<const userdata::MainCharacterData> hero) {
        const auto endPoints = services->endPoints ? services->endPoints() : nullptr;
        if (!endPoints) return Fail(StatusCode::ERROR, "");
        GetUserSeasonProgressesAndRewardStatus(endPoints, {SeasonsAndReward::current}, userId)
            .Get([self = shared_from_this(), hero](bool success, StatusCode status, const std::string& message,
                                                   const GetUserSeasonProgressesAndRewardStatusResult* result) {
                core::DLog::Log(fmt::format("The card of '{0}' read its season: {1} {2} {3}", CharacterId::LogName(self->userId),
                                            success, static_cast<int32_t>(status), message));
                // The result may be null and has to be checked before its season is read.
                if (!success || result == nullptr) return self->Fail(status, message);
                // The request itself succeeded here, so the status for a player outside the season
                // is supplied by hand. Nothing is cached, and a later view asks again.
                if (!result->currentSeason.joined) return self->Fail(StatusCode::ERROR_NOT_JOIN_CURRENT_SEASON, message);
                self->Release();
                const userdata::UserSeasonProgress& progress = result->currentSeason.data;
                // Cached only when both answers are in, so an entry written here has a hero
                // together with its progress. Without a cache the card is still shown.
                if (CacheMainCharacterDataManager* cached = self->cache ? self->cache() : nullptr)
                    cached->CacheMaincharacterData(self->userId, ArenaUserInfo{hero, progress});
                if (self->show) self->show->Dispatch(hero, progress);
            });
    }
};

ViewArenaUserInfoCmd::ViewArenaUserInfoCmd(std::shared_ptr<const ArenaOnlineServices> services,
                                           std::function<CacheMainCharacterDataManager*()> cache,
                                           std::shared_ptr<ShowUserInfoPopupSignal> show)
    : services_(std::move(services)), cache_(std::move(cache)), show_(std::move(show)) {
    // Request calls through the services without checking the pointer, so a null one is refused at
    // construction.
    if (!services_) throw std::invalid_argument("ArenaOnlineServices is null");
}

ViewArenaUserInfoCmd::ViewArenaUserInfoCmd(const platform::inject::InjectionBinder& binder)
    : ViewArenaUserInfoCmd(binder.Get<ArenaOnlineServices>(), [] { return core::Service::Get<CacheMainCharacterDataManager>().get(); },
                           binder.TryGet<ShowUserInfoPopupSignal>()) {}

void ViewArenaUserInfoCmd::Execute(std::string userId) {
    // An entry counts as a hit only if it holds a hero. A hit is shown at once, with no wait and
    // no request, and its progress is as old as the entry.
    if (CacheMainCharacterDataManager* cache = cache_ ? cache_() : nullptr)
        if (const ArenaUserInfo* known = cache->GetMainCharacterData(userId); known != nullptr && known->MainCharacterData) {
            if (show_) show_->Dispatch(known->MainCharacterData, known->UserSeasonProgress);
            return;
        }
    auto request = std::make_shared<Request>();
    request->services = services_;
    request->cache = cache_;
    request->show = show_;
    request->userId = std::move(userId);
    // Checked before the wait is raised, which is why this path shows a tooltip directly: Fail
    // would release a wait that was never started.
    if (!CharacterId::IsValidId(request->userId)) {
        core::DLog::LogWarning("A player card was asked for without a readable player id");
        request->Tooltip(ArenaUtilities::GetArenaErrorMessage(StatusCode::ERROR_MAIN_CHARACTER_DATA_NOT_EXISTED, ""));
        return;
    }
    // Raised before the first request, because ReadSnapshot can fail immediately and release it.
    if (services_->wait) services_->wait();
    request->ReadSnapshot();
}

}  // namespace features
