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

namespace core {

template <class Signature>
class ListenerList;

// A multicast callable. Adding appends; removing takes the last equal entry
// (a delegate by receiver and function, a lambda by its handle); raising calls
// a snapshot of the entries in order, so entries added or removed by a
// listener take effect from the next raise. A listener that throws ends the
// raise and the exception reaches the caller. A raise allocates nothing once
// its snapshot buffer has grown to the list's size, nested raises included.
// A listener must not destroy the list it is being called from.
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
        auto stored = std::make_shared<Callback>(std::forward<F>(callback));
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
        Snapshot snapshot(*this);
        CallAll(snapshot.level, args...);
    }

    // Raises once to the entries present now and empties the list first, so
    // an entry added by one of them waits for the next raise.
    void RaiseAndClear(Args... args) {
        Snapshot snapshot(*this);
        entries_.clear();
        CallAll(snapshot.level, args...);
    }

private:
    struct Entry {
        Listener delegate;
        std::shared_ptr<Callback> callback;  // set for lambda subscriptions
        ListenerHandle handle;
    };

    // Copies the entries into the buffer of the current nesting depth and
    // empties it again when the raise ends, however it ends.
    struct Snapshot {
        explicit Snapshot(ListenerList& list) : list(list), level(list.depth_) {
            if (level == list.snapshots_.size()) list.snapshots_.emplace_back();
            list.snapshots_[level].assign(list.entries_.begin(), list.entries_.end());
            ++list.depth_;
        }
        ~Snapshot() {
            list.snapshots_[level].clear();
            --list.depth_;
        }
        Snapshot(const Snapshot&) = delete;
        Snapshot& operator=(const Snapshot&) = delete;

        ListenerList& list;
        std::size_t level;
    };

    void CallAll(std::size_t level, Args&... args) {
        // Indexed afresh each time: a nested raise may grow the outer vector.
        for (std::size_t i = 0; i < snapshots_[level].size(); ++i) {
            const Entry& entry = snapshots_[level][i];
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

    std::vector<Entry> entries_;
    std::vector<std::vector<Entry>> snapshots_;
    std::size_t depth_ = 0;
    std::uint64_t lastHandle_ = 0;
};

}  // namespace core
