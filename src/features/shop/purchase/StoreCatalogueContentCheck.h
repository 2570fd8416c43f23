#pragma once

#include <filesystem>

#include "config/check/ContentCheck.h"

namespace features {

// The store's catalogue (store/catalogue.json of the data folder) reads and
// sells exactly the final SKUs of the product tables, each once, and every
// one of them is a product some purchase family grants.
config::AssetCheck StoreCatalogueContentCheck(const std::filesystem::path& dataFolder);

}  // namespace features
