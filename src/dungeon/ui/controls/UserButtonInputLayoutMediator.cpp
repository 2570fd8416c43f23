/*
 * Hands the battle pad what it needs from the injection context and turns the context's signals
 * into calls on the pad. Inject must run first: it keeps the binder and looks up the shared
 * services that OnRegister then passes to the view. OnRegister subscribes through Listen, and each
 * subscription leaves a matching removal in removals_. OnRemove runs those removals and empties
 * the list, so calling it again, as the destructor does, changes nothing.
 */
#include "dungeon/ui/controls/UserButtonInputLayoutMediator.h"

#include "battle/signals/DungeonSpawnSignals.h"
#include "config/economy/relics/AncientEquipmentConfig.h"
#include "config/heroes/HeroConfig.h"
#include "config/registry/ConfigManager.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/signals/ArcaneFormSignals.h"
#include "dungeon/signals/ControlSignals.h"
#include "dungeon/ports/GameStaticData.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/engine/Device.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/UiEventSystem.h"

namespace dungeon {

void UserButtonInputLayoutMediator::Inject(const platform::inject::InjectionBinder& binder) {
    // Only the address is kept, so the binder has to stay alive until OnRegister has made its
    // lookups through it.
    binder_ = &binder;
    service_ = binder.TryGet<DungeonService>();
    touches_ = binder.TryGet<platform::ui::UiEventSystem>();
    device_ = binder.TryGet<platform::engine::Device>();
    screen_ = ScreenServices::Of(binder);
}

template <class S, class F>
void UserButtonInputLayoutMediator::Listen(const std::shared_ptr<S>& signal, F&& call) {
    // A signal the context does not bind is skipped, so the pad also works where only some of them
    // exist.
    if (!signal) return;
    const core::ListenerHandle handle = signal->AddListener(std::forward<F>(call));
    // The removal holds the signal itself, so it can still be run after the binder has let go of
    // it.
    removals_.push_back([signal, handle] { signal->RemoveListener(handle); });
}

void UserButtonInputLayoutMediator::OnRegister() {
    UserButtonInputLayout& view = GetView();
    UserButtonInputLayout::Services& services = view.services;
    // The view receives plain pointers; the shared pointers held by this mediator keep the board,
    // touch handling and device alive behind them.
    services.board = service_.get();
    services.resources = screen_.resources;
    services.sounds = screen_.sounds;
    // Without a play state or its config manager, both tables keep the values they had in
    // services.
    if (const auto configs = screen_.playState != nullptr ? screen_.playState->GetConfigManager() : nullptr) {
        services.heroConfig = configs->GetConfig<config::HeroConfig>();
        services.ancientConfig = configs->GetConfig<config::AncientEquipmentConfig>();
    }
    services.touches = touches_.get();
    services.device = device_.get();
    services.remoteConfig = binder_->TryGet<platform::cloud::RemoteConfig>().get();
    const platform::inject::InjectionBinder& binder = *binder_;
    // The listeners capture the view by reference, so they must be removed before the view is
    // gone.
    Listen(binder.TryGet<battle::OnSpawnMainCharacterSignal>(),
           [&view](core::Entity* hero) { view.OnSpawnMainCharacter(hero); });
    Listen(binder.TryGet<ShowJoyStickSignal>(), [&view] { view.ShowJoyStick(); });
    Listen(binder.TryGet<StopMoveJoyStickSignal>(), [&view] { view.StopMoveJoyStick(); });
    Listen(binder.TryGet<HideUserButtonSignal>(), [&view](bool hide) { view.HideAllButton(hide); });
    Listen(binder.TryGet<ShowButtonAttackSignal>(), [&view] { view.ShowButtonAttack(); });
    Listen(binder.TryGet<ShowButtonJumpSignal>(), [&view] { view.ShowButtonJump(); });
    Listen(binder.TryGet<ShowButtonDashSignal>(), [&view] { view.ShowButtonDash(); });
    Listen(binder.TryGet<ShowButtonSkillSignal>(),
           [&view](std::vector<ButtonSkillType> types) { view.ShowButtonSkill(types); });
    Listen(binder.TryGet<ChangeToArcaneFormSignal>(), [&view](core::Entity* hero) { view.ChangeToArcaneForm(hero); });
    Listen(binder.TryGet<BackToNormalFormSignal>(), [&view](core::Entity* hero) { view.BackToNormalForm(hero); });
    Listen(binder.TryGet<OnChangeControllerLayoutSignal>(), [&view] { view.LoadButtonTemplate(); });
}

void UserButtonInputLayoutMediator::OnRemove() {
    for (const auto& remove : removals_) remove();
    removals_.clear();
}

}  // namespace dungeon
