/*
 * Builds a content check that loads the game's tables and reports bundle triggers with a fault and
 * first top-up products with an unknown map node. Nothing is loaded when the check is created; the
 * work happens when its callback runs, which appends to the caller's findings. The two halves are
 * independent, and each is skipped when a table it requires is absent.
 */
#include "features/shop/bundles/BundleOfferContentCheck.h"

#include <fmt/format.h>

#include <optional>
#include <string>
#include <vector>

#include "config/ConfigTables.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/economy/WorldMapUtils.h"
#include "config/registry/BuiltInTexts.h"
#include "config/registry/ConfigManager.h"
#include "config/shop/FirstTimePurchaseConfig.h"
#include "config/shop/ShopConfig.h"
#include "features/shop/bundles/BundleTriggers.h"

namespace features {

config::AssetCheck BundleOfferContentCheck() {
    return {"bundle offers", [](platform::engine::AssetStore& assets, std::vector<config::ContentFinding>& findings) {
                config::ConfigManager tables(config::GameTableTypes(), config::BuiltInTextLoader(assets), "");
                tables.Init();
                const auto shop = tables.GetConfig<config::ShopConfig>();
                const auto dungeons = tables.GetConfig<config::DungeonConfig>();
                const auto offers = tables.GetConfig<config::FirstTimePurchaseConfig>();
                if (shop) {
                    for (const config::BundlePackageCategoryInfo* row : shop->GetBundlePackageCategoryInfos()) {
                        // Declared inside the loop, so the triggers of one category cannot be
                        // reported again under the next.
                        std::vector<BundleTriggerInfo> lists[3];
                        GetBundleTriggerInfo(*row, lists[0], lists[1], lists[2]);
                        // This half requires the shop table alone: the dungeon table may be null
                        // here and is passed on as it is.
                        for (const auto& list : lists)
                            for (const BundleTriggerInfo& trigger : list)
                                if (const std::optional<std::string> fault = BundleTriggerFault(trigger, dungeons.get()))
                                    findings.push_back(
                                        {"ShopConfig", fmt::format("The bundle category '{0}': {1}", row->category, *fault)});
                    }
                }
                if (offers && dungeons) {
                    for (const auto& [key, product] : offers->ProductInfos()) {
                        // An empty map and the text "NULL" both mean that the product names no
                        // node, so there is nothing to look up.
                        if (product.map.empty() || product.map == "NULL") continue;
                        int32_t node = 0;
                        // Only the returned success counts; the parsed node id is required by the
                        // call but not used.
                        if (!config::WorldMapUtils::ParseToNodeId(product.map, *dungeons, node))
                            findings.push_back({"FirstTimePurchaseConfig",
                                                fmt::format("The first top-up {0} names the node '{1}', which the dungeon table lacks",
                                                            product.productId, product.map)});
                    }
                }
            }};
}

}  // namespace features
