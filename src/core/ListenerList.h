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
#include "platform/memory/RecycledBlocks.h"
#include "platform/memory/ThreadSpares.h"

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
// lists: a list takes its room from this thread's spares whenever it needs
// more (its old room goes back) and hands it back when it ends, and each
// raise copies the entries into a spare list of its own with room for them,
// so once a battle has warmed up neither adding nor raising (nested raises
// included) allocates. A lambda subscription's callback is kept in the
// memory of an ended one.
template <class... Args>
class ListenerList<void(Args...)> {
public:
    using Listener = Delegate<void(Args...)>;
    using Callback = std::function<void(Args...)>;

    ListenerList() = default;
    ~ListenerList() { platform::memory::GiveBackList(entries_); }
    ListenerList(const ListenerList&) = default;
    ListenerList& operator=(const ListenerList&) = default;
    ListenerList(ListenerList&&) noexcept = default;
    ListenerList& operator=(ListenerList&&) noexcept = default;

    // An empty delegate is ignored.
    void Add(Listener listener) {
        if (listener) Append(Entry{listener, nullptr, {}});
    }

    // A lambda or other callable; its handle removes it. An empty callable is
    // ignored and gets the empty handle.
    template <class F>
        requires(!std::is_convertible_v<F, Listener> && std::is_invocable_v<F&, Args...>)
    ListenerHandle Add(F&& callback) {
        auto stored = platform::memory::MakeRecycled<Callback>(std::forward<F>(callback));
        if (!*stored) return {};
        const ListenerHandle handle{++lastHandle_};
        Append(Entry{{}, std::move(stored), handle});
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
        const Snapshot snapshot(entries_);
        CallAll(*snapshot, args...);
    }

    // Raises once to the entries present now and empties the list first, so
    // an entry added by one of them waits for the next raise.
    void RaiseAndClear(Args... args) {
        if (entries_.empty()) return;
        const Snapshot snapshot(entries_);
        entries_.clear();
        CallAll(*snapshot, args...);
    }

private:
    struct Entry {
        Listener delegate;
        std::shared_ptr<Callback> callback;  // set for lambda subscriptions
        ListenerHandle handle;
    };

    // The entries a raise calls, in a spare list the raise hands back
    // (emptied) when it ends, however it ends.
    struct Snapshot : platform::memory::SpareList<Entry> {
        explicit Snapshot(const std::vector<Entry>& entries) {
            platform::memory::MakeRoom(**this, entries.size());
            (*this)->assign(entries.begin(), entries.end());
        }
    };

    static void CallAll(const std::vector<Entry>& snapshot, Args&... args) {
        for (const Entry& entry : snapshot) {
            if (entry.callback)
                (*entry.callback)(args...);
            else
                entry.delegate(args...);
        }
    }

    void Append(Entry&& entry) {
        if (entries_.size() == entries_.capacity()) platform::memory::GrowIntoSpareRoom(entries_);
        entries_.push_back(std::move(entry));
    }

    template <class Match>
    void EraseLast(Match match) {
        const auto found = std::find_if(entries_.rbegin(), entries_.rend(), match);
        if (found != entries_.rend()) entries_.erase(std::next(found).base());
    }

    std::vector<Entry> entries_;
    std::uint64_t lastHandle_ = 0;
};

}  // namespace core
