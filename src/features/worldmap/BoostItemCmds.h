#pragma once

#include <functional>

#include "platform/inject/Command.h"
#include "userdata/records/InventoryData.h"

namespace dungeon {
class HeroInventory;
}
namespace platform::inject {
class InjectionBinder;
}

namespace features {

// What the boost switches read and write: the current hero's stacks and the
// device's per-kind choice.
struct BoostItemServices {
    dungeon::HeroInventory* inventory = nullptr;
    std::function<void(userdata::BoostItemType, bool)> setUseBoostItem;
};

// Switches a boost kind on for the next adventure run when the hero owns at
// least one; an empty stack leaves the choice as it is.
class UseBoostItemCmd final : public platform::inject::Command<userdata::BoostItemType> {
public:
    // A missing service throws "{0} is null".
    explicit UseBoostItemCmd(BoostItemServices services);
    explicit UseBoostItemCmd(const platform::inject::InjectionBinder& binder);

    void Execute(userdata::BoostItemType BoostItemType) override;

private:
    BoostItemServices services_;
};

// Switches a boost kind off for the next adventure run, always.
class UnUseBoostItemCmd final : public platform::inject::Command<userdata::BoostItemType> {
public:
    explicit UnUseBoostItemCmd(BoostItemServices services);
    explicit UnUseBoostItemCmd(const platform::inject::InjectionBinder& binder);

    void Execute(userdata::BoostItemType type) override;

private:
    BoostItemServices services_;
};

}  // namespace features
