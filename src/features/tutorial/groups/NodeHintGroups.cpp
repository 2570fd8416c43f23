/*
 * Builds the hint groups for the first three world-map nodes and briefly pauses the stage system
 * of the first battle. Each constructor passes its node's number to the shared base and then adds
 * non-blocking pointers for the hub, the map and the node's info screen. The base reports the
 * group's data as an error once that node is cleared, which is what retires the hints, since their
 * stages never complete the group. The pause runs as a coroutine apart from the groups and finds
 * the battle through the scene that owns the tutorial layer.
 */
#include "features/tutorial/groups/NodeHintGroups.h"

#include <memory>

#include "core/ecs/EntityWorld.h"
#include "core/routines/KRELCoroutiner.h"
#include "core/routines/Routines.h"
#include "dungeon/context/DungeonContext.h"
#include "dungeon/context/DungeonContextView.h"
#include "dungeon/environment/DungeonSystem.h"
#include "dungeon/scene/DungeonService.h"
#include "features/tutorial/TutorialTools.h"
#include "features/tutorial/groups/CharacterDialogs.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"

namespace features {

namespace {

using dungeon::TutorialKey;

// The stage and wave system of the battle loaded with the tutorial layer's
// scene; null outside a battle.
dungeon::DungeonSystem* BattleStageSystem() {
    // Follows a chain from the tutorial layer to its owner's scene, that scene's battle context,
    // the board service, the entity world and at last the system. Any missing link gives null, so
    // callers have to test the result.
    auto* layer = dynamic_cast<platform::engine::Component*>(TutorialTools::GetTutorialContainer());
    if (layer == nullptr || !layer->HasOwner()) return nullptr;
    dungeon::DungeonContext* battle = dungeon::DungeonContextView::Of(layer->Owner().OwnerScene());
    const auto board = battle ? battle->Injection().TryGet<dungeon::DungeonService>() : nullptr;
    auto* world = board ? board->GetEntry<core::EntityWorld*>(dungeon::DungeonService::Keys::ENTITY_WORLD) : nullptr;
    return world ? world->SystemManager().GetSystem<dungeon::DungeonSystem>() : nullptr;
}

core::Routine HoldBattleStages(float seconds) {
    // The lookup waits for the end of the frame, so a battle system created later in the starting
    // frame is still found.
    co_await core::WaitEndOfFrame{};
    dungeon::DungeonSystem* held = BattleStageSystem();
    if (held == nullptr) co_return;
    held->enableUpdate = false;
    // The plain pointer does not keep the system alive across this wait. It must therefore be
    // matched against a new lookup before it is dereferenced again.
    co_await core::WaitSeconds{seconds};
    // The battle may have ended meanwhile; only its own system is released.
    if (BattleStageSystem() == held) held->enableUpdate = true;
}

}  // namespace

// For example, the group built with node 2 becomes invalid as soon as node 2 is cleared, whatever
// the state of nodes 1 and 3.
bool NodeHintTutorialGroup::IsErrorData() const { return HasClearedNode(nodeId); }

void NodeHintTutorialGroup::AddHint(TutorialKey key, TutAnchorObject anchor, const char* hintKey, bool clone,
                                    TutDisableWhenComplete mode) {
    // The braces fill PointerRow in field order; the closing false is its blocking flag, which
    // makes MakePointer drop the required touch.
    AddPointer(key, {anchor, hintKey, clone, false}, false, nullptr, EmptyDelegate(), mode);
}

TutorialGroup101::TutorialGroup101(std::string name, userdata::MainCharacterData& hero)
    : NodeHintTutorialGroup(kId, 1, std::move(name), hero) {
    const Character1DialogTutorialGroup2 dialogs(*this);
    // The greeting is added ahead of the pointer that shares its key. Its lines are built here, so
    // the local dialogs object need not outlive the constructor.
    AddDialog(TutorialKey::SHOW_MAIN, dialogs.DialogOnShowMain(), true);
    AddHint(TutorialKey::SHOW_MAIN, TutAnchorObject::BTN_ADVENTURE, "TAP_HERE_BUTTON_ADVENTURE", true,
            TutDisableWhenComplete::DISABLE);
    AddHint(TutorialKey::SHOW_WORLD_MAP, TutAnchorObject::BTN_NODE_1_1, "TAP_HERE_BUTTON_MAP1.1", false,
            TutDisableWhenComplete::ENABLE);
    AddHint(TutorialKey::SHOW_NODE_INFO, TutAnchorObject::BTN_NODE_START, "TAP_HERE_BUTTON_FIGHT", true,
            TutDisableWhenComplete::ENABLE);
    // An empty stage that exists for its start callback. The callback captures this, so the group
    // must outlive the stage.
    AddEmpty(TutorialKey::DUNGEON_START, false, [this] { OnStart(); }, EmptyDelegate(), TutDisableWhenComplete::ENABLE);
}

// The coroutine gets the seconds by value and uses nothing of the group, so it can finish even if
// the group is gone.
void TutorialGroup101::OnStart() { core::KRELCoroutiner::StartCoroutine(HoldBattleStages(kBattleHoldSeconds), true); }

TutorialGroup102::TutorialGroup102(std::string name, userdata::MainCharacterData& hero)
    : NodeHintTutorialGroup(kId, 2, std::move(name), hero) {
    AddHint(TutorialKey::SHOW_MAIN, TutAnchorObject::BTN_ADVENTURE, "TAP_HERE_BUTTON_ADVENTURE", true,
            TutDisableWhenComplete::DISABLE);
    AddHint(TutorialKey::SHOW_WORLD_MAP, TutAnchorObject::BTN_NODE_1_2, "TAP_HERE_BUTTON_MAP1.2", false,
            TutDisableWhenComplete::ENABLE);
    AddHint(TutorialKey::SHOW_NODE_INFO, TutAnchorObject::BTN_NODE_START, "TAP_HERE_BUTTON_FIGHT", true,
            TutDisableWhenComplete::ENABLE);
    // A second way in: after a win the popup's next button is pointed at directly, without the hub
    // and map.
    AddHint(TutorialKey::SHOW_DUNGEON_WIN_POPUP, TutAnchorObject::BTN_NEXT_DUNGEON, "TAP_HERE_BUTTON_NEXT", true,
            TutDisableWhenComplete::ENABLE);
}

// Uses the same four keys as group 102, but adds the win popup's hint first and points at the map
// button of node 1-3.
TutorialGroup103::TutorialGroup103(std::string name, userdata::MainCharacterData& hero)
    : NodeHintTutorialGroup(kId, 3, std::move(name), hero) {
    AddHint(TutorialKey::SHOW_DUNGEON_WIN_POPUP, TutAnchorObject::BTN_NEXT_DUNGEON, "TAP_HERE_BUTTON_NEXT", true,
            TutDisableWhenComplete::ENABLE);
    AddHint(TutorialKey::SHOW_MAIN, TutAnchorObject::BTN_ADVENTURE, "TAP_HERE_BUTTON_ADVENTURE", true,
            TutDisableWhenComplete::DISABLE);
    AddHint(TutorialKey::SHOW_WORLD_MAP, TutAnchorObject::BTN_NODE_1_3, "TAP_HERE_BUTTON_MAP1.3", false,
            TutDisableWhenComplete::ENABLE);
    AddHint(TutorialKey::SHOW_NODE_INFO, TutAnchorObject::BTN_NODE_START, "TAP_HERE_BUTTON_FIGHT", true,
            TutDisableWhenComplete::ENABLE);
}

}  // namespace features
