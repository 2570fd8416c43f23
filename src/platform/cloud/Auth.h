#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/cloud/Database.h"

namespace platform::engine {
class MainThreadQueue;
}

namespace platform::cloud {

struct CloudFaults;

// Who is signed in to the cloud.
struct AuthUser {
    std::string userId;
    // "Cirrus" for every sign-in that is not a social network's.
    std::string providerId;
    std::string displayName;
    std::string email;
};

// The cloud's sign-in. Answers arrive through the main-thread queue.
class Auth {
public:
    using Callback = std::function<void(TaskResult)>;

    virtual ~Auth() = default;

    // Null while nobody is signed in.
    virtual const AuthUser* CurrentUser() const = 0;
    // Signs in as a new user without credentials; a user already signed in
    // stays signed in and the sign-in completes at once.
    virtual void SignInAnonymously(Callback done) = 0;
    virtual void SignOut() = 0;
    // Whether the signed-in user may change what only operators change (the
    // game's configuration).
    virtual bool IsOperator() const = 0;
};

// The sign-in of the local cloud: anonymous users only, each with a new
// random id of 28 letters and digits, kept while the process runs.
class LocalAuth final : public Auth {
public:
    static constexpr const char* kProviderId = "Cirrus";

    // Operators are the developer tools, never the game.
    enum class Role { Player, Operator };

    // While `faults` says the cloud is unavailable, sign-ins fault.
    LocalAuth(engine::MainThreadQueue& queue, std::shared_ptr<const CloudFaults> faults, Role role = Role::Player);

    const AuthUser* CurrentUser() const override { return user_ ? &*user_ : nullptr; }
    void SignInAnonymously(Callback done) override;
    void SignOut() override { user_.reset(); }
    bool IsOperator() const override { return user_ && role_ == Role::Operator; }

private:
    engine::MainThreadQueue& queue_;
    std::shared_ptr<const CloudFaults> faults_;
    Role role_;
    std::optional<AuthUser> user_;
};

}  // namespace platform::cloud
