#pragma once

#include <vector>

#include "platform/engine/scene/ObjectHandle.h"
#include "ui/resources/InstantiateUserResourcesParameter.h"

namespace dungeon {
class BasePopup;
}
namespace platform::inject {
class InjectionBinder;
}

namespace features {

// The engine's real time since start-up, which the shop screens' visit
// timings read; 0 without a clock.
double ShopEngineTime(const platform::inject::InjectionBinder& binder);

// A shop screen's resource bar under `parent`: a back corner that backs out
// of the popup, the title of `titleKey`, and `types` (the bar's default
// resources when empty). Nothing without a binder.
void ShowShopResourceBar(dungeon::BasePopup& popup, const platform::inject::InjectionBinder* binder,
                         const platform::engine::ObjectHandle& parent, const char* titleKey,
                         std::vector<ui::ResourceType> types = {});

}  // namespace features
