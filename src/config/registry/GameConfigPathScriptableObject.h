#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "config/registry/TableMaps.h"

namespace config {

// When one table is loaded.
struct ConfigRunMode {
    bool initWhenRunGameEditor = true;
    bool initWhenRunGameDevice = true;
    // The table may be replaced by a cloud copy.
    bool allowDownload = false;

    static const FieldTable<ConfigRunMode>& JsonFields();
};

// The table path asset: which tables exist, the class each one maps to and
// when each one is loaded, as three parallel lists in asset order. The game
// loads it from the resource path kResourcePath.
class GameConfigPathScriptableObject {
public:
    static constexpr const char* kResourcePath = "ScriptableObject/GameConfigPath";

    std::vector<std::string> configNames;
    std::vector<ConfigRunMode> configRunModes;
    std::vector<std::string> dataClass;

    static const FieldTable<GameConfigPathScriptableObject>& JsonFields();

    // The run mode at the name's index; an unlisted name (or one past the end
    // of the run-mode list) gets the default run mode. The first answer for a
    // name is kept for the asset's lifetime.
    ConfigRunMode GetRunMode(const std::string& configName);
    // The class name at the name's index, or "" for an unlisted name.
    std::string GetDataClass(std::string_view configName) const;
    // The names whose run mode loads them at start-up in the editor or on a
    // device, in asset order; built once per flag value.
    const std::vector<std::string>& GetListConfigInitWhenRun(bool isEditor);
    // The names whose run mode allows a cloud copy, in asset order.
    std::vector<std::string> GetListDownloadFromFirebase();

    const std::vector<std::string>& GetAllConfigs() const { return configNames; }
    // The name at the index, or "" when the index is out of range.
    std::string GetConfigNameWithIndex(int index) const;
    // Appends a name not yet listed, with a default run mode and no class.
    void AddFileConfig(const std::string& configName);
    // Sets the class name of a listed table; an unlisted name is logged.
    void SetDataModel(std::string_view configName, const std::string& dataModel);

private:
    // Position of the name in configNames, or -1.
    int IndexOf(std::string_view configName) const;

    std::map<bool, std::vector<std::string>> ListConfigInitWhenRun;
    std::unordered_map<std::string, ConfigRunMode> m_ConfigRuneMode;
};

}  // namespace config
