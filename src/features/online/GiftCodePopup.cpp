/*
 * Reads the typed gift code and sends it on as a signal, or asks for a tooltip when there is none.
 * Registration ties the handles to template field names, and OnPopupAwake resolves them before
 * attaching the clicks, so Receive can rely on that order.
 */
#include "features/online/GiftCodePopup.h"

#include <string>

#include "av/localization/LocalizationText.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/online/GiftCodeSignals.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Parts.h"
#include "ui/prompts/BinderSignals.h"

namespace features {

// Looked up at each press instead of being stored; without a registered context the result is
// null, which is handed on to DispatchIfBound.
platform::inject::InjectionBinder* GiftCodePopup::Binder() const {
    platform::inject::Context* context = RegisteredContext();
    return context != nullptr ? &context->Injection() : nullptr;
}

void GiftCodePopup::OnPopupAwake() {
    links.Resolve(Owner());
    platform::ui::parts::OnClick(btn_close, [this] { Hide(); });
    platform::ui::parts::OnClick(btn_receive, [this] { Receive(); });
}

void GiftCodePopup::Show() {
    Owner().SetActive(true);
    if (auto* field = platform::ui::parts::ComponentOf<platform::ui::InputField>(input)) field->SetValue("");
}

void GiftCodePopup::Receive() {
    const auto* field = platform::ui::parts::ComponentOf<platform::ui::InputField>(input);
    // A missing input field counts as empty text and therefore ends in the tooltip.
    const std::string code = field != nullptr ? field->Value() : std::string();
    platform::inject::InjectionBinder* binder = Binder();
    if (code.empty()) {
        ui::DispatchIfBound<dungeon::ShowTooltipPopupSignal>(
            binder, dungeon::ShowTooltipParameter{av::LocalizationText::GetString(kEmptyKey, true)});
        return;
    }
    ui::DispatchIfBound<UseGiftCodeSignal>(binder, code);
}

void RegisterGiftCodeComponents(platform::engine::ComponentRegistry& registry) {
    registry.Register("GiftCodePopup", [](platform::engine::SceneObject& object, const platform::engine::ComponentFields& f) {
        auto& p = object.AddComponent<GiftCodePopup>();
        // The quoted names are the keys looked up in the template's fields, so renaming one here
        // requires the same change there.
        dungeon::LinkAll(p.links, f, {{"input", &p.input}, {"btn_close", &p.btn_close}, {"btn_receive", &p.btn_receive}});
        p.smoothTween = f.Bool("smoothTween", false);
    });
}

}  // namespace features
