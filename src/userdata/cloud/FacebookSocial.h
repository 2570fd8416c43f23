#pragma once

#include <functional>
#include <string>

namespace platform::cloud {
class SocialSdk;
}
namespace platform::engine {
class SecureStore;
}

namespace userdata::cloud {

// The game's social-network login. The access token of the last successful
// login is kept in memory and in the protected store, never in preferences,
// and never logged.
class FacebookSocial {
public:
    static constexpr const char* kTokenKey = "fbToken";
    static constexpr const char* kInitFailed = "Init facebook failed";
    static constexpr const char* kCancelled = "Login facebook cancelled";
    static constexpr const char* kNoResult = "Login facebook gave no result";

    // Both must outlive it.
    FacebookSocial(platform::cloud::SocialSdk& sdk, platform::engine::SecureStore& credentials);

    // Logs out when logged in, initialises the network when it is not,
    // logs in asking for "public_profile" and "email", keeps the token and
    // calls success(); any failure calls error(message) instead.
    void Login(std::function<void()> success, std::function<void(std::string)> error);
    void LogOut();

    // Empty when no login succeeded.
    const std::string& facebookToken() const { return token_; }

private:
    void LogIn(std::function<void()> success, std::function<void(std::string)> error);

    platform::cloud::SocialSdk& sdk_;
    platform::engine::SecureStore& credentials_;
    std::string token_;
};

}  // namespace userdata::cloud
