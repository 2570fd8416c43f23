/*
 * Forwards typed preference reads and writes to one attached store, which SetStore must supply
 * before anything but HasStore is called. Bools are converted to integers on the way; ints and
 * strings pass through unchanged.
 */
#include "helpers/PlayerPrefsX.h"

#include "core/Errors.h"
#include "platform/engine/PreferenceStore.h"

namespace helpers {
namespace {

// Borrowed from the caller; nothing here deletes it.
platform::engine::PreferenceStore* attached = nullptr;

}  // namespace

void PlayerPrefsX::SetStore(platform::engine::PreferenceStore* store) { attached = store; }

bool PlayerPrefsX::HasStore() { return attached != nullptr; }

platform::engine::PreferenceStore& PlayerPrefsX::Store() {
    if (attached == nullptr) throw core::InvalidOperationError("PlayerPrefsX has no preference store");
    return *attached;
}

bool PlayerPrefsX::HasKey(std::string_view key) { return Store().HasKey(key); }

bool PlayerPrefsX::GetBool(std::string_view key, bool defaultValue) {
    // Any stored integer other than 1, such as 2, reads as false. The default goes in as 1 or 0 so
    // that the same comparison restores it.
    return Store().GetInt(key, defaultValue ? 1 : 0) == 1;
}

void PlayerPrefsX::SetBool(std::string_view key, bool value) { Store().SetInt(key, value ? 1 : 0); }

int PlayerPrefsX::GetInt(std::string_view key, int defaultValue) { return Store().GetInt(key, defaultValue); }

void PlayerPrefsX::SetInt(std::string_view key, int value) { Store().SetInt(key, value); }

std::string PlayerPrefsX::GetString(std::string_view key, const std::string& defaultValue) {
    return Store().GetString(key, defaultValue);
}

void PlayerPrefsX::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }

}  // namespace helpers
