/*
 * Turns a flat list of bundle products into one ordered browse list and dispatches the one-product
 * popup on its first entry. Execute is the shared path: a subclass supplies the products,
 * BuildShowAllList groups, sorts and flattens them, and the subclass's OnExcute runs last.
 * Products travel as raw pointers throughout; nothing here copies or frees them.
 */
#include "features/shop/bundles/ShowAllPackages.h"

#include <algorithm>
#include <utility>

#include "config/registry/ConfigManager.h"
#include "config/shop/BundlePackageProductInfo.h"
#include "config/shop/ShopConfig.h"
#include "core/DLog.h"
#include "helpers/PlayerPrefsX.h"
#include "platform/inject/InjectionBinder.h"
#include "services/shop/ShopPopupSignals.h"
#include "ui/views/ItemLocationIdMethods.h"

namespace features {

// A product is added once for each known category it names, so p1 in A and B followed by p2 in B
// gives A: p1 and B: p1, p2. The pointers are dereferenced unchecked and must not be null.
std::vector<BundleGroup> GroupByCategory(const config::ShopConfig& shop,
                                         const std::vector<const config::BundlePackageProductInfo*>& products) {
    std::vector<BundleGroup> groups;
    for (const config::BundlePackageProductInfo* product : products) {
        for (const std::string& category : product->category) {
            // A record with an empty category name counts as unknown, and the product gets no
            // group for that name.
            if (shop.GetBundlePackageCategoryInfo(category).category.empty()) continue;
            auto group = std::find_if(groups.begin(), groups.end(),
                                      [&category](const BundleGroup& g) { return g.Category == category; });
            // The insert may move the vector's storage, so the iterator it returns replaces the
            // old one.
            if (group == groups.end()) group = groups.insert(groups.end(), BundleGroup{{}, category});
            group->ProductInfos.push_back(product);
        }
    }
    return groups;
}

ShowAllList BuildShowAllList(const config::ShopConfig& shop,
                             const std::vector<const config::BundlePackageProductInfo*>& products) {
    std::vector<BundleGroup> groups = GroupByCategory(shop, products);
    for (BundleGroup& group : groups)
        std::stable_sort(group.ProductInfos.begin(), group.ProductInfos.end(),
                         [](const auto* a, const auto* b) { return a->productId > b->productId; });
    // Groups with equal category ids keep the order in which GroupByCategory first met them.
    std::stable_sort(groups.begin(), groups.end(), [&shop](const BundleGroup& a, const BundleGroup& b) {
        return shop.GetCategoryId(a.Category) > shop.GetCategoryId(b.Category);
    });
    ShowAllList list;
    if (!groups.empty()) list.category = groups.front().Category;
    // Groups p9, p4 and p9, p2 flatten to p9, p4, p2: a repeated product keeps its earliest place.
    // Repeats are recognised by pointer, not by productId.
    for (const BundleGroup& group : groups)
        for (const config::BundlePackageProductInfo* product : group.ProductInfos)
            if (std::find(list.products.begin(), list.products.end(), product) == list.products.end())
                list.products.push_back(product);
    return list;
}

void AbsShowAllPackageCmd::Execute() {
    const auto configs = binder.TryGet<config::ConfigManager>();
    const auto shop = configs ? configs->GetConfig<config::ShopConfig>() : nullptr;
    if (shop) {
        ShowAllList list = BuildShowAllList(*shop, GetProductInfos(*shop));
        if (list.products.empty()) {
            core::DLog::Log("The package list has no bundle of a known category");
        } else if (const auto show = binder.TryGet<ShowBundlePackageOneProductPopupSignal>()) {
            // The pointer is taken out before the vector that holds it is moved into the popup
            // parameter.
            const config::BundlePackageProductInfo* first = list.products.front();
            show->Dispatch(ShowBundlePackageInfoParameter{
                first, std::move(list.category), ui::ItemLocationIdMethods::StringValue(ui::ItemLocationId::MainScene),
                [] {}, [] {}, dungeon::ShopTabType::None, std::move(list.products)});
        }
    }
    // Runs on every path, also when the config is absent or no popup was dispatched.
    OnExcute();
}

void MarkPackageListSeen(std::string_view key) {
    if (helpers::PlayerPrefsX::HasStore()) helpers::PlayerPrefsX::SetBool(key, true);
}

std::vector<const config::BundlePackageProductInfo*> ShowAllPetCmd::GetProductInfos(const config::ShopConfig& shop) const {
    return shop.GetPetPackageProductInfos();
}
void ShowAllPetCmd::OnExcute() { MarkPackageListSeen(helpers::PlayerPrefsX::CLICK_PET_PACK); }

std::vector<const config::BundlePackageProductInfo*> ShowAllAccessoryPackageCmd::GetProductInfos(
    const config::ShopConfig& shop) const {
    return shop.GetAccessoryPackageProductInfos();
}
void ShowAllAccessoryPackageCmd::OnExcute() { MarkPackageListSeen(helpers::PlayerPrefsX::CLICK_ACCESSORY_PACK); }

std::vector<const config::BundlePackageProductInfo*> ShowAllAncientPackageCmd::GetProductInfos(
    const config::ShopConfig& shop) const {
    return shop.GetAncientPackageProductInfos();
}

}  // namespace features
