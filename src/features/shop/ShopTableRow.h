#pragma once

#include <memory>
#include <string>

#include "config/registry/ConfigManager.h"
#include "config/shop/ShopConfig.h"
#include "core/DLog.h"
#include "platform/inject/InjectionBinder.h"

namespace features {

// A single-row offer of the shop table, kept alive with the table that
// holds it; null, with `missing` logged as an error, without one.
template <class Row>
std::shared_ptr<const Row> ShopTableRow(const platform::inject::InjectionBinder& binder,
                                        const Row* (config::ShopConfig::*find)() const, const std::string& missing) {
    const auto configs = binder.TryGet<config::ConfigManager>();
    const auto shop = configs ? configs->GetConfig<config::ShopConfig>() : nullptr;
    const Row* row = shop ? ((*shop).*find)() : nullptr;
    if (row == nullptr) {
        core::DLog::LogError(missing);
        return nullptr;
    }
    return std::shared_ptr<const Row>(shop, row);
}

}  // namespace features
