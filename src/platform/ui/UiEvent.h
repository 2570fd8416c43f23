#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/memory/ObjectList.h"

namespace platform::ui {

// A multicast event of the widget kit and the tweens: callbacks in the order
// they were added, each removable by the token its Add returned. A raise
// calls the callbacks present when it starts and not removed before their
// turn; a callback added during a raise is called from the next raise on. A
// raise allocates nothing: changes made while raising (a raise inside a
// callback included) wait in place until the outermost raise ends.
template <class... Args>
class UiEvent {
public:
    using Callback = std::function<void(Args...)>;

    // An empty callback is ignored and gets token 0, which removes nothing.
    uint64_t Add(Callback callback) {
        if (!callback) return 0;
        (raising_ > 0 ? added_ : entries_).push_back({++lastToken_, std::move(callback)});
        return lastToken_;
    }
    void Remove(uint64_t token) {
        if (token == 0) return;
        Erase(added_, [token](const Entry& entry) { return entry.token == token; });
        if (raising_ == 0) {
            Erase(entries_, [token](const Entry& entry) { return entry.token == token; });
            return;
        }
        // The callback may be the one running: it stays until the raise ends.
        for (Entry& entry : entries_)
            if (entry.token == token) entry.token = 0;
    }
    void Clear() {
        added_.clear();
        if (raising_ == 0) {
            entries_.clear();
            return;
        }
        for (Entry& entry : entries_) entry.token = 0;
    }
    bool Empty() const { return Count() == 0; }
    std::size_t Count() const {
        const auto live = std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.token != 0; });
        return static_cast<std::size_t>(live) + added_.size();
    }

    void Raise(Args... args) const {
        const Raising raising(*this);
        // Nothing is added to or erased from the list while it is raised.
        for (std::size_t i = 0, count = entries_.size(); i < count; ++i)
            if (entries_[i].token != 0) entries_[i].callback(args...);
    }

private:
    struct Entry {
        uint64_t token;
        Callback callback;
    };

    // Counts a raise; the outermost one, ending, drops what was removed and
    // takes in what was added meanwhile.
    class Raising {
    public:
        explicit Raising(const UiEvent& event) : event_(event) { ++event_.raising_; }
        ~Raising() {
            if (--event_.raising_ > 0) return;
            Erase(event_.entries_, [](const Entry& entry) { return entry.token == 0; });
            for (Entry& entry : event_.added_) event_.entries_.push_back(std::move(entry));
            event_.added_.clear();
        }
        Raising(const Raising&) = delete;
        Raising& operator=(const Raising&) = delete;

    private:
        const UiEvent& event_;
    };

    // In size-class memory: each battle makes its screens' widgets and
    // tweens again, whose callbacks take the room an ended battle's left.
    using Entries = memory::ObjectList<Entry>;

    template <class Predicate>
    static void Erase(Entries& entries, Predicate predicate) {
        entries.erase(std::remove_if(entries.begin(), entries.end(), predicate), entries.end());
    }

    // Mutable so a const event can be raised and still settle its changes.
    mutable Entries entries_;
    mutable Entries added_;
    mutable int raising_ = 0;
    uint64_t lastToken_ = 0;
};

}  // namespace platform::ui
