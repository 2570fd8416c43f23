#pragma once

#include <memory>
#include <vector>

#include "config/economy/drops/EquipmentDropConfig.h"

namespace config {

// Rate rows over the percentage entries of a drop list (random-equipment
// definitions, dungeon drop rows): the entry's value with its percentage /
// 100. Each adapter keeps its own copy of the entry.
template <class Percentage>
class GradeDropPercentageAdapter final : public GradeDropConfig {
public:
    explicit GradeDropPercentageAdapter(Percentage percentage) : percentage(std::move(percentage)) {}
    EquipmentTier Grade() const override { return percentage.Grade(); }
    float DropRate() const override { return static_cast<float>(percentage.Percentage()) / 100.0f; }

private:
    Percentage percentage;
};

template <class Percentage>
class RarityDropPercentageAdapter final : public RarityDropConfig {
public:
    explicit RarityDropPercentageAdapter(Percentage percentage) : percentage(std::move(percentage)) {}
    config::Rarity Rarity() const override { return percentage.Rarity(); }
    float DropRate() const override { return static_cast<float>(percentage.Percentage()) / 100.0f; }

private:
    Percentage percentage;
};

template <class Percentage>
class TypeDropPercentageAdapter final : public TypeDropConfig {
public:
    explicit TypeDropPercentageAdapter(Percentage percentage) : percentage(std::move(percentage)) {}
    EquipmentType Type() const override { return percentage.Type(); }
    float DropRate() const override { return static_cast<float>(percentage.Percentage()) / 100.0f; }

private:
    Percentage percentage;
};

// Every entry of a list in its adapter, keeping the order.
template <template <class> class Adapter, class Row, class Percentage>
std::vector<std::shared_ptr<const Row>> AdaptPercentages(const std::vector<Percentage>& list) {
    std::vector<std::shared_ptr<const Row>> rows;
    rows.reserve(list.size());
    for (const auto& entry : list) rows.push_back(std::make_shared<const Adapter<Percentage>>(entry));
    return rows;
}

}  // namespace config
