#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cloud/AnalyticsSink.h"

namespace platform::engine {
class MainThreadQueue;
class SecureStore;
}  // namespace platform::engine

namespace platform::cloud {

class TokenRegistry;

// What a social-network login, share or app request answered: an error
// text, a cancel, or the raw JSON text of the answer (a login's
// {"user_id": ..., "access_token": ...}, an app request's
// {"request": ..., "to": "id,id"}); a login also gives its token and user.
struct SocialResult {
    std::string error;
    bool cancelled = false;
    std::string rawResult;
    std::string accessToken;
    std::string userId;
};

// An invitation to the game sent to friends: the message, who may receive it
// (no explicit recipients, the filter the game asks for, no exclusions),
// the most recipients (0: the network's own choice), data and title.
struct AppRequestArgs {
    std::string message;
    std::vector<std::string> to;
    std::vector<std::string> filters;
    std::vector<std::string> excludeIds;
    int maxRecipients = 0;
    std::string data;
    std::string title;
};

// The social network's SDK: signing in, sharing a link, inviting friends and
// logging purchases. Answers arrive through the main-thread queue.
class SocialSdk {
public:
    virtual ~SocialSdk() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Init(std::function<void()> done) = 0;
    virtual void ActivateApp() = 0;
    // Asks for the link the game was installed from; nothing waits for it.
    virtual void FetchDeferredAppLinkData() = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void LogOut() = 0;
    virtual void LogInWithReadPermissions(std::vector<std::string> permissions, std::function<void(SocialResult)> done) = 0;
    // Shares a link with an empty title and description and no picture.
    virtual void ShareLink(std::string url, std::function<void(SocialResult)> done) = 0;
    virtual void AppRequest(AppRequestArgs args, std::function<void(SocialResult)> done) = 0;
    virtual void LogPurchase(float amount, std::string_view currency, const ParamDictionary& parameters) = 0;
};

// The machine's social network: one user per install (its id kept in the
// protected store), who logs in, shares and invites at once unless told to
// answer otherwise. Its access tokens are registered with the local cloud's
// sign-in and expire. An invitation reaches the friends it was told of;
// nothing leaves the machine, and the purchases, activations and shares it
// was given are only recorded.
class LocalSocialSdk final : public SocialSdk {
public:
    static constexpr const char* kUserIdKey = "localSocialUserId";
    // The setting that chooses every answer: "success" (the default),
    // "error", "cancelled", "empty" or "initFails"; and the ids of the friends
    // an invitation reaches, joined by ",".
    static constexpr const char* kOutcomeSetting = "social.local.outcome";
    static constexpr const char* kFriendsSetting = "social.local.invitedFriends";

    enum class Outcome { Success, Error, Cancelled, EmptyResult, InitFails };
    static constexpr const char* kErrorText = "The local social network refused the request";

    // The outcome a setting's text names; Success for anything else.
    static Outcome OutcomeNamed(std::string_view name);

    struct Purchase {
        float amount = 0;
        std::string currency;
        ParamDictionary parameters;
    };

    // Everything given must outlive it.
    LocalSocialSdk(engine::MainThreadQueue& queue, TokenRegistry& tokens, engine::SecureStore& credentials);

    bool IsInitialized() const override { return initialized_; }
    void Init(std::function<void()> done) override;
    void ActivateApp() override { ++activations_; }
    void FetchDeferredAppLinkData() override { ++deferredLinkFetches_; }
    bool IsLoggedIn() const override { return loggedIn_; }
    void LogOut() override { loggedIn_ = false; }
    void LogInWithReadPermissions(std::vector<std::string> permissions, std::function<void(SocialResult)> done) override;
    void ShareLink(std::string url, std::function<void(SocialResult)> done) override;
    void AppRequest(AppRequestArgs args, std::function<void(SocialResult)> done) override;
    void LogPurchase(float amount, std::string_view currency, const ParamDictionary& parameters) override;

    void SetOutcome(Outcome outcome) { outcome_ = outcome; }
    void SetInvitedFriends(std::vector<std::string> ids) { friends_ = std::move(ids); }
    const std::vector<std::string>& AskedPermissions() const { return asked_; }
    int Activations() const { return activations_; }
    int DeferredLinkFetches() const { return deferredLinkFetches_; }
    const std::vector<std::string>& SharedLinks() const { return shared_; }
    const std::vector<AppRequestArgs>& AppRequests() const { return requests_; }
    const std::vector<Purchase>& Purchases() const { return purchases_; }

private:
    std::string UserId();
    // The failure the outcome names, or an empty result for Success.
    SocialResult Failure() const;
    void Answer(std::function<void(SocialResult)> done, SocialResult result);

    engine::MainThreadQueue& queue_;
    TokenRegistry& tokens_;
    engine::SecureStore& credentials_;
    Outcome outcome_ = Outcome::Success;
    bool initialized_ = false;
    bool loggedIn_ = false;
    int activations_ = 0;
    int deferredLinkFetches_ = 0;
    std::vector<std::string> asked_;
    std::vector<std::string> friends_;
    std::vector<std::string> shared_;
    std::vector<AppRequestArgs> requests_;
    std::vector<Purchase> purchases_;
};

}  // namespace platform::cloud
