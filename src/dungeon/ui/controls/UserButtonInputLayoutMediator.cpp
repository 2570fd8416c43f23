#include "dungeon/ui/controls/UserButtonInputLayoutMediator.h"

#include "battle/signals/DungeonSpawnSignals.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/signals/ArcaneFormSignals.h"
#include "dungeon/signals/ControlSignals.h"
#include "platform/engine/Device.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/UiEventSystem.h"

namespace dungeon {

void UserButtonInputLayoutMediator::Inject(const platform::inject::InjectionBinder& binder) {
    binder_ = &binder;
    service_ = binder.TryGet<DungeonService>();
    touches_ = binder.TryGet<platform::ui::UiEventSystem>();
    device_ = binder.TryGet<platform::engine::Device>();
}

template <class S, class F>
void UserButtonInputLayoutMediator::Listen(const std::shared_ptr<S>& signal, F&& call) {
    if (!signal) return;
    const core::ListenerHandle handle = signal->AddListener(std::forward<F>(call));
    removals_.push_back([signal, handle] { signal->RemoveListener(handle); });
}

void UserButtonInputLayoutMediator::OnRegister() {
    UserButtonInputLayout& view = GetView();
    if (service_) view.board = service_.get();
    if (touches_) view.touches = touches_.get();
    if (device_) view.device = device_.get();
    const platform::inject::InjectionBinder& binder = *binder_;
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
}

void UserButtonInputLayoutMediator::OnRemove() {
    for (const auto& remove : removals_) remove();
    removals_.clear();
}

}  // namespace dungeon
