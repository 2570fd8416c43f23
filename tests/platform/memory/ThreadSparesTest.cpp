#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/memory/RecycledBlocks.h"
#include "platform/memory/ThreadSpares.h"
#include "support/core/AllocationCounter.h"

namespace GAME_FILE_LOCAL {

using namespace platform::memory;

// Each test runs on a thread of its own, whose spares start empty.
template <class Body>
void OnAFreshThread(Body body) {
    std::thread(body).join();
}

// Notes its end in a shared trace, to check the order items end in.
struct Noted {
    Noted(std::vector<int>& trace, int id) : trace(&trace), id(id) {}
    Noted(Noted&& other) noexcept : trace(other.trace), id(other.id) { other.trace = nullptr; }
    ~Noted() {
        if (trace) trace->push_back(id);
    }
    std::vector<int>* trace;
    int id;
};

TEST(ThreadSparesTest, AGivenBackListIsEmptiedFirstToLastAndItsRoomServesTheNextTaker) {
    OnAFreshThread([] {
        std::vector<int> ended;
        std::vector<Noted> list = TakeSpareList<Noted>();
        list.reserve(8);
        for (int id = 1; id <= 3; ++id) list.emplace_back(ended, id);
        const Noted* room = list.data();

        GiveBackList(list);
        EXPECT_EQ(ended, (std::vector<int>{1, 2, 3})) << "the items end first to last, as the list's own end does";

        const std::size_t before = testsupport::AllocationCount();
        std::vector<Noted> next = TakeSpareList<Noted>();
        EXPECT_TRUE(next.empty());
        EXPECT_EQ(next.data(), room);
        for (int id = 4; id <= 8; ++id) next.emplace_back(ended, id);
        EXPECT_EQ(testsupport::AllocationCount() - before, 0u) << "the taker fills the room it was given";
        EXPECT_EQ(ThreadSpares<std::vector<Noted>>::OfThisThread()->KeptCount(), 0u);
    });
}

TEST(ThreadSparesTest, AListWithoutRoomIsNotKeptAndTheSparesStopAtTheirBound) {
    OnAFreshThread([] {
        std::vector<int> roomless;
        GiveBackList(roomless);
        auto* spares = ThreadSpares<std::vector<int>>::OfThisThread();
        EXPECT_EQ(spares->KeptCount(), 0u);

        for (std::size_t i = 0; i < ThreadSpares<std::vector<int>>::kMostKept + 3; ++i) {
            std::vector<int> list(1, 7);
            GiveBackList(list);
        }
        EXPECT_EQ(spares->KeptCount(), ThreadSpares<std::vector<int>>::kMostKept);
    });
}

TEST(ThreadSparesTest, ASpareTextHoldsExactlyWhatItIsTakenForInTheRoomOfAGivenBackOne) {
    OnAFreshThread([] {
        std::string name = TakeSpareText("Proxy-", "effects/hits/a-long-path-to-a-spark");
        EXPECT_EQ(name, "Proxy-effects/hits/a-long-path-to-a-spark");
        const char* room = name.data();
        GiveBackText(name);
        EXPECT_TRUE(name.empty());

        const std::size_t before = testsupport::AllocationCount();
        const std::string next = TakeSpareText("short");
        EXPECT_EQ(testsupport::AllocationCount() - before, 0u);
        EXPECT_EQ(next, "short") << "nothing of the text that had the room before is left";
        EXPECT_EQ(next.data(), room);
        EXPECT_EQ(TakeSpareText(), "") << "none left to take: a new, empty text";
    });
}

TEST(ThreadSparesTest, ATextThatFitsInItselfIsNotKept) {
    OnAFreshThread([] {
        std::string small = "tiny";
        GiveBackText(small);
        EXPECT_EQ(ThreadSpares<std::string>::OfThisThread()->KeptCount(), 0u);
        EXPECT_EQ(small, "tiny");
    });
}

// Starts as its constructor says, whatever the memory held before.
struct Counter {
    explicit Counter(int start) : count(start) {}
    int count;
    int touched = 0;
};

TEST(RecycledBlocksTest, AnEndedSharedObjectsMemoryServesTheNextOneOnlyOnceNoPointerIsLeft) {
    OnAFreshThread([] {
        std::shared_ptr<Counter> first = MakeRecycled<Counter>(1);
        first->touched = 99;
        const Counter* firstMemory = first.get();
        std::weak_ptr<Counter> watcher = first;
        first.reset();

        std::shared_ptr<Counter> second = MakeRecycled<Counter>(2);
        EXPECT_NE(second.get(), firstMemory) << "a weak pointer still holds the first block";
        watcher.reset();
        second.reset();

        const std::size_t before = testsupport::AllocationCount();
        std::shared_ptr<Counter> third = MakeRecycled<Counter>(3);
        EXPECT_EQ(testsupport::AllocationCount() - before, 0u);
        EXPECT_EQ(third->count, 3);
        EXPECT_EQ(third->touched, 0) << "a reused block is built afresh";
    });
}

class Base {
public:
    virtual ~Base() = default;
    int value = 0;
};

class Kept : public Base, public RecycledObject<Kept> {
public:
    explicit Kept(int value) { this->value = value; }
    int extra = 0;
};

// A class of another size, which gets its memory as usual.
class Larger : public Kept {
public:
    Larger() : Kept(0) {}
    long padding[8] = {};
};

TEST(RecycledBlocksTest, AnObjectOwnedThroughItsBaseGetsAnEndedOnesMemoryAndALargerDerivedOneDoesNot) {
    OnAFreshThread([] {
        std::unique_ptr<Base> first = std::make_unique<Kept>(5);
        static_cast<Kept&>(*first).extra = 42;
        const Base* firstMemory = first.get();
        first.reset();

        const std::size_t before = testsupport::AllocationCount();
        std::unique_ptr<Base> second = std::make_unique<Kept>(6);
        EXPECT_EQ(testsupport::AllocationCount() - before, 0u);
        EXPECT_EQ(second.get(), firstMemory);
        EXPECT_EQ(second->value, 6);
        EXPECT_EQ(static_cast<Kept&>(*second).extra, 0);
        second.reset();

        std::unique_ptr<Base> larger = std::make_unique<Larger>();
        EXPECT_NE(larger.get(), firstMemory) << "a block of the smaller size does not hold it";
        larger.reset();
        EXPECT_EQ(std::make_unique<Kept>(7).get(), firstMemory) << "and its end does not mix the sizes";
    });
}

}  // namespace GAME_FILE_LOCAL
