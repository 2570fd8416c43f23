#pragma once

#include "av/video/StreamVideoParameter.h"
#include "core/signals/Signal.h"

namespace av {

// Shows the full-screen video popup playing the parameter's video (bound to
// ShowStreamVideoPopupCmd).
struct ShowStreamVideoPopupSignal : core::Signal<StreamVideoParameter> {};
// Shows a progress text (0 to 1) over the video popup.
struct ShowStreamVideoProgressTextSignal : core::Signal<float> {};
// Hides that progress text.
struct HideStreamVideoProgressTextSignal : core::Signal<> {};
// Hides the video popup.
struct HideStreamVideoPopupSignal : core::Signal<> {};

}  // namespace av
