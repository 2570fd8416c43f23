#pragma once

#include <string_view>
#include <vector>

#include "battle/view/HUDConfig.h"
#include "config/check/ContentCheck.h"

namespace platform::engine {
class AssetStore;
}

namespace dungeon {

// The HUD style asset of the content; throws platform::Error when it is
// missing or does not read.
battle::HUDConfig LoadHUDConfig(platform::engine::AssetStore& assets);

// What is wrong with a style asset: a text type or flash type without a row,
// one with two rows, a style with a font size below 1 or a negative outline,
// a flash that lasts no time.
std::vector<std::string> HUDConfigProblems(const battle::HUDConfig& styles);

// The content check of the HUD style asset.
config::AssetCheck HUDConfigAssetCheck();

}  // namespace dungeon
