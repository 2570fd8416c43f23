#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "core/signals/Signal.h"

namespace ui {

// What the video-ad popup shows and runs: the player's video points, the
// points asked for, a description, and what cancelling or watching does.
// A missing callback does nothing, so both can always be called.
struct ShowViewVideoAdsPopupParameter {
    ShowViewVideoAdsPopupParameter() = default;
    ShowViewVideoAdsPopupParameter(int32_t currentVod, int32_t vodRequire, std::string desc, std::function<void()> cancel,
                                   std::function<void()> confirm)
        : currentVod(currentVod),
          vodRequire(vodRequire),
          desc(std::move(desc)),
          cancel(cancel ? std::move(cancel) : [] {}),
          confirm(confirm ? std::move(confirm) : [] {}) {}

    int32_t currentVod = 0;
    int32_t vodRequire = 0;
    std::string desc;
    std::function<void()> cancel = [] {};
    std::function<void()> confirm = [] {};
};

struct ShowViewVideoAdsPopupSignal : core::Signal<ShowViewVideoAdsPopupParameter> {};

}  // namespace ui
