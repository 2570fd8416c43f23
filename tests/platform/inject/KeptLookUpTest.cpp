/*
 * Checks a look-up that remembers its answer, so that asking the same binder again can be cheap
 * without ever being out of date. The rule behind all tests is that Find must answer what a fresh
 * TryGet would, whatever has been bound, unbound or renamed since, in the binder or its parent. A
 * found object is kept only if the binding gives the same one each time; a factory is asked at
 * every call. Find hands out plain pointers, so the tests also check how long these stay valid.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/inject/InjectionBinder.h"
#include "platform/inject/KeptLookUp.h"

namespace kept_lookup_test {

using platform::inject::InjectionBinder;
using platform::inject::KeptLookUp;

struct Gauge {
    // The default lets ToSingleton() make a Gauge without a maker; its value is then 0.
    explicit Gauge(int value = 0) : value(value) {}
    int value;
};

// What a look-up of Gauge answers now, as a value to compare: -1 for none.
int ValueOf(const Gauge* gauge) { return gauge ? gauge->value : -1; }

// Every change a binding can go through, each after a first look-up has been
// kept: the kept look-up must answer what a fresh TryGet answers.
TEST(KeptLookUp, AnswersAsAFreshLookUpAfterEveryKindOfChange) {
    struct Case {
        const char* what;
        std::function<void(InjectionBinder& parent, InjectionBinder& child)> change;
    };
    // The lambdas take auto&, so the binder's type depends on a template parameter and the calls
    // need the word template before Bind and Unbind.
    const Case cases[] = {
        {"bound in the child", [](auto&, auto& child) { child.template Bind<Gauge>().ToValue(std::make_shared<Gauge>(2)); }},
        {"rebound in the parent",
         [](auto& parent, auto&) { parent.template Bind<Gauge>().ToValue(std::make_shared<Gauge>(3)); }},
        {"unbound in the parent", [](auto& parent, auto&) { parent.template Unbind<Gauge>(); }},
        {"moved to another name",
         [](auto& parent, auto&) {
             parent.template Bind<Gauge>().ToValue(std::make_shared<Gauge>(4)).ToName("spare");
         }},
        {"the parent shares only cross-context bindings", [](auto& parent, auto&) { parent.ShareOnlyCrossContext(); }},
        {"bound to a singleton", [](auto& parent, auto&) { parent.template Bind<Gauge>().ToSingleton(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InjectionBinder parent;
        InjectionBinder child(&parent);
        parent.Bind<Gauge>().ToValue(std::make_shared<Gauge>(1));
        KeptLookUp<Gauge> kept;
        // Fills the kept look-up with the parent's Gauge 1; without this first call the change
        // would have nothing to make stale.
        EXPECT_EQ(ValueOf(kept.Find(child)), 1);
        c.change(parent, child);
        EXPECT_EQ(ValueOf(kept.Find(child)), ValueOf(child.TryGet<Gauge>().get()));
        // Comparing values gives a readable failure; comparing pointers also catches a different
        // object that happens to hold the same value.
        EXPECT_EQ(kept.Find(child), child.TryGet<Gauge>().get());
    }
}

// "Nothing bound" is an answer that can be kept too, and it has to give way once "named" is bound.
// Asking a second binder must not return the first one's Gauge, nor spoil the answer when the
// first is asked again.
TEST(KeptLookUp, KeepsNoneUntilSomethingIsBoundAndAsksEachBinderItIsGiven) {
    InjectionBinder first;
    InjectionBinder second;
    KeptLookUp<Gauge> kept("named");
    EXPECT_EQ(kept.Find(first), nullptr);
    EXPECT_EQ(kept.Find(first), nullptr);
    first.Bind<Gauge>().ToValue(std::make_shared<Gauge>(7));  // another name: still none
    EXPECT_EQ(kept.Find(first), nullptr);
    first.Bind<Gauge>().ToName("named").ToValue(std::make_shared<Gauge>(8));
    EXPECT_EQ(ValueOf(kept.Find(first)), 8);
    EXPECT_EQ(kept.Find(second), nullptr);
    EXPECT_EQ(ValueOf(kept.Find(first)), 8);
}

// The address of a binder is not enough to recognise it: the new one stands where the old one
// stood, and a look-up comparing addresses alone would hand out the Gauge of the ended binder.
TEST(KeptLookUp, ABinderGoneAndAnotherInItsPlaceIsAskedAnew) {
    KeptLookUp<Gauge> kept;
    std::optional<InjectionBinder> binder;
    binder.emplace();
    binder->Bind<Gauge>().ToValue(std::make_shared<Gauge>(1));
    EXPECT_EQ(ValueOf(kept.Find(*binder)), 1);
    // The same storage, so the same address, holding a binder with nothing bound.
    binder.reset();
    binder.emplace();
    EXPECT_EQ(kept.Find(*binder), nullptr);
}

TEST(KeptLookUp, AFactoryIsAskedAtEveryCallAndItsAnswerLivesUntilTheNext) {
    InjectionBinder binder;
    int made = 0;
    binder.Bind<Gauge>().ToFactory([&made](const InjectionBinder&) { return std::make_shared<Gauge>(++made); });
    KeptLookUp<Gauge> kept;
    const Gauge* first = kept.Find(binder);
    EXPECT_EQ(ValueOf(first), 1);
    EXPECT_EQ(ValueOf(first), 1);  // still alive: held until the next call
    // This call makes the second Gauge and may end the first one, so first must not be read after
    // it.
    EXPECT_EQ(ValueOf(kept.Find(binder)), 2);
}

TEST(KeptLookUp, ASingletonIsMadeOnceAndKept) {
    InjectionBinder binder;
    int made = 0;
    binder.Bind<Gauge>().ToSingleton([&made](const InjectionBinder&) { return std::make_shared<Gauge>(++made); });
    KeptLookUp<Gauge> kept;
    const Gauge* first = kept.Find(binder);
    EXPECT_EQ(kept.Find(binder), first);
    EXPECT_EQ(binder.TryGet<Gauge>().get(), first);
    EXPECT_EQ(made, 1);
}

// A singleton whose maker rebinds its own type: the object it made is not
// the binding's, so it must not be kept as the answer.
TEST(KeptLookUp, ASingletonThatRebindsWhileMadeIsNotKept) {
    InjectionBinder binder;
    binder.Bind<Gauge>().ToSingleton([&binder](const InjectionBinder&) {
        binder.Bind<Gauge>().ToValue(std::make_shared<Gauge>(9));
        return std::make_shared<Gauge>(5);
    });
    KeptLookUp<Gauge> kept;
    // The first call still answers with the object just made, 5, although the binding holds 9 by
    // then. Keeping the 5 would make the second call wrong.
    EXPECT_EQ(ValueOf(kept.Find(binder)), 5);
    EXPECT_EQ(ValueOf(kept.Find(binder)), 9);
}

// Values and singletons give one object for as long as they are bound, so their answer can be
// kept; a factory does not, and neither does a missing binding. The child gives these answers for
// bindings its parent holds.
TEST(InjectionBinder, TellsWhetherALookUpAnswersOneObject) {
    InjectionBinder parent;
    InjectionBinder child(&parent);
    parent.Bind<Gauge>().ToValue(std::make_shared<Gauge>(1));
    parent.Bind<Gauge>().ToName("made").ToSingleton();
    parent.Bind<Gauge>().ToName("fresh").ToFactory([](const InjectionBinder&) { return std::make_shared<Gauge>(); });
    EXPECT_TRUE(child.AnswersOneObject<Gauge>());
    EXPECT_TRUE(child.AnswersOneObject<Gauge>("made"));
    EXPECT_FALSE(child.AnswersOneObject<Gauge>("fresh"));
    EXPECT_FALSE(child.AnswersOneObject<Gauge>("unbound"));
}

}  // namespace kept_lookup_test
