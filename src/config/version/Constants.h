#pragma once

#include <string>
#include <string_view>

namespace config {

// Where the version check finds the table files: "{0}" is the persistent
// data folder or the remote folder's address, "{1}" a table name.
struct Constants {
    static constexpr std::string_view formatOfPathToRemoteVersionConstant = "{0}/VersionConstant.txt";
    static constexpr std::string_view formatOfPathToDiskVersionConstant = "{0}/Config2/Files/VersionConstant.txt";
    static constexpr std::string_view formatOfPathToRemoteConfigFiles = "{0}/{1}.txt";
    static constexpr std::string_view formatOfPathToDiskConfigFiles = "{0}/Config2/Files/{1}.txt";
    static constexpr std::string_view formatOfPathToDiskConfigFolder = "{0}/Config2";

    // A disk path of the formats above inside the persistent data folder,
    // relative to it ("Config2/Files/HeroConfig.txt").
    static std::string InDataFolder(std::string_view format, std::string_view tableName = {});
};

}  // namespace config
