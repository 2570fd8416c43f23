/*
 * Decides, one table at a time, whether a cloud copy may replace the local text, and fetches it if
 * so. Load reads the small meta record first and goes on to the data node only when the record is
 * active, newer than the configuration and supported by it, so a refused table costs a single
 * read. Answers arrive through callbacks, which keep the loader alive meanwhile.
 * ApplyCloudConfigCopy is a separate last step, left to the caller, that puts a fetched text into
 * the registry.
 */
#include "app/config/FirebaseGameConfig.h"

#include <fmt/format.h>

#include "config/registry/ConfigManager.h"
#include "config/version/ConfigVersion.h"
#include "core/DLog.h"
#include "platform/cloud/Database.h"
#include "platform/json/Json.h"

namespace app {
namespace {

// Whether `a` is newer than `b`; when it is not, versions of different
// part counts cannot be compared (the comparison throws).
bool IsNewer(const config::ConfigVersion& a, const config::ConfigVersion& b) { return a.GreaterThanOrEqualTo(b) && a.GreaterThan(b); }

}  // namespace

FirebaseGameConfig::FirebaseGameConfig(platform::cloud::Database* database) : database_(database) {}

void FirebaseGameConfig::Load(const std::string& configName, const config::ConfigVersion& version, LoadCallback callback) {
    if (!database_) {
        core::DLog::Log(fmt::format("Firebase is not available, cannot load {0}, v = {1}", configName, version.RawValue()));
        return;
    }
    // The lambda holds a shared pointer to this object, so the loader survives a caller that lets
    // go of it before the answer. The object must therefore already be owned by a shared_ptr;
    // otherwise shared_from_this throws std::bad_weak_ptr.
    ReadMeta(configName, [self = shared_from_this(), configName, version, callback](bool isValidMeta, const Meta& meta) {
        if (!isValidMeta) return;
        try {
            const config::ConfigVersion metaVersion(meta.version);
            // With configuration 1.4.0, a meta version 1.4.0 is not newer and ends here, while
            // 1.4.1 goes on. For a record that is switched off the short circuit skips the
            // comparison, which can throw.
            if (!meta.status || !IsNewer(metaVersion, version)) {
                if (!meta.status && self->metaSwitchedOff_) self->metaSwitchedOff_(configName);
                callback(false, "No newer config", meta.version, "");
                return;
            }
            // supportedVersion is the lowest configuration version the copy accepts: 1.5.0 against
            // configuration 1.4.0 is refused, 1.4.0 passes.
            if (IsNewer(config::ConfigVersion(meta.supportedVersion), version)) {
                callback(false, "Unsupported", meta.version, "");
                return;
            }
        } catch (const std::exception& error) {
            core::DLog::LogException(error);
            return;
        }
        // The version is copied into the lambda because meta belongs to ReadMeta's callback and
        // may be gone when the data arrives.
        self->ReadData(configName, [configName, metaVersion = meta.version, callback](bool found, const std::string& rawJson) {
            if (found) {
                callback(true, configName, metaVersion, rawJson);
            } else {
                callback(false, "No Config", metaVersion, "");
            }
        });
    });
}

void FirebaseGameConfig::ReadMeta(const std::string& configName, std::function<void(bool, const Meta&)> callback) {
    const std::string path = fmt::format(fmt::runtime(path_to_meta), configName);
    database_->GetReference(path).GetValue(
        [configName, callback](platform::cloud::TaskResult result, platform::cloud::DataSnapshot snapshot) {
            Meta meta;
            if (!result.Completed() || !snapshot.Exists()) {
                callback(false, meta);
                return;
            }
            const platform::json::Json node = snapshot.Value();
            // The chain tests that a key is present before it looks at its type, so no absent key
            // is indexed and the get calls below meet the types they ask for.
            const bool shaped = node.is_object() && node.contains("status") && node["status"].is_boolean() &&
                                node.contains("version") && node["version"].is_string() &&
                                node.contains("supportedVersion") && node["supportedVersion"].is_string();
            if (!shaped) {
                core::DLog::LogWarning(fmt::format("The cloud meta record of {0} lacks status, version or supportedVersion", configName));
                callback(false, meta);
                return;
            }
            meta.status = node["status"].get<bool>();
            meta.version = node["version"].get<std::string>();
            meta.supportedVersion = node["supportedVersion"].get<std::string>();
            callback(true, meta);
        });
}

void FirebaseGameConfig::ReadData(const std::string& configName, std::function<void(bool, const std::string&)> callback) {
    const std::string path = fmt::format(fmt::runtime(path_to_data), configName);
    database_->GetReference(path).GetValue([callback](platform::cloud::TaskResult result, platform::cloud::DataSnapshot snapshot) {
        if (!result.Completed() || !snapshot.Exists()) {
            callback(false, "");
            return;
        }
        callback(true, snapshot.GetRawJsonValue());
    });
}

bool ApplyCloudConfigCopy(config::ConfigManager& configs, const std::string& configName, const std::string& configRawJson) {
    try {
        // A bad text is signalled by a throw. The check has to come before Map, so that the table
        // in use stays as it was when the copy is refused.
        configs.CheckTableText(configName, configRawJson);
    } catch (const std::exception& error) {
        core::DLog::LogError(fmt::format("The cloud copy of {0} cannot be read and is not used: {1}", configName, error.what()));
        return false;
    }
    configs.Map(configName, configRawJson);
    return true;
}

}  // namespace app
