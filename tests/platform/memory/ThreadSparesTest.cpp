#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/memory/ObjectList.h"
#include "platform/memory/RecycledBlocks.h"
#include "platform/memory/RecycledCallable.h"
#include "platform/memory/RecycledFamily.h"
#include "platform/memory/SpareNames.h"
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

// Lists handed back with the rooms given, oldest first.
void HandBackLists(std::initializer_list<std::size_t> rooms) {
    for (const std::size_t room : rooms) {
        std::vector<int> list;
        list.reserve(room);
        list.push_back(1);
        GiveBackList(list);
    }
}

TEST(ThreadSparesTest, MakeRoomTakesTheKeptListWithTheLeastEnoughRoomAndHandsItsOwnBack) {
    struct Case {
        const char* what;
        std::initializer_list<std::size_t> keptRooms;  // handed back oldest first
        std::size_t ownRoom;
        std::size_t wanted;
        std::size_t takenRoom;  // the room the list ends up with; 0: its own grown
        std::size_t keptAfter;
    };
    constexpr std::size_t kBack = ThreadSpares<std::vector<int>>::kFitLookBack;
    const Case cases[] = {
        {"the latest list is too small: an older one with room serves", {8, 2}, 1, 5, 8, 2},
        {"of two with room, the one with less", {6, 9, 1}, 0, 4, 6, 2},
        {"its own room is enough: nothing changes hands", {8}, 4, 3, 4, 1},
        {"none has room: its own grows", {2, 3}, 1, 5, 0, 2},
        {"none kept: its own grows", {}, 0, 5, 0, 0},
    };
    for (const Case& c : cases) {
        OnAFreshThread([&] {
            ThreadSpares<std::vector<int>>::OfThisThread();  // made before counting
            HandBackLists(c.keptRooms);
            std::vector<int> list;
            list.reserve(c.ownRoom);
            const int* own = list.data();
            const std::size_t before = testsupport::AllocationCount();
            MakeRoom(list, c.wanted);
            EXPECT_TRUE(list.empty()) << c.what;
            EXPECT_GE(list.capacity(), c.wanted) << c.what;
            if (c.takenRoom > 0) {
                EXPECT_EQ(list.capacity(), c.takenRoom) << c.what;
                EXPECT_EQ(testsupport::AllocationCount() - before, 0u) << c.what;
            } else {
                EXPECT_EQ(testsupport::AllocationCount() - before, 1u) << c.what;
            }
            if (c.ownRoom >= c.wanted) {
                EXPECT_EQ(list.data(), own) << c.what;
            }
            EXPECT_EQ(ThreadSpares<std::vector<int>>::OfThisThread()->KeptCount(), c.keptAfter) << c.what;
        });
    }
    OnAFreshThread([&] {
        // Beyond the look-back a list with room is not searched for.
        HandBackLists({64});
        for (std::size_t i = 0; i < kBack; ++i) HandBackLists({1});
        std::vector<int> list;
        MakeRoom(list, 32);
        EXPECT_EQ(list.capacity(), 32u);
        std::vector<int> oldest;
        while (ThreadSpares<std::vector<int>>::OfThisThread()->KeptCount() > 0) oldest = TakeSpareList<int>();
        EXPECT_EQ(oldest.capacity(), 64u) << "the old list with room is still kept";
    });
}

// A load keeps lists with room for the takers in play: only as many as are
// missing, counting the kept ones that have the room already.
TEST(ThreadSparesTest, ListsKeptAheadAddOnlyThoseMissingAndServeTakersWithoutGrowing) {
    struct Case {
        const char* what;
        std::initializer_list<std::size_t> keptRooms;  // handed back oldest first
        std::size_t count;
        std::size_t room;
        std::size_t keptAfter;
    };
    const Case cases[] = {
        {"none kept: all of them are made", {}, 3, 8, 3},
        {"kept ones with the room count", {8, 16}, 3, 8, 3},
        {"kept ones with too little room do not", {2, 8}, 2, 8, 3},
        {"enough kept: none is made", {8, 8}, 1, 8, 2},
    };
    for (const Case& c : cases) {
        OnAFreshThread([&] {
            HandBackLists(c.keptRooms);
            KeepSpareLists<int>(c.count, c.room);
            auto* spares = ThreadSpares<std::vector<int>>::OfThisThread();
            EXPECT_EQ(spares->KeptCount(), c.keptAfter) << c.what;
            for (std::size_t taken = 0; taken < c.count; ++taken) {
                EXPECT_GE(TakeSpareList<int>().capacity(), c.room) << c.what << ": the last kept have the room";
            }
        });
    }
    OnAFreshThread([] {
        KeepSpareLists<int>(2, 4);
        const std::size_t before = testsupport::AllocationCount();
        std::vector<int> first = TakeSpareList<int>();
        std::vector<int> second = TakeSpareList<int>();
        for (int value = 0; value < 4; ++value) {
            first.push_back(value);
            second.push_back(value);
        }
        EXPECT_EQ(testsupport::AllocationCount() - before, 0u) << "each taker fills a kept room";
    });
}

// What a load makes ready serves the lists play fills, and a load that
// finds the rooms still kept makes none.
TEST(ThreadSparesTest, ListsKeptAheadServeMakeRoomAndALaterLoadMakesOnlyWhatPlayUsed) {
    OnAFreshThread([] {
        auto* spares = ThreadSpares<std::vector<int>>::OfThisThread();
        KeepSpareLists<int>(3, 10);
        EXPECT_EQ(spares->KeptCount(), 3u);

        std::vector<std::vector<int>> filled(2);
        const std::size_t before = testsupport::AllocationCount();
        for (std::vector<int>& list : filled) {
            MakeRoom(list, 10);
            list.assign(10, 7);
        }
        EXPECT_EQ(testsupport::AllocationCount() - before, 0u) << "play takes the rooms made at the load";
        EXPECT_EQ(spares->KeptCount(), 1u);

        const std::size_t beforeLoad = testsupport::AllocationCount();
        KeepSpareLists<int>(3, 10);
        EXPECT_EQ(testsupport::AllocationCount() - beforeLoad, 2u) << "only the two rooms play took are made again";
        EXPECT_EQ(spares->KeptCount(), 3u);
        KeepSpareLists<int>(3, 10);
        EXPECT_EQ(spares->KeptCount(), 3u) << "loads over and over keep no more";
    });
}

TEST(ThreadSparesTest, AssigningALongerTextTakesAHandedBackRoomAndHandsItsOwnBack) {
    OnAFreshThread([] {
        const std::string_view longer = "[F9FAFB]a name too long for the string itself[-]";
        std::string label = TakeSpareText("a label's first text, long enough");
        const char* ownRoom = label.data();
        std::string ended;
        ended.reserve(96);
        const char* endedRoom = ended.data();
        GiveBackText(ended);

        const std::size_t before = testsupport::AllocationCount();
        AssignInSpareRoom(label, longer);
        EXPECT_EQ(testsupport::AllocationCount() - before, 0u);
        EXPECT_EQ(label, longer);
        EXPECT_EQ(label.data(), endedRoom);
        EXPECT_EQ(TakeSpareText("short").data(), ownRoom) << "the label's old room went back";

        AssignInSpareRoom(label, "fits");
        EXPECT_EQ(label, "fits");
        EXPECT_EQ(label.data(), endedRoom) << "a text that fits stays in the room it has";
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

TEST(ThreadSparesTest, ATextLooksForAFittingRoomBeyondTheLastFewKept) {
    OnAFreshThread([] {
        std::string wide;
        wide.reserve(96);
        const char* room = wide.data();
        GiveBackText(wide);
        for (std::size_t i = 0; i < ThreadSpares<std::string>::kFitLookBack; ++i) {
            std::string narrow;
            narrow.reserve(30);
            GiveBackText(narrow);
        }

        const std::size_t before = testsupport::AllocationCount();
        const std::string taken = TakeSpareText(std::string_view("a-path-long-enough-for-the-wide-room-only/"),
                                                std::string_view("and-no-narrow-one"));
        EXPECT_EQ(testsupport::AllocationCount() - before, 0u);
        EXPECT_EQ(taken.data(), room) << "the old wide room serves a text none of the last few holds";
        EXPECT_EQ(taken, "a-path-long-enough-for-the-wide-room-only/and-no-narrow-one");
        EXPECT_EQ(ThreadSpares<std::string>::OfThisThread()->KeptCount(), ThreadSpares<std::string>::kFitLookBack);
    });
}

// A short name lives in the string itself and leaves a kept room to the
// long texts that need one; a long name takes it.
TEST(ThreadSparesTest, ANameTakesAKeptRoomOnlyWhenItDoesNotFitInItself) {
    const struct {
        const char* head;
        const char* tail;
        const char* name;
        bool takesTheRoom;
    } cases[] = {
        {"Idle", "", "Idle", false},
        {"fifteen-letters", "", "fifteen-letters", false},
        {"Monster_Long_Idle_Loop", "", "Monster_Long_Idle_Loop", true},
        {"FxHit", "12", "FxHit12", false},
        {"FxHitSparkle", "123", "FxHitSparkle123", false},
        {"FxHitSparkle", "1234", "FxHitSparkle1234", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OnAFreshThread([&c] {
            std::string given = TakeSpareText("Proxy-", "effects/hits/a-long-path-to-a-spark");
            const char* room = given.data();
            GiveBackText(given);

            const std::size_t before = testsupport::AllocationCount();
            const std::string name = TakeNameText(c.head, c.tail);
            EXPECT_EQ(testsupport::AllocationCount() - before, 0u);
            EXPECT_EQ(name, c.name);
            EXPECT_EQ(name.data() == room, c.takesTheRoom);
            EXPECT_EQ(ThreadSpares<std::string>::OfThisThread()->KeptCount(), c.takesTheRoom ? 0u : 1u);
        });
    }
}

// A reserved room serves only a text that no spare fits and the room does;
// the text then goes back to the thread's spares like any other.
TEST(ThreadSparesTest, AReservedRoomServesATextNoSpareFits) {
    const struct {
        const char* what;
        std::size_t spareRoom;  // 0: none kept
        std::size_t reservedRoom;
        std::size_t reservedRooms;
        bool takesTheSpare;
        bool takesAReservedRoom;
    } cases[] = {
        {"a spare that fits comes first", 64, 64, 2, true, false},
        {"a spare too small leaves it to the reserve", 20, 64, 2, false, true},
        {"no spare kept", 0, 64, 1, false, true},
        {"a text longer than the rooms gets new room", 0, 30, 2, false, false},
        {"an empty reserve gives new room", 0, 64, 0, false, false},
    };
    const std::string_view head = "Proxy-";
    const std::string_view tail = "Effect/Fx/BeingHitMonsterPath";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OnAFreshThread([&] {
            ThreadSpares<std::string>::OfThisThread();  // made before the count
            std::string spare;
            spare.reserve(c.spareRoom);
            const char* spareRoom = spare.data();
            GiveBackText(spare);
            TextReserve reserve(c.reservedRooms, c.reservedRoom);

            const std::size_t before = testsupport::AllocationCount();
            std::string text = reserve.Take(head, tail);
            EXPECT_EQ(testsupport::AllocationCount() - before, c.takesTheSpare || c.takesAReservedRoom ? 0u : 1u);
            EXPECT_EQ(text, "Proxy-Effect/Fx/BeingHitMonsterPath");
            EXPECT_EQ(text.data() == spareRoom, c.takesTheSpare);
            EXPECT_EQ(reserve.RoomsLeft(), c.reservedRooms - (c.takesAReservedRoom ? 1 : 0));

            const char* room = text.data();
            GiveBackText(text);
            EXPECT_EQ(TakeSpareText(head, tail).data(), room) << "the text's room is the thread's spare now";
        });
    }
}

// While a reserve is lent, the long texts taken anywhere on the thread take
// its rooms when no spare fits; the latest lending serves, and once it ends
// the one before it serves again.
TEST(ThreadSparesTest, ALentReserveServesTheThreadsLongTextsWhileItIsLent) {
    const std::string_view longName = "SpawnDamageText12";
    const struct {
        const char* what;
        bool lendOuter;
        bool lendInner;
        bool innerEndsFirst;  // the text is taken after the inner lending ended
        int servedBy;         // 0: new room, 1: the outer reserve, 2: the inner
    } cases[] = {
        {"nothing lent gives new room", false, false, false, 0},
        {"a lent reserve serves", true, false, false, 1},
        {"the latest lending serves", true, true, false, 2},
        {"an ended lending gives the one before back", true, true, true, 1},
        {"an ended lending with none before gives new room", false, true, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OnAFreshThread([&] {
            ThreadSpares<std::string>::OfThisThread();  // made before the count
            TextReserve outer(1, 32);
            TextReserve inner(1, 32);
            std::optional<TextReserve::Lending> outerLending;
            std::optional<TextReserve::Lending> innerLending;
            if (c.lendOuter) outerLending.emplace(outer);
            if (c.lendInner) innerLending.emplace(inner);
            if (c.innerEndsFirst) innerLending.reset();

            const std::size_t before = testsupport::AllocationCount();
            const std::string name = TakeNameText(longName);
            EXPECT_EQ(testsupport::AllocationCount() - before, c.servedBy == 0 ? 1u : 0u);
            EXPECT_EQ(name, longName);
            EXPECT_EQ(outer.RoomsLeft(), c.servedBy == 1 ? 0u : 1u);
            EXPECT_EQ(inner.RoomsLeft(), c.servedBy == 2 ? 0u : 1u);
        });
    }
}

// A lent reserve is the last resort: a spare that fits comes first, and a
// short text needs no room.
TEST(ThreadSparesTest, ALentReserveLeavesItsRoomsToTextsNothingElseServes) {
    OnAFreshThread([] {
        std::string spare;
        spare.reserve(40);
        const char* spareRoom = spare.data();
        GiveBackText(spare);
        TextReserve reserve(1, 32);
        const TextReserve::Lending lending(reserve);

        EXPECT_EQ(TakeSpareText("Characters/Group_1/1002/1_1002_Prefab").data(), spareRoom);
        EXPECT_EQ(TakeNameText("FxHit", "3"), "FxHit3");
        EXPECT_EQ(reserve.RoomsLeft(), 1u);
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

// A thread-local that hands a list back when the thread ends, and notes
// whether the thread's spares of its kind were still there to take it.
template <int Kind>
struct HandsBackAtThreadEnd {
    explicit HandsBackAtThreadEnd(std::vector<int>& outcome) : outcome(&outcome) { list.reserve(4); }
    ~HandsBackAtThreadEnd() {
        GiveBackList(list);
        outcome->push_back(ThreadSpares<std::vector<std::array<char, Kind>>>::OfThisThread() != nullptr ? 1 : 0);
    }
    std::vector<int>* outcome;
    std::vector<std::array<char, Kind>> list;
};

// The spares of every kind end with the thread, whenever each kind was first
// asked for. A thread-local ending before them still hands its list back; one
// ending after them, even of a kind never asked for before, finds no spares
// and its list is simply freed (the sanitizer build sees any leak or use
// after the end).
TEST(ThreadSparesTest, EveryKindsSparesEndWithTheThreadAndThoseAskedForAfterAreNone) {
    std::vector<int> outcomes;
    std::thread([&outcomes] {
        // Made before the thread's first spares: ends after them.
        thread_local HandsBackAtThreadEnd<3> endsAfter(outcomes);
        std::vector<std::string> kept(2);
        kept.reserve(8);
        GiveBackList(kept);
        ASSERT_EQ(ThreadSpares<std::vector<std::string>>::OfThisThread()->KeptCount(), 1u);
        // Made after them: ends before them.
        thread_local HandsBackAtThreadEnd<5> endsBefore(outcomes);
        std::vector<double> later;
        later.reserve(8);
        GiveBackList(later);
        EXPECT_EQ(ThreadSpares<std::vector<double>>::OfThisThread()->KeptCount(), 1u);
    }).join();
    EXPECT_EQ(outcomes, (std::vector<int>{1, 0}));
}

// A thread's kept object that notes its end in the trace it was given.
struct EndNoted {
    std::vector<int>* trace = nullptr;
    ~EndNoted() {
        if (trace) trace->push_back(0);
    }
};

// A thread-local that asks for the thread's kept object when the thread
// ends, and notes whether it was still there.
template <int Kind>
struct AsksAtThreadEnd {
    AsksAtThreadEnd(std::vector<int>& outcome, ThreadLocalObject<EndNoted>& kept) : outcome(&outcome), kept(&kept) {}
    ~AsksAtThreadEnd() { outcome->push_back(kept->OfThisThread() != nullptr ? Kind : -Kind); }
    std::vector<int>* outcome;
    ThreadLocalObject<EndNoted>* kept;
};

// A kept object is made at the first ask, the same one answers every later
// ask on its thread, each thread has its own, and it ends with the thread's
// spares: a thread-local ending before them still finds it, one ending after
// them finds none (and makes none again).
TEST(ThreadLocalObjectTest, AThreadsObjectIsMadeAtTheFirstAskAndEndsWithItsSpares) {
    static thread_local ThreadLocalObject<EndNoted> kept;
    std::vector<int> trace;
    std::thread([&trace] {
        // Made before the thread's first spares: ends after them.
        thread_local AsksAtThreadEnd<1> endsAfter(trace, kept);
        EndNoted* object = kept.OfThisThread();
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(kept.OfThisThread(), object);
        object->trace = &trace;
        // Made after them: ends before them.
        thread_local AsksAtThreadEnd<2> endsBefore(trace, kept);
        EndNoted* othersObject = nullptr;
        std::thread([&othersObject] { othersObject = kept.OfThisThread(); }).join();
        EXPECT_NE(othersObject, object) << "another thread makes its own";
    }).join();
    EXPECT_EQ(trace, (std::vector<int>{2, 0, -1}));
}

// Every copy of a template holds the same few paths: each distinct text is
// kept once, for every thread, and stays after the text it came from ends.
TEST(LastingTextTest, EqualTextsShareOneCopyThatOutlivesTheirSources) {
    std::string_view first;
    {
        std::string source = "Materials/InGame/Mat_lasting_broken";
        first = LastingText(source);
        source.assign(source.size(), 'x');
    }
    EXPECT_EQ(first, "Materials/InGame/Mat_lasting_broken");
    EXPECT_EQ(LastingText(std::string("Materials/InGame/Mat_lasting_broken")).data(), first.data());
    std::string_view fromAnotherThread;
    OnAFreshThread([&] { fromAnotherThread = LastingText("Materials/InGame/Mat_lasting_broken"); });
    EXPECT_EQ(fromAnotherThread.data(), first.data());

    const std::string_view other = LastingText("Materials/InGame/Mat_lasting_ice");
    EXPECT_EQ(other, "Materials/InGame/Mat_lasting_ice");
    EXPECT_NE(other.data(), first.data());
    EXPECT_TRUE(LastingText("").empty());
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

// Of a size (48 bytes) whose objects must start at a multiple of 16 bytes.
class alignas(16) Aligned : public Base, public RecycledObject<Aligned> {
public:
    explicit Aligned(int value) { this->value = value; }
    int extra = 0;
    char bytes[20] = {};
};

// Makes a thousand objects past every high the thread reached, then as many
// again once they have ended.
template <class T>
void CheckAThousandPastTheHigh() {
    constexpr int kCount = 1000;
    std::vector<std::unique_ptr<T>> made;
    made.reserve(kCount);
    const std::size_t before = testsupport::AllocationCount();
    for (int i = 0; i < kCount; ++i) made.push_back(std::make_unique<T>(i));
    if (blocks::kBlocksCutInRuns) {
        EXPECT_EQ(testsupport::AllocationCount() - before, 0u)
            << "runs are cut from the process's reserved range, not taken from the allocator";
    } else {
        EXPECT_EQ(testsupport::AllocationCount() - before, std::size_t{kCount}) << "each object in a block of its own";
    }
    for (int i = 0; i < kCount; ++i) made[static_cast<std::size_t>(i)]->extra = -i;
    std::vector<const T*> places;
    for (int i = 0; i < kCount; ++i) {
        const T& object = *made[static_cast<std::size_t>(i)];
        EXPECT_EQ(object.value, i) << "no object's memory overlaps another's";
        EXPECT_EQ(object.extra, -i);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(&object) % alignof(T), 0u);
        places.push_back(&object);
    }
    made.clear();

    const std::size_t again = testsupport::AllocationCount();
    for (int i = 0; i < kCount; ++i) made.push_back(std::make_unique<T>(i));
    EXPECT_EQ(testsupport::AllocationCount() - again, 0u) << "the ended objects' memory serves as many again";
    std::vector<const T*> placesAgain;
    for (const auto& object : made) placesAgain.push_back(object.get());
    std::sort(places.begin(), places.end());
    std::sort(placesAgain.begin(), placesAgain.end());
    EXPECT_EQ(placesAgain, places);
}

TEST(RecycledBlocksTest, ObjectsPastTheThreadsHighTakeMemoryInRunsEachInABlockOfItsOwn) {
    OnAFreshThread([] { CheckAThousandPastTheHigh<Kept>(); });
    OnAFreshThread([] { CheckAThousandPastTheHigh<Aligned>(); });
}

// The memory of an object made on a thread that has since ended stays the
// object's, and once it ends serves the thread it ended on.
TEST(RecycledBlocksTest, AnObjectOutlivesTheThreadThatMadeItAndItsMemoryServesTheThreadItEndsOn) {
    OnAFreshThread([] {
        std::vector<std::unique_ptr<Base>> madeElsewhere;
        std::thread([&madeElsewhere] {
            for (int i = 0; i < 3; ++i) madeElsewhere.push_back(std::make_unique<Kept>(i));
        }).join();
        for (int i = 0; i < 3; ++i) EXPECT_EQ(madeElsewhere[static_cast<std::size_t>(i)]->value, i);
        const Base* last = madeElsewhere.back().get();
        madeElsewhere.clear();

        const std::size_t before = testsupport::AllocationCount();
        const std::unique_ptr<Base> next = std::make_unique<Kept>(9);
        EXPECT_EQ(testsupport::AllocationCount() - before, 0u);
        EXPECT_EQ(next.get(), last) << "the latest ended first";
    });
}

class Member : public RecycledFamily {
public:
    virtual ~Member() = default;
};

template <std::size_t Bytes>
class Sized final : public Member {
public:
    std::array<char, Bytes> bytes{};
};

TEST(RecycledFamilyTest, AMemberTakesTheMemoryOfAnEndedOneOfItsSizeClassOnly) {
    OnAFreshThread([] {
        // 48 and 64 bytes share a class; 112 bytes is in another; 2 KiB is
        // in one of the classes of powers of two past 1 KiB.
        std::unique_ptr<Member> first = std::make_unique<Sized<40>>();
        static_cast<Sized<40>&>(*first).bytes[0] = 7;
        const Member* memory = first.get();
        first.reset();

        std::unique_ptr<Member> otherClass = std::make_unique<Sized<100>>();
        EXPECT_NE(otherClass.get(), memory);
        std::unique_ptr<Member> beyond = std::make_unique<Sized<2048>>();
        EXPECT_NE(beyond.get(), memory);
        beyond.reset();
        otherClass.reset();

        const std::size_t before = testsupport::AllocationCount();
        std::unique_ptr<Member> sameClass = std::make_unique<Sized<50>>();
        EXPECT_EQ(testsupport::AllocationCount() - before, 0u);
        EXPECT_EQ(sameClass.get(), memory);
        EXPECT_EQ(static_cast<Sized<50>&>(*sameClass).bytes[0], 0) << "built afresh";
        sameClass.reset();
        EXPECT_EQ(std::make_unique<Sized<40>>().get(), memory) << "handed back with its class's room";
    });
}

// Lists of one kind made by the dozen and grown item by item (a wave's
// fighters and their listener lists): every room a list grows through is a
// block of its size's class, up to 64 KiB, so lists growing past the
// thread's high take their rooms in runs, and once they have ended as many
// lists grown as far again allocate nothing. A room past 64 KiB is memory as
// usual.
TEST(ObjectListTest, GrowingListsTakeTheirRoomsInRunsAndEndedListsRoomsServeTheNextOnes) {
    struct Case {
        const char* what;
        std::uint64_t items;
        std::size_t newRoomsPerListAgain;
    };
    const Case cases[] = {
        {"rooms up to 1 KiB", 100, 0},            // the last room holds 128 items of 8 bytes
        {"rooms past 1 KiB", 1000, 0},            // 1,024 items: 8 KiB
        {"a last room past 64 KiB", 10'000, 1},  // 16,384 items: 128 KiB
    };
    constexpr std::size_t kLists = 64;
    for (const Case& c : cases) {
        OnAFreshThread([&c] {
            std::vector<ObjectList<std::uint64_t>> lists(kLists);
            const auto growAll = [&] {
                const std::size_t before = testsupport::AllocationCount();
                for (auto& list : lists) {
                    for (std::uint64_t i = 0; i < c.items; ++i) list.push_back(i);
                }
                return testsupport::AllocationCount() - before;
            };
            const std::size_t first = growAll();
            if (c.newRoomsPerListAgain == 0 && blocks::kBlocksCutInRuns) {
                EXPECT_EQ(first, 0u) << c.what << ": rooms are cut in runs from the reserved range, not allocated";
            }
            for (const auto& list : lists) {
                ASSERT_EQ(list.size(), c.items) << c.what;
                EXPECT_EQ(list.front(), 0u) << c.what;
                EXPECT_EQ(list.back(), c.items - 1) << c.what;
            }
            for (auto& list : lists) ObjectList<std::uint64_t>().swap(list);
            EXPECT_EQ(growAll(), kLists * c.newRoomsPerListAgain) << c.what;
        });
    }
}

// The classes past 1 KiB serve a family's larger members too (a monster's
// skill is about 1.4 KiB): each takes the memory an ended one of its class
// left.
template <std::size_t Bytes>
void ExpectTheNextOneTakesTheEndedOnesMemory() {
    std::unique_ptr<Member> ended = std::make_unique<Sized<Bytes>>();
    const Member* memory = ended.get();
    ended.reset();
    const std::size_t before = testsupport::AllocationCount();
    std::unique_ptr<Member> next = std::make_unique<Sized<Bytes>>();
    EXPECT_EQ(testsupport::AllocationCount() - before, 0u) << Bytes;
    EXPECT_EQ(next.get(), memory) << Bytes;
}

TEST(RecycledFamilyTest, MembersPastOneKiBAreRecycled) {
    OnAFreshThread([] {
        ExpectTheNextOneTakesTheEndedOnesMemory<1400>();
        ExpectTheNextOneTakesTheEndedOnesMemory<2040>();
    });
}

TEST(SizeClassAllocatorTest, ADequeTakesTheMapAndChunksAnEndedDequeLeftAndEndsItsItemsAsUsual) {
    OnAFreshThread([] {
        using Deque = std::deque<Noted, SizeClassAllocator<Noted>>;
        std::vector<int> trace;
        {
            Deque ended;
            for (int id = 1; id <= 3; ++id) ended.emplace_back(trace, id);
        }
        EXPECT_EQ(trace, (std::vector<int>{1, 2, 3})) << "its items end first to last, as a plain deque's";

        const std::size_t before = testsupport::AllocationCount();
        Deque next;
        next.emplace_back(trace, 4);
        next.emplace_back(trace, 5);
        EXPECT_EQ(testsupport::AllocationCount() - before, 0u) << "the ended deque's blocks serve the next";
        ASSERT_EQ(next.size(), 2u);
        EXPECT_EQ(next.front().id, 4);
        EXPECT_EQ(next.back().id, 5);
    });
}

TEST(RecycledCallableTest, AFunctionHoldingABigCallableTakesAnEndedOnesMemoryAndKeepsItsOwnState) {
    OnAFreshThread([] {
        // Too big for std::function to hold in itself, and holding a weak
        // pointer, as a hit's landing callback does.
        const auto alive = std::make_shared<int>(0);
        const auto callbackFor = [&alive](int label) {
            return Recycled([token = std::weak_ptr<int>(alive), label, weight = 2.5, more = 7L](int n) {
                return token.expired() ? -1 : static_cast<int>(label * 100 + n + weight + more);
            });
        };
        std::function<int(int)> first = callbackFor(1);
        EXPECT_EQ(first(3), 112);
        std::function<int(int)> copy = first;
        first = nullptr;
        EXPECT_EQ(copy(4), 113) << "a copy holds the captured state of its own";
        copy = nullptr;

        const std::size_t before = testsupport::AllocationCount();
        std::function<int(int)> next = callbackFor(2);
        EXPECT_EQ(testsupport::AllocationCount() - before, 0u) << "the ended callable's memory serves the next";
        EXPECT_EQ(next(5), 214);
    });
}

}  // namespace GAME_FILE_LOCAL
