/*
 * Stores each cloud table as two text files in a directory of its own, one for the JSON and one
 * for the version. Reads and writes go through files_, while removal goes to the folder directly.
 * Version and data are saved by separate calls, so keeping them a matching pair is up to the
 * caller.
 */
#include "app/config/CachedFirebaseGameConfigLogic.h"

#include "config/version/Constants.h"
#include "core/DLog.h"
#include "platform/engine/PersistentFolder.h"

namespace app {
namespace {

std::string VersionPath(const std::string& configName) {
    return config::Constants::InDataFolder(CachedFirebaseGameConfigLogic::formatOfPathToCachedConfigVersion, configName);
}

std::string DataPath(const std::string& configName) {
    return config::Constants::InDataFolder(CachedFirebaseGameConfigLogic::formatOfPathToCachedConfigFile, configName);
}

// A cache file without the line end its save added.
void DropLineEnd(std::string& text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
}

}  // namespace

CachedFirebaseGameConfigLogic::CachedFirebaseGameConfigLogic(platform::engine::PersistentFolder& folder)
    : folder_(folder), files_(folder) {}

// The trim removes every trailing CR and LF, so a text saved with its own final line end also
// reads back without it.
bool CachedFirebaseGameConfigLogic::GetConfigVersion(const std::string& configName, std::string& version) const {
    if (!files_.LoadTextFromFile(VersionPath(configName), version)) return false;
    DropLineEnd(version);
    return true;
}

bool CachedFirebaseGameConfigLogic::GetConfigData(const std::string& configName, std::string& data) const {
    if (!files_.LoadTextFromFile(DataPath(configName), data)) return false;
    DropLineEnd(data);
    return true;
}

bool CachedFirebaseGameConfigLogic::SaveConfigVersion(const std::string& configName, std::string_view version) const {
    return files_.SaveTextToFile(version, VersionPath(configName));
}

bool CachedFirebaseGameConfigLogic::SaveConfigData(const std::string& configName, std::string_view data) const {
    return files_.SaveTextToFile(data, DataPath(configName));
}

bool CachedFirebaseGameConfigLogic::RemoveCachedConfig(const std::string& configName) const {
    // Names the directory above both data.txt and meta.txt, so it must change together with the
    // two path formats of the class.
    const auto removed = folder_.Remove(config::Constants::InDataFolder("{0}/CachedConfigs/{1}", configName));
    if (!removed.Ok()) core::DLog::LogError(removed.ErrorMessage());
    return removed.Ok();
}

}  // namespace app
