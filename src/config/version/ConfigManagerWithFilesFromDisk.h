#pragma once

#include <memory>
#include <string>

#include "config/registry/ConfigManager.h"

namespace config {

class FileFromDisk;

// A registry that reads every start-up table from its file in the
// persistent data folder instead of the built-in texts (the path asset
// still comes from the built-in resources).
class ConfigManagerWithFilesFromDisk final : public ConfigManager {
public:
    ConfigManagerWithFilesFromDisk(const TableTypes& types, TextAssetLoader loadText, std::string applicationVersion,
                                   std::shared_ptr<const FileFromDisk> files);

    // Registers every start-up table from its disk file. A file that is
    // missing, unreadable or not a readable table ends Init with the error
    // "Cannot load config of name: " and the table name.
    void Init() override;

private:
    std::shared_ptr<const FileFromDisk> files_;
};

}  // namespace config
