#pragma once

#include <string>

namespace config {

// The prefix every store product id shares; a row's sku is stored without
// it. A setting of the game, "com.example.game." until start-up sets it.
struct Sku {
    static const std::string& PREFIX();
    static void SetPrefix(std::string prefix);
};

}  // namespace config
