#include <utility>

#include <fmt/format.h>

#include "platform/cloud/Auth.h"
#include "platform/cloud/SocialSdk.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/SecureStore.h"
#include "platform/json/Json.h"

namespace platform::cloud {

LocalSocialSdk::LocalSocialSdk(engine::MainThreadQueue& queue, TokenRegistry& tokens, engine::SecureStore& credentials)
    : queue_(queue), tokens_(tokens), credentials_(credentials) {}

void LocalSocialSdk::Init(std::function<void()> done) {
    if (outcome_ != Outcome::InitFails) initialized_ = true;
    if (done) queue_.Post(std::move(done));
}

std::string LocalSocialSdk::UserId() {
    if (auto kept = credentials_.Get(kUserIdKey); kept && !kept->empty()) return *kept;
    const std::string made = RandomHexText(8);
    // When it cannot be kept, the id lasts as long as the process and the
    // next run is another user: nothing worse.
    (void)credentials_.Set(kUserIdKey, made);
    return made;
}

void LocalSocialSdk::LogInWithReadPermissions(std::vector<std::string> permissions, std::function<void(SocialResult)> done) {
    asked_ = std::move(permissions);
    SocialResult result;
    switch (outcome_) {
        case Outcome::Error:
        case Outcome::InitFails: result.error = kErrorText; break;
        case Outcome::Cancelled: result.cancelled = true; break;
        case Outcome::EmptyResult: break;
        case Outcome::Success: {
            result.userId = UserId();
            result.accessToken = tokens_.Issue(TokenRegistry::Issuer::Social, result.userId);
            result.rawResult = json::Dump({{"user_id", result.userId}, {"access_token", result.accessToken}});
            loggedIn_ = true;
            break;
        }
    }
    if (done) queue_.Post([done = std::move(done), result = std::move(result)] { done(result); });
}

}  // namespace platform::cloud
