#pragma once

#include <string>
#include <vector>

#include "config/check/ContentRules.h"

// The store's catalogue as the content check sees it: every product row of
// every table that sells, with its place, to hold the store's rules.
namespace config {

struct CatalogueProduct {
    // "<table> <dictionary> row '<key>'", for findings.
    std::string where;
    // A Currency member name; the heroes on sale are Cash.
    std::string currency;
    std::string sku;
    std::string finalSku;
};

// The rows of the shop, vendor, package, special-offer, event and
// hero-selection tables that the registry holds.
std::vector<CatalogueProduct> StoreCatalogue(ConfigManager& configs);

// Only store products (Cash) carry a sku and each has one; every final SKU
// is unique across the catalogue; every currency names a Currency member.
void CheckStoreCatalogue(const std::vector<CatalogueProduct>& catalogue, Findings& findings);

}  // namespace config
