#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "config/enums/ShopEnums.h"

namespace config {
class ConfigManager;
class FlashSaleEventConfig;
}  // namespace config
namespace helpers {
struct Card;
}
namespace platform::engine {
class Random;
}
namespace userdata {
class MainCharacterData;
}

namespace features {

// The quantities of a hero the rate-up conditions compare: read from the
// hero, and for the level and the mastery levels from their tables (0
// without the table).
class FlashSaleHeroReadings {
public:
    FlashSaleHeroReadings(userdata::MainCharacterData& hero, config::ConfigManager& tables) : hero(hero), tables(tables) {}

    int32_t Soul() const;
    int32_t Crystal() const;
    // Legendary pieces of the inventory, worn or not, leaving out cosmetic
    // pieces (and ultimate ones, a rarity of their own).
    int32_t LegendaryEquipmentCount() const;
    int32_t Level() const;
    // The sum of the hero's levels over every mastery of the table.
    int32_t TotalMasteryLevel() const;

private:
    userdata::MainCharacterData& hero;
    config::ConfigManager& tables;
};

// One rule of the flash sale's rate-ups: a threshold on one quantity of the
// hero. "Less than" is strict; "more than" is met at the threshold itself.
class AbsFlashSaleRateUpCondition {
public:
    AbsFlashSaleRateUpCondition(const FlashSaleHeroReadings& hero, int32_t conditionValue)
        : hero(hero), conditionValue(conditionValue) {}
    virtual ~AbsFlashSaleRateUpCondition() = default;
    virtual bool IsMeetCondition() const = 0;

    // The condition of that type.
    static std::unique_ptr<AbsFlashSaleRateUpCondition> Create(config::FlashSaleRateUpConditionType type,
                                                               const FlashSaleHeroReadings& hero, int32_t conditionValue);

protected:
    const FlashSaleHeroReadings& hero;
    int32_t conditionValue;
};

class SoulLessThanCondition final : public AbsFlashSaleRateUpCondition {
public:
    using AbsFlashSaleRateUpCondition::AbsFlashSaleRateUpCondition;
    bool IsMeetCondition() const override { return hero.Soul() < conditionValue; }
};
class CrystalLessThanCondition final : public AbsFlashSaleRateUpCondition {
public:
    using AbsFlashSaleRateUpCondition::AbsFlashSaleRateUpCondition;
    bool IsMeetCondition() const override { return hero.Crystal() < conditionValue; }
};
class LegendaryEquipmentLessThanCondition final : public AbsFlashSaleRateUpCondition {
public:
    using AbsFlashSaleRateUpCondition::AbsFlashSaleRateUpCondition;
    bool IsMeetCondition() const override { return hero.LegendaryEquipmentCount() < conditionValue; }
};
class LevelLessThanCondition final : public AbsFlashSaleRateUpCondition {
public:
    using AbsFlashSaleRateUpCondition::AbsFlashSaleRateUpCondition;
    bool IsMeetCondition() const override { return hero.Level() < conditionValue; }
};
class MasteryLessThanCondition final : public AbsFlashSaleRateUpCondition {
public:
    using AbsFlashSaleRateUpCondition::AbsFlashSaleRateUpCondition;
    bool IsMeetCondition() const override { return hero.TotalMasteryLevel() < conditionValue; }
};
class LegendaryEquipmentMoreThanCondition final : public AbsFlashSaleRateUpCondition {
public:
    using AbsFlashSaleRateUpCondition::AbsFlashSaleRateUpCondition;
    bool IsMeetCondition() const override { return hero.LegendaryEquipmentCount() >= conditionValue; }
};
class LevelMoreThanCondition final : public AbsFlashSaleRateUpCondition {
public:
    using AbsFlashSaleRateUpCondition::AbsFlashSaleRateUpCondition;
    bool IsMeetCondition() const override { return hero.Level() >= conditionValue; }
};
class MasteryMoreThanCondition final : public AbsFlashSaleRateUpCondition {
public:
    using AbsFlashSaleRateUpCondition::AbsFlashSaleRateUpCondition;
    bool IsMeetCondition() const override { return hero.TotalMasteryLevel() >= conditionValue; }
};

// A rise of one flash-sale item's draw rate.
struct FlashSaleItemRateUp {
    FlashSaleItemRateUp(int32_t itemid, float bonusRate, config::FlashSaleRateUpConditionType source)
        : itemId(itemid), bonusRate(bonusRate), source(source) {}

    int32_t itemId;
    float bonusRate;
    config::FlashSaleRateUpConditionType source;
};

struct FlashSaleRateUps {
    // The rate-ups of the first enabled condition row, in table order, that
    // the hero meets: one per item the row names. Rows whose type names no
    // condition are skipped; none met gives none.
    static std::vector<FlashSaleItemRateUp> Build(const config::FlashSaleEventConfig& table,
                                                  const FlashSaleHeroReadings& hero);
    // Every item of positive rate as a card weighing (rate + its bonuses)
    // x 10000, in single precision, truncated.
    static std::vector<helpers::Card> WeightedCards(const config::FlashSaleEventConfig& table,
                                                    const std::vector<FlashSaleItemRateUp>& rateUps);
    // The sale's item ids in draw order: six distinct cards, or all of them
    // when fewer than six weigh anything (logged).
    static std::vector<int32_t> DrawSaleItems(const config::FlashSaleEventConfig& table,
                                              const std::vector<FlashSaleItemRateUp>& rateUps,
                                              platform::engine::Random& generator);

    static constexpr int kSaleItemCount = 6;
};

}  // namespace features
