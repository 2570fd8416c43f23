/*
 * Keeps the buff icon in step with the hero's buff: enabling it fetches the hero and closes the
 * badge, a tap opens the badge, and Update hides both when the time is up.
 */
#include "ui/resources/MainSceneDoubleExpBuff.h"

#include "dungeon/ports/DoubleExpBuffPort.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/ui/Parts.h"
#include "ui/ports/HeroRosterPort.h"
#include "ui/resources/DoubleExpIconView.h"

namespace ui {

void MainSceneDoubleExpBuff::OnViewAwake() {
    links.Resolve(Owner());
    if (platform::inject::Context* context = RegisteredContext()) {
        roster = context->Injection().TryGet<HeroRosterPort>();
        doubleExp = context->Injection().TryGet<dungeon::DoubleExpBuff>();
    }
    platform::ui::parts::OnClick(btn, [this] {
        if (ui::DoubleExpIconView* icon = IconView()) icon->Show();
    });
}

ui::DoubleExpIconView* MainSceneDoubleExpBuff::IconView() const {
    // Inside this class the handle member hides the type of the same name, hence the ui:: prefix.
    return platform::ui::parts::ComponentOf<ui::DoubleExpIconView>(DoubleExpIconView);
}

void MainSceneDoubleExpBuff::OnEnable() {
    mainCharacterData = roster ? roster->GetMainCharacterData() : nullptr;
    if (ui::DoubleExpIconView* icon = IconView()) icon->Hide();
    time = 0.0f;
}

void MainSceneDoubleExpBuff::Update(float deltaTime) {
    time -= deltaTime;
    if (time > 0.0f) return;
    // A missing hero or port counts as 0 seconds and hides the icon. With 1 second left it stays;
    // at 0 it goes.
    const int64_t left =
        mainCharacterData != nullptr && doubleExp ? doubleExp->GetDoubleExpBuffTimeRemaining(*mainCharacterData) : 0;
    if (left >= 1) return;
    Owner().SetActive(false);
    if (ui::DoubleExpIconView* icon = IconView()) icon->Hide();
}

}  // namespace ui
