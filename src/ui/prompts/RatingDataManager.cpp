/*
 * Turns the remote text into the list of dungeon ids for the rating prompt and binds the manager
 * that does so.
 */
#include "ui/prompts/RatingDataManager.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "platform/cloud/RemoteConfig.h"
#include "platform/inject/InjectionBinder.h"

namespace ui {

std::vector<int32_t> RatingDataManager::GetDungeonIDtoShowRatingPopUpList() {
    std::string text = remoteConfig_ ? remoteConfig_->GetValue(kRemoteKey).StringValue() : std::string();
    std::erase(text, ' ');
    if (text.empty()) return defaultDungeonIdsToShowRating;
    std::vector<int32_t> ids;
    std::size_t at = 0;
    // The <= lets the empty part after a trailing comma be visited and skipped. "9, 19,x,29" gives
    // 9, 19 and 29 and a maximum of 3; "x" alone gives no ids and a maximum of 0.
    while (at <= text.size()) {
        const std::size_t comma = std::min(text.find(',', at), text.size());
        int32_t id = 0;
        const char* first = text.data() + at;
        const char* last = text.data() + comma;
        const auto [end, error] = std::from_chars(first, last, id);
        if (first != last && error == std::errc() && end == last) ids.push_back(id);
        at = comma + 1;
    }
    numberOfShowingRatingPopUpMax = static_cast<int32_t>(ids.size());
    return ids;
}

}  // namespace ui

namespace ui {

void BindPromptServices(platform::inject::InjectionBinder& binder) {
    if (binder.HasBinding<RatingDataManager>()) return;
    // The remote configuration is looked up once, here, so bind it earlier.
    binder.Bind<RatingDataManager>()
        .ToValue(std::make_shared<RatingDataManager>(binder.TryGet<platform::cloud::RemoteConfig>()))
        .CrossContext();
}

}  // namespace ui
