/*
 * Fills the popup that reports a finished mastery training. On awake it resolves its links, makes
 * one stat row from a template under the stat table and lets three buttons close it. Each later
 * Show refills those same parts from the mastery row and the mastery table, then plays the two
 * opening tweens. The registration at the end ties the component's name to its class, so a
 * template can create it and link its parts.
 */
#include "features/companions/mastery/TrainMasterySuccessPopup.h"

#include <cmath>

#include "av/localization/LocalizationText.h"
#include "config/economy/equipment/ComparerItemResult.h"
#include "config/fighters/MasteryUtils.h"
#include "config/registry/ConfigManager.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/companions/mastery/MasteryTraining.h"
#include "features/equipment/EquipmentSubstatView.h"
#include "features/equipment/TemplateUnder.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"

namespace features {

namespace parts = platform::ui::parts;

void TrainMasterySuccessPopup::OnPopupAwake() {
    links.Resolve(Owner());
    // The row is made once and reused by later showings. It stays null if the table, the template
    // or its component is absent, which is why Show tests it before use.
    if (platform::engine::SceneObject* table = statTable.Get())
        if (platform::engine::SceneObject* made = MakeTemplateUnder(RegisteredBinder(), EquipmentSubstatView::kTemplatePath, *table))
            if ((statRow = made->GetComponent<EquipmentSubstatView>())) statRow->Init(statTable);
    parts::Relayout(statTable);
    for (const auto* button : {&btnClick, &mas, &btn_close}) parts::OnClick(*button, [this] { Hide(); });
}

void TrainMasterySuccessPopup::Show(std::shared_ptr<const config::MasteryInfo> masteryInfo, float progress) {
    Owner().SetActive(true);
    const platform::inject::InjectionBinder* binder = RegisteredBinder();
    const auto configs = binder ? binder->TryGet<config::ConfigManager>() : nullptr;
    const auto masteries = configs ? configs->GetConfig<config::MasteryConfig>() : nullptr;
    // The popup is already active at this point, so without a mastery or its table it opens with
    // its parts unchanged.
    if (!masteryInfo || !masteries) return;
    // The whole part of the progress is the level and the rest fills the bar: 3.25 gives level 3
    // and a share of 0.25.
    const float level = std::trunc(progress);
    ShowMasteryProgress(lb_lv, lb_percent, ProgressBar, progress, progress - level,
                        config::MasteryUtils::GetMasteryMaxLevel(*masteryInfo, *masteries));
    // The stat is read at the truncated level, so a progress of 3.9 still shows the value of level
    // 3.
    if (statRow != nullptr)
        statRow->Show(config::ShowSubStatParameter{
            masteryInfo->GetStatType(),
            static_cast<float>(MasteryStatAt(static_cast<int32_t>(level), *masteryInfo, *masteries)), 0.0f});
    parts::SetText(lb_name, av::LocalizationText::GetString(masteryInfo->localizeName, true));
    parts::SetSprite(sp_icon, masteryInfo->icon);
    parts::PlayForward(light);
    parts::PlayForward(info);
}

void RegisterTrainMasterySuccessComponents(platform::engine::ComponentRegistry& registry) {
    registry.Register("TrainMasterySuccessPopup", [](platform::engine::SceneObject& o,
                                                     const platform::engine::ComponentFields& f) {
        auto& popup = o.AddComponent<TrainMasterySuccessPopup>();
        dungeon::LinkAll(popup.links, f,
                         {{"btnClick", &popup.btnClick}, {"mas", &popup.mas}, {"btn_close", &popup.btn_close},
                          {"lb_lv", &popup.lb_lv}, {"lb_percent", &popup.lb_percent},
                          {"ProgressBar", &popup.ProgressBar}, {"statTable", &popup.statTable},
                          {"lb_name", &popup.lb_name}, {"sp_icon", &popup.sp_icon}, {"light", &popup.light},
                          {"info", &popup.info}});
    });
}

}  // namespace features
