#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The game's settings: every address, key and switch that is left to a
// setting. They come from "settings.json" in the data folder (an object of
// texts, numbers and switches; numbers and switches are kept as their JSON
// text), then from the command line's "key=value" overrides, which win.
// Nothing is built in: a setting nobody gave is absent.
class Settings {
public:
    static constexpr const char* kFileName = "settings.json";

    Settings() = default;

    // A missing file is no settings. The file holds keys, so one that others
    // may read is made readable by its owner only (a warning says so).
    // Throws platform::Error naming the file for an unreadable file, one
    // that is not a JSON object, or a value that is not a text, number or
    // switch; and "The setting '{0}' is not of the form key=value" for an
    // override without "=" or with an empty key.
    static Settings Load(const std::filesystem::path& dataFolder, const std::vector<std::string>& overrides);
    // Whether an override is of the form key=value with a key.
    static bool IsOverride(std::string_view assignment);

    std::optional<std::string> Text(std::string_view key) const;
    // "true" and "false"; absent for any other value.
    std::optional<bool> Switch(std::string_view key) const;
    bool Has(std::string_view key) const { return values_.contains(key); }

    // The keys, never the values, which may be secret.
    std::vector<std::string> Keys() const;

private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace platform
