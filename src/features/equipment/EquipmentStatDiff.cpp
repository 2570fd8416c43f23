/*
 * Works out how much main stat a piece gains over the worn one and puts it on a marker.
 * CheckAndShowStatDiff takes the final stat of both pieces from the same two tables, Gain
 * subtracts them, and the result decides the label's text and whether the marker shows. No state
 * is kept between calls.
 */
#include "features/equipment/EquipmentStatDiff.h"

#include <cmath>

#include "config/economy/equipment/AwakenEquipmentConfig.h"
#include "config/economy/equipment/EquipmentConfig.h"
#include "config/economy/equipment/EquipmentTools.h"
#include "config/registry/ConfigManager.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Parts.h"
#include "ui/items/EquipmentUtils.h"
#include "userdata/records/EquipmentCollectData.h"

namespace features {

namespace {

// The marker's one label: on the marker or the first child carrying one.
platform::engine::ObjectHandle LabelOf(platform::engine::SceneObject& marker) {
    // The marker itself wins over its children, which are tried in index order and not searched
    // any deeper. With no label found the handle is empty.
    if (marker.HasComponent<platform::ui::Label>()) return marker.Handle();
    for (int i = 0; i < marker.ChildCount(); ++i)
        if (marker.GetChild(i)->HasComponent<platform::ui::Label>()) return marker.GetChild(i)->Handle();
    return {};
}

}  // namespace

double EquipmentStatDiff::Gain(float itemMainStat, std::optional<float> wornMainStat) {
    const double gain = static_cast<double>(itemMainStat);
    // For 12.75 against a worn 10.9 this is 12.75 - 10 = 2.75; with nothing worn it stays 12.75.
    return wornMainStat ? gain - std::trunc(static_cast<double>(*wornMainStat)) : gain;
}

void EquipmentStatDiff::CheckAndShowStatDiff(config::ConfigManager* configs,
                                             const userdata::EquipmentCollectData& item,
                                             const userdata::EquipmentCollectData* worn,
                                             const platform::engine::ObjectHandle& marker) {
    platform::engine::SceneObject* object = marker.Get();
    if (object == nullptr) return;
    const auto enhance = configs ? configs->GetConfig<config::EquipmentConfig>() : nullptr;
    const auto awaken = configs ? configs->GetConfig<config::AwakenEquipmentConfig>() : nullptr;
    if (!enhance || !awaken) {
        object->SetActive(false);
        return;
    }
    const auto mainStat = [&](const userdata::EquipmentCollectData& piece) {
        return config::EquipmentTools::GetEquipmentMainStatFinal(piece.configId, piece.enhanceLevel(),
                                                                 piece.awakenExp(), *enhance, *awaken);
    };
    const userdata::EquipmentStat own = mainStat(item);
    const double gain = Gain(own.value, worn != nullptr ? std::optional<float>(mainStat(*worn).value) : std::nullopt);
    platform::ui::parts::SetText(LabelOf(*object), Utils::SubstatValueFormat(own.type, gain));
    platform::ui::parts::Relayout(marker);
    // Tests the unformatted gain: 10.0 against a worn 10.9 gives 10 - 10 = 0, so the marker hides
    // although its text was written.
    object->SetActive(gain > 0.0);
}

}  // namespace features
