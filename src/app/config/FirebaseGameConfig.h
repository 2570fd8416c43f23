#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform::cloud {
class Database;
}
namespace config {
class ConfigManager;
class ConfigVersion;
}  // namespace config

namespace app {

// The cloud copies of single tables in the realtime database: per table a
// meta record ("config/{0}/meta") that says whether a newer copy may be used,
// and the copy itself ("config/{0}/data"). The database must outlive every
// load started.
class FirebaseGameConfig : public std::enable_shared_from_this<FirebaseGameConfig> {
public:
    static constexpr std::string_view path_to_meta = "config/{0}/meta";
    static constexpr std::string_view path_to_data = "config/{0}/data";

    // The meta node's keys.
    struct Meta {
        bool status = false;
        std::string version;
        std::string supportedVersion;
    };

    // (success, the table name or why not, the meta version, the copy's JSON).
    using LoadCallback = std::function<void(bool, const std::string&, const std::string&, const std::string&)>;

    // `database` is null when the cloud services are not available.
    explicit FirebaseGameConfig(platform::cloud::Database* database);

    // Decides for one table against the configuration version: (true, name,
    // V, JSON) for an active copy of a newer version V the configuration
    // supports; else (false, "Unsupported" / "No Config" / "No newer
    // config", V, ""). No callback when the services are unavailable, the
    // meta is missing or malformed, or its versions cannot be compared with
    // the configuration's.
    void Load(const std::string& configName, const config::ConfigVersion& version, LoadCallback callback);
    // One read of the meta node: false when it did not complete, found
    // nothing, or lacks a key of the right type.
    void ReadMeta(const std::string& configName, std::function<void(bool, const Meta&)> callback);
    // One read of the data node: false when it failed or found nothing.
    void ReadData(const std::string& configName, std::function<void(bool, const std::string&)> callback);

    // Called with the table name when its meta record is switched off.
    void OnMetaSwitchedOff(std::function<void(const std::string&)> listener) { metaSwitchedOff_ = std::move(listener); }

private:
    platform::cloud::Database* database_;
    std::function<void(const std::string&)> metaSwitchedOff_;
};

// Replaces the table's text with a cloud copy once the copy reads as that
// table; a copy that does not is logged and changes nothing. Answers
// whether it was applied.
bool ApplyCloudConfigCopy(config::ConfigManager& configs, const std::string& configName, const std::string& configRawJson);

}  // namespace app
