#pragma once

#include <string_view>

#include "platform/inject/AbsBindingConfig.h"
#include "platform/inject/Command.h"
#include "platform/inject/CommandBinder.h"
#include "platform/inject/Mediator.h"

namespace ui {

// Logs "{0} is not built yet" with the class's name the first time that
// class runs in this process; later runs say nothing.
void LogNotBuiltOnce(std::string_view className);

template <class Self, class Base>
class NotBuiltCommandOf;

// Whether the class name is a show command's ("Show...Cmd", or
// "CheckShow...Cmd", which opens its feature's screen after its checks, or
// "Load...ScreenCmd", which loads a screen of its own) whose screen does not
// exist yet; the tooltip's own command is none of them.
constexpr bool IsShowCommandName(std::string_view className) {
    if (!className.ends_with("Cmd") || className == "ShowTooltipPopupCmd") return false;
    return className.starts_with("Show") || className.starts_with("CheckShow") ||
           (className.starts_with("Load") && className.ends_with("ScreenCmd"));
}

// Tells the player that the screen is coming: the localised "COMING_SOON"
// as a tooltip, when the binder has the tooltip signal.
void ShowComingSoon(const platform::inject::InjectionBinder* injector);

template <class Self, class... Args>
class NotBuiltCommandOf<Self, platform::inject::Command<Args...>> : public platform::inject::Command<Args...> {
public:
    static constexpr bool kNotBuilt = true;

    void Inject(const platform::inject::InjectionBinder& binder) { injector = &binder; }

    // Finishes at once; a show command also says the screen is coming.
    void Execute(Args...) override {
        LogNotBuiltOnce(Self::kClassName);
        if constexpr (IsShowCommandName(Self::kClassName)) ShowComingSoon(injector);
    }

private:
    const platform::inject::InjectionBinder* injector = nullptr;
};

// A command of a row whose part of the game is not built yet; it takes the
// payload of its signal S.
template <class Self, class S>
using NotBuiltCommand = NotBuiltCommandOf<Self, typename platform::inject::BindingsOf<S>::CommandType>;

// The mediator of a view whose part is not built yet: it does nothing.
template <class Self, class V>
class NotBuiltMediator : public platform::inject::Mediator<V> {
public:
    static constexpr bool kNotBuilt = true;
};

// The binding configuration of a feature that is not built yet: it binds
// nothing.
template <class Self>
class NotBuiltBindingConfig : public platform::inject::AbsBindingConfig {
public:
    static constexpr bool kNotBuilt = true;
    void MapBindings(platform::inject::InjectionBinder&, platform::inject::CommandBinder&,
                     platform::inject::MediationBinder&) override {}
};

}  // namespace ui
