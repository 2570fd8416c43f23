#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "dungeon/ui/inventory/ShowInventoryParameter.h"
#include "platform/inject/Command.h"

namespace platform::inject {
class InjectionBinder;
}
namespace userdata {
struct InventoryData;
}

namespace dungeon {

class HeroInventory;

// Fills a grid: asks the current hero's inventory for the list of the
// parameter's kind (by its rule and order) and shows it in the parameter's
// grid. CONSUME shows an empty list; a kind without a list changes nothing.
class ShowInventoryCmd final : public platform::inject::Command<std::shared_ptr<ShowInventoryParameter>> {
public:
    explicit ShowInventoryCmd(const platform::inject::InjectionBinder& binder);

    void Execute(std::shared_ptr<ShowInventoryParameter> parameter) override;

    // The list a grid of that kind shows; none for a kind without one.
    static std::optional<std::vector<userdata::ICollectData>> ListOf(userdata::InventoryData& inventory,
                                                                     const ShowInventoryParameter& parameter);

private:
    std::shared_ptr<HeroInventory> hero_;
};

}  // namespace dungeon
