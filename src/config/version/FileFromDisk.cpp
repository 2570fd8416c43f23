/*
 * Loads, saves, sets aside and deletes the table files kept in the persistent data folder. Paths
 * come from the formats in Constants and are relative to that folder, which does the actual
 * reading and writing. Failed folder operations are logged and reported as false or an empty
 * optional rather than thrown.
 */
#include "config/version/FileFromDisk.h"

#include <fmt/format.h>

#include <utility>

#include "config/version/Constants.h"
#include "config/version/VersionConstant.h"
#include "core/DLog.h"
#include "platform/engine/PersistentFolder.h"
#include "platform/json/JsonOperations.h"

namespace config {

// With an empty "{0}", the table file format and "HeroConfig" give
// "/Config2/Files/HeroConfig.txt", and substr drops the leading slash. A format passed here must
// therefore start with "{0}/". One without "{1}" simply ignores the table name.
std::string Constants::InDataFolder(std::string_view format, std::string_view tableName) {
    // The folder itself is "{0}": what follows its "/" is the relative path.
    return fmt::format(fmt::runtime(format), "", tableName).substr(1);
}

FileFromDisk::FileFromDisk(platform::engine::PersistentFolder& folder)
    : folder_(folder), pathToVersionConstant(Constants::InDataFolder(Constants::formatOfPathToDiskVersionConstant)) {}

std::string FileFromDisk::PathOfConfigFile(std::string_view name) const {
    return Constants::InDataFolder(Constants::formatOfPathToDiskConfigFiles, name);
}

bool FileFromDisk::TryLoadVersionConstant(VersionConstant& vc) const {
    std::string text;
    // Testing for the file first lets an absent version file return false without the warning
    // LoadTextFromFile would log.
    if (!IsVersionConstantExisted() || !LoadTextFromFile(pathToVersionConstant, text)) return false;
    try {
        // The assignment happens only once parsing has succeeded, so a malformed file leaves the
        // caller's object unchanged.
        vc = platform::json::JsonDeserializationOperation(text).Act<VersionConstant>();
        return true;
    } catch (const std::exception& error) {
        core::DLog::LogError(fmt::format("The version file of the table set in the data folder cannot be read: {0}", error.what()));
        return false;
    }
}

bool FileFromDisk::TryLoadConfigFile(std::string_view name, std::string& text) const {
    const std::string path = PathOfConfigFile(name);
    // A missing table is logged as an error here, where LoadTextFromFile would only warn.
    if (!IsFileExisted(path)) {
        core::DLog::LogError(fmt::format("File '{0}' not existed", (folder_.Root() / path).string()));
        return false;
    }
    return LoadTextFromFile(path, text);
}

bool FileFromDisk::LoadTextFromFile(const std::string& path, std::string& text) const {
    if (!IsFileExisted(path)) {
        core::DLog::LogWarning(fmt::format("File '{0}' not existed", (folder_.Root() / path).string()));
        return false;
    }
    auto read = folder_.ReadText(path);
    if (!read.Ok()) {
        core::DLog::LogError(read.ErrorMessage());
        return false;
    }
    // Set only after a successful read; on failure the caller's string keeps its content.
    text = std::move(read).Value();
    return true;
}

bool FileFromDisk::SaveTextToFile(std::string_view text, const std::string& path) const {
    // The parent folders are created before the write: for "Config2/Files/HeroConfig.txt" that is
    // "Config2/Files". A path without a slash needs none.
    const auto slash = path.rfind('/');
    if (slash != std::string::npos) {
        if (const auto made = folder_.CreateDirectories(path.substr(0, slash)); !made.Ok()) {
            core::DLog::LogError(made.ErrorMessage());
            return false;
        }
    }
    // The stored text is one newline longer than the one passed in, and LoadTextFromFile does not
    // strip it, which matters to any exact comparison.
    const auto written = folder_.WriteTextAtomic(path, std::string(text) + "\n");
    if (!written.Ok()) core::DLog::LogError(written.ErrorMessage());
    return written.Ok();
}

bool FileFromDisk::IsFileExisted(const std::string& path) const { return folder_.Exists(path); }

bool FileFromDisk::IsVersionConstantExisted() const { return IsFileExisted(pathToVersionConstant); }

bool FileFromDisk::SaveVersionConstant(const VersionConstant& vc) const {
    return SaveTextToFile(platform::json::JsonSerializationOperation<VersionConstant>(vc, false).Act(), pathToVersionConstant);
}

std::optional<std::string> FileFromDisk::KeepSetAside() const {
    // The path names the whole Config2 folder, so the version file moves together with its tables.
    auto kept = folder_.MoveAside(Constants::InDataFolder(Constants::formatOfPathToDiskConfigFolder), kRefusedMark);
    if (!kept.Ok()) {
        core::DLog::LogError(kept.ErrorMessage());
        return std::nullopt;
    }
    return std::move(kept).Value();
}

bool FileFromDisk::DeleteAllConfigFiles() const {
    // This too targets the whole folder, version file included, not just the tables.
    const auto removed = folder_.Remove(Constants::InDataFolder(Constants::formatOfPathToDiskConfigFolder));
    if (!removed.Ok()) core::DLog::LogError(removed.ErrorMessage());
    return removed.Ok();
}

}  // namespace config
