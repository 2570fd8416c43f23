/*
 * Polls a condition supplied by the subclass and switches a button's two marks to match, with no
 * event needed to trigger it.
 */
#include "ui/badges/AbsButtonNofity.h"

#include "helpers/PlayerPrefsX.h"
#include "platform/inject/Context.h"
#include "platform/ui/Parts.h"

namespace ui {

void AbsButtonNofity::OnViewAwake() {
    // The marks are reached through these links, so they must be resolved before the first check.
    links.Resolve(Owner());
    time = 0.0f;
    CheckIconNotify();
}

void AbsButtonNofity::OnEnable() {
    onEnable();
    CheckIconNotify();
}

void AbsButtonNofity::Update(float deltaTime) {
    if (time < DELAY) time += deltaTime;
    // Restarting from zero drops the overshoot: with frames of 0.04 s, the check runs every third
    // frame, at 0.12 s.
    if (time >= DELAY) {
        CheckIconNotify();
        time = 0.0f;
    }
}

void AbsButtonNofity::CheckIconNotify() {
    const bool notify = IsNotify();
    if (icon_notify.Get() != nullptr) platform::ui::parts::SetShown(icon_notify, notify);
    if (incon_not_notify.Get() != nullptr) platform::ui::parts::SetShown(incon_not_notify, !notify);
}

const platform::inject::InjectionBinder* AbsButtonNofity::Binder() const {
    platform::inject::Context* context = RegisteredContext();
    return context != nullptr ? &context->Injection() : nullptr;
}

bool PreferenceFlagIsSet(std::string_view key, bool fallback) {
    return helpers::PlayerPrefsX::HasStore() && helpers::PlayerPrefsX::GetBool(key, fallback);
}

}  // namespace ui
