/*
 * Compares the store's catalogue file with the SKUs the product tables sell, in both directions,
 * and adds a finding for each mismatch. The work sits in the returned check's function and starts
 * when that is called.
 */
#include "features/shop/purchase/StoreCatalogueContentCheck.h"

#include <fmt/format.h>

#include <exception>
#include <set>
#include <string>

#include "config/ConfigTables.h"
#include "config/economy/Sku.h"
#include "config/registry/BuiltInTexts.h"
#include "config/registry/ConfigManager.h"
#include "features/shop/purchase/PaymentService.h"
#include "features/shop/purchase/PurchaseFamily.h"
#include "platform/WholeFile.h"
#include "platform/store/LocalStore.h"

namespace features {

config::AssetCheck StoreCatalogueContentCheck(const std::filesystem::path& dataFolder) {
    // The folder is captured by copy because the function runs after this call has returned.
    return {"store catalogue", [dataFolder](platform::engine::AssetStore& assets,
                                            std::vector<config::ContentFinding>& findings) {
                const std::string source = "store/catalogue.json";
                const std::optional<std::string> text = platform::ReadWholeFile(dataFolder / source);
                if (!text) {
                    findings.push_back({source, "Missing the store's catalogue"});
                    return;
                }
                std::map<std::string, platform::store::CatalogueEntry, std::less<>> catalogue;
                try {
                    catalogue = platform::store::ParseCatalogue(*text);
                } catch (const std::exception& error) {
                    // Stops here, since comparing against an empty catalogue would report every
                    // SKU as lacking.
                    findings.push_back({source, error.what()});
                    return;
                }
                config::ConfigManager tables(config::GameTableTypes(), config::BuiltInTextLoader(assets), "");
                tables.Init();
                const std::string& prefix = config::Sku::PREFIX();
                std::set<std::string> sold;
                for (const std::string& sku : PaymentService::GetSkus(tables)) {
                    // The catalogue is keyed without the common prefix: if the prefix were
                    // "shop.", "shop.gems" would be looked up as "gems". The family search below
                    // still needs the full SKU.
                    const std::string shortSku = sku.starts_with(prefix) ? sku.substr(prefix.size()) : sku;
                    sold.insert(shortSku);
                    if (!catalogue.contains(shortSku))
                        findings.push_back({source, fmt::format("The product tables sell '{0}', which the catalogue lacks", shortSku)});
                    if (!FindPurchaseFamily(tables, sku))
                        findings.push_back({source, fmt::format("The product tables sell '{0}', which no purchase grants", shortSku)});
                }
                // The reverse pass needs `sold` complete, so it must follow the loop above.
                for (const auto& [sku, entry] : catalogue) {
                    if (!sold.contains(sku))
                        findings.push_back({source, fmt::format("The catalogue's '{0}' is in no product table", sku)});
                }
            }};
}

}  // namespace features
