/*
 * Keeps compressed sections in a map keyed by the name of their type, judges whether a section
 * holds usable text, and describes the section classes to the JSON mapper. Sections enter the map
 * through AddCompressedData, or as an empty placeholder when GetCompressedData finds nothing, and
 * the holder owns them from then on. The section classes build their field tables on the base
 * class's table, so the shared fields are listed once. RegisterCompressedSectionTypes supplies the
 * hint names that tell the classes apart behind a base pointer.
 */
#include "userdata/records/CompressedSections.h"

#include <algorithm>

#include "core/Errors.h"
#include "platform/json/Mapper.h"

namespace userdata {

using platform::json::FieldTable;
using platform::json::TypeRegistry;

// The base class is not abstract, so a plain instance can exist, but AddCompressedData asks for
// the type first and therefore throws before the map is touched.
CompressedDataType BaseCompressedData::Type() const {
    throw core::InvalidOperationError("The base compressed section has no type");
}

bool BaseCompressedData::IsArrayValueValid() const {
    // The emptiness test is needed because none_of is true for an empty range. One blank piece
    // rejects the whole list: {"ab", ""} is not valid.
    return !values.empty() && std::none_of(values.begin(), values.end(), [](const std::string& text) { return text.empty(); });
}

bool BaseCompressedData::IsValueValid() const { return value.has_value() && !value->empty(); }

// Either form is enough, and only the presence of text is checked, not whether it decodes.
bool BaseCompressedData::IsValid() const { return IsArrayValueValid() || IsValueValid(); }

// Looks only at the two preset texts; the inherited value and values play no part, and one preset
// without the other is not valid.
bool CompressedSkillPresetData::IsValid() const {
    return pveValue.has_value() && !pveValue->empty() && pvpValue.has_value() && !pvpValue->empty();
}

void CompressedDataHolder::AddCompressedData(std::unique_ptr<BaseCompressedData> section) {
    // The key is taken before the section is moved away; within a single call the move could come
    // first and leave a null pointer to ask. The section must not be null.
    const std::string key = helpers::EnumToString(section->Type());
    compressedDatas.Set(key, std::move(section));
}

// The pointers are borrowed: they last until their entry is replaced or the holder is cleared or
// destroyed. A null entry is passed on as a null pointer.
std::vector<BaseCompressedData*> CompressedDataHolder::GetAllCompressedDatas() const {
    std::vector<BaseCompressedData*> sections;
    for (const auto& [name, section] : compressedDatas) sections.push_back(section.get());
    return sections;
}

BaseCompressedData& CompressedDataHolder::GetCompressedData(CompressedDataType type) {
    // A reference to the map's own slot, so the assignment below fills the map. The null test
    // covers a slot just added as well as one that was already there holding null.
    auto& section = compressedDatas.GetOrAdd(helpers::EnumToString(type));
    // The placeholder reports None whatever was asked for: a missing Tower leaves a section under
    // "Tower" whose Type() is None. A lookup can therefore add an entry, which
    // GetAllCompressedDatas then lists too.
    if (!section) section = std::make_unique<DefaultCompressedData>();
    return *section;
}

const FieldTable<BaseCompressedData>& BaseCompressedData::JsonFields() {
    // Built on the first call and shared by every later one, so the returned reference stays good.
    // The quoted names are the JSON keys, "chuckSize" included; respelling one would stop matching
    // data already saved under it.
    static const auto table = FieldTable<BaseCompressedData>("BaseCompressedData")
                                  .Field("zLib", &BaseCompressedData::zLib)
                                  .Field("values", &BaseCompressedData::values)
                                  .Field("value", &BaseCompressedData::value)
                                  .Field("chuckSize", &BaseCompressedData::chuckSize);
    return table;
}

const FieldTable<DefaultCompressedData>& DefaultCompressedData::JsonFields() {
    static const auto table = FieldTable<DefaultCompressedData>("DefaultCompressedData").Members(BaseCompressedData::JsonFields());
    return table;
}

const FieldTable<CompressedSkillPresetData>& CompressedSkillPresetData::JsonFields() {
    // The inherited fields stay part of the record even though IsValid here ignores them.
    static const auto table = FieldTable<CompressedSkillPresetData>("CompressedSkillPresetData")
                                  .Members(BaseCompressedData::JsonFields())
                                  .Field("pveValue", &CompressedSkillPresetData::pveValue)
                                  .Field("pvpValue", &CompressedSkillPresetData::pvpValue);
    return table;
}

// Defines the table of a section class that saves nothing beyond the base fields; #ClassName turns
// the class name into the table's name. The minPurchase_ flag of the account sections is not
// listed, so it is not saved and a section read back has the default, false.
#define USERDATA_COMPRESSED_SECTION_FIELDS(ClassName)                                                            \
    const FieldTable<ClassName>& ClassName::JsonFields() {                                                       \
        static const auto table = FieldTable<ClassName>(#ClassName).Members(BaseCompressedData::JsonFields());  \
        return table;                                                                                            \
    }

// A section class declared with the header's macros needs a line here for its table and another in
// RegisterCompressedSectionTypes for its type hint.
USERDATA_COMPRESSED_SECTION_FIELDS(CompressedInventoryData)
USERDATA_COMPRESSED_SECTION_FIELDS(CompressedWorldMapData)
USERDATA_COMPRESSED_SECTION_FIELDS(CompressedAchievementData)
USERDATA_COMPRESSED_SECTION_FIELDS(CompressedTowerData)
USERDATA_COMPRESSED_SECTION_FIELDS(CompressedRandomSeedData)
USERDATA_COMPRESSED_SECTION_FIELDS(CompressedSevenDayCampaignData)
USERDATA_COMPRESSED_SECTION_FIELDS(CompressedShopVendorData)
USERDATA_COMPRESSED_SECTION_FIELDS(CompressedXmasData)
USERDATA_COMPRESSED_SECTION_FIELDS(CompressedTutorialData)
USERDATA_COMPRESSED_SECTION_FIELDS(CompressedDailyQuestData)
USERDATA_COMPRESSED_SECTION_FIELDS(CompressedEquipmentLockData)
USERDATA_COMPRESSED_SECTION_FIELDS(CompressedValidPurchasedData)
USERDATA_COMPRESSED_SECTION_FIELDS(CompressedTransitionIdsData)

#undef USERDATA_COMPRESSED_SECTION_FIELDS

const FieldTable<CharacterCompressedData>& CharacterCompressedData::JsonFields() {
    // The map is inherited from CompressedDataHolder, which has no table of its own, so each of
    // the two holder classes lists it.
    static const auto table =
        FieldTable<CharacterCompressedData>("CharacterCompressedData").Field("compressedDatas", &CharacterCompressedData::compressedDatas);
    return table;
}

const FieldTable<UserCompressedData>& UserCompressedData::JsonFields() {
    static const auto table =
        FieldTable<UserCompressedData>("UserCompressedData").Field("compressedDatas", &UserCompressedData::compressedDatas);
    return table;
}

const FieldTable<CompactedValidPurchasedData>& CompactedValidPurchasedData::JsonFields() {
    static const auto table = FieldTable<CompactedValidPurchasedData>("CompactedValidPurchasedData")
                                  .Field("sku", &CompactedValidPurchasedData::sku)
                                  .Field("id", &CompactedValidPurchasedData::id);
    return table;
}

const FieldTable<UserPurchaseCompactedData>& UserPurchaseCompactedData::JsonFields() {
    static const auto table = FieldTable<UserPurchaseCompactedData>("UserPurchaseCompactedData")
                                  .Field("transactionIds", &UserPurchaseCompactedData::transactionIds)
                                  .Field("purchasedProducts", &UserPurchaseCompactedData::purchasedProducts);
    return table;
}

namespace {

template <typename Section>
void RegisterSection(const char* className) {
    // The class name is set between a fixed prefix and suffix, giving the "type, assembly" form of
    // .NET type names. Saved sections carry this text, so changing it would cut them off from
    // their class.
    TypeRegistry<BaseCompressedData>::Instance().Register<Section>(fmt::format("Krel.Database.Compressor.{0}, krel", className));
}

}  // namespace

// Each literal repeats its template argument by hand and nothing checks that the two agree, so a
// renamed class has to be considered in both places.
void RegisterCompressedSectionTypes() {
    RegisterSection<DefaultCompressedData>("DefaultCompressedData");
    RegisterSection<CompressedInventoryData>("CompressedInventoryData");
    RegisterSection<CompressedWorldMapData>("CompressedWorldMapData");
    RegisterSection<CompressedAchievementData>("CompressedAchievementData");
    RegisterSection<CompressedTowerData>("CompressedTowerData");
    RegisterSection<CompressedSkillPresetData>("CompressedSkillPresetData");
    RegisterSection<CompressedRandomSeedData>("CompressedRandomSeedData");
    // The hint follows the class name, while the holder's key follows the enum name, here
    // "Campaign".
    RegisterSection<CompressedSevenDayCampaignData>("CompressedSevenDayCampaignData");
    RegisterSection<CompressedShopVendorData>("CompressedShopVendorData");
    RegisterSection<CompressedXmasData>("CompressedXmasData");
    RegisterSection<CompressedTutorialData>("CompressedTutorialData");
    RegisterSection<CompressedDailyQuestData>("CompressedDailyQuestData");
    RegisterSection<CompressedEquipmentLockData>("CompressedEquipmentLockData");
    RegisterSection<CompressedValidPurchasedData>("CompressedValidPurchasedData");
    // Class and enum differ in wording here: the hint says TransitionIds, while the map key is
    // "TransactionIds".
    RegisterSection<CompressedTransitionIdsData>("CompressedTransitionIdsData");
}

}  // namespace userdata
