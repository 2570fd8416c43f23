#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/registry/IConfig.h"
#include "config/registry/TableMaps.h"
#include "config/registry/TableType.h"

namespace config {

// One downloadable asset bundle: where it is fetched from, its version and
// its size in bytes.
struct AssetsBundleData {
    std::string bundleName;
    std::string host;
    std::string dir;
    std::string version;
    int32_t size = 0;

    // host + "/" + dir + "/" + version + "/" + bundleName.
    std::string GetUrl() const;

    static const FieldTable<AssetsBundleData>& JsonFields();
};

// The asset bundles of the build, by bundle name. Empty in a build that
// serves everything from its own resources.
class AssetsVersionConfig : public IConfig {
public:
    OrderedMap<AssetsBundleData> assets;

    static const TableType& Type();
    static const FieldTable<AssetsVersionConfig>& JsonFields();

    // The bundle of that name, or null.
    const AssetsBundleData* GetAssetsBundleData(std::string_view bundleName) const;
    // Every bundle, largest first; bundles of one size keep the table's order.
    std::vector<AssetsBundleData> GetList() const;
};

// Whether a bundle name may name a file: letters, digits, "_", "-" and ".",
// and neither "." nor "..".
bool IsPlainBundleName(std::string_view name);

}  // namespace config
