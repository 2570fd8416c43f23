/*
 * Sets up a scene whose assets, clock and routines move only when a test moves them. The
 * constructor starts the resources, registers the component types and points the shared routine
 * host at the fixture's clock; the Add methods then fill the store, and Frame runs the main loop's
 * steps in order. The routine host and the play state outlive a fixture, so both ends of its life
 * reset them.
 */
#include "support/app/LoadingScreenFixture.h"

#include <fmt/format.h>

#include "core/routines/KRELCoroutiner.h"
#include "platform/engine/resources/Asset.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/ui/UiComponents.h"
#include "services/loading/LoadingComponents.h"
#include "services/state/PlayState.h"

namespace app_test {

namespace {

constexpr float kStep = 0.02f;

// The view's paths start at the LoadingScreen object and must match the children's names:
// "Ads/Label" is the Label under Ads. Rename a child and its path together.
constexpr const char* kLoadingScene = R"([{
  "name": "LoadingScreen",
  "components": [{"type": "LoadingSceneView", "lb_tip": "Tip", "lb_title": "Container/TitleContainer/Title",
    "interstitialCountdownLabel": "Ads/Label", "lb_adsCountdownProgress": "Ads/Percentage", "ProgressBar": "Bar",
    "adsCountdownProgresssBar": "Ads", "text": "Percentage", "bg": "Container/Background",
    "camera3d": "Container/Container3D/Camera3D", "container": "Container", "container3d": "Container/Container3D",
    "modelRoot": "Container/Container3D/ModelRoot", "staticContainer": "Container/StaticContainer",
    "titleContainer": "Container/TitleContainer", "enableRandom": false}],
  "children": [
    {"name": "Container", "children": [
      {"name": "Background", "components": [{"type": "Texture"}]},
      {"name": "StaticContainer", "active": false},
      {"name": "TitleContainer", "active": false, "children": [{"name": "Title", "components": [{"type": "Label"}]}]},
      {"name": "Container3D", "children": [{"name": "Camera3D"}, {"name": "ModelRoot"}]}]},
    {"name": "Bar", "components": [{"type": "Widget"}, {"type": "ProgressBar", "value": 0}]},
    {"name": "Percentage", "components": [{"type": "Label"}]},
    {"name": "Tip", "components": [{"type": "Label", "text": "old tip"}]},
    {"name": "Ads", "components": [{"type": "Widget"}, {"type": "ProgressBar", "value": 0}], "children": [
      {"name": "Label", "components": [{"type": "Label", "text": "Advert in"}]},
      {"name": "Percentage", "components": [{"type": "Label"}]}]}]
}])";

}  // namespace

LoadingScreenFixture::LoadingScreenFixture()
    : resources([] { return std::make_unique<test_support::QueuedAssetStore>(); }) {
    resources.StartUp();
    platform::ui::RegisterUiComponents(registry, atlases);
    app::RegisterLoadingComponents(registry);
    core::KRELCoroutiner::UseTime(time);
    app::PlayState()->SetInLoadingScene(false);
    app::PlayState()->SetCurrentScene("");
}

// The scene is emptied while the routine host still exists, so components can reach it as they go.
// The host goes before the members do, since it was given `time`.
LoadingScreenFixture::~LoadingScreenFixture() {
    for (int i = 0; i < scene.RootCount(); ++i) platform::engine::SceneObject::Destroy(*scene.GetRoot(i));
    scene.FlushDestroyed();
    core::KRELCoroutiner::DestroyHost();
    app::PlayState()->SetInLoadingScene(false);
}

test_support::QueuedAssetStore& LoadingScreenFixture::Store() {
    // The cast is unchecked and holds because the constructor's factory makes a QueuedAssetStore;
    // change both together.
    return static_cast<test_support::QueuedAssetStore&>(resources.Assets());
}

void LoadingScreenFixture::AddText(const std::string& path, std::string text) {
    Store().Add(std::make_shared<platform::engine::TextAsset>(path, std::move(text)));
}

void LoadingScreenFixture::AddTemplate(const std::string& path, const std::string& text) {
    Store().Add(platform::engine::SceneTemplate::Parse(path, text).Value());
}

void LoadingScreenFixture::AddLoadingScene() { AddText("scenes/LoadingScene", kLoadingScene); }

void LoadingScreenFixture::AddEmptyScene(const std::string& name, int roots) {
    std::string list = "[";
    // Doubled braces print as single ones. Name "Town" with 2 roots gives TownRoot0 and TownRoot1,
    // parted by a comma; 0 roots give the empty list "[]".
    for (int i = 0; i < roots; ++i) list += fmt::format("{0}{{\"name\": \"{1}Root{2}\"}}", i ? ", " : "", name, i);
    AddText("scenes/" + name, list + "]");
}

void LoadingScreenFixture::Frame() {
    time.Advance(kStep);
    auto& host = core::KRELCoroutiner::Host();
    host.ResumeFixedUpdate();
    // Queued work runs before the components update, so they see its results in the same tick.
    queue.Drain();
    scene.Update(kStep);
    host.ResumeFrame();
    if (afterFrameWaits) afterFrameWaits();
    scene.LateUpdate(kStep);
    host.ResumeEndOfFrame();
    scene.FlushDestroyed();
}

}  // namespace app_test
