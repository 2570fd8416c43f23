#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/cloud/RemoteConfig.h"

namespace ui {

// Where the rate-the-game prompt may show: after the adventure nodes of the
// remote list "rating_dungeons", at most as many times as that list is long.
class RatingDataManager {
public:
    static constexpr std::string_view kRemoteKey = "rating_dungeons";
    static constexpr std::string_view kRemoteDefault = "9,19,29";

    // Without a remote configuration the defaults below serve.
    explicit RatingDataManager(std::shared_ptr<const platform::cloud::RemoteConfig> remoteConfig)
        : remoteConfig_(std::move(remoteConfig)) {}

    std::vector<int32_t> defaultDungeonIdsToShowRating{0, 1, 2, 3, 4};
    int32_t numberOfShowingRatingPopUpMax = 3;

    int32_t NumberOfShowingRatingPopUpMax() const { return numberOfShowingRatingPopUpMax; }
    // The remote list without its spaces, split at ",", the parts that are
    // whole numbers kept (their count becomes the maximum); an empty or
    // absent list gives the default ids and keeps the maximum.
    std::vector<int32_t> GetDungeonIDtoShowRatingPopUpList();

private:
    std::shared_ptr<const platform::cloud::RemoteConfig> remoteConfig_;
};

}  // namespace ui

namespace platform::inject {
class InjectionBinder;
}

namespace ui {

// Binds, cross-context, the rating prompt's manager over the remote
// configuration bound there (unless one is bound already).
void BindPromptServices(platform::inject::InjectionBinder& binder);

}  // namespace ui
