#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform::engine {

// The keys and values of a preference store, in the order keys were first
// set. Shared by the file store and the in-memory store so both answer alike.
class PreferenceTable {
public:
    using Value = std::variant<int, float, std::string>;
    using Entry = std::pair<std::string, Value>;

    bool HasKey(std::string_view key) const { return Find(key) != nullptr; }
    const Value* Find(std::string_view key) const;

    // Replaces the value of an existing key in place; a new key goes last.
    // Returns why the entry cannot be stored (a float that is not finite, a
    // key or text that is not UTF-8), changing nothing; empty on success.
    std::string_view Set(std::string_view key, Value value);
    // Returns whether the key was there.
    bool Delete(std::string_view key);

    int GetInt(std::string_view key, int defaultValue) const;
    float GetFloat(std::string_view key, float defaultValue) const;
    std::string GetString(std::string_view key, const std::string& defaultValue) const;

    const std::vector<Entry>& Entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

}  // namespace platform::engine
