#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform::engine {
class MainThreadQueue;
}

namespace platform::cloud {

class TokenRegistry;

// The platform's games service as far as the game signs in with it: set up
// the client once, authenticate the local user, then read its id token,
// which is empty until the service has it. The other platform's
// authentication is there too. Answers arrive through the main-thread queue.
class GamesSignIn {
public:
    virtual ~GamesSignIn() = default;

    // Asks for an id token on authentication, initialises and activates the client.
    virtual void Configure(bool requestIdToken) = 0;
    virtual void Authenticate(std::function<void(bool)> done) = 0;
    virtual std::string IdToken() const = 0;
    virtual void SignOut() = 0;
    virtual void AuthenticateOther(std::function<void(bool)> done) = 0;
};

// The machine's games service: one player per install, authenticated at
// once; its id token, registered with the local cloud's sign-in, is ready
// after a number of drains of the main-thread queue (none by default) or
// never. The other platform is not on this machine: its authentication
// fails at once.
class LocalGamesSignIn final : public GamesSignIn {
public:
    static constexpr int kNever = -1;

    // Everything given must outlive it; `playerId` names this install's player.
    LocalGamesSignIn(engine::MainThreadQueue& queue, TokenRegistry& tokens, std::string playerId);
    ~LocalGamesSignIn() override;

    void Configure(bool requestIdToken) override;
    void Authenticate(std::function<void(bool)> done) override;
    std::string IdToken() const override { return token_; }
    void SignOut() override;
    void AuthenticateOther(std::function<void(bool)> done) override;

    // Drains until the token is ready after an authentication, or kNever.
    void SetTokenDelay(int drains) { tokenDelay_ = drains; }
    void SetAuthenticationFails(bool fails) { authenticationFails_ = fails; }
    int ConfigureCount() const { return configureCount_; }

private:
    engine::MainThreadQueue& queue_;
    TokenRegistry& tokens_;
    std::string playerId_;
    int tokenDelay_ = 0;
    bool authenticationFails_ = false;
    bool requestIdToken_ = false;
    int configureCount_ = 0;
    std::string token_;
    // Tells a pending token that a sign-out or the end came first.
    std::shared_ptr<int> generation_;
};

}  // namespace platform::cloud
