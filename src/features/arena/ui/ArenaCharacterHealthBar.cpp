#include "features/arena/ui/ArenaCharacterHealthBar.h"

#include "dungeon/signals/ArcaneFormSignals.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/inject/MediationBinder.h"
#include "platform/ui/Parts.h"

namespace features {

void ArenaCharacterHealthBarView::ChangeToArcaneForm(core::Entity* entity) {
    if (entity == nullptr || entity != fighter) return;
    ShowFrames(true);
}

void ArenaCharacterHealthBarView::BackToNormalForm(core::Entity* entity) {
    if (entity == nullptr || entity != fighter) return;
    ShowFrames(false);
}

void ArenaCharacterHealthBarView::ShowFrames(bool shown) {
    arcane = shown;
    for (const auto& frame : arcaneFrames) platform::ui::parts::SetShown(frame, shown);
}

void ArenaCharacterHealthBarMediatior::OnRegister() {
    ArenaCharacterHealthBarView& view = GetView();
    listeners.Listen(Binder().TryGet<dungeon::ChangeToArcaneFormSignal>(),
                     [&view](core::Entity* entity) { view.ChangeToArcaneForm(entity); });
    listeners.Listen(Binder().TryGet<dungeon::BackToNormalFormSignal>(),
                     [&view](core::Entity* entity) { view.BackToNormalForm(entity); });
    listeners.Listen(Binder().TryGet<dungeon::UpdateArcaneFormRemainingDurationSignal>(),
                     [&view](core::Entity* entity, float progress) { view.UpdateArcaneFormHpBar(entity, progress); });
}

void ArenaBattleScreenBindings::MapBindings(platform::inject::InjectionBinder&, platform::inject::MediationBinder& views) {
    views.Bind<ArenaCharacterHealthBarView, ArenaCharacterHealthBarMediatior>();
}

}  // namespace features
