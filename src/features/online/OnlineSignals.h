/*
 * Two signals without a payload, told apart by type alone.
 */
#pragma once

#include "core/signals/Signal.h"

namespace features {

struct ShowGiftCodePopupSignal : core::Signal<> {};
struct AdjustAdsControllerConfigSignal : core::Signal<> {};

}  // namespace features
