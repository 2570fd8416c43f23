#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "helpers/EnumNames.h"
#include "platform/json/JsonFwd.h"
#include "platform/json/OrderedMap.h"

// The holders of the compressed sections that the cloud copy of an account
// carries in place of its bulky records, and the section classes, held
// through their base class and therefore saved with type hints. How each
// section compresses and expands its record lives with the cloud record
// (userdata/cloud/SectionCompression.cpp).
namespace userdata {

class MainCharacterData;
class UserData;

enum class CompressedDataType : int32_t {
    None = 0,
    Inventory = 1,
    WorldMap = 2,
    Achievement = 3,
    Tower = 4,
    SkillPreset = 5,
    RandomSeed = 6,
    Campaign = 7,
    ShopVendor = 8,
    Xmas = 9,
    Tutorial = 10,
    DailyQuest = 11,
    EquipmentLock = 12,
    ValidPurchased = 13,
    TransactionIds = 14,
};

constexpr auto EnumNames(CompressedDataType) {
    using E = CompressedDataType;
    return helpers::MakeEnumNames<E>("CompressedDataType", {
        {E::None, "None"},
        {E::Inventory, "Inventory"},
        {E::WorldMap, "WorldMap"},
        {E::Achievement, "Achievement"},
        {E::Tower, "Tower"},
        {E::SkillPreset, "SkillPreset"},
        {E::RandomSeed, "RandomSeed"},
        {E::Campaign, "Campaign"},
        {E::ShopVendor, "ShopVendor"},
        {E::Xmas, "Xmas"},
        {E::Tutorial, "Tutorial"},
        {E::DailyQuest, "DailyQuest"},
        {E::EquipmentLock, "EquipmentLock"},
        {E::ValidPurchased, "ValidPurchased"},
        {E::TransactionIds, "TransactionIds"},
    });
}

// The codec of a chunked section.
enum class ZipLibrary : int32_t { Lzma = 0, GZip = 1 };

// A section: one Base64 text (`value`), or the texts of its pieces
// (`values`, cut at `chuckSize`), or neither when empty.
class BaseCompressedData {
public:
    virtual ~BaseCompressedData() = default;

    // Every concrete section answers its own type; the base throws
    // core::InvalidOperationError.
    virtual CompressedDataType Type() const;
    // Moves the section's record out of the hero or the account into the
    // section; the base does nothing. Errors reach the caller.
    virtual void Compress(MainCharacterData& characterData, int32_t chuckSize);
    virtual void Compress(UserData& userData, int32_t chuckSize);
    // Puts the section's record back when the section reads; the base does
    // nothing.
    virtual void Decompress(MainCharacterData& characterData);
    virtual void Decompress(UserData& userData);
    virtual bool IsValid() const;

    ZipLibrary zLib = ZipLibrary::Lzma;
    std::vector<std::string> values;
    std::optional<std::string> value;
    int32_t chuckSize = 0;

    static const platform::json::FieldTable<BaseCompressedData>& JsonFields();

protected:
    bool IsArrayValueValid() const;
    bool IsValueValid() const;

    // The record's type-hinted JSON into the section: chunked when longer
    // than `chuckSize`, else single.
    template <typename T>
    void CompressToString(const T& data, int32_t chuckSize);
    void CompressToArrayString(const std::string& jsonValue, int32_t chuckSize);
    // The record read from the section's text; false, leaving `output`
    // alone, when the section holds no text or its text does not decode
    // (logged). A text that decodes but does not parse throws.
    template <typename T>
    bool Decompress(T& output) const;
};

// The empty section; never valid.
class DefaultCompressedData : public BaseCompressedData {
public:
    CompressedDataType Type() const override { return CompressedDataType::None; }
    bool IsValid() const override { return false; }
    static const platform::json::FieldTable<DefaultCompressedData>& JsonFields();
};

// The two presets, each as its own single-form text.
class CompressedSkillPresetData : public BaseCompressedData {
public:
    CompressedDataType Type() const override { return CompressedDataType::SkillPreset; }
    void Compress(MainCharacterData& characterData, int32_t chuckSize) override;
    void Decompress(MainCharacterData& characterData) override;
    // Both texts present and not empty.
    bool IsValid() const override;

    std::optional<std::string> pveValue;
    std::optional<std::string> pvpValue;

    static const platform::json::FieldTable<CompressedSkillPresetData>& JsonFields();
};

// A section class that adds nothing to the base but its type.
template <CompressedDataType kType>
class TypedCompressedData : public BaseCompressedData {
public:
    CompressedDataType Type() const override { return kType; }
};

// A section of one record of the hero.
#define USERDATA_HERO_SECTION(ClassName, TypeValue)                                        \
    class ClassName : public TypedCompressedData<CompressedDataType::TypeValue> {          \
    public:                                                                                \
        void Compress(MainCharacterData& characterData, int32_t chuckSize) override;       \
        void Decompress(MainCharacterData& characterData) override;                        \
        static const platform::json::FieldTable<ClassName>& JsonFields();                  \
    };

// How many of the newest purchases and transaction ids the cloud copy's
// summary shows, and all its sections keep under "min_purchase".
inline constexpr std::size_t kNewestPurchases = 11;

// A section of one purchase list of the account.
#define USERDATA_ACCOUNT_SECTION(ClassName, TypeValue)                                     \
    class ClassName : public TypedCompressedData<CompressedDataType::TypeValue> {          \
    public:                                                                                \
        ClassName() = default;                                                             \
        /* With `minPurchase` only the newest kNewestPurchases entries are kept. */       \
        explicit ClassName(bool minPurchase) : minPurchase_(minPurchase) {}                \
        void Compress(UserData& userData, int32_t chuckSize) override;                     \
        void Decompress(UserData& userData) override;                                      \
        static const platform::json::FieldTable<ClassName>& JsonFields();                  \
                                                                                           \
    private:                                                                               \
        bool minPurchase_ = false;                                                         \
    };

USERDATA_HERO_SECTION(CompressedInventoryData, Inventory)
USERDATA_HERO_SECTION(CompressedWorldMapData, WorldMap)
USERDATA_HERO_SECTION(CompressedAchievementData, Achievement)
USERDATA_HERO_SECTION(CompressedTowerData, Tower)
USERDATA_HERO_SECTION(CompressedRandomSeedData, RandomSeed)
USERDATA_HERO_SECTION(CompressedSevenDayCampaignData, Campaign)
USERDATA_HERO_SECTION(CompressedShopVendorData, ShopVendor)
USERDATA_HERO_SECTION(CompressedXmasData, Xmas)
USERDATA_HERO_SECTION(CompressedTutorialData, Tutorial)
USERDATA_HERO_SECTION(CompressedDailyQuestData, DailyQuest)
USERDATA_HERO_SECTION(CompressedEquipmentLockData, EquipmentLock)
USERDATA_ACCOUNT_SECTION(CompressedValidPurchasedData, ValidPurchased)
USERDATA_ACCOUNT_SECTION(CompressedTransitionIdsData, TransactionIds)

#undef USERDATA_HERO_SECTION
#undef USERDATA_ACCOUNT_SECTION

// The sections of one hero or of the account, keyed by the section type's
// name.
class CompressedDataHolder {
public:
    // Stores the section under its type's name, replacing any stored there.
    void AddCompressedData(std::unique_ptr<BaseCompressedData> section);
    // The sections in map order.
    std::vector<BaseCompressedData*> GetAllCompressedDatas() const;
    // The section of the type; an empty DefaultCompressedData is stored under
    // the type's name and answered when there is none.
    BaseCompressedData& GetCompressedData(CompressedDataType type);
    void Clear() { compressedDatas.Clear(); }

    platform::json::OrderedMap<std::unique_ptr<BaseCompressedData>> compressedDatas;
};

class CharacterCompressedData : public CompressedDataHolder {
public:
    static const platform::json::FieldTable<CharacterCompressedData>& JsonFields();
};

class UserCompressedData : public CompressedDataHolder {
public:
    static const platform::json::FieldTable<UserCompressedData>& JsonFields();
};

// A readable extract of one store purchase.
struct CompactedValidPurchasedData {
    std::string sku;
    std::string id;

    static const platform::json::FieldTable<CompactedValidPurchasedData>& JsonFields();
};

// A readable extract of the newest purchases for the cloud copy.
struct UserPurchaseCompactedData {
    std::vector<std::string> transactionIds;
    std::vector<CompactedValidPurchasedData> purchasedProducts;

    void Clear() {
        transactionIds.clear();
        purchasedProducts.clear();
    }

    static const platform::json::FieldTable<UserPurchaseCompactedData>& JsonFields();
};

// Registers every section class as a type-hint target of BaseCompressedData.
void RegisterCompressedSectionTypes();

}  // namespace userdata
