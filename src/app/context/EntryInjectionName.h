#pragma once

namespace app {

// The names of the application's named injection bindings.
struct EntryInjectionName {
    static constexpr const char* PREFIX = "Entry";
    static constexpr const char* ENTRY_DEFAULT_SYSTEM = "EntryDefaultSystem";
    static constexpr const char* ENTRY_SIGNAL_MANAGER = "EntrySignalManager";
};

}  // namespace app
