/*
 * Ties the bundle table's JSON keys to its rows and serves lookups, download addresses and a list
 * ordered by size. IsPlainBundleName judges a name by its characters alone, without consulting the
 * table.
 */
#include "config/constants/AssetsVersionConfig.h"

#include <algorithm>
#include <cctype>

#include "config/registry/MakeTableType.h"
#include "platform/json/Mapper.h"

namespace config {

// Parts are joined as they stand, with no escaping and no merging of slashes.
std::string AssetsBundleData::GetUrl() const { return host + "/" + dir + "/" + version + "/" + bundleName; }

const FieldTable<AssetsBundleData>& AssetsBundleData::JsonFields() {
    using S = AssetsBundleData;
    static const auto fields = FieldTable<S>("AssetsBundleData")
                                   .Field("bundleName", &S::bundleName)
                                   .Field("host", &S::host)
                                   .Field("dir", &S::dir)
                                   .Field("version", &S::version)
                                   .Field("size", &S::size);
    return fields;
}

const TableType& AssetsVersionConfig::Type() {
    static const TableType type = MakeTableType<AssetsVersionConfig>("AssetsVersionConfig");
    return type;
}

const FieldTable<AssetsVersionConfig>& AssetsVersionConfig::JsonFields() {
    static const auto fields = FieldTable<AssetsVersionConfig>("AssetsVersionConfig").Field("assets", &AssetsVersionConfig::assets);
    return fields;
}

const AssetsBundleData* AssetsVersionConfig::GetAssetsBundleData(std::string_view bundleName) const {
    return assets.Find(bundleName);
}

// Sorts copies, so the table keeps its order: sizes 5, 9, 5 come out as 9 and then the two fives
// as the table lists them.
std::vector<AssetsBundleData> AssetsVersionConfig::GetList() const {
    std::vector<AssetsBundleData> list;
    list.reserve(assets.Count());
    for (const auto& entry : assets) list.push_back(entry.second);
    std::stable_sort(list.begin(), list.end(), [](const AssetsBundleData& a, const AssetsBundleData& b) { return a.size > b.size; });
    return list;
}

bool IsPlainBundleName(std::string_view name) {
    // These need their own test: all_of is true for an empty name, and dots pass the character
    // check.
    if (name.empty() || name == "." || name == "..") return false;
    // Taking unsigned char matters because isalnum is undefined for the negative values a plain
    // char can hold.
    return std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) != 0 || c == '_' || c == '-' || c == '.';
    });
}

}  // namespace config
