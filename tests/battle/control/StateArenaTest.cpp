#include "battle/control/StateArena.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "core/fsm/State.h"
#include "support/core/AllocationCounter.h"

namespace battle {
namespace GAME_FILE_LOCAL {

// A state of about a decorator's size that counts its destructions.
class CountedState : public core::State {
public:
    CountedState(int& destroyed, int id) : destroyed_(destroyed), id_(id) {}
    ~CountedState() override { ++destroyed_; }

    std::string_view Name() const override { return "Counted"; }
    void Execute(float, core::StateMachine&) override {}
    void Enter(bool, std::string_view) override {}
    void Exit() override {}
    int Id() const { return id_; }

private:
    int& destroyed_;
    int id_;
    std::array<char, 24> payload_{};
};

TEST(StateArena, AMonstersWorthOfStatesAllocatesNothingPastTheArena) {
    int destroyed = 0;
    auto arena = std::make_shared<StateArena>();
    std::vector<std::shared_ptr<core::State>> states;
    states.reserve(16);
    const std::size_t before = testsupport::AllocationCount();
    for (int i = 0; i < 16; ++i) states.push_back(StateArena::Make<CountedState>(arena, destroyed, i));
    EXPECT_EQ(testsupport::AllocationCount() - before, 0u);
}

// Past its own block the arena takes more from the heap; the states keep
// it alive after its maker let go, and each is destroyed once.
TEST(StateArena, StatesOutliveTheirMakersHandleAndAreEachDestroyedOnce) {
    int destroyed = 0;
    constexpr int kCount = 200;
    std::vector<std::shared_ptr<CountedState>> states;
    {
        auto arena = std::make_shared<StateArena>();
        for (int i = 0; i < kCount; ++i) states.push_back(StateArena::Make<CountedState>(arena, destroyed, i));
    }
    for (int i = 0; i < kCount; ++i) EXPECT_EQ(states[i]->Id(), i);
    states.erase(states.begin(), states.begin() + kCount / 2);
    EXPECT_EQ(destroyed, kCount / 2);
    EXPECT_EQ(states.front()->Id(), kCount / 2);
    states.clear();
    EXPECT_EQ(destroyed, kCount);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
