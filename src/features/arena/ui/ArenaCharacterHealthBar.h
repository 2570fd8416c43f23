#pragma once

#include <vector>

#include "dungeon/ports/ArenaBattleScreensPort.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/screen/ListeningMediator.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"

namespace core {
class Entity;
}

namespace features {

// One fighter's health bar in a duel, as far as the arcane form goes: the
// form's frames on the bar and the avatar show while its own fighter is in
// the form; another fighter's form leaves the bar alone. The duel's
// interface template, which makes the bar, comes with the duel.
class ArenaCharacterHealthBarView final : public platform::inject::View {
public:
    std::vector<platform::engine::ObjectHandle> arcaneFrames;
    dungeon::ControlLinks links;

    // The fighter the bar follows.
    void Track(core::Entity* entity) { fighter = entity; }
    void ChangeToArcaneForm(core::Entity* entity);
    void BackToNormalForm(core::Entity* entity);
    // The form's remaining time is not shown on the bar.
    void UpdateArcaneFormHpBar(core::Entity*, float) {}
    bool IsArcaneShown() const { return arcane; }

private:
    void OnViewAwake() override { links.Resolve(Owner()); }
    void ShowFrames(bool shown);

    core::Entity* fighter = nullptr;
    bool arcane = false;
};

// Ties the bar to the battle's three arcane-form signals while it is
// registered.
class ArenaCharacterHealthBarMediatior final : public dungeon::ListeningMediator<ArenaCharacterHealthBarView> {
public:
    void OnRegister() override;
};

// Binds the bar's mediator, the versus popup's command and the duel's
// result commands in each battle scene.
class ArenaBattleScreenBindings final : public dungeon::ArenaBattleScreens {
public:
    void MapBindings(platform::inject::InjectionBinder& battle, platform::inject::CommandBinder& commands,
                     platform::inject::MediationBinder& views) override;
    void DestroyVersusPopup(platform::inject::InjectionBinder& battle) override;
};

// The arena's battle screens (ArenaBattleScreens) for every battle scene in
// the binder; once.
void BindArenaBattleScreens(platform::inject::InjectionBinder& application);

}  // namespace features
