/*
 * Runs the popup that sells skill points for crystals. On waking it builds a stepper inside a
 * holder and listens to it; Show then sets the stepper's range from the cap and the points already
 * bought. A change on the stepper updates the chosen count and its price, and the expand button
 * dispatches that count. The popup does not close on the button press: its mediator waits for the
 * success signal and hides it then.
 */
#include "features/heroroster/skills/ui/PurchaseSkillPointPopup.h"

#include <algorithm>

#include <fmt/format.h>

#include "av/localization/LocalizationText.h"
#include "config/constants/GameConfig.h"
#include "config/constants/GameConfigConstant.h"
#include "config/registry/ConfigManager.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/equipment/TemplateUnder.h"
#include "features/heroroster/skills/SkillSignals.h"
#include "helpers/utils/TextUtils.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "ui/items/CurrentHero.h"
#include "ui/widgets/CurrencyModifierContainer.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace parts = platform::ui::parts;

namespace {

// The game constants, or the built-in ones without the table.
config::GameConfig Constants(platform::inject::Context* context) {
    // The constants are looked up again on each call and returned as a copy, so callers never hold
    // a pointer into the table.
    const auto configs = context ? context->Injection().TryGet<config::ConfigManager>() : nullptr;
    const auto constants = configs ? configs->GetConfig<config::GameConfigConstant>() : nullptr;
    return constants && constants->config ? *constants->config : config::GameConfig{};
}

}  // namespace

void PurchaseSkillPointPopup::OnPopupAwake() {
    links.Resolve(Owner());
    platform::inject::Context* context = RegisteredContext();
    // The stepper has to be made and its handle kept before Stepper() can find it. Without the
    // holder or the template the popup still opens, but no amount can be chosen.
    if (platform::engine::SceneObject* holder = wg_currencyModifier.Get())
        if (platform::engine::SceneObject* made = MakeTemplateUnder(
                context ? &context->Injection() : nullptr, ui::CurrencyModifierContainer::kTemplatePath, *holder))
            currencyModifierContainer = made->Handle();
    if (ui::CurrencyModifierContainer* stepper = Stepper())
        stepper->ListenerOnChangeValue([this](int value) { OnChangeValue(value); });
    parts::OnClick(btn_close, [this] { Hide(); });
    parts::OnClick(btn_expand, [this] { Expand(); });
}

ui::CurrencyModifierContainer* PurchaseSkillPointPopup::Stepper() const {
    return parts::ComponentOf<ui::CurrencyModifierContainer>(currencyModifierContainer);
}

void PurchaseSkillPointPopup::Show() {
    Owner().SetActive(true);
    UpdateData();
}

void PurchaseSkillPointPopup::UpdateData() {
    // With a cap of 20 and 15 points bought, the stepper runs from 1 to 5.
    if (ui::CurrencyModifierContainer* stepper = Stepper()) stepper->Init(1, CurrentMaxlevelCanIncrease());
    UpdateExpandLevelTitle();
}

int32_t PurchaseSkillPointPopup::Bought() const {
    const userdata::MainCharacterData* hero = CurrentHero(RegisteredContext());
    return hero ? hero->GetSkillPointPurchased() : 0;
}

int32_t PurchaseSkillPointPopup::MaxExpandLevel() const { return Constants(RegisteredContext()).maxSkillPointCanPurchase; }

// Never negative: if the cap is 20 and the hero already has 25, the difference of -5 becomes 0.
int32_t PurchaseSkillPointPopup::CurrentMaxlevelCanIncrease() const { return std::max(MaxExpandLevel() - Bought(), 0); }

int32_t PurchaseSkillPointPopup::CrystalPerSkillPoint() const {
    return Constants(RegisteredContext()).crystalPerSkillPoint;
}

void PurchaseSkillPointPopup::UpdateExpandLevelTitle() {
    const std::string format = av::LocalizationText::GetString("SKILL_POINT_PURCHASE_CAP", true);
    // The pattern is translated text, so it can't be checked when the code is built. One that fmt
    // rejects is shown unformatted instead of letting the exception leave the popup.
    try {
        parts::SetText(lb_expandLevel, fmt::format(fmt::runtime(format), Bought(), MaxExpandLevel()));
    } catch (const fmt::format_error&) {
        parts::SetText(lb_expandLevel, format);
    }
}

void PurchaseSkillPointPopup::OnChangeValue(int32_t value) {
    currentExpandIncrease = value;
    // Multiplied in 64 bits, then clamped to what the 32-bit formatter takes. 50,000 points at
    // 50,000 crystals make 2,500,000,000, which is shown as 2,147,483,647. Only the label is
    // clamped, as the purchase signal carries points and no price.
    const int64_t price = static_cast<int64_t>(value) * CrystalPerSkillPoint();
    const auto shown = static_cast<int32_t>(std::clamp<int64_t>(price, 0, INT32_MAX));
    parts::SetText(lb_cost, "[b]" + helpers::Utils::NumberQuantityFormat(shown) + "[/b]");
    // The new text can differ in width, so the cost row is laid out again after it is set.
    parts::Relayout(table_cost);
}

// Sends the number of points last reported by the stepper. The popup stays open here, so a
// purchase that doesn't succeed leaves the choice on screen.
void PurchaseSkillPointPopup::Expand() {
    platform::inject::Context* context = RegisteredContext();
    if (const auto purchase = context ? context->Injection().TryGet<PurchaseSkillPointSignal>() : nullptr)
        purchase->Dispatch(currentExpandIncrease);
}

// The points are ignored because the popup closes whatever the amount.
void PurchaseSkillPointPopup::OnPurchaseSucees(int32_t) { Hide(); }

void PurchaseSkillPointPopupMediator::Inject(const platform::inject::InjectionBinder& binder) {
    onPurchase = binder.TryGet<OnPurchaseSkillPointSuccessSignal>();
}

void PurchaseSkillPointPopupMediator::OnRegister() {
    if (onPurchase) onPurchaseHandle = onPurchase->AddListener([this](int32_t points) { GetView().OnPurchaseSucees(points); });
}

void PurchaseSkillPointPopupMediator::OnRemove() {
    // The listener captures this mediator, so it must be taken off before the mediator goes away.
    // The null check mirrors OnRegister, which adds nothing without a signal.
    if (onPurchase) onPurchase->RemoveListener(onPurchaseHandle);
}

void RegisterPurchaseSkillPointPopupComponents(platform::engine::ComponentRegistry& registry) {
    registry.Register("PurchaseSkillPointPopup",
                      [](platform::engine::SceneObject& o, const platform::engine::ComponentFields& f) {
                          auto& popup = o.AddComponent<PurchaseSkillPointPopup>();
                          dungeon::LinkAll(popup.links, f,
                                           {{"lb_expandLevel", &popup.lb_expandLevel}, {"lb_cost", &popup.lb_cost},
                                            {"btn_close", &popup.btn_close}, {"btn_expand", &popup.btn_expand},
                                            {"wg_currencyModifier", &popup.wg_currencyModifier},
                                            {"table_cost", &popup.table_cost}});
                      });
}

}  // namespace features
