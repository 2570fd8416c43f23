#include "battle/view/HUDConfig.h"

namespace battle {

HUDTextInfo HUDConfig::GetHUDTextInfo(HUDTextType type) const {
    for (const HUDTextInfo& info : textInfos) {
        if (info.type == type) return info;
    }
    HUDTextInfo plain;
    plain.type = type;
    return plain;
}

}  // namespace battle
