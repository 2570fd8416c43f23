#pragma once

#include "core/signals/Signal.h"

namespace app {

// The dynamic assets' download progress, 0..1.
struct DownloadDynamicAssetProgressSignal : core::Signal<float> {};
// The dynamic assets are ready.
struct FinishDownloadDynamicAssetSignal : core::Signal<> {};

}  // namespace app
