#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/cloud/Auth.h"
#include "platform/cloud/CloudFaults.h"
#include "platform/cloud/LocalDatabase.h"
#include "platform/engine/Result.h"

namespace platform::cloud {

// The cloud as this machine answers it: one sign-in (its users kept in
// "auth_accounts.json") and the database instances the game's configuration
// names by address (kept in "cloud.sqlite"), all in the given folder and
// sharing one switchboard of faults.
class CloudService {
public:
    static constexpr std::string_view kDefaultDatabaseUrl = "local://db/default";
    static constexpr std::string_view kRaidDatabaseUrl = "local://db/raid";

    struct Options {
        std::filesystem::path folder;
        engine::MainThreadQueue* queue = nullptr;
        // What the corpse rules need of this install.
        DatabaseRules rules;
        LocalAuth::Role role = LocalAuth::Role::Player;
        // Milliseconds since 1970 (UTC); the system clock when empty.
        std::function<int64_t()> clock = nullptr;
    };

    // The mark of a cloud file kept aside (see PersistentFolder::MoveAside).
    static constexpr std::string_view kUntrustedMark = "untrusted";

    // Opens (or creates) "cloud.sqlite" in the folder; fails naming the file
    // and why. A file that cannot be trusted (LocalDatabase::FileFault) is
    // kept aside first, and the cloud starts empty, saying so in the log;
    // when it cannot be kept aside, the open fails saying both.
    static engine::Result<std::unique_ptr<CloudService>> Open(Options options);

    // The instance at the address. Throws platform::Error
    // "No cloud database at '{0}'" for an address it does not serve.
    cloud::Database& Database(std::string_view url);
    Auth& GetAuth() { return auth_; }
    // The tokens the machine's social and games sign-ins issue, which the
    // sign-in accepts.
    TokenRegistry& Tokens() { return tokens_; }
    CloudFaults& Faults() { return *faults_; }

private:
    CloudService(const Options& options);

    // Handed to the sign-in and the database, which may outlive the service.
    std::shared_ptr<CloudFaults> faults_;
    TokenRegistry tokens_;
    LocalAuth auth_;
    std::unique_ptr<LocalDatabase> default_;
    std::unique_ptr<LocalDatabase> raid_;
};

}  // namespace platform::cloud
