/*
 * Builds a lesson in the constructor as a sequence of stages, and supplies the callbacks those
 * stages run. The stages follow the order of the Add calls: entry, dialog, a request for items,
 * then a rune, a training and completion. Prepare sends the request through the signal manager,
 * and UpdatePopup brings the cached popup up to date once the items have come.
 */
#include "features/tutorial/groups/TutorialGroup4.h"

#include <typeindex>

#include "core/Service.h"
#include "core/signals/SignalManager.h"
#include "features/companions/mastery/MasteryPopup.h"
#include "features/tutorial/TutorialSignals.h"
#include "features/tutorial/groups/CharacterDialogs.h"
#include "helpers/FeatureUtils.h"
#include "platform/engine/scene/SceneObject.h"
#include "services/state/PlayState.h"
#include "userdata/MainCharacterData.h"

namespace features {

using dungeon::TutorialKey;

TutorialGroup4::TutorialGroup4(std::string name, userdata::MainCharacterData& hero)
    : MenuTutorialGroup(kId, std::move(name), hero) {
    const Character1DialogTutorialGroup4 dialogs(*this);
    entry = AddEntryStages({TutAnchorObject::BTN_OPEN_MASTERY, "TAP_HERE_BUTTON_MASTERY", true}, EmptyDelegate(),
                           EmptyDelegate());
    // Reaching the mastery screen ends the entry stages from here, whichever way the hero got
    // there.
    AddEmpty(TutorialKey::SHOW_MASTERY, true, [this] { ForceCompleteStage(); }, NextStageDelegate(),
             TutDisableWhenComplete::ENABLE);
    AddDialog(TutorialKey::SHOW_MASTERY, dialogs.DialogOnShowInventory(), true);
    AddEmpty(TutorialKey::SHOW_MASTERY, true, nullptr,
             [this](TutorialKey key, TutorialStage& stage) { Prepare(key, stage); }, TutDisableWhenComplete::DISABLE);
    // The items were granted after the popup had filled its list, so it is refreshed as this stage
    // starts, before the hero has to pick one.
    AddPointer(TutorialKey::FINISH_CLAIM_REWARD,
               {TutAnchorObject::BTN_SELECT_MASTERY, "TAP_HERE_BUTTON_SELECT_MASTERY", true}, true,
               [this] { UpdatePopup(); }, EmptyDelegate(), TutDisableWhenComplete::DISABLE);
    AddPointer(TutorialKey::SHOW_TRAIN_MASTERY_LAYOUT,
               {TutAnchorObject::INVENTORY_RUNE, "TAP_HERE_BUTTON_SELECT_RUNE", true}, true, nullptr,
               NextStageDelegate(), TutDisableWhenComplete::DISABLE);
    AddPointer(TutorialKey::SHOW_TRAIN_MASTERY_LAYOUT,
               {TutAnchorObject::BTN_TRAIN_MASTERY, "TAP_HERE_BUTTON_MASTERY_TRAIN", true}, true, nullptr,
               EmptyDelegate(), TutDisableWhenComplete::ENABLE);
    AddDialog(TutorialKey::TRAIN_MASTERY_SUCCESS, dialogs.DialogAfterTrainMastery(), true);
    AddEmpty(TutorialKey::TRAIN_MASTERY_SUCCESS, true, [this] { Complete(); }, EmptyDelegate(),
             TutDisableWhenComplete::ENABLE);
    AddEmpty(TutorialKey::FINISH_CLAIM_REWARD, false, [this] { UpdatePopup(); }, EmptyDelegate(),
             TutDisableWhenComplete::ENABLE);
}

bool TutorialGroup4::Condition(TutorialKey fromKey) const {
    if (!helpers::FeatureUtils::IsUnlockedForPlayer(helpers::FeatureName::Mastery)) return false;
    return fromKey == TutorialKey::SHOW_MASTERY || HasClearedNode(kSixthNodeId) || app::PlayState()->HasLoseInDungeon();
}

// The record is read under kId, the same id Prepare dispatches; the two have to stay equal.
bool TutorialGroup4::IsErrorData() const { return Hero().GetTutorialData().HasReceivePrepareData(kId); }

void TutorialGroup4::ForceCompleteStage() { entry.SetComplete(); }

void TutorialGroup4::Prepare(TutorialKey, TutorialStage&) {
    // Without a signal manager no request goes out, and this method brings no grant about.
    if (const auto signals = core::Service::Get<core::SignalManager>())
        signals->Get<SendTutorialPrepareDataSignal>()->Dispatch(kId);
}

void TutorialGroup4::UpdatePopup() {
    // The popup is looked up anew on each call instead of being stored. No cached object, or one
    // without a MasteryPopup component, means there is nothing to refresh.
    platform::engine::SceneObject* cached = app::PlayState()->GetCachePopup(std::type_index(typeid(MasteryPopup)));
    if (auto* popup = cached != nullptr ? cached->GetComponent<MasteryPopup>() : nullptr) popup->UpdateData();
}

}  // namespace features
