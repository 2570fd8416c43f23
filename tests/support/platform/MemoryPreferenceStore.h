/*
 * Keeps preferences in a table in memory and tracks whether they have changed since the last
 * flush. Reads go straight to the table; the typed setters meet in the private Set, which along
 * with DeleteKey raises dirty_. Flush lowers it again and adds to the count that tests read.
 */
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/PreferenceStore.h"
#include "platform/engine/PreferenceTable.h"

namespace test_support {

// Preferences kept in memory, answering as the file store does. Counts the
// flushes that had changes to keep, so tests can see when saving happens.
class MemoryPreferenceStore final : public ::platform::engine::PreferenceStore {
public:
    bool HasKey(std::string_view key) const override { return table_.HasKey(key); }
    int GetInt(std::string_view key, int defaultValue = 0) const override { return table_.GetInt(key, defaultValue); }
    void SetInt(std::string_view key, int value) override { Set(key, value); }
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override {
        return table_.GetFloat(key, defaultValue);
    }
    void SetFloat(std::string_view key, float value) override { Set(key, value); }
    std::string GetString(std::string_view key, const std::string& defaultValue = "") const override {
        return table_.GetString(key, defaultValue);
    }
    void SetString(std::string_view key, std::string_view value) override { Set(key, std::string(value)); }
    // Only a Delete that answers true marks a change, and |= keeps a mark set earlier.
    void DeleteKey(std::string_view key) override { dirty_ |= table_.Delete(key); }
    void Flush() override;

    int SavedFlushes() const { return savedFlushes_; }
    bool HasUnsavedChanges() const { return dirty_; }
    const ::platform::engine::PreferenceTable& Table() const { return table_; }

private:
    void Set(std::string_view key, ::platform::engine::PreferenceTable::Value value) {
        // An empty answer from the table counts as a change. A later Set with a non-empty answer
        // leaves dirty_ as it was, so earlier changes still wait for a flush.
        dirty_ |= table_.Set(key, std::move(value)).empty();
    }

    ::platform::engine::PreferenceTable table_;
    bool dirty_ = false;
    int savedFlushes_ = 0;
};

}  // namespace test_support
