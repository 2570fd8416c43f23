#include "app/login/LocalCloudPlatform.h"

#include <charconv>
#include <system_error>
#include <utility>

#include "app/LocalCloud.h"
#include "app/login/CloudPlatform.h"
#include "core/Service.h"
#include "helpers/SplitText.h"
#include "helpers/utils/NetworkUtils.h"
#include "platform/cloud/CloudService.h"
#include "platform/cloud/DependencyCheck.h"
#include "platform/cloud/GamesSignIn.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/cloud/SocialSdk.h"
#include "platform/engine/Device.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/PersistentFolder.h"
#include "platform/engine/Platform.h"
#include "platform/engine/SecureStore.h"
#include "platform/http/RoutingHttpClient.h"
#include "platform/settings/Settings.h"
#include "userdata/cloud/CirrusAuth.h"
#include "userdata/cloud/CirrusCloudDataController.h"
#include "userdata/cloud/FacebookSocial.h"
#include "userdata/cloud/LoginFlows.h"

namespace app {
namespace {

// The player id is stored under this key; with a different key, existing installs would no longer
// find theirs and would get a new one.
constexpr const char* kGamesPlayerIdKey = "localGamesPlayerId";

// The dependency check answers as the settings say, so a tester sees how the
// start-up takes each answer: "cloud.dependencyStatus" (a status number, 0
// when absent), "cloud.dependencyFixFails" (the fix leaves that status) and
// "cloud.dependencyFixNeverAnswers".
std::shared_ptr<platform::cloud::LocalDependencyCheck> DependencyCheckOf(platform::engine::MainThreadQueue& queue,
                                                                        const platform::Settings& settings) {
    auto check = std::make_shared<platform::cloud::LocalDependencyCheck>(queue);
    int status = platform::cloud::DependencyCheck::Available;
    if (const auto text = settings.Text("cloud.dependencyStatus")) {
        const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), status);
        // The whole text must be a number: "3" gives status 3, while "3x" or "abc" gives
        // UnavailableOther. A typing mistake in the setting therefore shows up as an unavailable
        // cloud and not as the default, Available.
        if (error != std::errc() || end != text->data() + text->size()) status = platform::cloud::DependencyCheck::UnavailableOther;
    }
    check->SetStatus(status);
    // Makes the status after the fix equal to the one before it, so the fix answers but changes
    // nothing. Without the switch, the check keeps its own status for after the fix.
    if (settings.Switch("cloud.dependencyFixFails").value_or(false)) check->SetStatusAfterFix(status);
    check->SetFixNeverAnswers(settings.Switch("cloud.dependencyFixNeverAnswers").value_or(false));
    return check;
}

// This install's player of the machine's games service.
std::string GamesPlayerId(platform::engine::SecureStore& credentials) {
    // An empty stored id counts as none, so a new one is made and stored over it.
    if (auto kept = credentials.Get(kGamesPlayerIdKey); kept && !kept->empty()) return *kept;
    // The result of storing the id is ignored on purpose: if storing fails, this run still has a
    // player id, and the next start makes another one.
    std::string made = platform::cloud::RandomHexText(8);
    (void)credentials.Set(kGamesPlayerIdKey, made);
    return made;
}

}  // namespace

// The queue, credentials and token references handed out here belong to the platform and the
// service, so the platform must outlive the returned object. The service may be null, and the
// start-up commands test for that themselves.
std::shared_ptr<CloudPlatform> OpenLocalCloudPlatform(platform::engine::Platform& platform, const platform::Settings& settings) {
    auto cloud = std::make_shared<CloudPlatform>();
    cloud->service = OpenLocalCloudService(platform);
    cloud->queue = &platform.GetQueue();
    cloud->credentials = &platform.GetCredentials();
    cloud->deviceId = platform.GetDevice().UniqueId();
    cloud->guestMailDomain = settings.Text(kGuestMailDomainSetting).value_or(kDefaultGuestMailDomain);
    cloud->dependencies = DependencyCheckOf(platform.GetQueue(), settings);
    cloud->remoteConfigServer = std::make_shared<platform::cloud::LocalRemoteConfigServer>(platform.GetFolder().Root());
    if (cloud->service) {
        auto& tokens = cloud->service->Tokens();
        auto socialSdk = std::make_shared<platform::cloud::LocalSocialSdk>(platform.GetQueue(), tokens, platform.GetCredentials());
        // How the machine's social network answers, for a tester.
        socialSdk->SetOutcome(platform::cloud::LocalSocialSdk::OutcomeNamed(
            settings.Text(platform::cloud::LocalSocialSdk::kOutcomeSetting).value_or("")));
        // The setting is one comma-separated text. When it is absent or empty, the SDK's own
        // friends are left untouched.
        if (const auto friends = settings.Text(platform::cloud::LocalSocialSdk::kFriendsSetting); friends && !friends->empty())
            socialSdk->SetInvitedFriends(helpers::SplitText(*friends, ','));
        cloud->socialSdk = socialSdk;
        cloud->games = std::make_shared<platform::cloud::LocalGamesSignIn>(platform.GetQueue(), tokens,
                                                                          GamesPlayerId(platform.GetCredentials()));
        // Holds a reference to the SDK stored just above. CloudPlatform declares social after
        // socialSdk, so it is destroyed first and its reference stays valid until then.
        cloud->social = std::make_shared<userdata::cloud::FacebookSocial>(*cloud->socialSdk, platform.GetCredentials());
    }
    return cloud;
}

std::unique_ptr<platform::http::RoutingHttpClient> StartConnectivityProbe(const platform::Settings& settings) {
    auto client = std::make_unique<platform::http::RoutingHttpClient>(platform::http::HttpSettings{}, nullptr);
    // Read once and copied into the handler, so changing the setting later has no effect on this
    // client. An absent setting counts as online.
    const bool online = settings.Switch(kOnlineSetting).value_or(true);
    client->Handle("probe", [online](const platform::http::HttpRequest&) {
        // Online answers with status 200; offline answers with 503 and a reason, so the check gets
        // a reply at once instead of waiting for a timeout.
        return platform::http::RoutingHttpClient::LocalReply{online ? 200 : 503, "", online ? "" : "No connection"};
    });
    helpers::Utils::SetConnectivityProbe(client.get(), settings.Text(kProbeAddressSetting).value_or(kDefaultProbeAddress));
    return client;
}

// The controller and the login flows go before the sign-in is cleared, as they work on top of it.
// The probe is detached last, after which the client from StartConnectivityProbe can be destroyed
// without leaving a pointer to it behind.
void ReleaseCloudServices() {
    core::Service::Unset<userdata::cloud::CirrusCloudDataController>();
    core::Service::Unset<userdata::cloud::AutoSaveCloudManager>();
    core::Service::Unset<userdata::cloud::LoginDataManager>();
    core::Service::Unset<userdata::cloud::LoginNotices>();
    userdata::cloud::CirrusAuth::ClearAuth();
    helpers::Utils::SetConnectivityProbe(nullptr, "");
}

}  // namespace app
