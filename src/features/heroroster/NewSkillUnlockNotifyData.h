#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "config/heroes/ISkillStat.h"

namespace features {

// The new skills still to announce, first in first out, one popup each the
// next time a scene with notices is entered. One instance, registered in
// core::Service at start-up; never saved.
class NewSkillUnlockNotifyData final {
public:
    void AddToQueue(const std::vector<std::shared_ptr<const config::ISkillStat>>& skillStats) {
        queue.insert(queue.end(), skillStats.begin(), skillStats.end());
    }
    bool IsEmpty() const { return queue.empty(); }
    // The next skill to announce, taken off the queue; none when it is empty.
    std::shared_ptr<const config::ISkillStat> TakeNext() {
        if (queue.empty()) return nullptr;
        auto next = std::move(queue.front());
        queue.pop_front();
        return next;
    }

private:
    std::deque<std::shared_ptr<const config::ISkillStat>> queue;
};

}  // namespace features
