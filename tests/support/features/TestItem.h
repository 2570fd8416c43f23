#pragma once

#include <cstdint>

#include "features/equipment/IItem.h"

namespace test_support {

// An item of the shared item screens known only by its collect id and kind:
// a common grade-1 item at enhance level 0 without awaken experience.
class TestItem final : public features::IItem {
public:
    TestItem(int32_t id, app::EnhanceItemType kind) : id(id), kind(kind) {}
    config::Rarity Rarity() const override { return config::Rarity::COMMON; }
    config::EquipmentTier Tier() const override { return config::EquipmentTier::ONE; }
    int32_t enhanceLevel() const override { return 0; }
    int32_t awakenExp() const override { return 0; }
    int32_t collectID() const override { return id; }
    app::EnhanceItemType EnhanceItemType() const override { return kind; }

private:
    int32_t id;
    app::EnhanceItemType kind;
};

}  // namespace test_support
