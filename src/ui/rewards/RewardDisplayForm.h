#pragma once

#include "userdata/records/ItemInfo.h"

namespace config {
class ConfigManager;
}

namespace ui {

// An item as the inventory cells show it: a crafting material becomes a
// material of its table row's type and rarity holding the quantity, one of
// it; other items, and a material without its row (logged), stay as they are.
userdata::ItemInfo RewardDisplayForm(config::ConfigManager* configs, userdata::ItemInfo item);

}  // namespace ui
