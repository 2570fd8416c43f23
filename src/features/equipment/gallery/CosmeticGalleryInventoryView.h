#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "config/economy/collection/CosmeticGalleryItemData.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "helpers/views/SimpleWraptContentRowView.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"

namespace platform::inject {
class InjectionBinder;
}

namespace features {

// The entries one row of the gallery's list shows: one or two.
struct CosmeticGalleryInventoryRowData {
    std::vector<const config::ICosmeticGalleryItemData*> ItemInfos;
};

// One gallery entry: its icon, name, rarity, set name and kind badge, with
// a try button (the icon tries it too) and a buy button; marked while it is
// the selection of its kind.
class CosmeticGalleryInventoryItemView final : public platform::inject::View {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Equipment/CosmeticGalleryInventoryItemView";

    platform::engine::ObjectHandle sp_icon, lb_name, sp_rarity, lb_setName, btn_buy, btn_try, wgSelect, sp_itemType;
    dungeon::ControlLinks links;
    const config::ICosmeticGalleryItemData* itemData = nullptr;

    void Show(const config::ICosmeticGalleryItemData& entry);
    void Hide();
    // Only for a shown cell with an entry.
    void CheckIsSelect();
    // The kind badge's sprite.
    static std::string GetItemType(config::CosmeticGalleryItemType itemType);
    // Opens the shop's offer of the entry's bundle; a bundle without a
    // category offers nothing.
    void Buy();
    void Try();

protected:
    void OnViewAwake() override;
    void OnViewDestroy() override;

private:
    uint64_t changeListener = 0;
};

// A row of the list: its first entry in the first cell and its second, when
// it has one, in the second.
class CosmeticGalleryInventoryRowView final : public helpers::SimpleWraptContentRowView {
public:
    static constexpr int kCells = 2;

    platform::engine::ObjectHandle table;
    std::vector<platform::engine::ObjectHandle> itemViews;
    dungeon::ControlLinks links;

    // The row's two cells, made from their template under the table.
    void MakeCells(const platform::inject::InjectionBinder* binder);
    void Hide() override;

protected:
    void Awake() override;
    void OnShow(const std::any& datum, int32_t at) override;

private:
    CosmeticGalleryInventoryItemView* Cell(std::size_t i) const;
};

// The gallery's scrolling list, two entries a row.
class CosmeticGalleryInventoryView final : public platform::inject::View {
public:
    static constexpr const char* kRowPath = "GUIPrefabs/Equipment/CosmeticGalleryInventoryRowView";
    static constexpr int32_t kRowCount = 7;

    platform::engine::ObjectHandle ScrollView, SimpleWrapContent;
    dungeon::ControlLinks links;

    void Show(const std::vector<const config::ICosmeticGalleryItemData*>& entries);
    // The entries in order, two a row; the last row may hold one.
    static std::vector<CosmeticGalleryInventoryRowData> CutIntoRows(
        const std::vector<const config::ICosmeticGalleryItemData*>& entries);

protected:
    void OnViewAwake() override { links.Resolve(Owner()); }
};

}  // namespace features
