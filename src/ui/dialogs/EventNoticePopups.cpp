/*
 * Runs two notices, an event banner and a timed saving message, each filled afresh by its Show.
 * The banner keeps the request it was shown with, and both ways out of it copy their callback,
 * hide the popup, then run the copy. The saving message needs no press: Update moves its dots and
 * counts down until it hides itself.
 */
#include "ui/dialogs/EventNoticePopups.h"

#include <utility>

#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/ui/win/WinTimeSlack.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Texture.h"

namespace ui {

void BannerPopup::OnPopupAwake() {
    links.Resolve(Owner());
    if (platform::inject::Context* context = RegisteredContext())
        resources = context->Injection().TryGet<core::ResourcesLoader>();
    platform::ui::parts::OnClick(btn_close, [this] { Close(); });
    platform::ui::parts::OnClick(btn_banner, [this] { ClickBanner(); });
}

void BannerPopup::Show(ShowBannerParameter p) {
    parameter = std::move(p);
    Owner().SetActive(true);
    platform::engine::SceneObject* shown = banner.Get();
    if (auto* picture = shown ? shown->GetComponent<platform::ui::Texture>() : nullptr) {
        // An empty path or no loader clears the picture, so the previous event's image does not
        // stay under a new title.
        picture->mainTexture = parameter.Texture.empty() || !resources
                                   ? std::nullopt
                                   : platform::ui::LoadPicture(resources->Assets(), parameter.Texture);
    }
    platform::ui::parts::SetText(lb_title, parameter.title);
    platform::ui::parts::SetText(lb_time, parameter.eventPeriodText);
}

void BannerPopup::ClickBanner() {
    // Copied first, because the callback may call Show, which overwrites parameter while the
    // callback is still running.
    const std::function<void()> run = parameter.onClickBanner;
    Hide();
    CallIfSet(run);
}

void BannerPopup::Close() {
    const std::function<void()> run = parameter.onCloseBannmer;
    Hide();
    CallIfSet(run);
}

void AutoSaveNotifyPopup::OnPopupAwake() {
    links.Resolve(Owner());
    platform::ui::parts::SetText(lb_text, text);
}

void AutoSaveNotifyPopup::Show() {
    Owner().SetActive(true);
    // A repeated Show restarts the full countdown and the dots.
    timeToHide = TIME_TO_HIDE;
    dotTime = 0.0f;
    dots = 0;
    platform::ui::parts::SetText(lb_text, text);
    platform::ui::parts::PlayForward(PlayTween);
}

void AutoSaveNotifyPopup::Update(float deltaTime) {
    dotTime += deltaTime;
    if (dotTime >= kDotSeconds) {
        // Subtracting keeps the remainder: 0.35 leaves 0.05 towards the next step. An update
        // advances one step at most.
        dotTime -= kDotSeconds;
        // Counts 0, 1, 2, 3, then (3 + 1) % 4 = 0, which shows the bare text again.
        dots = (dots + 1) % (kMaxDots + 1);
        platform::ui::parts::SetText(lb_text, text + std::string(static_cast<std::size_t>(dots), '.'));
    }
    timeToHide -= deltaTime;
    if (timeToHide <= dungeon::kWinTimeSlack) Hide();
}

}  // namespace ui
