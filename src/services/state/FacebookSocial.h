#pragma once

#include <string>

namespace app {

// The social network's links and messages, read from the localised texts
// when the play state first asks for the service. Signing in and sharing
// through it arrive with the social sign-in.
class FacebookSocial {
public:
    struct Texts {
        std::string likeUrlProtocol;
        std::string likeUrl;
        std::string groupAppUrl;
        std::string groupWebUrl;
        std::string inviteMessage;
        std::string shareUrl;
    };

    explicit FacebookSocial(Texts texts) : texts(std::move(texts)) {}

    const Texts& GetTexts() const { return texts; }

private:
    Texts texts;
};

}  // namespace app
