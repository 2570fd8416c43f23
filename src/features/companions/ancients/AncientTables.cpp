/*
 * Looks up the two relic tables through the binder's ConfigManager; a null binder or one without a
 * manager gives an empty pair, which callers test before they dereference either table.
 */
#include "features/companions/ancients/AncientTables.h"

#include "config/economy/relics/AncientEnhancementConfig.h"
#include "config/economy/relics/AncientEquipmentConfig.h"
#include "config/registry/ConfigManager.h"
#include "platform/inject/InjectionBinder.h"

namespace features {

AncientTables AncientTables::Of(const platform::inject::InjectionBinder* binder) {
    const auto configs = binder ? binder->TryGet<config::ConfigManager>() : nullptr;
    if (!configs) return {};
    return {configs->GetConfig<config::AncientEquipmentConfig>(), configs->GetConfig<config::AncientEnhancementConfig>()};
}

}  // namespace features
