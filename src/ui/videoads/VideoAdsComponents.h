#pragma once

namespace platform::engine {
class ComponentRegistry;
}

namespace ui {

// Lets templates name the video-ad popup ("ViewVideoAdsPopup") and the
// video button ("ButtonWatchAds").
void RegisterVideoAdsComponents(platform::engine::ComponentRegistry& registry);

}  // namespace ui
