/*
 * Each button makes a short-lived CirrusAuth or asks for the current user, and reports through the
 * log. Both sign-ins share the callback from LogSignIn, which finds its way back to this component
 * through an object handle. userId is filled by a successful sign-in or by "Set user id", and the
 * label draws it in every pass.
 */
#include "features/devtools/cloud/CloudAuthTest.h"

#include <fmt/format.h>

#include "core/DLog.h"
#include "core/Service.h"
#include "features/devtools/cloud/CloudHarnessParts.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/settings/Settings.h"
#include "userdata/cloud/CirrusAuth.h"

namespace features {
namespace {


const char* ProviderIdName(userdata::cloud::ProviderId id) {
    switch (id) {
        case userdata::cloud::ProviderId::NotAvailable: return "NotAvailable";
        case userdata::cloud::ProviderId::Facebook: return "Facebook";
        case userdata::cloud::ProviderId::Cirrus: return "Cirrus";
    }
    // Reached only by a value outside the listed enumerators.
    return "NotAvailable";
}

// The answer of a sign-in, logged under the prefix ("login fb", "login
// anonymously"); on success the harness, if it is still there, keeps the
// user's id.
userdata::cloud::CirrusAuth::LoginCallback LogSignIn(std::string prefix, platform::engine::ObjectHandle harness) {
    // The lambda owns its prefix and holds a handle instead of a pointer to the component, so an
    // answer that comes after the harness is gone finds no object and stores nothing.
    return [prefix = std::move(prefix), harness](bool success, std::string message, const platform::cloud::AuthUser* user) {
        core::DLog::Log(fmt::format("{0}: success: {1} error: {2}", prefix, cloudharness::TrueOrFalse(success), message));
        if (user == nullptr) return;
        core::DLog::Log(fmt::format("{0}: user: userid: {1} displayname: {2} providerid: {3}", prefix, user->userId,
                                    user->displayName, user->providerId));
        // An answer can carry a user and still report failure; that user is logged but the id is
        // not kept.
        if (!success) return;
        platform::engine::SceneObject* object = harness.Get();
        if (auto* self = object != nullptr ? object->GetComponent<CloudAuthTest>() : nullptr) self->userId = user->userId;
    };
}

}  // namespace

void CloudAuthTest::Start() {
    if (const auto settings = core::Service::Get<platform::Settings>()) {
        // Without the setting, facebookToken keeps the value it already had.
        if (const auto token = settings->Text(kTokenSetting)) facebookToken = *token;
    }
}

void CloudAuthTest::OnDevGui(platform::ui::DevGui& gui) {
    gui.SetColor(cloudharness::kContentColor);
    if (gui.Button({150, 0, 150, 150}, "Login fb")) LoginWithFacebook();
    if (gui.Button({150, 150, 150, 150}, "Login anonymously")) LoginAnonymously();
    if (gui.Button({150, 300, 150, 150}, "Set user id")) {
        // When nobody is signed in, the earlier userId stays.
        if (const platform::cloud::AuthUser* user = userdata::cloud::CirrusAuth::CurrentUser()) userId = user->userId;
    }
    if (gui.Button({150, 450, 150, 150}, "Logout")) Logout();
    if (gui.Button({300, 0, 150, 150}, "Check logging in"))
        core::DLog::Log(fmt::format("{0}{1}", kLoginStatusPrefix, cloudharness::TrueOrFalse(userdata::cloud::CirrusAuth().IsLoggedIn())));
    if (gui.Button({300, 150, 150, 150}, "Show provider id"))
        core::DLog::Log(fmt::format("provider id: {0}", ProviderIdName(userdata::cloud::CirrusAuth().ShowProviderId())));
    // Drawn after the buttons, so an id set by a click in this pass already shows.
    gui.Label({150, 600, 150, 150}, userId);
}

void CloudAuthTest::LoginWithFacebook() {
    // The CirrusAuth object ends with this statement; the callback captures nothing of it.
    userdata::cloud::CirrusAuth().LoginWithFacebook(facebookToken, LogSignIn("login fb", Owner().Handle()));
}

void CloudAuthTest::LoginAnonymously() {
    userdata::cloud::CirrusAuth().LoginAnonymously(LogSignIn("login anonymously", Owner().Handle()));
}

// userId is not cleared, so the label still shows the last user after signing out.
void CloudAuthTest::Logout() { userdata::cloud::CirrusAuth().Logout(); }

}  // namespace features
