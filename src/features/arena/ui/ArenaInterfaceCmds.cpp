/*
 * Brings up the duel's interface and turns it into a replay's interface when asked. The command
 * gets the popup's view, makes sure it has resources and lets it build its controls;
 * InitArenaReplayUI later finds that same view through the battle's binder, hides the controls and
 * hangs the banner under it. The command has to run first, because the replay step gives up when
 * no view is found.
 */
#include "features/arena/ui/ArenaInterfaceCmds.h"

#include <fmt/format.h>

#include "core/DLog.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/ui/controls/JoyStick.h"
#include "dungeon/ui/controls/UserButtonInputLayout.h"
#include "features/arena/ui/ArenaInterfaceView.h"
#include "platform/engine/scene/InstantiateTemplate.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"

namespace features {

namespace {

constexpr const char* kReplayContainerPath = "GUIPrefabs/Dungeon/ReplayContainer";

}  // namespace

InitArenaInterfaceCmd::InitArenaInterfaceCmd(const platform::inject::InjectionBinder& binder)
    : BaseShowPopupCmd(dungeon::PopupServices::Of(binder)) {}

std::string_view InitArenaInterfaceCmd::GetAssetPath() const { return ArenaInterfaceView::kTemplatePath; }

void InitArenaInterfaceCmd::Execute() {
    ArenaInterfaceView& view = GetInstance<ArenaInterfaceView>();
    // The controls come from the battle's resources, also where no mediator
    // has handed them over yet.
    if (view.services.screen.resources == nullptr) view.services.screen.resources = services.resources;
    // Init returns at once while the controls are alive, so running the command again on the same
    // view does not make a second set.
    view.Init();
}

// The view is looked up in the dungeon service's own binder, not in the battle's binder that is
// passed in. A null at each step along the way ends in a null result.
ArenaInterfaceView* InitArenaInterfaceCmd::Find(const platform::inject::InjectionBinder& battle) {
    const auto board = battle.TryGet<dungeon::DungeonService>();
    platform::inject::InjectionBinder* popups = board ? board->GetInjectionBinder() : nullptr;
    const auto bound = popups ? popups->TryGet<dungeon::PopupBinding<ArenaInterfaceView>>("") : nullptr;
    return bound ? bound->Get() : nullptr;
}

void InitArenaReplayUI(const platform::inject::InjectionBinder& battle) {
    ArenaInterfaceView* view = InitArenaInterfaceCmd::Find(battle);
    if (view == nullptr) return;
    // Null controls skip just the hiding; the banner is still made below.
    if (dungeon::UserButtonInputLayout* controls = view->Controls()) {
        controls->HideAllButton(true);
        if (dungeon::JoyStick* stick = controls->GetJoyStick()) stick->Owner().SetActive(false);
    }
    const auto resources = battle.TryGet<core::ResourcesLoader>();
    if (!resources) return;
    auto made = platform::engine::InstantiateTemplate(resources->Assets(), view->Owner().OwnerScene(), kReplayContainerPath,
                                                      &view->Owner());
    core::DLog::LogError(fmt::format("null: {0}", !made.Ok()));
    if (!made.Ok()) return;
    platform::engine::SceneObject* container = made.Value();
    container->SetLayer(view->Owner().Layer(), true);
    // An empty container is allowed for, since GetChild(0) needs at least one child.
    if (container->ChildCount() > 0) {
        const auto position = container->GetChild(0)->GetTransform().Position();
        core::DLog::LogError(fmt::format("oname: ({0}, {1}, {2})", position.x, position.y, position.z));
    }
}

}  // namespace features
