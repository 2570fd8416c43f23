/*
 * Answers social logins, shares and app requests on this machine with the outcome held in
 * outcome_. These three calls start from Failure(), fill in a result only for Success and hand it
 * to Answer, which posts it to the main-thread queue. The user id is kept in the credential store,
 * so the same user comes back on the next run.
 */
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
    // The callback is posted even when initialization fails, so its arrival proves nothing;
    // initialized_ tells the two cases apart.
    if (outcome_ != Outcome::InitFails) initialized_ = true;
    if (done) queue_.Post(std::move(done));
}

std::string LocalSocialSdk::UserId() {
    // An empty stored id counts as none and is replaced.
    if (auto kept = credentials_.Get(kUserIdKey); kept && !kept->empty()) return *kept;
    const std::string made = RandomHexText(8);
    // When it cannot be kept, the id lasts as long as the process and the
    // next run is another user: nothing worse.
    (void)credentials_.Set(kUserIdKey, made);
    return made;
}

LocalSocialSdk::Outcome LocalSocialSdk::OutcomeNamed(std::string_view name) {
    if (name == "error") return Outcome::Error;
    if (name == "cancelled") return Outcome::Cancelled;
    if (name == "empty") return Outcome::EmptyResult;
    if (name == "initFails") return Outcome::InitFails;
    // Any other name, a misspelt one included, means success.
    return Outcome::Success;
}

SocialResult LocalSocialSdk::Failure() const {
    SocialResult result;
    switch (outcome_) {
        case Outcome::Error:
        case Outcome::InitFails: result.error = kErrorText; break;
        case Outcome::Cancelled: result.cancelled = true; break;
        // EmptyResult and Success both give a blank result here. The callers fill it only for
        // Success, so EmptyResult reaches the game with no error, no cancellation and no data.
        case Outcome::EmptyResult:
        case Outcome::Success: break;
    }
    return result;
}

void LocalSocialSdk::Answer(std::function<void(SocialResult)> done, SocialResult result) {
    if (done) queue_.Post([done = std::move(done), result = std::move(result)] { done(result); });
}

void LocalSocialSdk::LogInWithReadPermissions(std::vector<std::string> permissions, std::function<void(SocialResult)> done) {
    // Recorded before the outcome is looked at, so a failed login also leaves its permissions
    // here.
    asked_ = std::move(permissions);
    SocialResult result = Failure();
    if (outcome_ == Outcome::Success) {
        result.userId = UserId();
        result.accessToken = tokens_.Issue(TokenRegistry::Issuer::Social, result.userId);
        result.rawResult = json::Dump({{"user_id", result.userId}, {"access_token", result.accessToken}});
        loggedIn_ = true;
    }
    Answer(std::move(done), std::move(result));
}

void LocalSocialSdk::ShareLink(std::string url, std::function<void(SocialResult)> done) {
    SocialResult result = Failure();
    if (outcome_ == Outcome::Success) {
        result.rawResult = json::Dump({{"postId", RandomHexText(8)}});
        // Only a successful share is recorded, and that happens at the call, before the queued
        // answer runs.
        shared_.push_back(std::move(url));
    }
    Answer(std::move(done), std::move(result));
}

void LocalSocialSdk::AppRequest(AppRequestArgs args, std::function<void(SocialResult)> done) {
    SocialResult result = Failure();
    if (outcome_ == Outcome::Success) {
        std::string to;
        // Joins the ids with commas and no trailing one: "a" and "b" give "a,b".
        for (const std::string& id : friends_) to += (to.empty() ? "" : ",") + id;
        json::Json answer{{"request", RandomHexText(8)}};
        // An invitation that reached nobody answers without "to".
        if (!to.empty()) answer["to"] = to;
        result.rawResult = json::Dump(answer);
        requests_.push_back(std::move(args));
    }
    Answer(std::move(done), std::move(result));
}

void LocalSocialSdk::LogPurchase(float amount, std::string_view currency, const ParamDictionary& parameters) {
    purchases_.push_back(Purchase{amount, std::string(currency), parameters});
}

}  // namespace platform::cloud
