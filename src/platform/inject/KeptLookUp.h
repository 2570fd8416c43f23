#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "platform/inject/InjectionBinder.h"

namespace platform::inject {

// A look-up of T under one name that a caller makes again and again (every
// frame), kept between calls. A value's or a singleton's answer, and the
// answer that nothing is bound, stand until some binding changes
// (InjectionBinder::Changes() moves) or another binder is asked; until then
// a call costs two comparisons. A factory's answer is never kept: each call
// gets a fresh one.
template <class T>
class KeptLookUp {
public:
    explicit KeptLookUp(std::string name = {}) : name_(std::move(name)) {}

    // What binder.TryGet<T>(name) answers; null when nothing is bound. The
    // object stays valid until the next call, or while its binding stands.
    T* Find(const InjectionBinder& binder) {
        if (&binder == binder_ && changes_ == InjectionBinder::Changes()) return kept_;
        // Read before the look-up: a singleton whose making rebinds moves the
        // count, and then the answer is not kept.
        const std::uint64_t changes = InjectionBinder::Changes();
        held_ = binder.TryGet<T>(name_);
        kept_ = held_.get();
        const bool lasting = changes == InjectionBinder::Changes() &&
                             (kept_ == nullptr ? !binder.HasBinding<T>(name_) : binder.AnswersOneObject<T>(name_));
        if (lasting) {
            // The binding holds the object while the count stands still.
            held_.reset();
            binder_ = &binder;
            changes_ = changes;
        } else {
            binder_ = nullptr;
        }
        return kept_;
    }

private:
    std::string name_;
    const InjectionBinder* binder_ = nullptr;  // the binder kept_ answers for; null when nothing is kept
    std::uint64_t changes_ = 0;
    T* kept_ = nullptr;
    std::shared_ptr<T> held_;  // an answer that is not kept, alive until the next call
};

}  // namespace platform::inject
