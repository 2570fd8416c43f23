#pragma once

#include <utility>
#include <vector>

#include "core/signals/Signal.h"
#include "userdata/records/EquipmentCollectData.h"

// The relic enhancement's signals. The screen is opened by the equipment
// feature's ShowEnhanceAncientPopupSignal (the item panel's button).
namespace features {

// What an enhancement request carries: the relic and the copy of the
// chosen materials the screen sent.
struct EnhanceAncientParams {
    userdata::EquipmentCollectData mainAncient;
    std::vector<userdata::EquipmentCollectData> materials;

    EnhanceAncientParams(userdata::EquipmentCollectData mainAncient,
                         std::vector<userdata::EquipmentCollectData> materials)
        : mainAncient(std::move(mainAncient)), materials(std::move(materials)) {}
};

struct AddEnhanceAncientMaterialSignal : core::Signal<userdata::EquipmentCollectData> {};
struct RemoveEnhanceAncientMaterialSignal : core::Signal<userdata::EquipmentCollectData> {};
struct EnhanceAncientSignal : core::Signal<EnhanceAncientParams> {};
struct ShowEnhanceAncientSuccessPopupSignal : core::Signal<userdata::EquipmentCollectData> {};

struct OnAddEnhanceAncientMaterialSignal : core::Signal<userdata::EquipmentCollectData> {};
struct OnRemoveEnhanceAncientMaterialSignal : core::Signal<userdata::EquipmentCollectData> {};
// The relic as the hero now owns it, with its new experience.
struct OnEnhanceAncientSuccessSignal : core::Signal<userdata::EquipmentCollectData> {};
// The success popup closed: the screen shows its relic again.
struct UpdateEnhanceAncientPopupSignal : core::Signal<> {};

}  // namespace features
