/*
 * Connects the cosmetic gallery to the shop by handing it the look table and a catalog that
 * answers from the shop table.
 */
#include "config/shop/ShopBundleCatalog.h"

#include "config/economy/collection/CosmeticGalleryConfig.h"
#include "config/economy/equipment/EquipmentVisualConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"

namespace config {

void SetupCosmeticGallery(ConfigManager& configs, int32_t groupId, int32_t subId) {
    const auto gallery = configs.GetConfig<CosmeticGalleryConfig>();
    const auto visuals = configs.GetConfig<EquipmentVisualConfig>();
    const auto shop = configs.GetConfig<ShopConfig>();
    if (!gallery || !visuals || !shop) {
        core::DLog::LogError("The cosmetic gallery has no gallery, look or shop table to build from");
        return;
    }
    // The catalog is a temporary holding a reference to the shop table; it lives only until this
    // call returns.
    gallery->SetupTable(*visuals, ShopBundleCatalog(*shop), groupId, subId);
}

}  // namespace config
