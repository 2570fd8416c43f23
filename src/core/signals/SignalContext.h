#pragma once

#include "core/DLog.h"
#include "core/signals/StartSignal.h"
#include "platform/inject/Context.h"

namespace core {

// The game's context base. Its bindings give the context its own StartSignal
// and bind it, once, to StartCommand; its launch dispatches that signal.
// Failed commands are logged with DLog::LogException (message, newline, stack
// trace). A derived context adds its own bindings in MapBindings after
// calling this one's.
template <class StartCommand>
class SignalContext : public platform::inject::Context {
public:
    explicit SignalContext(Context* parent = nullptr) : Context(&DLog::LogException, parent) {}

protected:
    // The binders are reached through this class template, so their member
    // templates are named as templates (clang insists).
    void MapBindings() override {
        Injection().template Bind<StartSignal>().ToSingleton();
        Commands().template Bind<StartSignal>().template To<StartCommand>().Once();
    }

    void Launch() override { Injection().template Get<StartSignal>()->Dispatch(); }
};

}  // namespace core
