#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include <fmt/format.h>

#include "features/shop/ui/BasePackView.h"
#include "features/worldmap/InstantiateView.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"

namespace config {
struct IProductInfo;
}

// The rows of the package choices (level-up, subscription, double
// experience): three instances of the shared package-row template side by
// side, each a row of the choice's own kind.
namespace features {

// Makes the rows under the table, named by place ("Item0"...) so that a
// script can tap a row's button.
template <class Item, std::size_t N>
void MakeCategoryRows(const platform::inject::InjectionBinder& binder, const platform::engine::ObjectHandle& table,
                      std::array<Item*, N>& items) {
    platform::engine::SceneObject* rows = table.Get();
    if (rows == nullptr) return;
    for (std::size_t i = 0; i < N; ++i) {
        platform::engine::SceneObject& row = InstantiateUnder(binder, BasePackView::kTemplatePath, *rows);
        row.SetName(fmt::format("Item{0}", i));
        items[i] = MapClassValue<Item>(row);
    }
    platform::ui::parts::Relayout(table);
}

// Row i shows product i; the rows left over hide.
template <class Item, std::size_t N, class Product>
void ShowCategoryRows(std::array<Item*, N>& items, const std::vector<const Product*>& products,
                      const platform::engine::ObjectHandle& table) {
    for (std::size_t i = 0; i < N; ++i) {
        if (items[i] == nullptr) continue;
        if (i < products.size() && products[i] != nullptr)
            items[i]->Show(*products[i]);
        else
            items[i]->Hide();
    }
    platform::ui::parts::Relayout(table);
}

// The row's widgets as a choice shows them after DisplayView: no purchase
// count, the price on its button's middle, the icon at its picture's size
// (no wider than the row), and the discount and the struck price only for a
// product on sale.
void ShowCategoryPack(BasePackView& pack, const config::IProductInfo& product);
// The reward text grows upwards from its bottom with its lines.
void LetRewardGrow(BasePackView& pack);

}  // namespace features
