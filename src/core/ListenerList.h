#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Delegate.h"
#include "core/ListenerHandle.h"
#include "platform/memory/ObjectList.h"
#include "platform/memory/RecycledBlocks.h"

namespace core {

template <class Signature>
class ListenerList;

// A multicast callable. Adding appends; removing takes the last equal entry
// (a delegate by receiver and function, a lambda by its handle); raising calls
// a snapshot of the entries in order, so entries added or removed by a
// listener take effect from the next raise. A listener that throws ends the
// raise and the exception reaches the caller. A listener must not destroy the
// list it is being called from.
//
// Fighters and skills come and go by the hundred in a battle, each with its
// lists: the entries, and each raise's copy of them (nested raises
// included), lie in blocks of their size's class from the memory ended lists
// left (see ObjectList), so once a battle has warmed up neither adding nor
// raising allocates. A lambda subscription's callback is kept in the memory
// of an ended one.
template <class... Args>
class ListenerList<void(Args...)> {
public:
    using Listener = Delegate<void(Args...)>;
    using Callback = std::function<void(Args...)>;

    // An empty delegate is ignored.
    void Add(Listener listener) {
        if (listener) entries_.push_back(Entry{listener, nullptr, {}});
    }

    // A lambda or other callable; its handle removes it. An empty callable is
    // ignored and gets the empty handle.
    template <class F>
        requires(!std::is_convertible_v<F, Listener> && std::is_invocable_v<F&, Args...>)
    ListenerHandle Add(F&& callback) {
        auto stored = platform::memory::MakeRecycled<Callback>(std::forward<F>(callback));
        if (!*stored) return {};
        const ListenerHandle handle{++lastHandle_};
        entries_.push_back(Entry{{}, std::move(stored), handle});
        return handle;
    }

    // Removes the last entry equal to the listener; nothing when there is none.
    void Remove(const Listener& listener) {
        if (!listener) return;
        EraseLast([&](const Entry& e) { return !e.callback && e.delegate == listener; });
    }

    void Remove(ListenerHandle handle) {
        if (!handle) return;
        EraseLast([&](const Entry& e) { return e.handle == handle; });
    }

    bool Contains(const Listener& listener) const {
        return std::any_of(entries_.begin(), entries_.end(),
                           [&](const Entry& e) { return !e.callback && e.delegate == listener; });
    }

    std::size_t Count() const noexcept { return entries_.size(); }
    bool Empty() const noexcept { return entries_.empty(); }
    void Clear() noexcept { entries_.clear(); }

    void Raise(Args... args) {
        if (entries_.empty()) return;
        const Entries snapshot = entries_;
        CallAll(snapshot, args...);
    }

    // Raises once to the entries present now and empties the list first, so
    // an entry added by one of them waits for the next raise.
    void RaiseAndClear(Args... args) {
        if (entries_.empty()) return;
        const Entries snapshot = entries_;
        entries_.clear();
        CallAll(snapshot, args...);
    }

private:
    struct Entry {
        Listener delegate;
        std::shared_ptr<Callback> callback;  // set for lambda subscriptions
        ListenerHandle handle;
    };

    using Entries = platform::memory::ObjectList<Entry>;

    static void CallAll(const Entries& snapshot, Args&... args) {
        for (const Entry& entry : snapshot) {
            if (entry.callback)
                (*entry.callback)(args...);
            else
                entry.delegate(args...);
        }
    }

    template <class Match>
    void EraseLast(Match match) {
        const auto found = std::find_if(entries_.rbegin(), entries_.rend(), match);
        if (found != entries_.rend()) entries_.erase(std::next(found).base());
    }

    Entries entries_;
    std::uint64_t lastHandle_ = 0;
};

}  // namespace core
