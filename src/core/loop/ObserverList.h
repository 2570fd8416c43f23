#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace core {

// The observers of one clock, called in the order they registered. An
// observer may register or unregister observers while being called: one
// removed is not called again, one added is first called on the next
// notification. Registering an observer that is there already does nothing.
// A notification allocates nothing.
template <class Observer>
class ObserverList {
public:
    void Add(Observer& observer) {
        if (std::find(observers_.begin(), observers_.end(), &observer) == observers_.end()) observers_.push_back(&observer);
    }

    void Remove(Observer& observer) {
        const auto found = std::find(observers_.begin(), observers_.end(), &observer);
        if (found == observers_.end()) return;
        if (depth_ > 0) {
            *found = nullptr;  // dropped once the notification ends
        } else {
            observers_.erase(found);
        }
    }

    void Clear() {
        if (depth_ > 0) {
            std::fill(observers_.begin(), observers_.end(), nullptr);
        } else {
            observers_.clear();
        }
    }

    std::size_t Count() const {
        return static_cast<std::size_t>(std::count_if(observers_.begin(), observers_.end(), [](Observer* o) { return o; }));
    }

    // Calls notify(observer) for each observer present when it starts.
    template <class Notify>
    void ForEach(Notify notify) {
        const std::size_t count = observers_.size();
        ++depth_;
        for (std::size_t i = 0; i < count; ++i) {
            if (Observer* observer = observers_[i]) notify(*observer);
        }
        if (--depth_ == 0) std::erase(observers_, nullptr);
    }

private:
    std::vector<Observer*> observers_;
    int depth_ = 0;
};

}  // namespace core
