#pragma once

#include <string>
#include <string_view>

#include "platform/engine/PreferenceStore.h"
#include "platform/engine/PreferenceTable.h"

namespace platform::engine {

class PersistentFolder;

// Preferences kept in one file, prefs.json, in the data folder: a JSON object
// whose members are in the order keys were first set (int as an integer,
// float as a decimal number, string as a string). Flush rewrites the file
// atomically when something changed; a failed write is logged and retried at
// the next Flush, and the values are kept. A file that cannot be read or is
// not of that shape is logged, moved aside under a name of its own, and the
// store starts empty.
class FilePreferenceStore final : public PreferenceStore {
public:
    static constexpr std::string_view kFileName = "prefs.json";
    // A file that cannot be read is kept as "prefs.json.corrupt-<time>-<n>".
    static constexpr std::string_view kCorruptMark = "corrupt";

    // `folder` must outlive the store.
    explicit FilePreferenceStore(PersistentFolder& folder);
    // Flushes what is left.
    ~FilePreferenceStore() override;

    FilePreferenceStore(const FilePreferenceStore&) = delete;
    FilePreferenceStore& operator=(const FilePreferenceStore&) = delete;

    bool HasKey(std::string_view key) const override;
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    void SetInt(std::string_view key, int value) override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    void SetFloat(std::string_view key, float value) override;
    std::string GetString(std::string_view key, const std::string& defaultValue = "") const override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void Flush() override;

private:
    void Load();
    void MoveAside(std::string_view reason);
    void Set(std::string_view key, PreferenceTable::Value value);

    PersistentFolder& folder_;
    PreferenceTable table_;
    bool dirty_ = false;
};

}  // namespace platform::engine
