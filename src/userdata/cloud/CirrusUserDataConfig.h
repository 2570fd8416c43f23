#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Result.h"
#include "platform/json/JsonFwd.h"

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
    // Read through the loader of the game's built-in texts, which answers
    // the text at a resource path, or none; the error names the asset.
    using TextLoader = std::function<std::optional<std::string>(const std::string& resourcePath)>;
    static platform::engine::Result<CirrusUserDataConfig> Load(const TextLoader& loadText);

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
