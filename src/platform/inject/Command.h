#pragma once

#include <memory>

namespace platform::inject {

template <class... Args>
class CommandBindings;

// What waits on a retained command: the run of a binding.
class CommandRun {
public:
    virtual ~CommandRun() = default;
    virtual void OnReleased(class CommandBase& command) = 0;
};

// The part of every command that does not depend on its payload: a command
// may Retain() itself while asynchronous work goes on, which holds the
// sequence it runs in (and keeps the command alive) until it calls Release().
// A release inside Execute lets the sequence go on as soon as Execute
// returns; a release of a command that is not retained does nothing.
// Commands are always made shared, so an asynchronous callback that must keep
// its command alive holds shared_from_this().
class CommandBase : public std::enable_shared_from_this<CommandBase> {
public:
    virtual ~CommandBase() = default;

    void Retain() noexcept { retained_ = true; }
    void Release();
    bool IsRetained() const noexcept { return retained_; }

private:
    template <class... Args>
    friend class CommandBindings;

    bool retained_ = false;
    std::weak_ptr<CommandRun> run_;
};

// A command bound to a signal with that payload. A fresh command is made for
// every dispatch, from the context's injection binder when it has a
// constructor taking `const InjectionBinder&` (to fetch its dependencies),
// else with its default constructor; Execute receives the payload.
template <class... Args>
class Command : public CommandBase {
public:
    virtual void Execute(Args... args) = 0;
};

}  // namespace platform::inject
