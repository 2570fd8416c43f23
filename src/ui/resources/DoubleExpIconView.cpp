/*
 * Shows a badge with the double-experience buff's name and remaining time. Show resets the timer
 * and fetches the hero anew, and Update then writes the text through the buff port. Without a
 * context both ports stay null and the text is left alone.
 */
#include "ui/resources/DoubleExpIconView.h"

#include "av/localization/LocalizationText.h"
#include "dungeon/ports/DoubleExpBuffPort.h"
#include "helpers/TimeUtils.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/ui/Parts.h"
#include "ui/ports/HeroRosterPort.h"

namespace ui {

void DoubleExpIconView::OnViewAwake() {
    links.Resolve(Owner());
    if (platform::inject::Context* context = RegisteredContext()) {
        roster = context->Injection().TryGet<HeroRosterPort>();
        doubleExp = context->Injection().TryGet<dungeon::DoubleExpBuff>();
    }
    platform::ui::parts::OnClick(btn_mask, [this] { Hide(); });
    // The colour opened here is closed by the first "[-]" in TextFor, so change the two together.
    prefix = "[FFFDD1FF]" + av::LocalizationText::GetString("DOUBLE_EXP_BUFF", true);
}

void DoubleExpIconView::Show() {
    time = 0.0f;
    // A badge shown for the first time wakes, and finds its reads, as it
    // is activated.
    Owner().SetActive(true);
    mainCharacterData = roster ? roster->GetMainCharacterData() : nullptr;
}

void DoubleExpIconView::Hide() { Owner().SetActive(false); }

std::string DoubleExpIconView::TextFor(int64_t secondsLeft) const {
    return prefix + ": [-][DBA32BFF]" + helpers::TimeUtils::TimeToDayFromat(secondsLeft) + "[-]";
}

void DoubleExpIconView::Update(float deltaTime) {
    time -= deltaTime;
    // Show leaves time at 0, so the first Update after it already writes the text.
    if (time > 0.0f || mainCharacterData == nullptr || !doubleExp) return;
    platform::ui::parts::SetText(lb_text, TextFor(doubleExp->GetDoubleExpBuffTimeRemaining(*mainCharacterData)));
}

}  // namespace ui
