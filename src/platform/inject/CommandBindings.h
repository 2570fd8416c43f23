#pragma once

#include <algorithm>
#include <cstddef>
#include <exception>
#include <memory>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/inject/Command.h"
#include "platform/inject/CommandWatch.h"
#include "platform/memory/RecycledBlocks.h"
#include "platform/memory/ThreadSpares.h"

namespace platform::inject {

class InjectionBinder;

// Where a binding reports a command that failed: it writes the message, a
// newline and the stack trace to the game's log.
using CommandFailureReporter = void (*)(const std::exception&);

// Hands the failure to the reporter, an exception of unknown type as a
// std::runtime_error; never throws.
void ReportCommandFailure(CommandFailureReporter report, std::exception_ptr failure) noexcept;

// The commands bound to one signal, which the signal runs after its listeners
// on every dispatch. Each binding runs its commands in binding order, each a
// fresh command given the payload:
// - a plain binding runs them one after the other without waiting; a command
//   that retains itself is kept alive until it releases;
// - a sequence starts each command only when the one before has finished,
//   so a retained command holds the rest until it releases;
// - a once-binding is dropped before its first run.
// A command that throws is reported and ends its sequence (a plain binding
// goes on with its next command); the failure never leaves the dispatch.
// Payloads are copied for the run, so a sequence resumed later sees the
// values of its own dispatch.
template <class... Args>
class CommandBindings {
    static_assert(((!std::is_lvalue_reference_v<Args> || std::is_const_v<std::remove_reference_t<Args>>) && ...),
                  "a payload cannot be a non-const reference");

public:
    using CommandType = Command<Args...>;
    using Factory = std::shared_ptr<CommandType> (*)(const InjectionBinder&);

    struct Binding {
        const InjectionBinder* injector = nullptr;
        CommandFailureReporter report = nullptr;
        std::vector<Factory> commands;
        // The commands' classes, in the same order.
        std::vector<std::type_index> commandTypes;
        bool inSequence = false;
        bool once = false;
        bool removed = false;
    };

    CommandBindings() = default;
    CommandBindings(const CommandBindings&) = delete;
    CommandBindings& operator=(const CommandBindings&) = delete;

    // A new, empty binding after the others; its commands are made from the
    // injector, which must outlive the binding.
    std::shared_ptr<Binding> Add(const InjectionBinder& injector, CommandFailureReporter report) {
        auto binding = std::make_shared<Binding>();
        binding->injector = &injector;
        binding->report = report;
        bindings_.push_back(binding);
        KeepRoomForSnapshot();
        return binding;
    }

    // Later dispatches no longer run it, and its runs that wait on a
    // retained command are dropped (a later release of that command does
    // nothing), so nothing made from the binding's injector runs after it.
    void Remove(const Binding* binding) {
        for (const auto& bound : bindings_)
            if (bound.get() == binding) bound->removed = true;
        bindings_.erase(std::remove_if(bindings_.begin(), bindings_.end(),
                                       [&](const std::shared_ptr<Binding>& b) { return b.get() == binding; }),
                        bindings_.end());
        waiting_.erase(std::remove_if(waiting_.begin(), waiting_.end(),
                                      [&](const std::shared_ptr<BindingRun>& r) { return r->Of(binding); }),
                       waiting_.end());
    }

    bool Empty() const noexcept { return bindings_.empty(); }
    // The commands one dispatch makes, over every binding.
    std::size_t CommandCount() const noexcept {
        std::size_t count = 0;
        for (const auto& binding : bindings_) count += binding->commands.size();
        return count;
    }
    // Runs that wait on a retained command.
    std::size_t WaitingRuns() const noexcept { return waiting_.size(); }

    void Run(const Args&... args) {
        if (bindings_.empty()) return;
        // The bindings as the run found them (a command may add or remove
        // some), and each dispatch, in memory ended ones left: monster spawns
        // run these by the dozen.
        memory::SpareList<std::shared_ptr<Binding>> snapshot;
        snapshot->assign(bindings_.begin(), bindings_.end());
        for (const auto& binding : *snapshot) {
            if (binding->once) Remove(binding.get());
            memory::MakeRecycled<BindingRun>(*this, binding, args...)->Proceed();
        }
    }

private:
    // Bindings are added at a load and mostly first run mid-battle: the
    // thread keeps a list with room for a run's snapshot of them from now on,
    // so that the first run takes it instead of allocating one.
    void KeepRoomForSnapshot() {
        std::vector<std::shared_ptr<Binding>> room = memory::TakeSpareList<std::shared_ptr<Binding>>();
        memory::MakeRoom(room, bindings_.size());
        memory::GiveBackList(room);
    }

    // One dispatch of one binding; owned by the bindings while it waits.
    class BindingRun final : public CommandRun, public std::enable_shared_from_this<BindingRun> {
    public:
        BindingRun(CommandBindings& owner, std::shared_ptr<const Binding> binding, const Args&... args)
            : owner_(owner), binding_(std::move(binding)), payload_(args...) {}

        void Proceed() {
            proceeding_ = true;
            const auto& commands = binding_->commands;
            while (next_ < commands.size()) {
                std::shared_ptr<CommandType> command = Execute(commands[next_++]);
                if (!command) {
                    if (binding_->inSequence) break;
                    continue;
                }
                if (!command->retained_) continue;
                if (binding_->inSequence) {
                    awaited_ = std::move(command);
                    break;
                }
                held_.push_back(std::move(command));
            }
            proceeding_ = false;
            if (awaited_ || !held_.empty())
                Wait();
            else
                Finish();
        }

        bool Of(const Binding* binding) const noexcept { return binding_.get() == binding; }

        void OnReleased(CommandBase& command) override {
            if (binding_->inSequence) {
                // A release inside Execute is seen by Proceed when Execute returns.
                if (awaited_.get() != &command) return;
                awaited_.reset();
                Proceed();
                return;
            }
            held_.erase(std::remove_if(held_.begin(), held_.end(),
                                       [&](const std::shared_ptr<CommandType>& c) { return c.get() == &command; }),
                        held_.end());
            if (!proceeding_ && held_.empty()) Finish();
        }

    private:
        // The executed command, or null when making or executing it failed.
        std::shared_ptr<CommandType> Execute(Factory make) {
            std::shared_ptr<CommandType> command;
            try {
                command = make(*binding_->injector);
                command->run_ = this->weak_from_this();
                CommandWatch::Executing(*command);
                std::apply([&](auto&... payload) { command->Execute(payload...); }, payload_);
                return command;
            } catch (...) {
                if (command) {
                    command->retained_ = false;
                    command->run_.reset();
                }
                ReportCommandFailure(binding_->report, std::current_exception());
                return nullptr;
            }
        }

        void Wait() {
            if (waiting_) return;
            waiting_ = true;
            owner_.waiting_.push_back(this->shared_from_this());
        }

        void Finish() {
            if (!waiting_) return;
            waiting_ = false;
            auto& runs = owner_.waiting_;
            runs.erase(std::remove_if(runs.begin(), runs.end(),
                                      [&](const std::shared_ptr<BindingRun>& r) { return r.get() == this; }),
                       runs.end());
        }

        CommandBindings& owner_;
        // Kept while the run lasts: a once binding is removed as its run starts.
        std::shared_ptr<const Binding> binding_;
        std::tuple<std::decay_t<Args>...> payload_;
        std::size_t next_ = 0;
        std::shared_ptr<CommandType> awaited_;             // a sequence's retained command
        std::vector<std::shared_ptr<CommandType>> held_;  // a plain binding's retained commands
        bool proceeding_ = false;
        bool waiting_ = false;
    };

    std::vector<std::shared_ptr<Binding>> bindings_;
    std::vector<std::shared_ptr<BindingRun>> waiting_;
};

}  // namespace platform::inject
