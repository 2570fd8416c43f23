/*
 * Looks up the versus popup through the base command and shows it, and takes it down again from
 * outside. Opening goes through this command's own binder, while closing starts from the battle's
 * binder and finds the popup's binding through the dungeon service.
 */
#include "features/arena/ui/ShowArenaVersusPopupCmd.h"

#include "dungeon/scene/DungeonService.h"
#include "features/arena/ui/ArenaVersusViews.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"

namespace features {

ShowArenaVersusPopupCmd::ShowArenaVersusPopupCmd(const platform::inject::InjectionBinder& binder)
    : BaseShowPopupCmd(dungeon::PopupServices::Of(binder)) {}

std::string_view ShowArenaVersusPopupCmd::GetAssetPath() const { return ArenaVersusPopup::kTemplatePath; }

void ShowArenaVersusPopupCmd::Execute() {
    GetInstance<ArenaVersusPopup>().Show();
}

void ShowArenaVersusPopupCmd::Destroy(platform::inject::InjectionBinder& battle) {
    const auto board = battle.TryGet<dungeon::DungeonService>();
    // The popup is bound in the board's own binder, so the battle binder is only the way there.
    // Without a service or a binder there is nothing to undo.
    platform::inject::InjectionBinder* popups = board ? board->GetInjectionBinder() : nullptr;
    if (popups == nullptr) return;
    const auto bound = popups->TryGet<dungeon::PopupBinding<ArenaVersusPopup>>("");
    if (ArenaVersusPopup* popup = bound ? bound->Get() : nullptr) platform::engine::SceneObject::Destroy(popup->Owner());
    // Unbound even when the popup is already gone, so no stale binding to a destroyed popup is
    // left behind.
    popups->Unbind<dungeon::PopupBinding<ArenaVersusPopup>>("");
}

}  // namespace features
