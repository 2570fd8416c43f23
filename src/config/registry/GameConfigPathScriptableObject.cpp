/*
 * Answers questions about tables by finding a name's position in configNames and using that index
 * in the two lists beside it. Those lists may be shorter than the names, so each lookup checks its
 * own list's size. Run modes and start-up lists are remembered after the first answer, and edits
 * made later do not reach what is already remembered.
 */
#include "config/registry/GameConfigPathScriptableObject.h"

#include <fmt/format.h>

#include <algorithm>

#include "config/registry/TableMaps.h"
#include "platform/json/Mapper.h"
#include "core/DLog.h"

namespace config {

const FieldTable<ConfigRunMode>& ConfigRunMode::JsonFields() {
    static const auto fields = FieldTable<ConfigRunMode>("ConfigRunMode")
                                   .Field("initWhenRunGameEditor", &ConfigRunMode::initWhenRunGameEditor)
                                   .Field("initWhenRunGameDevice", &ConfigRunMode::initWhenRunGameDevice)
                                   .Field("allowDownload", &ConfigRunMode::allowDownload);
    return fields;
}

const FieldTable<GameConfigPathScriptableObject>& GameConfigPathScriptableObject::JsonFields() {
    static const auto fields = FieldTable<GameConfigPathScriptableObject>("GameConfigPathScriptableObject")
                                   .Field("configNames", &GameConfigPathScriptableObject::configNames)
                                   .Field("configRunModes", &GameConfigPathScriptableObject::configRunModes)
                                   .Field("dataClass", &GameConfigPathScriptableObject::dataClass);
    return fields;
}

int GameConfigPathScriptableObject::IndexOf(std::string_view configName) const {
    // If a name is listed twice, the first position wins, so the later entry's run mode and class
    // are never reached by name.
    auto found = std::find(configNames.begin(), configNames.end(), configName);
    return found == configNames.end() ? -1 : static_cast<int>(found - configNames.begin());
}

ConfigRunMode GameConfigPathScriptableObject::GetRunMode(const std::string& configName) {
    // The remembered copy is used even if configRunModes has changed since, so changes to the
    // lists must come before the first question about a name.
    if (auto cached = m_ConfigRuneMode.find(configName); cached != m_ConfigRuneMode.end()) return cached->second;
    const int index = IndexOf(configName);
    // Stays at the defaults when the index is unusable: loaded in the editor and on a device, with
    // no download.
    ConfigRunMode mode;
    if (index >= 0 && index < static_cast<int>(configRunModes.size())) mode = configRunModes[index];
    // Unlisted names are remembered too; one asked about before AddFileConfig adds it keeps this
    // default answer.
    m_ConfigRuneMode.emplace(configName, mode);
    return mode;
}

std::string GameConfigPathScriptableObject::GetDataClass(std::string_view configName) const {
    const int index = IndexOf(configName);
    // With four names and two classes, the names at index 2 and 3 get "" just as an unlisted name
    // does.
    if (index < 0 || index >= static_cast<int>(dataClass.size())) return {};
    return dataClass[index];
}

const std::vector<std::string>& GameConfigPathScriptableObject::GetListConfigInitWhenRun(bool isEditor) {
    if (auto cached = ListConfigInitWhenRun.find(isEditor); cached != ListConfigInitWhenRun.end()) {
        return cached->second;
    }
    std::vector<std::string> names;
    for (const auto& name : configNames) {
#ifndef GAME_DEVELOPER_TOOLS
        // The level-design test's tables: a release build has no such test.
        if (name == "TestLevelDesignDungeonConfig" || name == "TestLevelDesignMonsterConfig") continue;
#endif
        // Going through GetRunMode also fixes the run mode of each name visited here, for the
        // download list as well.
        const ConfigRunMode mode = GetRunMode(name);
        if (isEditor ? mode.initWhenRunGameEditor : mode.initWhenRunGameDevice) names.push_back(name);
    }
    // The returned reference stays valid when the list for the other flag value is added, because
    // a std::map does not move its entries.
    return ListConfigInitWhenRun.emplace(isEditor, std::move(names)).first->second;
}

std::vector<std::string> GameConfigPathScriptableObject::GetListDownloadFromFirebase() {
    std::vector<std::string> names;
    // This list is rebuilt on each call, so names added later appear in it, though run modes
    // already remembered still apply.
    for (const auto& name : configNames) {
        if (GetRunMode(name).allowDownload) names.push_back(name);
    }
    return names;
}

std::string GameConfigPathScriptableObject::GetConfigNameWithIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(configNames.size())) return {};
    return configNames[index];
}

void GameConfigPathScriptableObject::AddFileConfig(const std::string& configName) {
    if (IndexOf(configName) >= 0) return;
    // Keep the three lists parallel before appending.
    configRunModes.resize(configNames.size());
    // With four names and two classes this adds two empty classes, so the new name and its class
    // both land at index 4.
    dataClass.resize(configNames.size());
    configNames.push_back(configName);
    configRunModes.emplace_back();
    dataClass.emplace_back();
}

void GameConfigPathScriptableObject::SetDataModel(std::string_view configName, const std::string& dataModel) {
    const int index = IndexOf(configName);
    if (index < 0) {
        core::DLog::LogError(fmt::format("Cannot set the class of table '{0}': it is not listed", configName));
        return;
    }
    // A class list too short for this index is padded with empty names up to the number of tables,
    // which makes the write below valid.
    if (index >= static_cast<int>(dataClass.size())) dataClass.resize(configNames.size());
    dataClass[index] = dataModel;
}

}  // namespace config
