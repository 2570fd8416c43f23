/*
 * Answers the games sign-in on this machine through the main-thread queue. Authenticate may also
 * schedule a token, which reaches token_ some queue drains later, so success can be reported while
 * the token is still empty. A generation counter shared with that pending work lets SignOut and
 * the destructor cancel it.
 */
#include <memory>
#include <utility>

#include "platform/cloud/Auth.h"
#include "platform/cloud/GamesSignIn.h"
#include "platform/engine/MainThreadQueue.h"

namespace platform::cloud {

LocalGamesSignIn::LocalGamesSignIn(engine::MainThreadQueue& queue, TokenRegistry& tokens, std::string playerId)
    : queue_(queue), tokens_(tokens), playerId_(std::move(playerId)), generation_(std::make_shared<int>(0)) {}

LocalGamesSignIn::~LocalGamesSignIn() { ++*generation_; }

void LocalGamesSignIn::Configure(bool requestIdToken) {
    requestIdToken_ = requestIdToken;
    ++configureCount_;
}

void LocalGamesSignIn::Authenticate(std::function<void(bool)> done) {
    const bool authenticated = !authenticationFails_;
    if (authenticated && requestIdToken_ && token_.empty() && tokenDelay_ != kNever) {
        engine::PostAfterDrains(queue_, tokenDelay_, [this, generation = generation_, expected = *generation_] {
            // The counter is compared before any member is used: after destruction `this` is gone,
            // while the captured counter still lives.
            if (*generation == expected) token_ = tokens_.Issue(TokenRegistry::Issuer::Games, playerId_);
        });
    }
    if (done) queue_.Post([done = std::move(done), authenticated] { done(authenticated); });
}

void LocalGamesSignIn::SignOut() {
    ++*generation_;
    token_.clear();
}

void LocalGamesSignIn::AuthenticateOther(std::function<void(bool)> done) {
    if (done) queue_.Post([done = std::move(done)] { done(false); });
}

}  // namespace platform::cloud
