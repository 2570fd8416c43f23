#include "userdata/cloud/FacebookSocial.h"

#include <utility>

#include <fmt/format.h>

#include "core/DLog.h"
#include "platform/cloud/SocialSdk.h"
#include "platform/engine/SecureStore.h"

namespace userdata::cloud {

FacebookSocial::FacebookSocial(platform::cloud::SocialSdk& sdk, platform::engine::SecureStore& credentials)
    : sdk_(sdk), credentials_(credentials), token_(credentials.Get(kTokenKey).value_or("")) {}

void FacebookSocial::Login(std::function<void()> success, std::function<void(std::string)> error) {
    if (sdk_.IsLoggedIn()) sdk_.LogOut();
    if (sdk_.IsInitialized()) return LogIn(std::move(success), std::move(error));
    sdk_.Init([this, success = std::move(success), error = std::move(error)]() mutable {
        if (!sdk_.IsInitialized()) {
            if (error) error(kInitFailed);
            return;
        }
        LogIn(std::move(success), std::move(error));
    });
}

void FacebookSocial::LogIn(std::function<void()> success, std::function<void(std::string)> error) {
    sdk_.LogInWithReadPermissions({"public_profile", "email"}, [this, success = std::move(success),
                                                                error = std::move(error)](platform::cloud::SocialResult result) {
        std::string failure;
        if (!result.error.empty())
            failure = result.error;
        else if (result.cancelled)
            failure = kCancelled;
        else if (result.rawResult.empty() || result.accessToken.empty())
            failure = kNoResult;
        if (!failure.empty()) {
            if (error) error(std::move(failure));
            return;
        }
        token_ = result.accessToken;
        if (const auto kept = credentials_.Set(kTokenKey, token_); !kept.Ok())
            core::DLog::LogWarning(fmt::format("The social token is not kept: {0}", kept.ErrorMessage()));
        if (success) success();
    });
}

void FacebookSocial::LogOut() { sdk_.LogOut(); }

}  // namespace userdata::cloud
