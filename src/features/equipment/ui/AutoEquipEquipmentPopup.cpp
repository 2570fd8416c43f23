/*
 * Shows a proposed change of equipment as stats before and after, and sends the proposal on when
 * the player accepts. The command's Execute calls Show, which keeps the parameter; ClickAccept
 * dispatches that same parameter as AutoEquipEquipmentSignal. The close button hides the popup
 * without dispatching anything.
 */
#include "features/equipment/ui/AutoEquipEquipmentPopup.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "config/stats/EntityAbilities.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/equipment/BinderSignals.h"
#include "features/equipment/EquipmentSignals.h"
#include "helpers/ResourceNames.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/ui/Parts.h"

namespace features {

namespace parts = platform::ui::parts;

void AutoEquipEquipmentPopup::OnPopupAwake() {
    links.Resolve(Owner());
    parts::OnClick(btn_close, [this] { Hide(); });
    parts::OnClick(btn_ok, [this] { ClickAccept(); });
}

void AutoEquipEquipmentPopup::Show(std::shared_ptr<IAutoEquipEquipmentParameter> shown) {
    Owner().SetActive(true);
    // Stored before the checks, so a null proposal also replaces the one from an earlier Show.
    parameter = std::move(shown);
    // Both sets of stats are needed, and a null parameter counts as both missing.
    const auto before = parameter ? parameter->EntityAbilitiesBefore() : nullptr;
    const auto after = parameter ? parameter->EntityAbilitiesAfter() : nullptr;
    if (!before || !after) {
        // A proposal without its stats cannot be judged by the player.
        Hide();
        return;
    }
    SetText(lb_attack_before, lb_attack_after, lb_attack_diff, before->FinalAttack(), after->FinalAttack());
    SetText(lb_defense_before, lb_defense_after, lb_defense_diff, before->FinalDef(), after->FinalDef());
    SetText(lb_hp_before, lb_hp_after, lb_hp_diff, before->FinalHp(), after->FinalHp());
}

void AutoEquipEquipmentPopup::SetText(const platform::engine::ObjectHandle& labelBefore,
                                      const platform::engine::ObjectHandle& labelAfter,
                                      const platform::engine::ObjectHandle& diff, double before, double after) {
    // The cast drops the fraction that to_string would print for a double: 1520.75 shows as 1520.
    parts::SetText(labelBefore, std::to_string(static_cast<int64_t>(std::trunc(before))));
    parts::SetText(labelAfter, std::to_string(static_cast<int64_t>(std::trunc(after))));
    // The gain is cut from the exact difference, not taken from the two printed numbers, so it can
    // differ from them by one. From 100.2 to 102.1 the labels read 100 and 102 while the gain is
    // 1.9, shown as +1; from 100.9 to 101.1 they read 100 and 101 and no gain appears.
    const auto gain = static_cast<int64_t>(std::trunc(after - before));
    parts::SetText(diff, gain >= 1 ? "[" + std::string(helpers::BBcodeColor::STAT_STRONGER) + "] (+" +
                                         std::to_string(gain) + ")[-]"
                                   : std::string());
}

void AutoEquipEquipmentPopup::ClickAccept() {
    Hide();
    platform::inject::Context* context = RegisteredContext();
    // Without a registered context the binder is passed as null; the parameter must be set for
    // anything to be sent.
    if (parameter) DispatchFrom<AutoEquipEquipmentSignal>(context ? &context->Injection() : nullptr, parameter);
}

void RegisterAutoEquipEquipmentComponents(platform::engine::ComponentRegistry& registry) {
    registry.Register("AutoEquipEquipmentPopup", [](platform::engine::SceneObject& o,
                                                    const platform::engine::ComponentFields& f) {
        auto& popup = o.AddComponent<AutoEquipEquipmentPopup>();
        dungeon::LinkAll(popup.links, f,
                         {{"lb_attack_before", &popup.lb_attack_before}, {"lb_defense_before", &popup.lb_defense_before},
                          {"lb_hp_before", &popup.lb_hp_before}, {"lb_attack_after", &popup.lb_attack_after},
                          {"lb_defense_after", &popup.lb_defense_after}, {"lb_hp_after", &popup.lb_hp_after},
                          {"lb_attack_diff", &popup.lb_attack_diff}, {"lb_defense_diff", &popup.lb_defense_diff},
                          {"lb_hp_diff", &popup.lb_hp_diff}, {"btn_close", &popup.btn_close},
                          {"btn_ok", &popup.btn_ok}});
    });
}

}  // namespace features
