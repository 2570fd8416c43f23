#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "dungeon/ui/controls/UserButtonInputLayout.h"
#include "dungeon/ui/screen/ScreenServices.h"
#include "platform/inject/Mediator.h"

namespace platform::engine {
class Device;
}
namespace platform::ui {
class UiEventSystem;
}

namespace dungeon {

class DungeonService;

// Ties the battle pad to the battle scene's signals: the hero's spawn, the
// tutorial's show and hide requests, the joystick's forced stop and the
// arcane form's changes each call the pad's operation of the same meaning.
// The listeners go when the pad does. The pad's joystick follows the
// fingers of the interface's touch handling bound in the context, and its
// auto-play switch holds off the screen sleep of the device bound there.
class UserButtonInputLayoutMediator final : public platform::inject::Mediator<UserButtonInputLayout> {
public:
    ~UserButtonInputLayoutMediator() override { OnRemove(); }

    void OnRegister() override;
    void OnRemove() override;

    std::size_t ListenerCount() const { return removals_.size(); }

private:
    void Inject(const platform::inject::InjectionBinder& binder) override;

    template <class S, class F>
    void Listen(const std::shared_ptr<S>& signal, F&& call);

    std::shared_ptr<DungeonService> service_;
    std::shared_ptr<platform::ui::UiEventSystem> touches_;
    std::shared_ptr<platform::engine::Device> device_;
    ScreenServices screen_;
    const platform::inject::InjectionBinder* binder_ = nullptr;
    std::vector<std::function<void()>> removals_;
};

}  // namespace dungeon
