#pragma once

#include <functional>
#include <memory>

#include "config/registry/ConfigManager.h"
#include "features/equipment/IItem.h"

namespace features {

// The rules of equipment items, read from the current tables. An item that
// is not equipment is neither locked nor worn, costs and sells for nothing,
// and has no lines.
class EquipmentEnhanceLogic final : public IItemLogic {
public:
    // The source answers the current tables (null when there are none).
    using ConfigSource = std::function<std::shared_ptr<config::ConfigManager>()>;

    explicit EquipmentEnhanceLogic(ConfigSource configs) : configs(std::move(configs)) {}

    bool IsLocked(userdata::MainCharacterData& hero, const IItem& item) override;
    // 0 without an enhance row for the piece.
    int32_t GetMaxEnhanceLevel(const IItem& item) override;
    int32_t GetEnhanceEquipmentPrice(const IItem& item, int32_t targetLevel) override;
    // Whether one of the hero's slots holds the piece.
    bool IsEquipped(userdata::MainCharacterData& hero, const IItem& item) override;
    // With the piece's enhance level and whole awaken level.
    int32_t GetSellPrice(const IItem& item) override;
    std::string GetName(const IItem& item) override;
    // The piece's final main stat and its awakened bonus stats; the other
    // item is not compared yet (each difference is 0).
    ComparerItemResult CompareItem(const IItem& item, const IItem* other) override;

private:
    // The current table of that type; null without tables.
    template <class T>
    std::shared_ptr<const T> Table() const {
        const std::shared_ptr<config::ConfigManager> tables = configs ? configs() : nullptr;
        return tables ? tables->GetConfig<T>() : nullptr;
    }

    ConfigSource configs;
};

// The logics the item screens ask: equipment's; pets have none yet.
class GameItemLogics final : public ItemLogics {
public:
    explicit GameItemLogics(EquipmentEnhanceLogic::ConfigSource configs) : equipment(std::move(configs)) {}
    IItemLogic* GetIItemLogic(app::EnhanceItemType kind) override {
        return kind == app::EnhanceItemType::EQUIPMENT ? &equipment : nullptr;
    }

private:
    EquipmentEnhanceLogic equipment;
};

}  // namespace features
