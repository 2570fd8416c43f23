#pragma once

#include <string>
#include <string_view>

#include "config/version/FileFromDisk.h"

namespace platform::engine {
class PersistentFolder;
}

namespace app {

// The device's copies of the cloud tables last applied: per table its raw
// JSON and its version, in the persistent data folder (which must outlive
// this).
class CachedFirebaseGameConfigLogic {
public:
    static constexpr std::string_view formatOfPathToCachedConfigFile = "{0}/CachedConfigs/{1}/data.txt";
    static constexpr std::string_view formatOfPathToCachedConfigVersion = "{0}/CachedConfigs/{1}/meta.txt";

    explicit CachedFirebaseGameConfigLogic(platform::engine::PersistentFolder& folder);

    // False when the file is absent (a warning) or unreadable.
    bool GetConfigVersion(const std::string& configName, std::string& version) const;
    bool GetConfigData(const std::string& configName, std::string& data) const;
    bool SaveConfigVersion(const std::string& configName, std::string_view version) const;
    bool SaveConfigData(const std::string& configName, std::string_view data) const;
    // Forgets the table's copy; false (logged) when it cannot be removed.
    bool RemoveCachedConfig(const std::string& configName) const;

private:
    platform::engine::PersistentFolder& folder_;
    config::FileFromDisk files_;
};

}  // namespace app
