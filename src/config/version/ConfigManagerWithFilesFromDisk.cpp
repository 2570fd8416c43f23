/*
 * Fills the registry from disk, taking each start-up table through load, check and map in turn.
 * The first table that fails throws, so MarkInit is reached only when all of them were mapped.
 */
#include "config/version/ConfigManagerWithFilesFromDisk.h"

#include <fmt/format.h>

#include "config/version/FileFromDisk.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "core/NotNullReference.h"

namespace config {

ConfigManagerWithFilesFromDisk::ConfigManagerWithFilesFromDisk(const TableTypes& types, TextAssetLoader loadText,
                                                               std::string applicationVersion,
                                                               std::shared_ptr<const FileFromDisk> files)
    : ConfigManager(types, std::move(loadText), std::move(applicationVersion)), files_(std::move(files)) {
    // Tests the member, because the parameter has been moved from and is null by now.
    core::NotNullReference::Check(files_.get(), "files");
}

void ConfigManagerWithFilesFromDisk::Init() {
    for (const auto& name : GetListConfigInitWhenRun()) {
        std::string text;
        bool readable = files_->TryLoadConfigFile(name, text);
        if (readable) {
            try {
                // Checking before Map keeps a broken text from being mapped. The cause is logged
                // in the handler, since the error thrown below carries only the table name.
                CheckTableText(name, text);
            } catch (const std::exception& error) {
                core::DLog::LogError(fmt::format("The disk copy of {0} cannot be read: {1}", name, error.what()));
                readable = false;
            }
        }
        if (!readable) throw core::InvalidOperationError("Cannot load config of name: " + name);
        Map(name, text);
    }
    MarkInit();
}

}  // namespace config
