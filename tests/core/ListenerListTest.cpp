/*
 * Checks how a core::Delegate compares and when it counts as empty, then how a core::ListenerList
 * adds, removes and raises such delegates. Recorders and lambdas write to a trace, so most tests
 * compare the exact order of calls. The rule behind many of them is that a raise works on its own
 * copy of the list, so changes made by a listener show only in the next raise. The memory tests
 * run the same round twice and demand that the second allocates nothing.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/ListenerList.h"
#include "support/core/AllocationCounter.h"

namespace GAME_FILE_LOCAL {

using core::Delegate;
using core::ListenerHandle;
using core::ListenerList;

using Trace = std::vector<std::string>;
using Listener = Delegate<void(int)>;

// Writes each call to the shared trace under its own name. Heard and Other have the same
// signature, so delegates to them differ only in the method, and Looked supplies the const case.
struct Recorder {
    std::string name;
    Trace* trace;
    void Heard(int value) { trace->push_back(name + ":" + std::to_string(value)); }
    void Other(int value) { trace->push_back(name + " other:" + std::to_string(value)); }
    void Looked(int) const {}
};

// Base and Derived let one virtual method be bound through pointers of two static types.
struct Base {
    virtual ~Base() = default;
    virtual void Heard(int) {}
};
struct Derived : Base {
    void Heard(int) override {}
};

void FreeA(int) {}
void FreeB(int) {}

TEST(Delegate, EqualWhenSameReceiverAndFunction) {
    Trace trace;
    Recorder a{"a", &trace}, b{"b", &trace};
    Derived derived;
    struct Case {
        const char* what;
        Listener left, right;
        bool equal;
    };
    // Two delegates are equal when both receiver and function match, however often they are made.
    // In the virtual case both sides name Base::Heard on the same object, so the static type of
    // the pointer must not matter.
    const Case cases[] = {
        {"same receiver and method, made twice", {&a, &Recorder::Heard}, {&a, &Recorder::Heard}, true},
        {"other receiver", {&a, &Recorder::Heard}, {&b, &Recorder::Heard}, false},
        {"other method", {&a, &Recorder::Heard}, {&a, &Recorder::Other}, false},
        {"const method", {&a, &Recorder::Looked}, {&a, &Recorder::Looked}, true},
        {"const and non-const methods", {&a, &Recorder::Looked}, {&a, &Recorder::Heard}, false},
        {"virtual method through base and derived pointer",
         {static_cast<Base*>(&derived), &Base::Heard},
         {&derived, &Base::Heard},
         true},
        {"same free function", &FreeA, &FreeA, true},
        {"other free function", &FreeA, &FreeB, false},
        {"free function and method", &FreeA, {&a, &Recorder::Heard}, false},
        {"two empty delegates", {}, {}, true},
        {"empty and set", {}, &FreeA, false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.left == c.right, c.equal) << c.what;
}

TEST(Delegate, CallsItsReceiver) {
    Trace trace;
    Recorder a{"a", &trace};
    Listener(&a, &Recorder::Heard)(7);
    EXPECT_EQ(trace, Trace{"a:7"});
    EXPECT_FALSE(Listener());
    // A null receiver makes the delegate as empty as one built from nothing, even though a method
    // is given.
    EXPECT_FALSE(Listener(static_cast<Recorder*>(nullptr), &Recorder::Heard));
}

class ListenerListTest : public ::testing::Test {
protected:
    Trace trace;
    Recorder a{"a", &trace}, b{"b", &trace}, c{"c", &trace};
    ListenerList<void(int)> list;

    // Raises the list and hands over the trace of that raise alone, leaving the member empty. A
    // listener that throws would skip the return, so the failure test calls Raise directly and
    // reads the trace itself.
    Trace RaiseAndTake(int value) {
        trace.clear();
        list.Raise(value);
        return std::exchange(trace, {});
    }
};

TEST_F(ListenerListTest, RaisesInOrderAddedDuplicatesIncluded) {
    list.Add({&a, &Recorder::Heard});
    list.Add([this](int v) { trace.push_back("lambda:" + std::to_string(v)); });
    list.Add({&b, &Recorder::Heard});
    list.Add({&a, &Recorder::Heard});
    // The recorder added twice is called twice, each time at the place where it was added.
    EXPECT_EQ(RaiseAndTake(1), (Trace{"a:1", "lambda:1", "b:1", "a:1"}));
}

TEST_F(ListenerListTest, RemovingTakesTheLastEqualEntry) {
    list.Add({&a, &Recorder::Heard});
    list.Add({&b, &Recorder::Heard});
    list.Add({&a, &Recorder::Heard});
    // A listener made anew, equal to the one added.
    list.Remove(Listener(&a, &Recorder::Heard));
    // The equal entries stood first and third. Removing the first would have given b before a, so
    // this order shows that the last one went.
    EXPECT_EQ(RaiseAndTake(2), (Trace{"a:2", "b:2"}));
    list.Remove(Listener(&c, &Recorder::Heard));  // not there: nothing changes
    list.Remove(Listener(&a, &Recorder::Other));
    EXPECT_EQ(RaiseAndTake(3), (Trace{"a:3", "b:3"}));
}

TEST_F(ListenerListTest, LambdasAreRemovedByTheirHandleOnly) {
    const ListenerHandle first = list.Add([this](int) { trace.push_back("first"); });
    const ListenerHandle second = list.Add([this](int) { trace.push_back("second"); });
    list.Add({&a, &Recorder::Heard});
    EXPECT_TRUE(first);
    // Both lambdas have the same signature and only their handles tell them apart.
    EXPECT_NE(first, second);
    list.Remove(first);
    list.Remove(first);                // already gone
    // An unknown handle must be ignored and not taken for a position in the list.
    list.Remove(ListenerHandle{999});  // never given
    EXPECT_EQ(RaiseAndTake(4), (Trace{"second", "a:4"}));
}

TEST_F(ListenerListTest, EmptyListenersAreIgnored) {
    list.Add(Listener());
    // An empty function gets a handle that tests false, so a caller can see that nothing was
    // added.
    EXPECT_FALSE(list.Add(std::function<void(int)>()));
    EXPECT_TRUE(list.Empty());
}

TEST_F(ListenerListTest, ChangesDuringARaiseTakeEffectFromTheNextRaise) {
    bool changed = false;
    list.Add([&](int) {
        trace.push_back("changer");
        // Lets the change happen in the first raise only; without it each later raise would add c
        // once more.
        if (std::exchange(changed, true)) return;
        list.Remove(Listener(&b, &Recorder::Heard));
        list.Add({&c, &Recorder::Heard});
    });
    list.Add({&b, &Recorder::Heard});
    // In the first raise b is still called although it was just removed, and c is not yet called
    // although it was added. The second raise shows both changes.
    EXPECT_EQ(RaiseAndTake(5), (Trace{"changer", "b:5"}));
    EXPECT_EQ(RaiseAndTake(6), (Trace{"changer", "c:6"}));
}

TEST_F(ListenerListTest, AFailingListenerEndsTheRaiseAndPassesTheFailureOn) {
    list.Add({&a, &Recorder::Heard});
    list.Add([](int) { throw std::runtime_error("listener failed"); });
    list.Add({&b, &Recorder::Heard});
    EXPECT_THROW(list.Raise(1), std::runtime_error);
    // The listener behind the failing one is not reached, so b is missing.
    EXPECT_EQ(trace, Trace{"a:1"});
    // The failed raise left nothing behind: the next one works the same way.
    trace.clear();
    EXPECT_THROW(list.Raise(2), std::runtime_error);
    EXPECT_EQ(trace, Trace{"a:2"});
}

TEST_F(ListenerListTest, NestedRaisesEachCallTheirOwnSnapshot) {
    list.Add([this](int v) {
        trace.push_back("outer:" + std::to_string(v));
        // Stops at 0, which ends the recursion.
        if (v > 0) list.Raise(v - 1);
    });
    list.Add({&a, &Recorder::Heard});
    // Each outer call raises the next lower value before its own raise goes on to a. The calls go
    // down through outer:2, outer:1 and outer:0, and the a entries then unwind as 0, 1, 2.
    EXPECT_EQ(RaiseAndTake(2), (Trace{"outer:2", "outer:1", "outer:0", "a:0", "a:1", "a:2"}));
}

// Lists of one kind share the spare room their raises copy into: a raise of
// another list from inside a listener keeps its own copy.
TEST_F(ListenerListTest, ARaiseOfAnotherListInsideAListenerLeavesTheOuterRaiseAsItWas) {
    ListenerList<void(int)> other;
    list.Add([&](int v) {
        trace.push_back("outer:" + std::to_string(v));
        other.Raise(v);
    });
    list.Add({&a, &Recorder::Heard});
    other.Add({&b, &Recorder::Heard});
    other.Add([&](int) {
        // The count is 2 only until c is added, so c joins once. It joins while the outer raise is
        // still running, which therefore must not call it; it is first heard with value 2.
        if (list.Count() == 2) list.Add({&c, &Recorder::Heard});
    });
    EXPECT_EQ(RaiseAndTake(1), (Trace{"outer:1", "b:1", "a:1"}));
    EXPECT_EQ(RaiseAndTake(2), (Trace{"outer:2", "b:2", "a:2", "c:2"}));
}

// Fighters and skills bring new lists all through a battle: the room of the
// lists a round ended serves the next round's, and warm raises (nested ones
// too) allocate nothing.
TEST(ListenerListMemoryTest, EndedListsRoomServesTheNextOnesAndWarmRaisesAllocateNothing) {
    // A new thread starts without the thread-local state that earlier tests may have left behind.
    std::thread([] {
        Trace trace;
        // Room taken in advance, so that the trace itself does not allocate while the allocations
        // are counted; clearing it later keeps the capacity.
        trace.reserve(32);
        Recorder a{"a", &trace}, b{"b", &trace};
        // Both lists are destroyed at the end of each round, which is what leaves room for the
        // next one.
        auto round = [&] {
            ListenerList<void(int)> first;
            first.Add({&a, &Recorder::Heard});
            first.Add({&b, &Recorder::Heard});
            first.Add({&a, &Recorder::Other});
            first.Raise(1);
            ListenerList<void(int)> nesting;
            nesting.Add({&b, &Recorder::Other});
            nesting.Add({&b, &Recorder::Other});
            // Raises the first list from inside a raise of the second, so two copies are in use at
            // once. The value 2 arrives there as 3.
            nesting.Add([&](int v) { first.Raise(v + 1); });
            nesting.Raise(2);
        };
        // The first round may allocate; only the second is measured.
        round();
        trace.clear();
        const std::size_t before = testsupport::AllocationCount();
        round();
        EXPECT_EQ(testsupport::AllocationCount() - before, 0u) << "the lambda's callable takes the ended round's memory";
        EXPECT_EQ(trace, (Trace{"a:1", "b:1", "a other:1", "b other:2", "b other:2", "a:3", "b:3", "a other:3"}))
            << "each list calls only its own listeners";
    }).join();
}

// Lists of many sizes end and are made again in another order (a boss's
// lists beside a slinger's, a list that every fighter of a wave listens to):
// the lists of a warm round take whatever room the last round left, in
// whatever order they fill, and so do their raises' copies, also of a list
// past 1 KiB.
TEST(ListenerListMemoryTest, AListThatFillsUpMovesIntoRoomAnEndedOneLeft) {
    // Runs with a short list and with a long one, as the listeners' copies of both sizes must find
    // room.
    for (const int manyCount : {8, 100}) {
        std::thread([manyCount] {
            Trace trace;
            // Covers the longest round, which writes 100 + 2 = 102 entries.
            trace.reserve(128);
            Recorder a{"a", &trace};
            auto round = [&] {
                ListenerList<void(int)> few;
                // Declared after the short list but filled before it, so the lists do not take up
                // room in the order in which they are made.
                ListenerList<void(int)> many;
                for (int i = 0; i < manyCount; ++i) many.Add({&a, &Recorder::Heard});
                few.Add({&a, &Recorder::Other});
                few.Add({&a, &Recorder::Other});
                many.Raise(1);
                few.Raise(2);
            };
            round();
            trace.clear();
            const std::size_t before = testsupport::AllocationCount();
            round();
            EXPECT_EQ(testsupport::AllocationCount() - before, 0u) << manyCount << " listeners";
            // Built only after the allocations have been compared, so its own memory is not
            // counted.
            Trace expected(static_cast<std::size_t>(manyCount), "a:1");
            expected.insert(expected.end(), 2, "a other:2");
            EXPECT_EQ(trace, expected);
        }).join();
    }
}

TEST_F(ListenerListTest, RaiseAndClearKeepsListenersAddedMeanwhileForTheNextRaise) {
    list.Add([this](int v) {
        trace.push_back("once:" + std::to_string(v));
        // Joins while the raise is running: it must neither be called with 1 nor be swept away by
        // the clearing.
        list.Add({&a, &Recorder::Heard});
    });
    list.RaiseAndClear(1);
    EXPECT_EQ(trace, Trace{"once:1"});
    EXPECT_EQ(list.Count(), 1u);
    trace.clear();
    // Only the listener added meanwhile is left. It is called with 2, and this time nothing joins,
    // so the list ends up empty.
    list.RaiseAndClear(2);
    EXPECT_EQ(trace, Trace{"a:2"});
    EXPECT_TRUE(list.Empty());
}

}  // namespace
