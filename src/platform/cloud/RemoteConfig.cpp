#include "platform/cloud/RemoteConfig.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace platform::cloud {

namespace {

bool EqualsIgnoringCase(std::string_view text, std::string_view lowerCase) {
    return std::equal(text.begin(), text.end(), lowerCase.begin(), lowerCase.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

std::string AsText(const RemoteConfig::DefaultValue& value) {
    if (const bool* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
    if (const int64_t* number = std::get_if<int64_t>(&value)) return std::to_string(*number);
    return std::get<std::string>(value);
}

}  // namespace

bool ConfigValue::BooleanValue() const { return EqualsIgnoringCase(text_, "true") || text_ == "1"; }

int64_t ConfigValue::LongValue() const {
    int64_t value = 0;
    const char* const end = text_.data() + text_.size();
    const auto [stop, error] = std::from_chars(text_.data(), end, value);
    return error == std::errc() && stop == end ? value : 0;
}

void RemoteConfig::SetDefaults(const json::OrderedMap<DefaultValue>& defaults) {
    defaults_.Clear();
    for (const auto& [key, value] : defaults) defaults_.Set(key, AsText(value));
}

ConfigValue RemoteConfig::GetValue(std::string_view key) const {
    const std::string* found = defaults_.Find(key);
    return ConfigValue(found ? *found : std::string());
}

}  // namespace platform::cloud
