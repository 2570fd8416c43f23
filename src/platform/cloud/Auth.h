#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cloud/Database.h"

namespace platform::engine {
class MainThreadQueue;
}

namespace platform::cloud {

struct CloudFaults;

// Who is signed in to the cloud.
struct AuthUser {
    std::string userId;
    // "Facebook" for a social network's sign-in, "Cirrus" for every other.
    std::string providerId;
    std::string displayName;
    std::string email;
};

// The kinds of sign-in error the cloud tells apart, by code.
enum class AuthErrorCode : int {
    AccountExistsWithDifferentCredentials = 6,
    EmailAlreadyInUse = 8,
    CredentialAlreadyInUse = 10,
    InvalidCredential = 17,
    UserNotFound = 18,
    WrongPassword = 19,
    NoSignedInUser = 20,
    InvalidEmail = 21,
    MissingPassword = 22,
};

// `bytes` random bytes from the system's generator as lower-case hex, for
// secrets and ids.
std::string RandomHexText(std::size_t bytes);

// The name of a kind ("EmailAlreadyInUse"); "Unknown" for a code not listed.
std::string_view AuthErrorKindName(int code);

// One failure of a sign-in operation that is an error of the cloud's sign-in.
struct AuthError {
    int code = 0;
    std::string kind;
};

// How a sign-in operation ended; a faulted one lists the cloud's sign-in
// errors among its causes, in order (none when the cause was another).
struct AuthResult : TaskResult {
    AuthResult() = default;
    AuthResult(TaskResult task) : TaskResult(std::move(task)) {}

    // Faulted by one error of the kind.
    static AuthResult Failed(AuthErrorCode code);

    std::vector<AuthError> errors;
};

// What a user proves who they are with. Its texts are secrets: never log them.
class Credential {
public:
    enum class Kind { Social, Games, Email };

    static Credential Social(std::string accessToken) { return {Kind::Social, std::move(accessToken), {}, {}}; }
    // A games service's id token, with no access token.
    static Credential Games(std::string idToken) { return {Kind::Games, std::move(idToken), {}, {}}; }
    static Credential Email(std::string email, std::string password) {
        return {Kind::Email, {}, std::move(email), std::move(password)};
    }

    Kind kind;
    std::string token;
    std::string email;
    std::string password;
};

// The tokens the machine's own social and games sign-ins hand out, each for
// one of their users and for a limited time; the cloud's sign-in takes only
// tokens listed here and unexpired.
class TokenRegistry {
public:
    enum class Issuer { Social, Games };
    static constexpr int64_t kDefaultLifetimeMs = 60 * 60 * 1000;

    // Milliseconds of a clock that only goes forward; the steady clock when empty.
    explicit TokenRegistry(std::function<int64_t()> clockMs = nullptr);

    // A new random token for the issuer's user `subject`.
    std::string Issue(Issuer issuer, std::string subject, int64_t lifetimeMs = kDefaultLifetimeMs);
    // The user a token was issued for, when the issuer issued it and it has
    // not expired.
    std::optional<std::string> SubjectOf(Issuer issuer, std::string_view token) const;

private:
    struct Issued {
        Issuer issuer;
        std::string token;
        std::string subject;
        int64_t expiresAtMs;
    };
    int64_t Now() const;

    std::function<int64_t()> clockMs_;
    std::vector<Issued> issued_;
};

// The cloud's sign-in. Answers arrive through the main-thread queue.
class Auth {
public:
    using Callback = std::function<void(AuthResult)>;

    virtual ~Auth() = default;

    // Null while nobody is signed in.
    virtual const AuthUser* CurrentUser() const = 0;
    // Signs in as a new user without credentials; a user already signed in
    // stays signed in and the sign-in completes at once.
    virtual void SignInAnonymously(Callback done) = 0;
    // Signs in as the user the credential belongs to; a social or games
    // credential nobody has used yet makes a new user.
    virtual void SignInWithCredential(Credential credential, Callback done) = 0;
    virtual void SignInWithEmailAndPassword(std::string email, std::string password, Callback done) = 0;
    // Makes a user of the e-mail and password and signs in as it.
    virtual void CreateUserWithEmailAndPassword(std::string email, std::string password, Callback done) = 0;
    // Lets the signed-in user sign in with the credential as well.
    virtual void LinkWithCredential(Credential credential, Callback done) = 0;
    virtual void SignOut() = 0;
    // Whether the signed-in user may change what only operators change (the
    // game's configuration).
    virtual bool IsOperator() const = 0;
};

// The sign-in of the local cloud. Anonymous users get a new random id of 28
// letters and digits, kept while the process runs. Users with an e-mail or a
// linked social or games credential are kept in a file readable by the owner
// only, passwords as salted PBKDF2-HMAC-SHA-256 hashes, never in the clear.
class LocalAuth final : public Auth {
public:
    static constexpr const char* kProviderId = "Cirrus";
    static constexpr const char* kSocialProviderId = "Facebook";
    static constexpr const char* kAccountsFileName = "auth_accounts.json";
    // The mark of a file of users kept aside (see PersistentFolder::MoveAside).
    static constexpr std::string_view kUnreadableMark = "unreadable";

    // Operators are the developer tools, never the game.
    enum class Role { Player, Operator };

    struct Options {
        engine::MainThreadQueue* queue = nullptr;
        // While it says the cloud is unavailable, sign-ins fault.
        std::shared_ptr<const CloudFaults> faults;
        Role role = Role::Player;
        // Where the users are kept; empty keeps them in memory only.
        std::filesystem::path accountsFile;
        // The tokens it accepts; none accepts no social or games credential.
        const TokenRegistry* tokens = nullptr;
    };

    // A file of users that cannot be read is kept aside and logged (what it
    // was kept as, never its content), and the sign-in starts without users;
    // when it cannot be kept aside, no users are written this run.
    explicit LocalAuth(Options options);
    ~LocalAuth() override;

    const AuthUser* CurrentUser() const override { return user_ ? &*user_ : nullptr; }
    void SignInAnonymously(Callback done) override;
    void SignInWithCredential(Credential credential, Callback done) override;
    void SignInWithEmailAndPassword(std::string email, std::string password, Callback done) override;
    void CreateUserWithEmailAndPassword(std::string email, std::string password, Callback done) override;
    void LinkWithCredential(Credential credential, Callback done) override;
    void SignOut() override { user_.reset(); }
    bool IsOperator() const override { return user_ && role_ == Role::Operator; }

private:
    class Accounts;

    // The outcome the faults force, if any.
    std::optional<AuthResult> Forced() const;
    void Answer(AuthResult result, Callback done);
    // The kept user a social or games credential names (its id), or the
    // error it gives.
    AuthResult SignInAs(std::string userId, std::string providerId, std::string email);
    std::optional<std::string> SubjectOf(const Credential& credential) const;

    engine::MainThreadQueue& queue_;
    // One switchboard shared by the cloud's services; tests flip it for all.
    std::shared_ptr<const CloudFaults> faults_;
    Role role_;
    const TokenRegistry* tokens_;
    std::unique_ptr<Accounts> accounts_;
    std::optional<AuthUser> user_;
};

}  // namespace platform::cloud
