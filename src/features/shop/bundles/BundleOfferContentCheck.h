#pragma once

#include "config/check/ContentCheck.h"

namespace features {

// The offers the shop makes by itself read: every trigger of every bundle
// category names its kind and the argument that kind reads, and every first
// top-up product names no node or a node of the dungeon table.
config::AssetCheck BundleOfferContentCheck();

}  // namespace features
