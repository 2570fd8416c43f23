#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/memory/ObjectList.h"

namespace battle {

// The battle-event subscriptions one AI object took: each is kept as the
// step that takes it back, and DropAll (or the keeper going) takes them all
// back once. The lists subscribed to must outlive the keeper, or be reached
// through a Keep step that checks they are still there. AI objects are made
// by the wave: the list of steps takes the room ended keepers' lists left.
class AISubscriptions {
public:
    AISubscriptions() = default;
    AISubscriptions(const AISubscriptions&) = delete;
    AISubscriptions& operator=(const AISubscriptions&) = delete;
    ~AISubscriptions() { DropAll(); }

    // Subscribes the callback to the list; DropAll takes it back.
    template <typename List, typename Callback>
    void Listen(List& list, Callback&& callback) {
        const auto handle = list.Add(std::forward<Callback>(callback));
        Keep([&list, handle] { list.Remove(handle); });
    }
    // For subscriptions whose list may go before the keeper.
    void Keep(std::function<void()> unsubscribe) { unsubscribes_.push_back(std::move(unsubscribe)); }

    // Takes back every subscription; again later does nothing.
    void DropAll() {
        const auto unsubscribes = std::move(unsubscribes_);
        unsubscribes_.clear();
        for (const auto& unsubscribe : unsubscribes) unsubscribe();
    }

    bool Empty() const { return unsubscribes_.empty(); }

private:
    platform::memory::ObjectList<std::function<void()>> unsubscribes_;
};

}  // namespace battle
