#include "features/tutorial/groups/ChallengeMapHintGroups.h"

#include "core/Service.h"
#include "features/tutorial/TutorialManager.h"
#include "helpers/FeatureUtils.h"

namespace features {

using dungeon::TutorialKey;

namespace {

// Adds the id to the working completed list of the process's manager.
void ListTutorialGroupComplete(int32_t groupId) {
    if (const auto manager = core::Service::Get<TutorialManager>()) manager->AddTutorialComplete(groupId);
}

}  // namespace

TutorialGroup6::TutorialGroup6(std::string name, userdata::MainCharacterData& hero)
    : MenuTutorialGroup(kId, std::move(name), hero) {
    AddPointer(TutorialKey::SHOW_MAIN, {TutAnchorObject::BTN_CHALLENGEMAP, "TAP_HERE_BUTTON_CHALLENGE", true, false},
               false, nullptr, EmptyDelegate(), TutDisableWhenComplete::DISABLE);
    AddPointer(TutorialKey::SHOW_CHALLENGEMAP,
               {TutAnchorObject::BTN_BLOODY_TOWER, "TAP_HERE_BUTTON_BLOOD_TOWER", false, false}, false, nullptr,
               EmptyDelegate(), TutDisableWhenComplete::DISABLE);
    _stage = AddPointer(TutorialKey::SHOW_BLOODY_TOWER,
                        {TutAnchorObject::BTN_BLOODYTOWER_START, "TAP_HERE_BUTTON_ARENA_FIGHT", false, false}, true,
                        [this] { AddComplete(); },
                        // Completing a non-blocking stage leaves it not complete otherwise.
                        [](TutorialKey, TutorialStage& stage) { stage.SetComplete(); }, TutDisableWhenComplete::ENABLE);
}

bool TutorialGroup6::Condition(TutorialKey) const {
    return helpers::FeatureUtils::IsUnlockedForPlayer(helpers::FeatureName::Tower);
}

void TutorialGroup6::AddComplete() {
    ListTutorialGroupComplete(kId);
    Complete();
    _stage->SetComplete();
}

TutorialGroup7::TutorialGroup7(std::string name, userdata::MainCharacterData& hero)
    : MenuTutorialGroup(kId, std::move(name), hero) {
    AddPointer(TutorialKey::SHOW_MAIN, {TutAnchorObject::BTN_CHALLENGEMAP, nullptr, true, false}, false, nullptr,
               EmptyDelegate(), TutDisableWhenComplete::DISABLE);
    AddPointer(TutorialKey::SHOW_CHALLENGEMAP, {TutAnchorObject::BTN_RAID_BOSS, nullptr, false, false}, true, nullptr,
               [this](TutorialKey key, TutorialStage& stage) { AddComplete(key, stage); },
               TutDisableWhenComplete::ENABLE);
}

bool TutorialGroup7::Condition(TutorialKey) const {
    return helpers::FeatureUtils::IsUnlockedForPlayer(helpers::FeatureName::Raid);
}

void TutorialGroup7::AddComplete(TutorialKey, TutorialStage& stage) {
    ListTutorialGroupComplete(kId);
    Complete();
    // Completing a non-blocking stage leaves it not complete otherwise, and
    // the group, its one required stage open, would go on running: every
    // screen would refuse its back key and the hub hold its notices back
    // until the next start.
    stage.SetComplete();
}

}  // namespace features
