#pragma once

#include <cstdint>
#include <optional>

#include "userdata/records/ShopRecords.h"

namespace dungeon {

// One level of a piggy bank.
struct PiggyBankItem {
    userdata::PiggyBankType type = userdata::PiggyBankType::SOUL;
    // The part of a win's souls the bank keeps.
    double saveMultiple = 0;
    // The most the bank holds at this level.
    int32_t max = 0;
    int32_t lv = 0;
    // The bank's purchased count this level is for.
    int32_t useProductWithPurchasedCount = 0;
};

// The piggy-bank table of the shop.
class PiggyBankConfig {
public:
    virtual ~PiggyBankConfig() = default;
    // The level of that bank type whose useProductWithPurchasedCount equals
    // the purchased count; none when no level matches.
    virtual std::optional<PiggyBankItem> GetPiggyBankItem(userdata::PiggyBankType type, int32_t purchasedCount) = 0;
};

// The piggy-bank saving notice: the bank level and the amount saved.
struct QuestUnlockNotifyParameter {
    PiggyBankItem item;
    int32_t soulSaved = 0;
};

// The notices shown over any screen, one at a time in queue order.
class QuestUnlockNotifyManager {
public:
    virtual ~QuestUnlockNotifyManager() = default;
    virtual void AddToQueue(QuestUnlockNotifyParameter parameter) = 0;
};

}  // namespace dungeon
