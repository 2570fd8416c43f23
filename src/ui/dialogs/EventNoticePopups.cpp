#include "ui/dialogs/EventNoticePopups.h"

#include <utility>

#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/ui/win/WinWidgets.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/ui/Texture.h"

namespace ui {

void BannerPopup::OnPopupAwake() {
    links.Resolve(Owner());
    if (platform::inject::Context* context = RegisteredContext())
        resources = context->Injection().TryGet<core::ResourcesLoader>();
    dungeon::win_widgets::OnClick(btn_close, [this] { Close(); });
    dungeon::win_widgets::OnClick(btn_banner, [this] { ClickBanner(); });
}

void BannerPopup::Show(ShowBannerParameter p) {
    parameter = std::move(p);
    Owner().SetActive(true);
    platform::engine::SceneObject* shown = banner.Get();
    if (auto* picture = shown ? shown->GetComponent<platform::ui::Texture>() : nullptr) {
        picture->mainTexture = parameter.Texture.empty() || !resources
                                   ? std::nullopt
                                   : platform::ui::LoadPicture(resources->Assets(), parameter.Texture);
    }
    dungeon::win_widgets::SetText(lb_title, parameter.title);
    dungeon::win_widgets::SetText(lb_time, parameter.eventPeriodText);
}

void BannerPopup::ClickBanner() {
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
    dungeon::win_widgets::SetText(lb_text, text);
}

void AutoSaveNotifyPopup::Show() {
    Owner().SetActive(true);
    timeToHide = TIME_TO_HIDE;
    dotTime = 0.0f;
    dots = 0;
    dungeon::win_widgets::SetText(lb_text, text);
    dungeon::win_widgets::PlayForward(PlayTween);
}

void AutoSaveNotifyPopup::Update(float deltaTime) {
    dotTime += deltaTime;
    if (dotTime >= kDotSeconds) {
        dotTime -= kDotSeconds;
        dots = (dots + 1) % (kMaxDots + 1);
        dungeon::win_widgets::SetText(lb_text, text + std::string(static_cast<std::size_t>(dots), '.'));
    }
    timeToHide -= deltaTime;
    if (timeToHide <= dungeon::win_widgets::kTimeSlack) Hide();
}

}  // namespace ui
