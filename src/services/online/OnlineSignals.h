#pragma once

#include "core/signals/Signal.h"

// The online services' signals the settings popup and the start-up dispatch.
namespace features {

struct ShowGiftCodePopupSignal : core::Signal<> {};
struct AdjustAdsControllerConfigSignal : core::Signal<> {};

}  // namespace features
