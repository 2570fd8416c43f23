#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace platform::ui {

// A multicast event of the widget kit and the tweens: callbacks in the order
// they were added, each removable by the token its Add returned. A raise
// calls the callbacks present when it starts; those added or removed by a
// callback take effect from the next raise.
template <class... Args>
class UiEvent {
public:
    using Callback = std::function<void(Args...)>;

    // An empty callback is ignored and gets token 0, which removes nothing.
    uint64_t Add(Callback callback) {
        if (!callback) return 0;
        entries_.push_back({++lastToken_, std::move(callback)});
        return lastToken_;
    }
    void Remove(uint64_t token) {
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                      [token](const Entry& entry) { return entry.token == token; }),
                       entries_.end());
    }
    void Clear() { entries_.clear(); }
    bool Empty() const { return entries_.empty(); }
    std::size_t Count() const { return entries_.size(); }

    void Raise(Args... args) const {
        const std::vector<Entry> snapshot = entries_;
        for (const Entry& entry : snapshot) entry.callback(args...);
    }

private:
    struct Entry {
        uint64_t token;
        Callback callback;
    };

    std::vector<Entry> entries_;
    uint64_t lastToken_ = 0;
};

}  // namespace platform::ui
