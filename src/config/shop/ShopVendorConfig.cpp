/*
 * Loads the vendor's product pools by hero level and picks the pool for a given hero. The table
 * mapping fills `items` and `refreshInfo`; OnMapValue then copies `items` into pool 0 and parses
 * the raw text again for the level sheets, whose keys are not known in advance. Those sheets are
 * mapped by hand through BracketSetter, under stricter rules than the field table. Lookups read
 * only the finished pools, so they find nothing before OnMapValue has run.
 */
#include "config/shop/ShopVendorConfig.h"

#include <fmt/format.h>

#include <functional>
#include <string_view>

#include "config/economy/drops/RateText.h"
#include "config/registry/ConfigDataError.h"
#include "config/registry/MakeTableType.h"
#include "config/shop/DecimalKey.h"
#include "config/shop/ShopUtils.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "helpers/EnumParseUtils.h"
#include "helpers/utils/JsonUtils.h"
#include "platform/json/Json.h"
#include "platform/json/UnreadKeys.h"

namespace config {
namespace {

using helpers::EnumParseUtils;
using platform::json::Json;
using platform::json::UnreadKeyRecorder;
using VendorRow = ShopVendorProductInfo;

constexpr std::string_view kVendorRowName = "ShopVendorProductInfo";

// Works on its own copy and cuts out each "lv" from left to right: "lv12" and "12lv" both give
// "12". The search resumes at the cut, so a pair formed across it stays: "llvv" gives "lv", which
// is no number.
std::string WithoutLv(std::string key) {
    for (auto at = key.find("lv"); at != std::string::npos; at = key.find("lv", at)) key.erase(at, 2);
    return key;
}

int32_t VendorInteger(const Json& value, std::string_view key) {
    return helpers::Utils::json_detail::ToInteger(value, key, kVendorRowName);
}

std::string VendorText(const Json& value, std::string_view key) {
    return helpers::Utils::json_detail::ToText(value, key, kVendorRowName);
}

// A bracket row's members: texts take the value's text, every other member
// a 32-bit integer (a real cut toward zero), so a flag never reads.
using VendorSetter = std::function<void(VendorRow&, const Json&, std::string_view)>;

// Returns null for a key that is no column. The setters are static, so the returned pointer stays
// valid after the call.
const VendorSetter* BracketSetter(std::string_view key) {
    static const std::pair<std::string_view, VendorSetter> setters[] = {
        {"productId", [](VendorRow& row, const Json& v, std::string_view k) { row.productId = VendorInteger(v, k); }},
        {"price", [](VendorRow& row, const Json& v, std::string_view k) { row.price = VendorInteger(v, k); }},
        {"currency", [](VendorRow& row, const Json& v, std::string_view k) { row.currency = VendorText(v, k); }},
        {"icon", [](VendorRow& row, const Json& v, std::string_view k) { row.icon = VendorText(v, k); }},
        {"sale", [](VendorRow& row, const Json& v, std::string_view k) { row.sale = VendorInteger(v, k); }},
        {"itemType", [](VendorRow& row, const Json& v, std::string_view k) { row.itemType = VendorText(v, k); }},
        {"value", [](VendorRow& row, const Json& v, std::string_view k) { row.value = VendorInteger(v, k); }},
        {"weight", [](VendorRow& row, const Json& v, std::string_view k) { row.weight = VendorInteger(v, k); }},
        {"sku", [](VendorRow& row, const Json& v, std::string_view k) { row.sku = VendorText(v, k); }},
        {"name", [](VendorRow& row, const Json& v, std::string_view k) { row.name = VendorText(v, k); }},
        {"enable",
         [](VendorRow&, const Json& v, std::string_view k) {
             // Thrown whatever the value is, so an `enable` column in a level sheet fails the
             // load, while the same column in `items` is bound as an ordinary field.
             throw core::InvalidCastError(fmt::format(
                 "Cannot convert {0} to a 32-bit integer for property '{1}' of {2}: a vendor sheet row holds no flags",
                 platform::json::Dump(v), k, kVendorRowName));
         }},
    };
    for (const auto& [name, setter] : setters) {
        if (name == key) return &setter;
    }
    return nullptr;
}

// The row starts from the struct's defaults, and a column absent from the sheet leaves its default
// in place.
VendorRow MapBracketRow(const Json& node) {
    if (!node.is_object()) {
        throw core::InvalidCastError(fmt::format("A row of {0} must be a JSON object", kVendorRowName));
    }
    VendorRow row;
    for (const auto& [key, value] : node.items()) {
        const VendorSetter* setter = BracketSetter(key);
        // Noted before the setter runs, with false for an unknown key, so such a key is recorded
        // as unread and then skipped without failing the row.
        UnreadKeyRecorder::Note({}, key, setter != nullptr);
        if (setter != nullptr) (*setter)(row, value, key);
    }
    return row;
}

// Maps one level sheet to its pool. The row keys serve only to collect the rows and to tell the
// recorder where it is; the pool itself is a plain list.
std::vector<VendorRow> MapBracket(const std::string& key, const Json& sheet) {
    if (!sheet.is_object()) throw ConfigDataError(fmt::format("The sheet '{0}' is not a JSON object", key));
    UnreadKeyRecorder::Taken(key);
    // Has to be a named local: it marks the recorder's position until the function returns. The
    // one inside the loop ends with each row, so the next row starts again from the sheet's level.
    const UnreadKeyRecorder::Within inSheet(key);
    OrderedMap<VendorRow> rows;
    for (const auto& [rowKey, node] : sheet.items()) {
        const UnreadKeyRecorder::Within inRow(rowKey);
        rows.Set(rowKey, MapBracketRow(node));
    }
    std::vector<VendorRow> pool;
    // `rows` is local and ends with this function, so its rows can be moved out.
    for (auto&& [rowKey, row] : rows) pool.push_back(std::move(row));
    return pool;
}

}  // namespace

// Serves the rows of `items` only. Level sheets go through BracketSetter, so a new column has to
// be added in both places.
const FieldTable<ShopVendorProductInfo>& ShopVendorProductInfo::JsonFields() {
    using S = ShopVendorProductInfo;
    static const auto fields = FieldTable<S>("ShopVendorProductInfo")
                                   .Field("productId", &S::productId)
                                   .Field("price", &S::price)
                                   .Field("currency", &S::currency)
                                   .Field("icon", &S::icon)
                                   .Field("sale", &S::sale)
                                   .Field("itemType", &S::itemType)
                                   .Field("value", &S::value)
                                   .Field("weight", &S::weight)
                                   .Field("sku", &S::sku)
                                   .Field("name", &S::name)
                                   .Field("enable", &S::enable);
    return fields;
}

userdata::ItemType ShopVendorProductInfo::GetItemType() const {
    return EnumParseUtils::ParseStrict<userdata::ItemType>(itemType);
}

// Strict as well: a currency text that names no member throws.
Currency ShopVendorProductInfo::GetCurrency() const { return ShopUtils::GetCurrency(currency); }

const FieldTable<ShopVendorRefreshInfo>& ShopVendorRefreshInfo::JsonFields() {
    using S = ShopVendorRefreshInfo;
    static const auto fields = FieldTable<S>("ShopVendorRefreshInfo")
                                   .Field("maxShopVenderRefresh", &S::maxShopVenderRefresh)
                                   .Field("crystal", &S::crystal)
                                   .Field("cooldown", &S::cooldown);
    return fields;
}

// The grade is written as a number and cast to the tier, whereas the rarity and type entries below
// carry member names.
ShopVendorConfig::GradeDropPercentage::GradeDropPercentage(std::string_view rawValue) : RawValue(rawValue) {
    const auto [grade, percentage] = rate_text::KeyAndValue(rawValue);
    Grade = static_cast<EquipmentTier>(rate_text::ParseInt(grade));
    Percentage = rate_text::ParseInt(percentage);
}

ShopVendorConfig::RarityDropPercentage::RarityDropPercentage(std::string_view rawValue) : RawValue(rawValue) {
    const auto [rarity, percentage] = rate_text::KeyAndValue(rawValue);
    Rarity = EnumParseUtils::ParseStrict<config::Rarity>(rarity);
    Percentage = rate_text::ParseInt(percentage);
}

ShopVendorConfig::TypeDropPercentage::TypeDropPercentage(std::string_view rawValue) : RawValue(rawValue) {
    const auto [type, percentage] = rate_text::KeyAndValue(rawValue);
    Type = EnumParseUtils::ParseStrict<EquipmentType>(type);
    Percentage = rate_text::ParseInt(percentage);
}

const FieldTable<ShopVendorConfig::RandomEquipment>& ShopVendorConfig::RandomEquipment::JsonFields() {
    using S = RandomEquipment;
    static const auto fields = FieldTable<S>("RandomEquipment")
                                   .Field("id", &S::id)
                                   .Field("grades", &S::grades)
                                   .Field("rarities", &S::rarities)
                                   .Field("types", &S::types);
    return fields;
}

// The range constructor builds one parsed entry from each text, in the same order. Nothing is
// cached, so each call parses again, and one malformed entry that throws loses the whole list.
std::vector<ShopVendorConfig::GradeDropPercentage> ShopVendorConfig::RandomEquipment::GradeDropPercentages() const {
    return {grades.begin(), grades.end()};
}

std::vector<ShopVendorConfig::RarityDropPercentage> ShopVendorConfig::RandomEquipment::RarityDropPercentages() const {
    return {rarities.begin(), rarities.end()};
}

std::vector<ShopVendorConfig::TypeDropPercentage> ShopVendorConfig::RandomEquipment::TypeDropPercentages() const {
    return {types.begin(), types.end()};
}

ShopVendorConfig::ShopVendorConfig() = default;
ShopVendorConfig::~ShopVendorConfig() = default;

const TableType& ShopVendorConfig::Type() {
    static const TableType type = MakeTableType<ShopVendorConfig>("ShopVendorConfig");
    return type;
}

// The level sheets are missing here because their keys vary; OnMapValue reads them from the text.
const FieldTable<ShopVendorConfig>& ShopVendorConfig::JsonFields() {
    using S = ShopVendorConfig;
    static const auto fields =
        FieldTable<S>("ShopVendorConfig").Field("items", &S::items).Field("refreshInfo", &S::refreshInfo);
    return fields;
}

// Needs `items` and `refreshInfo` mapped beforehand, and a fresh object: a second run would append
// `items` to pool 0 again and then throw at the first level sheet whose pool exists.
void ShopVendorConfig::OnMapValue(const std::string& content) {
    // Creates pool 0 even when `items` is empty, so a hero below the first bracket still has a
    // pool. It also takes level 0, so a sheet "lv0" is rejected as a duplicate.
    auto& base = pools_[0];
    for (const auto& [key, row] : items) base.push_back(row);
    const Json root = platform::json::Parse(content);
    for (const auto& [key, sheet] : root.items()) {
        // "lv" counts anywhere in the key, not just at its start, so a new top-level key that
        // happens to contain it would be treated as a level sheet.
        if (key.find("lv") == std::string::npos) continue;
        const auto level = ParseDecimalKey(WithoutLv(key));
        if (!level) {
            core::DLog::LogError(fmt::format("Sheet invalid: {0}", key));
            continue;
        }
        // Different keys can give the same level, such as "lv5" and "5lv". That stops the load,
        // unlike a key without a number, which is logged and skipped.
        if (pools_.contains(*level)) {
            throw ConfigDataError(fmt::format("An item with the same key has already been added. Key: {0}", *level));
        }
        pools_[*level] = MapBracket(key, sheet);
    }
    // Each row overwrites the one before, so the last one stays; with no rows `refresh_` is left
    // as it was.
    for (const auto& [key, row] : refreshInfo) refresh_ = row;
}

// Takes the highest bracket not above the hero's level, whatever order the pools come in. With
// pools 0, 10 and 20, level 9 gets pool 0, level 15 gets pool 10 and level 25 gets pool 20. A
// negative level matches no bracket and ends at pool 0.
const std::vector<ShopVendorProductInfo>& ShopVendorConfig::GetListShopVendorProductInfos(int32_t characterLevel) const {
    int32_t taken = 0;
    for (const auto& [level, pool] : pools_) {
        if (level <= characterLevel && level >= taken) taken = level;
    }
    // Static because the method returns a reference, which must outlive the call.
    static const std::vector<ShopVendorProductInfo> none;
    const auto pool = pools_.find(taken);
    return pool == pools_.end() ? none : pool->second;
}

// Searches only the hero's own bracket, so the same id may give another row, or null, at another
// level. The first match wins, and the pointer refers into the stored pool.
const ShopVendorProductInfo* ShopVendorConfig::GetProductInfo(int32_t characterLv, int32_t productId) const {
    for (const auto& row : GetListShopVendorProductInfos(characterLv)) {
        if (row.productId == productId) return &row;
    }
    return nullptr;
}

}  // namespace config
