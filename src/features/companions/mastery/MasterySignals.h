#pragma once

#include <memory>

#include "config/economy/progression/MasteryConfig.h"
#include "core/signals/Signal.h"
#include "userdata/records/RuneAndMaterial.h"

// The mastery feature's signals. The rune type of the bench's requests is
// the inventory's rune type.
namespace features {

struct AddMaterialToTrainMasterySignal : core::Signal<userdata::RuneType, userdata::RuneRarity> {};
struct RemoveMaterialToTrainMasterySignal : core::Signal<userdata::RuneType, userdata::RuneRarity> {};
struct TrainMasterySignal : core::Signal<std::shared_ptr<const config::MasteryInfo>> {};
struct TrainAllMasterySignal : core::Signal<std::shared_ptr<const config::MasteryInfo>> {};

struct OnAddMaterialToTrainMasterySignal : core::Signal<> {};
struct OnRemoveMaterialToTrainMasterySignal : core::Signal<> {};
struct OnTrainMasterySuccessSignal : core::Signal<> {};
struct OnTrainAllMasterySuccessSignal : core::Signal<> {};

// The mastery screen's own requests: a mastery picked from the table for
// training, the training panel closed, and the success popup of a training
// with the mastery and its new progress.
struct SelectMasteryToTrainSignal : core::Signal<std::shared_ptr<const config::MasteryInfo>> {};
struct HideTrainMasteryContainerSignal : core::Signal<> {};
struct ShowTrainMasterySuccessPopupSignal : core::Signal<std::shared_ptr<const config::MasteryInfo>, float> {};

}  // namespace features
