/*
 * Gathers settings into one map of texts and answers lookups from it. Load tightens the file's
 * permissions, parses it, flattens its top-level values to text and then applies the overrides on
 * top. Lookups interpret that text only when asked, so a switch from the file and one from the
 * command line read alike.
 */
#include "platform/settings/Settings.h"

#include <system_error>

#include <fmt/format.h>

#include "platform/Error.h"
#include "platform/LogSink.h"
#include "platform/WholeFile.h"
#include "platform/json/Json.h"

namespace platform {

namespace {

namespace fs = std::filesystem;

// Owner read and write only: the file holds keys.
void KeepPrivate(const fs::path& file) {
    std::error_code error;
    const fs::perms perms = fs::status(file, error).permissions();
    // Permissions that cannot be read are left alone, and loading goes on.
    if (error) return;
    const fs::perms others = fs::perms::group_all | fs::perms::others_all;
    // Mode 0644 leaves 0044 under this mask and is replaced by 0600; a file at 0600 passes without
    // a warning.
    if ((perms & others) == fs::perms::none) return;
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, error);
    Log().Write(LogSink::Level::Warning,
                error ? fmt::format("The settings file '{0}' can be read by others and could not be made private: {1}",
                                    file.string(), error.message())
                      : fmt::format("The settings file '{0}' could be read by others; it is now private", file.string()));
}

std::string ReadFile(const fs::path& file) {
    std::optional<std::string> text = ReadWholeFile(file);
    if (!text) throw Error(fmt::format("The settings file '{0}' cannot be read", file.string()));
    return std::move(*text);
}

}  // namespace

Settings Settings::Load(const fs::path& dataFolder, const std::vector<std::string>& overrides) {
    Settings settings;
    const fs::path file = dataFolder / kFileName;
    std::error_code error;
    if (fs::exists(file, error)) {
        KeepPrivate(file);
        json::Json tree;
        try {
            tree = json::Parse(ReadFile(file));
        } catch (const Error& parse) {
            throw Error(fmt::format("The settings file '{0}' is not valid JSON: {1}", file.string(), parse.what()));
        }
        if (!tree.is_object()) throw Error(fmt::format("The settings file '{0}' is not a JSON object", file.string()));
        for (const auto& [key, value] : tree.items()) {
            // The number 5 becomes "5" and true becomes "true"; null, arrays and nested objects
            // are refused.
            if (value.is_string())
                settings.values_[key] = value.get<std::string>();
            else if (value.is_number() || value.is_boolean())
                settings.values_[key] = value.dump();
            else
                throw Error(fmt::format("The setting '{0}' in '{1}' is not a text, number or switch", key, file.string()));
        }
    }
    for (const std::string& assignment : overrides) {
        if (!IsOverride(assignment))
            throw Error(fmt::format("The setting '{0}' is not of the form key=value", assignment));
        // Only the first '=' splits, so "a=b=c" sets a to "b=c", and "a=" sets a to an empty text.
        // When a key is given twice, the later override wins.
        const auto equals = assignment.find('=');
        settings.values_[assignment.substr(0, equals)] = assignment.substr(equals + 1);
    }
    return settings;
}

bool Settings::IsOverride(std::string_view assignment) {
    const auto equals = assignment.find('=');
    return equals != std::string_view::npos && equals != 0;
}

std::optional<std::string> Settings::Text(std::string_view key) const {
    // The map's transparent comparison finds a string_view without building a string.
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

std::optional<bool> Settings::Switch(std::string_view key) const {
    const auto text = Text(key);
    // An absent key compares unequal to both words and so falls through to no answer, as does
    // "True" or "1".
    if (text == "true") return true;
    if (text == "false") return false;
    return std::nullopt;
}

std::vector<std::string> Settings::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    // The map keeps its keys sorted, so they come out in that order.
    for (const auto& entry : values_) keys.push_back(entry.first);
    return keys;
}

}  // namespace platform
