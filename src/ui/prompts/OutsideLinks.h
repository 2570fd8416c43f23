#pragma once

#include <string>
#include <string_view>

namespace platform::inject {
class InjectionBinder;
}

namespace ui {

// An address outside the game: the setting that names it for a deployment,
// and the placeholder it has until one does.
struct OutsideLink {
    std::string_view setting;
    std::string_view placeholder;

    // The setting's address, else the placeholder.
    std::string Address() const;
};

// The game's page in the platform store, the messenger conversation with the
// game's page of the social network, the feedback form, the page, the group
// and the invitation to the community chat server.
struct OutsideLinks {
    static constexpr OutsideLink kAppPage{"links.appPage", "https://store.example.invalid/app"};
    static constexpr OutsideLink kMessenger{"links.messenger", "https://messenger.example.invalid/page"};
    static constexpr OutsideLink kFeedback{"links.feedback", "https://forms.example.invalid/feedback"};
    static constexpr OutsideLink kFanPage{"links.fanPage", "https://social.example.invalid/page"};
    static constexpr OutsideLink kGroup{"links.group", "https://social.example.invalid/group"};
    static constexpr OutsideLink kDiscord{"links.discord", "https://chat.example.invalid/invite"};
};

// Hands the link to the application's opener, which refuses it unless the
// player's settings allow outside links; false when refused or when no
// application is bound.
bool OpenOutsideLink(const platform::inject::InjectionBinder* binder, const OutsideLink& link);

}  // namespace ui
