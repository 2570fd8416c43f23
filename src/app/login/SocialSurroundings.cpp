/*
 * Builds the values and callbacks through which the Facebook service reaches the rest of the game,
 * reading the reserved name once and everything about the hero at call time.
 */
#include "app/login/SocialSurroundings.h"

#include <optional>
#include <string>

#include "core/Service.h"
#include "platform/engine/Application.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/settings/Settings.h"
#include "ui/items/CurrentHero.h"
#include "userdata/MainCharacterData.h"
#include "userdata/cloud/TestAccount.h"
#include "userdata/records/OnlineServiceRecords.h"

namespace app {

userdata::cloud::FacebookSocial::Surroundings SocialSurroundings(const platform::inject::InjectionBinder* binder) {
    userdata::cloud::FacebookSocial::Surroundings surroundings;
    const auto settings = core::Service::Get<platform::Settings>();
    surroundings.reservedDisplayName = userdata::cloud::TestAccountDisplayName(settings.get());
    // Looks the hero up at each call, so a change of current hero is followed; with no hero there
    // is no name.
    surroundings.displayName = []() -> std::optional<std::string> {
        const userdata::MainCharacterData* hero = features::CurrentHero();
        return hero ? std::optional<std::string>(hero->GetDisplayName()) : std::nullopt;
    };
    surroundings.loggedIn = [] {
        if (userdata::MainCharacterData* hero = features::CurrentHero()) hero->GetFacebookRewardData().SetLoginFacebook();
    };
    const auto application = binder ? binder->TryGet<platform::engine::Application>() : nullptr;
    if (!application) return surroundings;
    // Both callbacks share ownership of the application, so it stays alive as long as they do.
    surroundings.openUrl = [application](std::string_view url) { return application->OpenUrl(url); };
    surroundings.isAppInstalled = [application](std::string_view package) { return application->IsPackageInstalled(package); };
    return surroundings;
}

}  // namespace app
