#pragma once

#include "core/signals/Signal.h"

namespace ui {

// Closes the settings popup without running the callback it was opened with
// (the account screens and the language popup send it).
struct HideSettingPopupSIgnal : core::Signal<> {};

}  // namespace ui
