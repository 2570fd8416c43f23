#pragma once

#include <cstdint>

#include "config/enums/WorldMapEnums.h"
#include "core/signals/Signal.h"

namespace dungeon {

// How the world map picks the node it opens on.
using ShowWorldmapType = config::ShowWorldMapType;

struct ShowWorldmapParameter {
    ShowWorldmapType type = ShowWorldmapType::CurrentNode;
    bool showNodeInfo = false;
    int32_t specificNode = 0;
    bool allowInterstitialAd = true;
};

// The application's world-map popup, opened from a battle's pause popup.
struct ShowWorldmapPopupSignal : core::Signal<ShowWorldmapParameter> {};
// The node's information popup: the dungeon id, and whether closing it
// returns to the world map.
struct ShowNodeInfoPopupSignal : core::Signal<int32_t, bool> {};

}  // namespace dungeon
