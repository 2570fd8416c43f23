#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/inject/CommandBindings.h"
#include "platform/inject/InjectionBinder.h"

namespace platform::inject {

// The command bindings of a signal type S: what S::BoundCommands() gives.
template <class S>
using BindingsOf = std::remove_reference_t<decltype(std::declval<S&>().BoundCommands())>;

template <class S>
class CommandBindingBuilder {
public:
    using Binding = typename BindingsOf<S>::Binding;
    using CommandType = typename BindingsOf<S>::CommandType;

    explicit CommandBindingBuilder(std::shared_ptr<Binding> binding) : binding_(std::move(binding)) {}

    // Appends a command; repeat for several, run in this order.
    template <class C>
    CommandBindingBuilder& To() {
        static_assert(std::is_base_of_v<CommandType, C>, "the command does not take this signal's payload");
        binding_->commands.push_back(&Make<C>);
        binding_->commandTypes.emplace_back(typeid(C));
        return *this;
    }

    // Each command starts only when the one before has finished.
    CommandBindingBuilder& InSequence() {
        binding_->inSequence = true;
        return *this;
    }

    // The binding is dropped at its first dispatch.
    CommandBindingBuilder& Once() {
        binding_->once = true;
        return *this;
    }

private:
    template <class C>
    static std::shared_ptr<CommandType> Make(const InjectionBinder& injector) {
        return MakeInjected<C>(injector);
    }

    // The row of the binder's table that this builder fills in.
    std::shared_ptr<Binding> binding_;
};

// One signal-to-command binding as the census lists it.
struct CommandCensusEntry {
    std::type_index signal;
    std::vector<std::type_index> commands;
    bool inSequence;
    bool once;
};

// Binds signals to commands. The signal instance comes from the injection
// binder (bound there as a cross-context singleton when it is not bound
// yet, so child contexts dispatch that same signal), so the
// signal a command is bound to is the one every holder dispatches. The
// commands are made from that binder. Its bindings end with it.
class CommandBinder {
public:
    CommandBinder(InjectionBinder& injection, CommandFailureReporter report) : injection_(injection), report_(report) {}
    CommandBinder(const CommandBinder&) = delete;
    CommandBinder& operator=(const CommandBinder&) = delete;
    ~CommandBinder() {
        for (auto& made : made_) made.remove();
    }

    template <class S>
    CommandBindingBuilder<S> Bind() {
        if (!injection_.HasBinding<S>()) injection_.Bind<S>().ToSingleton().CrossContext();
        const std::shared_ptr<S> signal = injection_.Get<S>();
        auto binding = signal->BoundCommands().Add(injection_, report_);
        made_.push_back(Made{typeid(S),
                             [weak = std::weak_ptr<S>(signal), raw = binding.get()] {
                                 if (const auto alive = weak.lock()) alive->BoundCommands().Remove(raw);
                             },
                             [binding]() -> std::optional<CommandCensusEntry> {
                                 if (binding->removed) return std::nullopt;
                                 return CommandCensusEntry{typeid(S), binding->commandTypes, binding->inSequence,
                                                           binding->once};
                             }});
        return CommandBindingBuilder<S>(std::move(binding));
    }

    // The bindings this binder made that are still bound (a once-binding
    // goes at its dispatch), in the order they were made.
    std::vector<CommandCensusEntry> Census() const {
        std::vector<CommandCensusEntry> census;
        for (const auto& made : made_)
            if (auto entry = made.describe()) census.push_back(std::move(*entry));
        return census;
    }

    // Removes every binding of S that this binder made.
    template <class S>
    void Unbind() {
        const std::type_index type = typeid(S);
        for (auto& made : made_)
            if (made.signal == type) made.remove();
        made_.erase(std::remove_if(made_.begin(), made_.end(), [&](const Made& m) { return m.signal == type; }),
                    made_.end());
    }

private:
    struct Made {
        std::type_index signal;
        std::function<void()> remove;
        std::function<std::optional<CommandCensusEntry>()> describe;
    };

    InjectionBinder& injection_;
    CommandFailureReporter report_;
    std::vector<Made> made_;
};

}  // namespace platform::inject
