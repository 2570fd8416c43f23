#pragma once

#include "platform/engine/scene/ObjectHandle.h"

namespace userdata {
struct ItemInfo;
}

namespace dailylogin {

// Draws one gift the way the login tiles and the video rows show it: the
// item's icon fitted to `iconBox` and lifted by `iconLift`, and its amount in
// bold white, or a random card's or a material's name, with "(xN)" for more
// than one.
void ShowGift(const platform::engine::ObjectHandle& icon, const platform::engine::ObjectHandle& name,
              const userdata::ItemInfo& item, float iconBox, float iconLift);

}  // namespace dailylogin
