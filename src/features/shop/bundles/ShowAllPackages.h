#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/inject/Command.h"

namespace config {
class ShopConfig;
struct BundlePackageProductInfo;
}  // namespace config
namespace platform::inject {
class InjectionBinder;
}

// The main scene's package buttons: each opens the whole list of its kind
// of bundle in the one-product offer, and clears its button's badge.
namespace features {

// One category's bundles of a show-all list.
struct BundleGroup {
    std::vector<const config::BundlePackageProductInfo*> ProductInfos;
    std::string Category;
};

// The products by the categories they name that the shop table holds, each
// group made at its first product, in list order.
std::vector<BundleGroup> GroupByCategory(const config::ShopConfig& shop,
                                         const std::vector<const config::BundlePackageProductInfo*>& products);

// The browse list of a show-all list: the groups by category order, highest
// first, each one's products by id, highest first, every product once; the
// first group's category is the one the offer opens under.
struct ShowAllList {
    std::vector<const config::BundlePackageProductInfo*> products;
    std::string category;
};
ShowAllList BuildShowAllList(const config::ShopConfig& shop,
                             const std::vector<const config::BundlePackageProductInfo*>& products);

// Opens the list's first product in the one-product offer, paging through
// the list; a list of no known category opens nothing. Then the kind's own
// step.
class AbsShowAllPackageCmd : public platform::inject::Command<> {
public:
    explicit AbsShowAllPackageCmd(const platform::inject::InjectionBinder& binder) : binder(binder) {}
    void Execute() override;

protected:
    virtual std::vector<const config::BundlePackageProductInfo*> GetProductInfos(const config::ShopConfig& shop) const = 0;
    virtual void OnExcute() = 0;

private:
    const platform::inject::InjectionBinder& binder;
};

// The pet packages; the pet pack button's badge goes.
class ShowAllPetCmd final : public AbsShowAllPackageCmd {
public:
    using AbsShowAllPackageCmd::AbsShowAllPackageCmd;

protected:
    std::vector<const config::BundlePackageProductInfo*> GetProductInfos(const config::ShopConfig& shop) const override;
    void OnExcute() override;
};

// The accessory packages; the accessory pack button's badge goes.
class ShowAllAccessoryPackageCmd final : public AbsShowAllPackageCmd {
public:
    using AbsShowAllPackageCmd::AbsShowAllPackageCmd;

protected:
    std::vector<const config::BundlePackageProductInfo*> GetProductInfos(const config::ShopConfig& shop) const override;
    void OnExcute() override;
};

// The ancient packages; their offer clears the ancient pack button's badge.
class ShowAllAncientPackageCmd final : public AbsShowAllPackageCmd {
public:
    using AbsShowAllPackageCmd::AbsShowAllPackageCmd;

protected:
    std::vector<const config::BundlePackageProductInfo*> GetProductInfos(const config::ShopConfig& shop) const override;
    void OnExcute() override {}
};

// Stores the badge key as seen (true), when the device preferences are open.
void MarkPackageListSeen(std::string_view key);

}  // namespace features
