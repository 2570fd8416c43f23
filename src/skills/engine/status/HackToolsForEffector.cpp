#include "skills/engine/status/HackToolsForEffector.h"

namespace skills {

const EffectEditorInfo& HackToolsForEffector::GetEffect(EffectPathIndex index) {
    const auto at = static_cast<std::size_t>(index);
    if (static_cast<int32_t>(index) < 0 || at >= entries.size()) {
        entries.emplace_back();
        return entries.back();
    }
    return entries[at];
}

}  // namespace skills
