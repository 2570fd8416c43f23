#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/enums/EquipmentEnums.h"
#include "config/registry/TableMaps.h"
#include "helpers/EnumNames.h"

namespace config {

// The categories a gallery row may be listed under.
enum class CosmeticGalleryCategory : int32_t { NEW = 0, POPULAR = 1, EVENT = 2 };

constexpr auto EnumNames(CosmeticGalleryCategory) {
    using E = CosmeticGalleryCategory;
    return helpers::MakeEnumNames<E>("CosmeticGalleryCategory", {
        {E::NEW, "NEW"},
        {E::POPULAR, "POPULAR"},
        {E::EVENT, "EVENT"},
    });
}

// The kinds of gallery entries.
enum class CosmeticGalleryItemType : int32_t { SET = 0, WEAPON = 1, HELMET = 2, CHEST_ARMOR = 3, WING = 4 };

// What a gallery entry reads of its row.
class ICosmeticGalleryInfo {
public:
    virtual ~ICosmeticGalleryInfo() = default;
    virtual bool Enable() const = 0;
    virtual void SetEnable(bool value) = 0;
    virtual int32_t BundleProductId() const = 0;
    virtual void SetBundleProductId(int32_t value) = 0;
    virtual int32_t Order() const = 0;
    virtual void SetOrder(int32_t value) = 0;
    virtual const std::vector<std::string>& Category() const = 0;
    virtual void SetCategory(std::vector<std::string> value) = 0;
    // Whether the category list holds the member name, as the row noted it
    // when its table was loaded or its list was set.
    virtual bool HasCategory(CosmeticGalleryCategory category) const = 0;
};

// The shared columns of the gallery rows.
class CosmeticGalleryRowBase : public ICosmeticGalleryInfo {
public:
    bool enable = false;
    // The shop bundle that sells the entry.
    int32_t bundleProductId = 0;
    // The last key of the gallery's default order.
    int32_t order = 0;
    // CosmeticGalleryCategory member names.
    std::vector<std::string> category;

    bool Enable() const override { return enable; }
    void SetEnable(bool value) override { enable = value; }
    int32_t BundleProductId() const override { return bundleProductId; }
    void SetBundleProductId(int32_t value) override { bundleProductId = value; }
    int32_t Order() const override { return order; }
    void SetOrder(int32_t value) override { order = value; }
    const std::vector<std::string>& Category() const override { return category; }
    // Notes the new list's categories at once.
    void SetCategory(std::vector<std::string> value) override;
    // A row that never noted its categories (one made by hand) answers from
    // its list as it is.
    bool HasCategory(CosmeticGalleryCategory wanted) const override;
    // Notes which categories the list holds; the table's post-load step runs
    // it for every row.
    void NoteCategories();

private:
    std::optional<std::array<bool, 3>> notedCategories;
};

// A single cosmetic of the gallery.
class CosmeticGalleryItemInfo : public CosmeticGalleryRowBase {
public:
    int32_t visualId = 0;
    // A cosmetic EquipmentType member name.
    std::string equipmentType;

    static const FieldTable<CosmeticGalleryItemInfo>& JsonFields();

    // COSMETIC_WEAPON (after logging) when the name is unknown.
    EquipmentType GetEquipmentType() const;
};

// A cosmetic set of the gallery.
class CosmeticGallerySetInfo : public CosmeticGalleryRowBase {
public:
    std::string name;
    // The id of a set of the equipment visual table.
    int32_t setId = 0;

    static const FieldTable<CosmeticGallerySetInfo>& JsonFields();
};

}  // namespace config
