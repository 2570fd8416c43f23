/*
 * Keeps the prefix in one function-local static, so references from PREFIX() see a later
 * SetPrefix.
 */
#include "config/economy/Sku.h"

#include <utility>

namespace config {
namespace {

std::string& Prefix() {
    static std::string prefix = "com.example.game.";
    return prefix;
}

}  // namespace

const std::string& Sku::PREFIX() { return Prefix(); }

void Sku::SetPrefix(std::string prefix) { Prefix() = std::move(prefix); }

}  // namespace config
