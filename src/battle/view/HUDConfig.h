#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/scene/Color.h"

namespace battle {

// The floating text styles of the battle HUD; the battle uses these three.
enum class HUDTextType : int32_t { IMMUNE = 8, DODGE = 15, MISS = 18 };

// How a floating text looks.
struct HUDTextInfo {
    HUDTextType type = HUDTextType::MISS;
    std::string text;
    platform::engine::Color color;
    float scale = 1.0f;
};

// The HUD configuration asset: one text style per type.
class HUDConfig {
public:
    explicit HUDConfig(std::vector<HUDTextInfo> textInfos = {}) : textInfos(std::move(textInfos)) {}

    // The style configured for the type; a plain style of that type when
    // none is.
    HUDTextInfo GetHUDTextInfo(HUDTextType type) const;

private:
    std::vector<HUDTextInfo> textInfos;
};

}  // namespace battle
