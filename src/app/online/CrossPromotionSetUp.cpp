/*
 * Connects cross promotion to the platform: an HTTP client, a folder, the application's package
 * and link calls, and a scene object to show web pages on. MakeCrossPromotionClient builds the
 * kind of client that UseCrossPromotion takes. The application and the scene are looked up through
 * the root context at each call, so neither is stored here, and a missing context gives false or
 * null.
 */
#include "app/online/CrossPromotionSetUp.h"

#include <string>
#include <utility>

#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/setup/PopupCameraObject.h"
#include "platform/engine/Application.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/http/LocalFolderService.h"
#include "platform/http/RoutingHttpClient.h"
#include "platform/http/Url.h"
#include "platform/http/curl/CurlHttpClient.h"
#include "platform/inject/Context.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/settings/Settings.h"
#include "services/online/crosspromotion/CrossPromotion.h"
#include "ui/ports/FeatureUnlocksPort.h"

namespace app {

namespace {

constexpr const char* kHostName = "WebView";

std::shared_ptr<platform::engine::Application> RootApplication() {
    platform::inject::Context* root = platform::inject::Context::Root();
    return root ? root->Injection().TryGet<platform::engine::Application>() : nullptr;
}

platform::engine::SceneObject* WebViewHost() {
    platform::inject::Context* root = platform::inject::Context::Root();
    if (root == nullptr) return nullptr;
    const auto scene = root->Injection().TryGet<platform::engine::Scene>();
    const auto resources = root->Injection().TryGet<core::ResourcesLoader>();
    if (!scene || !resources) return nullptr;
    platform::engine::SceneObject& camera = dungeon::PopupCameraObject(*scene, *resources, helpers::PopupCamera::UI_3);
    // The page shows over the screens whether or not a popup of that camera does.
    camera.SetActive(true);
    // The host is found again by name, so repeated calls give one object instead of a new one each
    // time.
    for (int i = 0; i < camera.ChildCount(); ++i)
        if (camera.GetChild(i)->Name() == kHostName) return camera.GetChild(i);
    platform::engine::SceneObject& host = scene->CreateObject(kHostName, &camera);
    host.SetLayer(camera.Layer());
    return &host;
}

}  // namespace

std::unique_ptr<platform::http::RoutingHttpClient> MakeCrossPromotionClient(const platform::Settings& settings,
                                                                            const std::filesystem::path& contentFolder) {
    platform::http::HttpSettings allowed;
    const std::string address = settings.Text(ui::kCrossPromotionAddressSetting).value_or("");
    // The network is opened just for an https address that parses, and the list then holds its
    // host alone. Any other setting leaves the list empty and no network client is made, so the
    // router has local files only.
    if (const auto parts = platform::http::ParseUrl(address); parts && parts->scheme == "https")
        allowed.allowedHosts.push_back(parts->host);
    std::unique_ptr<platform::http::HttpClient> network;
    // Tested before the list is moved into the router below.
    if (!allowed.allowedHosts.empty()) network = std::make_unique<platform::http::CurlHttpClient>();
    auto client = std::make_unique<platform::http::RoutingHttpClient>(std::move(allowed), std::move(network));
    const std::string service = std::string("local://") + kCrossPromotionService;
    client->HandleFiles(kCrossPromotionService, [service, serve = platform::http::ServeFolder(contentFolder / kCrossPromotionService)](
                                                     const platform::http::HttpRequest& request) {
        // The bare service address, with or without the closing slash, is served as its index
        // page. The request comes in const, so a copy is changed, which keeps the other fields.
        if (request.url != service && request.url != service + "/") return serve(request);
        platform::http::HttpRequest index = request;
        index.url = service + "/index.html";
        return serve(index);
    });
    return client;
}

void UseCrossPromotion(platform::http::RoutingHttpClient& client, platform::engine::PersistentFolder& folder) {
    // Passes on plain addresses, so the caller must keep the client and the folder alive as long
    // as cross promotion uses them.
    crosspromotion::CrossPromotion::Use(crosspromotion::CrossPromotionPlatform{
        &client, &folder,
        [](std::string_view package) {
            const auto application = RootApplication();
            return application && application->IsPackageInstalled(package);
        },
        [](std::string_view url) {
            const auto application = RootApplication();
            return application && application->OpenUrl(url);
        },
        &WebViewHost});
}

}  // namespace app
