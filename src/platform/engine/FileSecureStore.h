#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/SecureStore.h"

namespace platform::engine {

class PersistentFolder;

// Credentials in credentials.json in the data folder, a JSON object of
// strings. Every change rewrites the file atomically, its temporary file
// created with mode 0600, so the file is never readable by others, not even
// for a moment. A file that cannot be read is logged (without its content),
// moved aside under a name of its own (keeping its mode) and the store
// starts empty.
class FileSecureStore final : public SecureStore {
public:
    static constexpr std::string_view kFileName = "credentials.json";
    // A file that cannot be read is kept as "credentials.json.corrupt-<time>-<n>".
    static constexpr std::string_view kCorruptMark = "corrupt";

    // `folder` must outlive the store.
    explicit FileSecureStore(PersistentFolder& folder);

    std::optional<std::string> Get(std::string_view key) const override;
    Result<void> Set(std::string_view key, std::string_view value) override;
    Result<void> Remove(std::string_view key) override;

private:
    void Load();
    Result<void> Save(std::vector<std::pair<std::string, std::string>> entries);

    PersistentFolder& folder_;
    std::vector<std::pair<std::string, std::string>> entries_;
};

}  // namespace platform::engine
