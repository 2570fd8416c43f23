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
    void MapBindings() override {
        Injection().Bind<StartSignal>().ToSingleton();
        Commands().Bind<StartSignal>().To<StartCommand>().Once();
    }

    void Launch() override { Injection().Get<StartSignal>()->Dispatch(); }
};

}  // namespace core
