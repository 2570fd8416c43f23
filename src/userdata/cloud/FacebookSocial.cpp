/*
 * Runs the social features on top of the platform's SDK: login, sharing, invitations, purchase
 * events and links to the game's pages. Share and Invite go through Login, which goes through
 * Init, so their requests are sent after the SDK is ready and a new login has succeeded. Process
 * sorts each SDK answer into success or one of the fixed error texts. Callbacks and the hooks in
 * surroundings_ may be empty and are tested before use. The SDK callbacks capture this object, so
 * it has to outlive pending requests.
 */
#include "userdata/cloud/FacebookSocial.h"

#include <utility>

#include <fmt/format.h>

#include "core/DLog.h"
#include "helpers/SplitText.h"
#include "platform/Error.h"
#include "platform/cloud/SocialSdk.h"
#include "platform/engine/SecureStore.h"
#include "platform/json/Json.h"

namespace userdata::cloud {

// Starts with the token kept by an earlier login, or an empty one when the store has none.
FacebookSocial::FacebookSocial(platform::cloud::SocialSdk& sdk, platform::engine::SecureStore& credentials)
    : sdk_(sdk), credentials_(credentials), token_(credentials.Get(kTokenKey).value_or("")) {}

void FacebookSocial::Init(std::function<void(bool)> callBack) {
    // An SDK that is already up answers at once, and the activation below is not repeated.
    if (sdk_.IsInitialized()) {
        if (callBack) callBack(true);
        return;
    }
    sdk_.Init([this, callBack = std::move(callBack)] {
        // The SDK's callback carries no result, so readiness is asked for again. The caller hears
        // the answer either way, and before the activation calls, which need a ready SDK.
        const bool ready = sdk_.IsInitialized();
        if (callBack) callBack(ready);
        if (!ready) return;
        sdk_.ActivateApp();
        sdk_.FetchDeferredAppLinkData();
    });
}

void FacebookSocial::Process(const platform::cloud::SocialResult& result, const std::function<void()>& success,
                             const Error& error) {
    // The order of the tests decides which text is reported: an error wins over a cancellation,
    // and a cancellation over an empty answer. A cancelled answer that also has an error is
    // reported as kLoginError.
    const char* failure = nullptr;
    if (!result.error.empty())
        failure = kLoginError;
    else if (result.cancelled)
        failure = kCancel;
    else if (result.rawResult.empty())
        failure = kEmptyResponse;
    if (failure == nullptr) {
        if (success) success();
    } else if (error) {
        error(failure);
    }
}

void FacebookSocial::Login(Success success, Error error) {
    // An existing session is dropped first, so each login asks for the permissions anew and yields
    // a new token.
    if (sdk_.IsLoggedIn()) sdk_.LogOut();
    Init([this, success = std::move(success), error = std::move(error)](bool ready) mutable {
        if (!ready) {
            if (error) error(kInitFailed);
            return;
        }
        sdk_.LogInWithReadPermissions({"public_profile", "email"}, [this, success = std::move(success),
                                                                    error = std::move(error)](platform::cloud::SocialResult result) {
            // Capturing by reference is fine here because Process calls the function before it
            // returns.
            Process(result, [&] {
                // Process has looked at the raw answer only; an answer without a token is reported
                // like an empty one.
                if (result.accessToken.empty()) {
                    if (error) error(kEmptyResponse);
                    return;
                }
                token_ = result.accessToken;
                // Failing to store the token does not fail the login: token_ holds it for this
                // session, but a later start will not find it.
                if (const auto kept = credentials_.Set(kTokenKey, token_); !kept.Ok())
                    core::DLog::LogWarning(fmt::format("The social token is not kept: {0}", kept.ErrorMessage()));
                // The hook runs before the caller's success, so what it sets up is in place when
                // the caller continues.
                if (surroundings_.loggedIn) surroundings_.loggedIn();
                if (success) success();
            }, error);
        });
    });
}

void FacebookSocial::Open(const std::string& appLink, const std::string& webLink) {
    if (!surroundings_.openUrl) return;
    // Without a hook to ask about the app, the web link is opened.
    const bool inApp = surroundings_.isAppInstalled && surroundings_.isAppInstalled(kAppPackage);
    surroundings_.openUrl(inApp ? appLink : webLink);
}

void FacebookSocial::Like(Success success, Error) {
    Open(texts_.likeUrlProtocol, texts_.likeUrl);
    // What the player does on the opened page is not observed, so success follows directly and
    // means no more than that the call went through.
    if (success) success();
}

void FacebookSocial::JoinGroup(Success success, Error) {
    Open(texts_.groupAppUrl, texts_.groupWebUrl);
    if (success) success();
}

void FacebookSocial::Share(Success success, Error error) {
    // The callbacks are copied, not moved, because the error callback is needed both by the login
    // and by the share that follows it.
    Login([this, success, error] {
        sdk_.ShareLink(texts_.shareUrl, [success, error](platform::cloud::SocialResult result) {
            Process(result, success, error);
        });
    }, error);
}

std::vector<std::string> FacebookSocial::InvitedIds(const std::string& rawResult) {
    std::vector<std::string> ids;
    try {
        const platform::json::Json answer = platform::json::Parse(rawResult);
        // For {"to":"12,34"} the ids are "12" and "34". An answer that is not an object, or whose
        // "to" is missing or not text, gives an empty list and not an error.
        const auto to = answer.is_object() ? answer.find("to") : answer.end();
        if (to == answer.end() || !to->is_string()) return ids;
        ids = helpers::SplitText(to->get<std::string>(), ',');
    } catch (const platform::Error& fault) {
        core::DLog::LogWarning(fmt::format("An invitation's answer is not read: {0}", fault.what()));
    }
    return ids;
}

void FacebookSocial::Invite(std::function<void(std::vector<std::string>)> success, Error error) {
    Login([this, success, error] {
        platform::cloud::AppRequestArgs args;
        args.message = texts_.inviteMessage;
        args.filters = {"app_non_users"};
        sdk_.AppRequest(std::move(args), [success, error](platform::cloud::SocialResult result) {
            Process(result, [&] {
                if (success) success(InvitedIds(result.rawResult));
            }, error);
        });
    }, error);
}

void FacebookSocial::SendEventIap(float price, std::string currency, platform::cloud::ParamDictionary parameter) {
    try {
        // The readiness flag is ignored, so the purchase is passed to the SDK even when Init
        // reports that it is not ready.
        Init([this, price, currency = std::move(currency), parameter = std::move(parameter)](bool) {
            const auto name = surroundings_.displayName ? surroundings_.displayName() : std::nullopt;
            // Purchases made under the reserved display name are not logged; an empty reserved
            // name or an unknown display name turns this filter off.
            if (name && !surroundings_.reservedDisplayName.empty() && *name == surroundings_.reservedDisplayName) return;
            sdk_.LogPurchase(price, currency, parameter);
        });
    } catch (const std::exception&) {
        // A purchase that cannot be logged changes nothing for the buyer.
    }
}

void FacebookSocial::LogOut() { sdk_.LogOut(); }

}  // namespace userdata::cloud
