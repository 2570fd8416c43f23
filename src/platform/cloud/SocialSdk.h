#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform::engine {
class MainThreadQueue;
class SecureStore;
}  // namespace platform::engine

namespace platform::cloud {

class TokenRegistry;

// What a social-network login answered: an error text, a cancel, or the
// access token with the raw JSON text {"user_id": ..., "access_token": ...}.
struct SocialResult {
    std::string error;
    bool cancelled = false;
    std::string rawResult;
    std::string accessToken;
    std::string userId;
};

// The social network's SDK, as far as the game signs in with it. Answers
// arrive through the main-thread queue.
class SocialSdk {
public:
    virtual ~SocialSdk() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Init(std::function<void()> done) = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void LogOut() = 0;
    virtual void LogInWithReadPermissions(std::vector<std::string> permissions, std::function<void(SocialResult)> done) = 0;
};

// The machine's social network: one user per install (its id kept in the
// protected store), who logs in at once unless told to answer otherwise.
// Its access tokens are registered with the local cloud's sign-in and expire.
class LocalSocialSdk final : public SocialSdk {
public:
    static constexpr const char* kUserIdKey = "localSocialUserId";

    enum class Outcome { Success, Error, Cancelled, EmptyResult, InitFails };
    static constexpr const char* kErrorText = "The local social network refused the login";

    // Everything given must outlive it.
    LocalSocialSdk(engine::MainThreadQueue& queue, TokenRegistry& tokens, engine::SecureStore& credentials);

    bool IsInitialized() const override { return initialized_; }
    void Init(std::function<void()> done) override;
    bool IsLoggedIn() const override { return loggedIn_; }
    void LogOut() override { loggedIn_ = false; }
    void LogInWithReadPermissions(std::vector<std::string> permissions, std::function<void(SocialResult)> done) override;

    void SetOutcome(Outcome outcome) { outcome_ = outcome; }
    const std::vector<std::string>& AskedPermissions() const { return asked_; }

private:
    std::string UserId();

    engine::MainThreadQueue& queue_;
    TokenRegistry& tokens_;
    engine::SecureStore& credentials_;
    Outcome outcome_ = Outcome::Success;
    bool initialized_ = false;
    bool loggedIn_ = false;
    std::vector<std::string> asked_;
};

}  // namespace platform::cloud
