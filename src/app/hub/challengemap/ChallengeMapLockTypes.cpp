#include "app/hub/challengemap/ChallengeMapLockTypes.h"

#include <fmt/format.h>

#include <charconv>
#include <string>
#include <vector>

#include "core/DLog.h"
#include "helpers/SplitText.h"
#include "platform/inject/InjectionBinder.h"

namespace ui {

platform::json::OrderedMap<platform::cloud::RemoteConfig::DefaultValue> ChallengeMapLockTypes::Defaults() {
    platform::json::OrderedMap<platform::cloud::RemoteConfig::DefaultValue> defaults;
    defaults.Set(kRemoteKey, std::string(kRemoteDefault));
    return defaults;
}

ChallengeMapButton::LockType ChallengeMapLockTypes::GetChallengeMapLockType(ChallengeMapButton::Mode mode) {
    if (const auto cached = cacheLockTypes.find(mode); cached != cacheLockTypes.end()) return cached->second;
    std::string text = remoteConfig ? remoteConfig->GetValue(kRemoteKey).StringValue() : std::string(kRemoteDefault);
    std::erase(text, ' ');
    const std::vector<std::string> entries = helpers::SplitText(text, ',');
    const auto index = static_cast<std::size_t>(mode);
    const std::string& entry = index < entries.size() ? entries[index] : entries[0];
    int32_t value = 0;
    const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), value);
    if (entry.empty() || error != std::errc() || end != entry.data() + entry.size()) {
        core::DLog::LogError(fmt::format("The remote '{0}' has no whole number for challenge mode {1}", kRemoteKey,
                                         static_cast<int32_t>(mode)));
        return ChallengeMapButton::LockType::Map;
    }
    // Any value but the level lock names a map node.
    const ChallengeMapButton::LockType type =
        value == 0 ? ChallengeMapButton::LockType::Level : ChallengeMapButton::LockType::Map;
    cacheLockTypes.emplace(mode, type);
    return type;
}

void BindChallengeMapLockTypes(platform::inject::InjectionBinder& binder) {
    if (binder.HasBinding<ChallengeMapLockTypes>()) return;
    binder.Bind<ChallengeMapLockTypes>()
        .ToValue(std::make_shared<ChallengeMapLockTypes>(binder.TryGet<platform::cloud::RemoteConfig>()))
        .CrossContext();
}

}  // namespace ui
