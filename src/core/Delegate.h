#pragma once

#include <concepts>
#include <cstring>

namespace core {

template <class Signature>
class Delegate;

// A callable that knows what it calls: a receiver and one of its member
// functions, or a free function. Two delegates are equal when they call the
// same function on the same receiver, so a listener made anew on exit removes
// the one made on entry. Lambdas are not delegates: they have no identity to
// compare, so listener lists take them through a subscription that returns a
// handle instead.
template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    Delegate() = default;

    Delegate(R (*function)(Args...)) {
        if (!function) return;
        Store(function);
        invoker_ = &InvokeFunction;
    }

    template <class T, class C>
        requires std::derived_from<T, C>
    Delegate(T* receiver, R (C::*method)(Args...)) {
        if (!receiver || !method) return;
        receiver_ = static_cast<C*>(receiver);
        Store(method);
        invoker_ = &InvokeMethod<C, R (C::*)(Args...)>;
    }

    template <class T, class C>
        requires std::derived_from<T, C>
    Delegate(const T* receiver, R (C::*method)(Args...) const) {
        if (!receiver || !method) return;
        receiver_ = const_cast<C*>(static_cast<const C*>(receiver));
        Store(method);
        invoker_ = &InvokeMethod<const C, R (C::*)(Args...) const>;
    }

    explicit operator bool() const noexcept { return invoker_ != nullptr; }

    // Calling an empty delegate is a programming error; listener lists never
    // store one.
    R operator()(Args... args) const { return invoker_(*this, static_cast<Args&&>(args)...); }

    friend bool operator==(const Delegate& a, const Delegate& b) noexcept {
        return a.invoker_ == b.invoker_ && a.receiver_ == b.receiver_ &&
               std::memcmp(a.target_, b.target_, sizeof a.target_) == 0;
    }

private:
    using Invoker = R (*)(const Delegate&, Args&&...);

    template <class Target>
    void Store(Target target) {
        static_assert(sizeof(Target) <= sizeof(target_), "member function pointer larger than expected");
        std::memcpy(target_, &target, sizeof target);
    }

    template <class Target>
    Target Load() const {
        Target target;
        std::memcpy(&target, target_, sizeof target);
        return target;
    }

    static R InvokeFunction(const Delegate& self, Args&&... args) {
        return self.Load<R (*)(Args...)>()(static_cast<Args&&>(args)...);
    }

    template <class C, class Method>
    static R InvokeMethod(const Delegate& self, Args&&... args) {
        return (static_cast<C*>(self.receiver_)->*self.Load<Method>())(static_cast<Args&&>(args)...);
    }

    void* receiver_ = nullptr;
    // The function or member-function pointer, zero-padded so equal targets
    // compare equal byte for byte.
    alignas(void*) unsigned char target_[2 * sizeof(void*)] = {};
    Invoker invoker_ = nullptr;
};

}  // namespace core
