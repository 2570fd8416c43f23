#pragma once

#include "services/analytics/shop/ItemLocationId.h"

namespace ui {

// Where an offer was opened from: the shop analytics' own places.
using services::ItemLocationId;

}  // namespace ui
