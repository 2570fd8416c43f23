#pragma once

#include "ui/badges/AbsButtonNofity.h"

namespace ui {

// The seasonal-sale button's badge: always lit. Whether the button shows
// at all is the main scene's decision (while the sale runs).
class BlackFridaySaleNotify final : public AbsButtonNofity {
public:
    bool IsNotify() override { return true; }
};

}  // namespace ui
