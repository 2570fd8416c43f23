/*
 * Turns pointer rows and callbacks into tutorial stages for the lessons derived from this class.
 * The builders wrap a parameter and its callbacks in a stage, hand it to AddStage and return it,
 * so a lesson's constructor reads as a table in the order of its calls. Two further helpers read
 * the current hero: one asks the world map about a node, the other passes a step to analytics.
 */
#include "features/tutorial/groups/MenuTutorialGroup.h"

#include <utility>

#include "core/Service.h"
#include "services/analytics/Metric.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/WorldMapRecords.h"

namespace features {

using dungeon::TutorialKey;

// Builds a new parameter on each call and touches only what departs from its defaults: a row with
// just an anchor keeps the default hint, draws no copy and still waits for the touch.
std::shared_ptr<PointerTutParameter> MakePointer(const PointerRow& row) {
    auto pointer = std::make_shared<PointerTutParameter>(row.anchor);
    if (row.clone) pointer->SetClone();
    if (!row.blocking) pointer->DisableRequireTouchToTarget();
    if (row.hintKey != nullptr) pointer->SetTextTapHereKey(row.hintKey);
    return pointer;
}

// Needs the stages AddEntryStages returned; a default-made EntryStages holds three null pointers,
// which this loop would dereference.
void MenuTutorialGroup::EntryStages::SetComplete() const {
    for (const auto& stage : {stage1, stage2, stage3}) stage->SetComplete();
}

MenuTutorialGroup::EntryStages MenuTutorialGroup::AddEntryStages(const PointerRow& pointer,
                                                                 const TutorialStage::ProcessCallback& onWinPopup,
                                                                 const TutorialStage::ProcessCallback& onHubOrMap) {
    // The three stages hold this one parameter object, so a change made to it through one of them
    // shows in the others.
    const std::shared_ptr<PointerTutParameter> shared = MakePointer(pointer);
    auto entry = [&](TutorialKey key, const TutorialStage::ProcessCallback& onProcess, TutDisableWhenComplete mode) {
        return AddStage(std::make_shared<TutorialStage>(key, shared, false, nullptr, onProcess, mode));
    };
    EntryStages stages;
    stages.stage1 = entry(TutorialKey::SHOW_DUNGEON_WIN_POPUP, onWinPopup, TutDisableWhenComplete::ENABLE);
    stages.stage2 = entry(TutorialKey::SHOW_MAIN, onHubOrMap, TutDisableWhenComplete::DISABLE);
    stages.stage3 = entry(TutorialKey::SHOW_WORLD_MAP, onHubOrMap, TutDisableWhenComplete::DISABLE);
    return stages;
}

std::shared_ptr<TutorialStage> MenuTutorialGroup::AddPointer(TutorialKey key, const PointerRow& pointer, bool required,
                                                             TutorialStage::StartCallback onStart,
                                                             TutorialStage::ProcessCallback onProcess,
                                                             TutDisableWhenComplete mode) {
    return AddStage(std::make_shared<TutorialStage>(key, MakePointer(pointer), required, std::move(onStart),
                                                    std::move(onProcess), mode));
}

std::shared_ptr<TutorialStage> MenuTutorialGroup::AddEmpty(TutorialKey key, bool required,
                                                           TutorialStage::StartCallback onStart,
                                                           TutorialStage::ProcessCallback onProcess,
                                                           TutDisableWhenComplete mode) {
    return AddStage(std::make_shared<TutorialStage>(key, std::make_shared<EmptyTutParameter>(), required,
                                                    std::move(onStart), std::move(onProcess), mode));
}

bool MenuTutorialGroup::HasClearedNode(int32_t nodeId) const {
    const userdata::WorldMapData* worldMap = Hero().GetWorldMapData();
    return worldMap != nullptr && worldMap->HasCleared(nodeId);
}

// The caller picks the event by passing a pointer to a Metric method, which is called with the
// name parsed from the hero's groupId. When the service is absent the step is dropped, and the
// lesson goes on.
void MenuTutorialGroup::SendLessonStep(void (services::Metric::*step)(config::CharacterName)) const {
    const auto metric = core::Service::Get<services::Metric>();
    if (metric) (metric.get()->*step)(config::CharacterNameMethods::ParseFromIntValue(Hero().groupId));
}

}  // namespace features
