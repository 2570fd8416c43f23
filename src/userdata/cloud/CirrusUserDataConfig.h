#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Result.h"
#include "platform/json/JsonFwd.h"

namespace platform::engine {
class AssetStore;
}

namespace userdata::cloud {

// The tool asset tools/CirrusUserDataConfig.json: the names of the fields the
// designers marked as user-defined. The cloud record's format does not
// depend on it.
class CirrusUserDataConfig {
public:
    static constexpr const char* kResourcePath = "ScriptableObject/CirrusUserDataConfig";

    std::vector<std::string> userDefinedFields;

    // The error names the field at fault.
    static platform::engine::Result<CirrusUserDataConfig> Read(std::string_view text);
    // Read from the game's tool assets; the error names the asset.
    static platform::engine::Result<CirrusUserDataConfig> Load(platform::engine::AssetStore& assets);

    static const platform::json::FieldTable<CirrusUserDataConfig>& JsonFields();
};

class CirrusUserDataUtils {
public:
    explicit CirrusUserDataUtils(CirrusUserDataConfig config) : config_(std::move(config)) {}

    // Whether the name is one of the asset's user-defined fields.
    bool IsUserDefinedField(std::string_view name) const;

private:
    CirrusUserDataConfig config_;
};

}  // namespace userdata::cloud
