/*
 * Checks the injection binder: binding a type, optionally under a name, to a value, a singleton or
 * a factory, and looking it up again here or in a parent binder. Get throws a platform::Error if
 * there is no answer, while TryGet gives null. Bindings are built by chained calls, and the name
 * may come before or after the target. The small types at the top stand for services, with and
 * without dependencies; MessageOf turns an expected error into text to compare.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/Error.h"
#include "platform/inject/InjectionBinder.h"
#include "support/core/AllocationCounter.h"

namespace inject_test {

using platform::inject::InjectionBinder;

struct Clock {
    virtual ~Clock() = default;
    virtual int Now() const = 0;
};
// Bound under its base type Clock; the number tells the tests which binding has answered.
struct FixedClock : Clock {
    explicit FixedClock(int now) : now(now) {}
    int Now() const override { return now; }
    int now;
};

struct Counter {
    // Shared by the whole process, so a test has to set it to 0 before it counts.
    static inline int made = 0;
    Counter() { ++made; }
};

// Takes its dependency from the binder that makes it.
struct Scheduler {
    // ToSingleton() without a maker passes the binder to a constructor that takes one, and
    // otherwise uses the default constructor, as for Counter.
    explicit Scheduler(const InjectionBinder& injection) : clock(injection.Get<Clock>()) {}
    std::shared_ptr<Clock> clock;
};

// Its constructor looks up the very type being made, which would recurse without end if the binder
// did not notice.
struct NeedsItself {
    explicit NeedsItself(const InjectionBinder& injection) { injection.Get<NeedsItself>(); }
};

// Gives the text of the platform::Error thrown by the action, or a fixed sentence if nothing was
// thrown, so a missing error shows up as a failed comparison. Exceptions of other types pass
// through and fail the test.
std::string MessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const platform::Error& error) {
        return error.what();
    }
    return "no platform::Error";
}

TEST(InjectionBinder, AValueIsGivenToEveryLookup) {
    InjectionBinder injection;
    const auto clock = std::make_shared<FixedClock>(5);
    injection.Bind<Clock>().ToValue(clock);
    EXPECT_EQ(injection.Get<Clock>(), clock);
    EXPECT_EQ(injection.TryGet<Clock>(), clock);
    EXPECT_TRUE(injection.HasBinding<Clock>());
}

TEST(InjectionBinder, ASingletonIsMadeOnFirstLookupWithItsDependencies) {
    InjectionBinder injection;
    Counter::made = 0;
    injection.Bind<Counter>().ToSingleton();
    // Binding alone makes nothing; the object is made at the first Get.
    EXPECT_EQ(Counter::made, 0);
    const auto first = injection.Get<Counter>();
    EXPECT_EQ(injection.Get<Counter>(), first);
    EXPECT_EQ(Counter::made, 1);

    injection.Bind<Clock>().ToValue(std::make_shared<FixedClock>(9));
    injection.Bind<Scheduler>().ToSingleton();
    EXPECT_EQ(injection.Get<Scheduler>()->clock->Now(), 9);
}

TEST(InjectionBinder, AFactoryMakesAFreshObjectAtEachLookup) {
    InjectionBinder injection;
    int calls = 0;
    // The factory counts its own calls, so the time of each clock tells which call made it.
    injection.Bind<Clock>().ToFactory([&](const InjectionBinder&) { return std::make_shared<FixedClock>(++calls); });
    EXPECT_EQ(injection.Get<Clock>()->Now(), 1);
    EXPECT_EQ(injection.Get<Clock>()->Now(), 2);
}

TEST(InjectionBinder, NamesKeepBindingsOfOneTypeApart) {
    InjectionBinder injection;
    injection.Bind<Clock>().ToValue(std::make_shared<FixedClock>(1));
    injection.Bind<Clock>().ToName("EntryDefaultSystem").ToValue(std::make_shared<FixedClock>(2));
    // Until it is named, this binding sits in the unnamed place that held clock 1. ToName moves
    // clock 3 to its name and has to bring clock 1 back.
    injection.Bind<Clock>().ToValue(std::make_shared<FixedClock>(3)).ToName("DungeonDefaultSystem");
    EXPECT_EQ(injection.Get<Clock>("EntryDefaultSystem")->Now(), 2);
    EXPECT_EQ(injection.Get<Clock>("DungeonDefaultSystem")->Now(), 3);
    // Naming a binding after making it gave the unnamed one back.
    EXPECT_EQ(injection.Get<Clock>()->Now(), 1);
    auto builder = injection.Bind<Clock>();
    // Only the last name counts. The binding moves from unnamed to "asp" and on to "wpsp", leaving
    // nothing under "asp" and clock 1 in the unnamed place.
    builder.ToValue(std::make_shared<FixedClock>(5)).ToName("asp").ToName("wpsp");
    EXPECT_EQ(injection.Get<Clock>("wpsp")->Now(), 5);
    EXPECT_FALSE(injection.HasBinding<Clock>("asp"));
    EXPECT_EQ(injection.Get<Clock>()->Now(), 1);
}

// Many types and names side by side, as a battle's context holds them:
// each lookup finds its own binding however the keys fall among the others,
// also after some are unbound, and the census keeps the order of binding.
template <int N>
struct Numbered {
    int value = N;
};

// Binds Numbered<0>, Numbered<1> and so on in rising order, which the census check relies on. The
// offset makes the values differ between names: with 100, Numbered<7> holds 107.
template <int... N>
void BindNumbered(InjectionBinder& injection, std::integer_sequence<int, N...>, const std::string& name, int offset) {
    (injection.Bind<Numbered<N>>().ToName(name).ToValue(std::make_shared<Numbered<N>>(Numbered<N>{N + offset})), ...);
}

// Looks the types up in the same order, so element i of the result belongs to Numbered<i>; -1
// stands for a missing binding.
template <int... N>
std::vector<int> LookUpNumbered(const InjectionBinder& injection, std::integer_sequence<int, N...>,
                                const std::string& name) {
    std::vector<int> found;
    const auto look = [&](auto bound) { found.push_back(bound ? bound->value : -1); };
    (look(injection.TryGet<Numbered<N>>(name)), ...);
    return found;
}

TEST(InjectionBinder, ManyTypesAndNamesEachFindTheirOwn) {
    using Types = std::make_integer_sequence<int, 24>;
    InjectionBinder injection;
    BindNumbered(injection, Types{}, "", 0);
    BindNumbered(injection, Types{}, "second", 100);
    std::vector<int> unnamed, named;
    for (int n = 0; n < 24; ++n) {
        unnamed.push_back(n);
        named.push_back(n + 100);
    }
    EXPECT_EQ(LookUpNumbered(injection, Types{}, ""), unnamed);
    EXPECT_EQ(LookUpNumbered(injection, Types{}, "second"), named);
    EXPECT_EQ(LookUpNumbered(injection, Types{}, "third"), std::vector<int>(24, -1));

    // Each call takes out one pair of type and name: Numbered<7> stays bound as "second", and
    // Numbered<13> stays bound without a name.
    injection.Unbind<Numbered<7>>();
    injection.Unbind<Numbered<13>>("second");
    unnamed[7] = -1;
    named[13] = -1;
    EXPECT_EQ(LookUpNumbered(injection, Types{}, ""), unnamed);
    EXPECT_EQ(LookUpNumbered(injection, Types{}, "second"), named);

    const auto census = injection.Census();
    // 24 types under two names make 48 bindings, less the two unbound. The unnamed ones now fill
    // places 0 to 22, so place 23 holds the first named "second".
    ASSERT_EQ(census.size(), 46u);
    EXPECT_EQ(census.front().type, std::type_index(typeid(Numbered<0>)));
    EXPECT_EQ(census[7].type, std::type_index(typeid(Numbered<8>))) << "the unbound one left its place";
    EXPECT_EQ(census[23].name, "second");
    EXPECT_EQ(census.back().type, std::type_index(typeid(Numbered<23>)));
}

TEST(InjectionBinder, ALookupWithoutABindingIsAnswered) {
    InjectionBinder injection;
    EXPECT_EQ(injection.TryGet<Clock>("wpsp"), nullptr);
    EXPECT_FALSE(injection.HasBinding<Clock>());
    EXPECT_EQ(MessageOf([&] { injection.Get<Clock>("wpsp"); }), "No binding for type 'inject_test::Clock' named 'wpsp'");
    EXPECT_EQ(MessageOf([&] { injection.Get<Clock>(); }), "No binding for type 'inject_test::Clock' named ''");
}

TEST(InjectionBinder, BadBindingsAreRefusedWithAClearError) {
    InjectionBinder injection;
    // A null value is refused while binding, not at some later lookup.
    EXPECT_EQ(MessageOf([&] { injection.Bind<Clock>().ToName("asp").ToValue(nullptr); }),
              "Cannot bind type 'inject_test::Clock' named 'asp' to a null value");
    injection.Bind<NeedsItself>().ToSingleton();
    EXPECT_EQ(MessageOf([&] { injection.Get<NeedsItself>(); }),
              "The singleton of type 'inject_test::NeedsItself' named '' needs itself to be made");
    // A factory's result is known only when it is asked, so here the binding succeeds. Get then
    // throws, and TryGet answers null.
    injection.Bind<Clock>().ToFactory([](const InjectionBinder&) { return std::shared_ptr<Clock>(); });
    EXPECT_EQ(MessageOf([&] { injection.Get<Clock>(); }),
              "The factory for type 'inject_test::Clock' named '' made nothing");
    EXPECT_EQ(injection.TryGet<Clock>(), nullptr);
}

// Lookups hand out shared ownership, so replacing or removing a binding does not end an object
// someone still holds.
TEST(InjectionBinder, RebindingKeepsEarlierHoldersValid) {
    InjectionBinder injection;
    injection.Bind<Clock>().ToValue(std::make_shared<FixedClock>(1));
    const auto held = injection.Get<Clock>();
    injection.Bind<Clock>().ToValue(std::make_shared<FixedClock>(2));
    EXPECT_EQ(held->Now(), 1);
    EXPECT_EQ(injection.Get<Clock>()->Now(), 2);
    injection.Unbind<Clock>();
    injection.Unbind<Clock>();  // nothing left to unbind
    EXPECT_EQ(held->Now(), 1);
    EXPECT_FALSE(injection.HasBinding<Clock>());
}

// The child's own binding wins for the same type and name; a name it lacks is looked for in the
// parent. HasBinding includes the parent, HasOwnBinding does not, and the parent never looks down.
TEST(InjectionBinder, AChildLooksUpItsOwnBindingsThenItsParents) {
    InjectionBinder root;
    InjectionBinder child(&root);
    root.Bind<Clock>().ToValue(std::make_shared<FixedClock>(1));
    root.Bind<Clock>().ToName("userDataJustInited").ToValue(std::make_shared<FixedClock>(4));
    child.Bind<Clock>().ToValue(std::make_shared<FixedClock>(2));
    EXPECT_EQ(child.Get<Clock>()->Now(), 2);
    EXPECT_EQ(child.Get<Clock>("userDataJustInited")->Now(), 4);
    EXPECT_EQ(root.Get<Clock>()->Now(), 1);
    EXPECT_TRUE(child.HasBinding<Clock>("userDataJustInited"));
    EXPECT_FALSE(child.HasOwnBinding<Clock>("userDataJustInited"));
    EXPECT_FALSE(root.HasBinding<Scheduler>());

    // A singleton bound in the parent is made from the parent's bindings.
    root.Bind<Scheduler>().ToSingleton();
    // The child has a Clock of its own showing 2, yet the parent's Scheduler must get the
    // parent's: otherwise a singleton shared by several children would depend on which one asked
    // first.
    EXPECT_EQ(child.Get<Scheduler>()->clock->Now(), 1);
}

TEST(InjectionBinder, ABinderMadeAfterAnEndedOneBindsInTheMemoryItLeft) {
    // Each battle's scene binds its popups again in a binder of its own.
    const auto clock = std::make_shared<FixedClock>(3);
    // The clock is made beforehand and only shared here, so what the counter sees is the cost of
    // the bindings themselves.
    const auto bindPopups = [&clock](InjectionBinder& injection) {
        injection.Bind<Clock>().ToValue(clock).ToName("Banner");
        injection.Bind<Clock>().ToValue(clock).ToName("Mask");
    };
    {
        InjectionBinder ended;
        bindPopups(ended);
    }
    InjectionBinder next;
    // Read after next has been made, so its construction does not count. The ended binder made the
    // same bindings, and what it left has to be enough for these.
    const std::size_t before = testsupport::AllocationCount();
    bindPopups(next);
    EXPECT_EQ(testsupport::AllocationCount() - before, 0u);
    EXPECT_EQ(next.Get<Clock>("Mask"), clock);
}

}  // namespace inject_test
