/*
 * Runs the loading screen: its look, progress bar, tip and the countdown before an interstitial
 * advert. Use must hand over the services before Active or EnableTip, which read them, and
 * EnableInterstitialAds must come before the Active call that is to start the advert. That call
 * prepares the gate and starts a countdown routine, whose last tick shows the advert;
 * OnAdsCompleted then brings the normal bar back. IsFinishAds is false only between those two
 * points, so a loader can wait on it even when no advert comes.
 */
#include "services/loading/LoadingSceneView.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <utility>

#include "av/localization/Localization.h"
#include "config/liveops/InterstitialAdsConfig.h"
#include "config/liveops/LoadingTipConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/routines/KRELCoroutiner.h"
#include "core/subsystems/ResourcesLoader.h"
#include "platform/engine/scene/InstantiateTemplate.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Parts.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Texture.h"
#include "services/loading/InterstitialGate.h"
#include "services/loading/LoadingSceneCharacterControl.h"
#include "services/state/PlayState.h"

namespace app {

namespace {

// Seconds per countdown step. Each step takes off this fixed amount, not the time measured, so a
// countdown of 5 seconds is about 250 steps.
constexpr float kCountdownStep = 0.02f;

using platform::ui::parts::ComponentOf;
using platform::ui::parts::SetShown;
using platform::ui::parts::SetText;

// "73%": the truncated share in percent.
std::string Percentage(float share) { return fmt::format("{0}%", static_cast<int32_t>(share * 100.0f)); }

// The picture name of a hero group's background; empty for other groups.
const char* GroupPicture(int32_t groupId) {
    // The numbers must stay in line with the titles in LoadingSceneCharacterControl::GetTitle, or
    // a hero's picture appears under another's name.
    switch (groupId) {
        case 1: return "loading_screen_max";
        case 2: return "loading_screen_ruzoz";
        case 3: return "loading_screen_dorav";
        case 4: return "loading_screen_mount";
        default: return "";
    }
}

}  // namespace

LoadingSceneView::LoadingSceneView() = default;

// Constructor and destructor are defined here because the header only forward-declares
// LoadingSceneCharacterControl, and the unique_ptr needs the full type to delete it.
LoadingSceneView::~LoadingSceneView() = default;

void LoadingSceneView::Use(Services given) {
    services = std::move(given);
    // Only the low 32 bits of the tick count make the seed: 4294967301, which is 2^32 + 5, seeds
    // with 5.
    random.InitState(static_cast<int32_t>(static_cast<uint32_t>(services.tickCount)));
}

void LoadingSceneView::Awake() {
    // The links come first: the next line copies the handles into the hero display, which would
    // otherwise keep unresolved ones.
    links.Resolve(Owner());
    loadingSceneCharacter = std::make_unique<LoadingSceneCharacterControl>(modelRoot, lb_title, camera3d);
    UpdateProgressBar(0.0f);
    if (auto* tip = ComponentOf<platform::ui::Label>(lb_tip)) tip->SetEnabled(false);
    SetShown(adsCountdownProgresssBar, false);
}

void LoadingSceneView::OnDestroy() {
    // The countdown's tick captures this view, so it has to stop before the view goes.
    StopCountdown();
    loadingSceneCharacter.reset();
    // After ForceDestroy the flag is left alone, since it may by now belong to the next load.
    if (!loadingStateEnded) PlayState()->SetInLoadingScene(false);
}

void LoadingSceneView::UpdateProgressBar(float progress) {
    if (auto* bar = ComponentOf<platform::ui::ProgressBar>(ProgressBar)) bar->SetValue(progress);
    // Only the text is clamped, the bar gets the value as given: a progress of 1.2 reads "100%".
    SetText(text, Percentage(std::clamp(progress, 0.0f, 1.0f)));
}

void LoadingSceneView::Active(LoadingSceneType loadingSceneType, app::LoadingModeType layout) {
    switch (loadingSceneType) {
        case LoadingSceneType::Model: ShowModel(layout); break;
        case LoadingSceneType::Static:
            SetShown(container, true);
            SetShown(container3d, true);
            SetShown(staticContainer, true);
            break;
        case LoadingSceneType::NoneDisplay:
            SetShown(container, false);
            SetShown(container3d, false);
            break;
    }
    if (!interstitialAdsEnable) return;
    // The request is used up by one Active call, so a later one starts no second countdown.
    interstitialAdsEnable = false;
    if (services.interstitialGate == nullptr) return;
    try {
        services.interstitialGate->Prepare();
        services.interstitialGate->LoadNewAds();
        if (services.interstitialGate->IsAvailable()) {
            isFinishAds = false;
            CountdownToShowInterstitialAds();
        }
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
        StopCountdown();
        // isFinishAds may already be false here. Without this call a loader waiting for the advert
        // would never go on.
        OnAdsCompleted(false);
    }
}

void LoadingSceneView::ShowModel(app::LoadingModeType layout) {
    SetShown(container, true);
    SetShown(container3d, true);
    SetShown(titleContainer, true);
    // The upper bound is exclusive, so this gives 1 to 4. The draw is made for every layout,
    // though only Normal pictures the group.
    if (enableRandom) groupId = random.Range(1, 5);
    // Set for the Model look only; under the other looks LoadingModeType() keeps its earlier
    // value.
    loadingModeType = layout;
    switch (layout) {
        case app::LoadingModeType::Arena: {
            platform::engine::SceneObject* parent = container.Get();
            if (services.resources && parent) {
                auto made = platform::engine::InstantiateTemplate(services.resources->Assets(), parent->OwnerScene(),
                                                                  kArenaTemplatePath, parent);
                // A template that fails to build is only logged; the title and the bar are hidden
                // all the same.
                if (!made.Ok()) core::DLog::LogError(made.ErrorMessage());
            }
            SetShown(lb_title, false);
            SetShown(ProgressBar, false);
            break;
        }
        case app::LoadingModeType::DailyChallenge:
            SetBackground(kDailyChallengeBackground);
            SetShown(lb_title, false);
            break;
        case app::LoadingModeType::Normal:
            loadingSceneCharacter->Active(groupId);
            SetBackground(std::string(kBackgroundFolder) + GroupPicture(groupId));
            break;
    }
}

void LoadingSceneView::SetBackground(const std::string& path) {
    auto* texture = ComponentOf<platform::ui::Texture>(bg);
    if (texture == nullptr) return;
    texture->mainTexture = services.resources ? platform::ui::LoadPicture(services.resources->Assets(), path)
                                              : std::nullopt;
    // The path is recorded even when no picture could be loaded, so the texture still names what
    // it should show.
    if (texture->mainTexture) texture->mainTexture->path = path;
    else texture->mainTexture = platform::ui::Picture{path};
}

void LoadingSceneView::EnableTip() {
    auto* tip = ComponentOf<platform::ui::Label>(lb_tip);
    if (tip == nullptr) return;
    tip->SetEnabled(true);
    // Emptied before the lookups, so the scene's placeholder text does not show when there is no
    // tip.
    tip->text.clear();
    const auto table = services.configs ? services.configs->GetConfig<config::LoadingTipConfig>() : nullptr;
    if (!table || services.texts == nullptr) return;
    const std::vector<config::TipInfo>& tips = table->GetTipInfos(*services.texts);
    if (tips.empty()) return;
    const int32_t index = random.Range(0, static_cast<int32_t>(tips.size()));
    tip->text = services.texts->GetString(tips[static_cast<std::size_t>(index)].localize, true);
}

void LoadingSceneView::ForceDestroy() {
    // The flag goes at once: the next load may start in this very frame,
    // before the object's destruction completes.
    if (!loadingStateEnded) PlayState()->SetInLoadingScene(false);
    // Tells OnDestroy, which runs later, that the loading state has been dealt with.
    loadingStateEnded = true;
    if (HasOwner() && !Owner().IsDestroyed()) platform::engine::SceneObject::Destroy(Owner());
}

void LoadingSceneView::PauseDefaultProgressBar() { SetShown(ProgressBar, false); }

void LoadingSceneView::ContinueDefaultProgressBar() { SetShown(ProgressBar, true); }

void LoadingSceneView::CountdownToShowInterstitialAds() {
    const auto table = services.configs ? services.configs->GetConfig<config::InterstitialAdsConfig>() : nullptr;
    // Without a table the countdown is 0 seconds, and the advert follows at the first tick.
    const int32_t seconds = table ? table->config.countdown : 0;
    auto* label = ComponentOf<platform::ui::Label>(interstitialCountdownLabel);
    // The label's scene text becomes the prefix. It is copied because each tick overwrites the
    // label.
    const std::string prefix = label ? label->text : std::string();
    if (label) label->text = fmt::format("{0} {1}", prefix, seconds);
    SetShown(adsCountdownProgresssBar, true);
    SetShown(ProgressBar, false);
    const float total = static_cast<float>(seconds);
    auto tick = [this, prefix, total](float remaining) {
        // Adding 0.9 before truncating nearly rounds up: 4.5 seconds left reads 5, while 0.05
        // reads 0.
        SetText(interstitialCountdownLabel, fmt::format("{0} {1}", prefix, static_cast<int32_t>(remaining + 0.9f)));
        // A countdown of no time is full at once.
        const float share = total > 0.0f ? (total - remaining) / total : 1.0f;
        if (auto* bar = ComponentOf<platform::ui::ProgressBar>(adsCountdownProgresssBar)) bar->SetValue(share);
        SetText(lb_adsCountdownProgress, Percentage(share));
        if (remaining > 0.0f) return;
        // This tick runs inside the countdown routine itself. Dropping the handle first keeps
        // StopCountdown from stopping a routine that is about to end.
        countdown = {};
        try {
            // Throwing sends a missing gate down the same path as a failing Show, which completes
            // the advert as not shown.
            if (services.interstitialGate == nullptr) throw std::runtime_error("The interstitial gate is gone");
            services.interstitialGate->Show([this](bool shown) { OnAdsCompleted(shown); });
        } catch (const std::exception& error) {
            core::DLog::LogException(error);
            OnAdsCompleted(false);
        }
    };
    countdown = core::KRELCoroutiner::StartCoroutine(Countdown(total, std::move(tick)), true);
}

core::Routine LoadingSceneView::Countdown(float seconds, std::function<void(float remaining)> tick) {
    float remaining = seconds;
    co_await core::WaitSeconds{kCountdownStep};
    while (true) {
        remaining -= kCountdownStep;
        tick(remaining);
        // Tested after the tick, so the tick always receives one last value at or below zero, the
        // one that shows the advert. Rounding may carry it slightly past zero, hence no test for
        // equality.
        if (remaining <= 0.0f) break;
        co_await core::WaitSeconds{kCountdownStep};
    }
}

void LoadingSceneView::OnAdsCompleted(bool shown) {
    // Set whether or not the advert was shown, as either outcome lets the loading go on.
    isFinishAds = true;
    SetShown(ProgressBar, true);
    SetShown(adsCountdownProgresssBar, false);
    if (shown) SendMetricIntersAdsShow();
}

void LoadingSceneView::SendMetricIntersAdsShow() {
    if (!services.sendInterstitialShown) return;
    // A failing analytics event is logged and goes no further; it must not escape through the
    // gate's callback.
    try {
        services.sendInterstitialShown();
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
    }
}

void LoadingSceneView::StopCountdown() {
    // The host may be gone at shutdown. The handle is cleared either way, so calling this again
    // does nothing.
    if (countdown && core::KRELCoroutiner::HostExists()) core::KRELCoroutiner::StopCoroutine(countdown);
    countdown = {};
}

}  // namespace app
