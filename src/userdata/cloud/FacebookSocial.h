#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/cloud/AnalyticsSink.h"
#include "userdata/cloud/ISocial.h"

namespace platform::cloud {
class SocialSdk;
struct SocialResult;
}  // namespace platform::cloud
namespace platform::engine {
class SecureStore;
}

namespace userdata::cloud {

// The game's one gateway to the social network: the login the account
// sign-in and linking use, opening the game's page and group, sharing the
// game's link, inviting friends who do not play yet and logging store
// purchases. The access token of the last successful login is kept in the
// protected store only, never in preferences, and never logged.
class FacebookSocial final : public ISocial {
public:
    static constexpr const char* kTokenKey = "fbToken";
    // The social network's own app, whose links the page and group open in
    // when it is installed.
    static constexpr const char* kAppPackage = "com.facebook.katana";
    // The failures a caller is told of; a cancel is told apart only by its text.
    static constexpr const char* kInitFailed = "Init facebook failed";
    static constexpr const char* kNullResponse = "Null Response\n";
    static constexpr const char* kLoginError = "Login Facebook Error";
    static constexpr const char* kCancel = "Cancel";
    static constexpr const char* kEmptyResponse = "Empty Response\n";

    // The page, the group (each as a link of the network's app and as a web
    // address), the invitation's message and the link a share posts.
    struct Texts {
        std::string likeUrlProtocol;
        std::string likeUrl;
        std::string groupAppUrl;
        std::string groupWebUrl;
        std::string inviteMessage;
        std::string shareUrl;
    };

    // What the service asks of the device and the game: opening an address
    // (the application's opener, which may refuse it), whether an app is
    // installed, and the current hero's display name (none without a hero).
    struct Surroundings {
        std::function<bool(std::string_view url)> openUrl;
        std::function<bool(std::string_view package)> isAppInstalled;
        std::function<std::optional<std::string>()> displayName;
        // Told of every successful login (the hero's reward record keeps it).
        std::function<void()> loggedIn;
        // The test account's display name, whose purchases are not logged.
        std::string reservedDisplayName;
    };

    // Both must outlive it.
    FacebookSocial(platform::cloud::SocialSdk& sdk, platform::engine::SecureStore& credentials);

    // The links and messages, once the language is known; and what opens
    // them. Until given, the page and group open nothing and a share posts
    // an empty link.
    void UseTexts(Texts texts) { texts_ = std::move(texts); }
    void UseSurroundings(Surroundings surroundings) { surroundings_ = std::move(surroundings); }
    const Texts& GetTexts() const { return texts_; }

    // Calls back true once the network is ready, then tells the network the
    // app is active and asks for its install link.
    void Init(std::function<void(bool ready)> callBack) override;
    // Logs out when logged in, initialises the network, logs in asking for
    // "public_profile" and "email", keeps the token and calls success().
    void Login(Success success, Error error) override;
    // Open the page or the group, in the network's app when it is installed,
    // else on the web; success() runs at once.
    void Like(Success success, Error error) override;
    void JoinGroup(Success success, Error error) override;
    // Log in first, then share the game's link or invite friends who do not
    // play yet.
    void Share(Success success, Error error) override;
    void Invite(std::function<void(std::vector<std::string>)> success, Error error) override;
    // Logs a store purchase, unless the current hero is the test account.
    // Never throws.
    void SendEventIap(float price, std::string currency, platform::cloud::ParamDictionary parameter);
    void LogOut();

    // Empty when no login succeeded.
    const std::string& facebookToken() const { return token_; }

    // The invited ids of an app request's answer: its "to" split at every
    // ","; none without "to" or for a text that is not a JSON object.
    static std::vector<std::string> InvitedIds(const std::string& rawResult);

private:
    // The one judgement of a login, share or invitation answer: runs
    // success or calls error with the failure's text.
    static void Process(const platform::cloud::SocialResult& result, const std::function<void()>& success, const Error& error);
    void Open(const std::string& appLink, const std::string& webLink);

    platform::cloud::SocialSdk& sdk_;
    platform::engine::SecureStore& credentials_;
    Texts texts_;
    Surroundings surroundings_;
    std::string token_;
};

}  // namespace userdata::cloud
