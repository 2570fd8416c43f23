#pragma once

#include <filesystem>

#include "config/check/ContentCheck.h"

namespace features {

// The store's catalogue (store/catalogue.json of the data folder) reads and
// sells exactly the final SKUs of the product tables, each once.
config::AssetCheck StoreCatalogueContentCheck(const std::filesystem::path& dataFolder);

}  // namespace features
