/*
 * Adapts shop configuration to the interfaces the dungeon code uses for the double-experience time
 * and the piggy bank levels, and registers both adapters in the binder.
 */
#include "features/shop/ShopBattlePorts.h"

#include <utility>

#include "config/registry/ConfigManager.h"
#include "config/shop/PiggyBankConfig.h"
#include "config/shop/ShopUtils.h"
#include "platform/inject/InjectionBinder.h"

namespace features {

int64_t DoubleExpBuffTime::GetDoubleExpBuffTimeRemaining(const userdata::MainCharacterData& mainCharacterData) {
    return config::ShopUtils::GetDoubleExpBuffTimeRemaining(mainCharacterData);
}

std::optional<dungeon::PiggyBankItem> PiggyBankLevels::GetPiggyBankItem(userdata::PiggyBankType type,
                                                                        int32_t purchasedCount) {
    // The tables are fetched through the callback on every call, so the adapter holds no table of
    // its own. A missing callback, registry, table or row all end in an empty result.
    const auto tables = configs ? configs() : nullptr;
    const auto banks = tables ? tables->GetConfig<config::PiggyBankConfig>() : nullptr;
    const config::PiggyBankItem* row = banks ? banks->GetPiggyBankItem(type, purchasedCount) : nullptr;
    if (row == nullptr) return std::nullopt;
    // Fields are copied out, so the result doesn't depend on the row's lifetime. They are matched
    // by position and must follow the target's member order.
    return dungeon::PiggyBankItem{type, row->saveMultiple, row->max, row->lv, row->useProductWithPurchasedCount};
}

void BindShopBattlePorts(platform::inject::InjectionBinder& binder,
                         std::function<std::shared_ptr<config::ConfigManager>()> configs) {
    // An existing binding is kept, so a port bound earlier wins and a repeated call changes
    // nothing.
    if (!binder.HasBinding<dungeon::DoubleExpBuff>())
        binder.Bind<dungeon::DoubleExpBuff>().ToValue(std::make_shared<DoubleExpBuffTime>());
    if (!binder.HasBinding<dungeon::PiggyBankConfig>())
        binder.Bind<dungeon::PiggyBankConfig>().ToValue(std::make_shared<PiggyBankLevels>(std::move(configs)));
}

}  // namespace features
