/*
 * Decides which entries a gallery sub-tab lists and in what order they stand. Each validator tests
 * an entry's kind, its rarity or a category of its gallery row against the sub-tab it was made
 * with. Weapon and wing tabs share one mapping from sub-tab number to rarity, and the comparer
 * ranks entries by three keys in turn.
 */
#include "features/equipment/CosmeticGalleryValidators.h"

namespace features {

namespace {

using config::CosmeticGalleryCategory;
using config::CosmeticGalleryItemType;
using config::Rarity;

// The rarity a weapon or wing sub-tab lists; the two enumerations share
// their values.
Rarity SubTabRarity(int32_t tab) {
    // Sub-tab 2 lands in the default, as would any number other than 0 and 1.
    switch (tab) {
        case 0: return Rarity::ULTIMATE;
        case 1: return Rarity::LEGENDARY;
        default: return Rarity::RARE;
    }
}

// Comparing instead of subtracting gives -1, 0 or 1 without the risk of overflow.
int Order(int32_t a, int32_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

}  // namespace

bool CosmeticGalleryRecommendValidator::IsValid(const config::ICosmeticGalleryItemData& info) const {
    return info.CosmeticGalleryInfo().HasCategory(_tabType == CosmeticGalleryRecommendTabType::NEW
                                                      ? CosmeticGalleryCategory::NEW
                                                      : CosmeticGalleryCategory::POPULAR);
}

bool CosmeticGallerySetValidator::IsValid(const config::ICosmeticGalleryItemData& info) const {
    if (info.ItemType() != CosmeticGalleryItemType::SET) return false;
    // ALL passes before the row's categories are looked at.
    return _tabType == CosmeticGallerySetSubTabType::ALL ||
           info.CosmeticGalleryInfo().HasCategory(CosmeticGalleryCategory::EVENT);
}

bool CosmeticGalleryWeaponValidator::IsValid(const config::ICosmeticGalleryItemData& info) const {
    return info.ItemType() == CosmeticGalleryItemType::WEAPON &&
           info.Rarity() == SubTabRarity(static_cast<int32_t>(_tabType));
}

bool CosmeticGalleryArmorValidator::IsValid(const config::ICosmeticGalleryItemData& info) const {
    return info.ItemType() == (_tabType == CosmeticGalleryArmorSubTabType::HEAD ? CosmeticGalleryItemType::HELMET
                                                                                 : CosmeticGalleryItemType::CHEST_ARMOR);
}

bool CosmeticGalleryWingValidator::IsValid(const config::ICosmeticGalleryItemData& info) const {
    return info.ItemType() == CosmeticGalleryItemType::WING &&
           info.Rarity() == SubTabRarity(static_cast<int32_t>(_tabType));
}

int CosmeticGalleryDefaultComparer::Comparer(const config::ICosmeticGalleryItemData& a,
                                             const config::ICosmeticGalleryItemData& b) const {
    // The arguments are swapped to put higher rarities first: with a at 5 and b at 3, Order(3, 5)
    // gives -1 and a leads. The two keys below keep a before b and so ascend.
    if (const int byRarity = Order(static_cast<int32_t>(b.Rarity()), static_cast<int32_t>(a.Rarity())); byRarity != 0)
        return byRarity;
    if (const int byKind = Order(static_cast<int32_t>(a.ItemType()), static_cast<int32_t>(b.ItemType())); byKind != 0)
        return byKind;
    // Entries equal in all three keys compare as 0.
    return Order(a.CosmeticGalleryInfo().Order(), b.CosmeticGalleryInfo().Order());
}

}  // namespace features
