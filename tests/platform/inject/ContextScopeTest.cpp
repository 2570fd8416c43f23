/*
 * Checks how bindings are shared between a chain of injection binders, what the census of a binder
 * lists, and how contexts are removed. A child binder asks its parent for what it lacks, and the
 * parent answers with everything or only with bindings marked as cross-context, depending on its
 * setting. Removal goes through the one root context if there is one, else the context removes
 * itself. The root is state of the whole process, so a test that makes one must let it end before
 * a test that needs none.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/inject/Context.h"
#include "platform/inject/InjectionBinder.h"

namespace GAME_FILE_LOCAL {

using platform::inject::BindingKind;
using platform::inject::Context;
using platform::inject::InjectionBinder;

// Given to the contexts below as their failure handler; these tests expect no failure to be told
// to it.
void IgnoreFailure(const std::exception&) {}

// Empty on purpose: the tests need only distinct types to bind and the identity of the objects
// made.
struct Ledger {};
struct Clock {};
struct Settings {};

// A parent that shares only cross-context bindings answers a child with
// those alone; a parent that shares everything (the default) answers with
// all; the child's own bindings are always its own.
TEST(InjectionScope, AChildSeesWhatItsAncestorsShare) {
    struct Case {
        const char* what;
        bool onlyCrossContext;
        bool crossContext;
        bool seenByChild;
        bool seenByGrandchild;
    };
    const Case cases[] = {
        {"plain binding, sharing all", false, false, true, true},
        {"plain binding, sharing cross-context only", true, false, false, false},
        {"cross-context binding, sharing cross-context only", true, true, true, true},
        {"cross-context binding, sharing all", false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InjectionBinder root;
        if (c.onlyCrossContext) root.ShareOnlyCrossContext();
        // The builder is kept so that the cross-context mark can be added, in some cases only, to
        // the binding already made.
        auto builder = root.Bind<Ledger>();
        builder.ToSingleton();
        if (c.crossContext) builder.CrossContext();
        InjectionBinder child(&root);
        InjectionBinder grandchild(&child);
        // The restriction concerns what is given to children; the root itself still finds its
        // binding.
        EXPECT_TRUE(root.HasBinding<Ledger>());
        EXPECT_EQ(child.HasBinding<Ledger>(), c.seenByChild);
        EXPECT_EQ(child.TryGet<Ledger>() != nullptr, c.seenByChild);
        // The child keeps the default of sharing everything, so the grandchild sees whatever the
        // child does, even through two steps.
        EXPECT_EQ(grandchild.HasBinding<Ledger>(), c.seenByGrandchild);
        if (c.seenByChild) {
            // Both get the same object: the child must not make a singleton of its own from the
            // root's binding.
            EXPECT_EQ(child.Get<Ledger>(), root.Get<Ledger>());
        }
    }
}

TEST(InjectionScope, CrossContextMayComeBeforeTheBindingAndSurvivesANameChange) {
    InjectionBinder root;
    root.ShareOnlyCrossContext();
    // The mark is set before there is a target, and the name comes last. The mark has to move
    // along to "EntryClock", and nothing may stay behind under the empty name.
    root.Bind<Clock>().CrossContext().ToSingleton().ToName("EntryClock");
    InjectionBinder child(&root);
    EXPECT_TRUE(child.HasBinding<Clock>("EntryClock"));
    EXPECT_FALSE(child.HasBinding<Clock>());
}

// A plain binding in a child's own context shadows nothing above it and is
// never seen by the parent.
TEST(InjectionScope, AChildsOwnBindingsStayInTheChild) {
    InjectionBinder root;
    root.ShareOnlyCrossContext();
    InjectionBinder child(&root);
    child.Bind<Settings>().ToSingleton();
    EXPECT_TRUE(child.HasBinding<Settings>());
    EXPECT_FALSE(root.HasBinding<Settings>());
}

// Rebinding the type reaches later lookups from the child; what the child
// already holds stays the old object.
TEST(InjectionScope, RebindingACrossContextTypeReachesLaterLookupsOnly) {
    InjectionBinder root;
    root.ShareOnlyCrossContext();
    auto first = std::make_shared<Clock>();
    root.Bind<Clock>().ToValue(first).CrossContext();
    InjectionBinder child(&root);
    // A shared_ptr of its own, which keeps the first object alive after the binding is gone.
    const std::shared_ptr<Clock> held = child.Get<Clock>();
    root.Unbind<Clock>();
    auto second = std::make_shared<Clock>();
    // The new binding is marked again: the root shares only marked bindings, so without the mark
    // the child would find nothing.
    root.Bind<Clock>().ToValue(second).CrossContext();
    EXPECT_EQ(child.Get<Clock>(), second);
    EXPECT_EQ(held, first);
}

// The census lists a binder's own bindings only: the child's Clock does not appear among the
// root's three, nor the root's among the child's single one.
TEST(InjectionCensus, ListsOwnBindingsInTheOrderMadeWithKindAndScope) {
    InjectionBinder root;
    root.Bind<Ledger>().ToSingleton().CrossContext().ToName("EntryLedger");
    root.Bind<Clock>().ToValue(std::make_shared<Clock>());
    root.Bind<Settings>().ToFactory([](const InjectionBinder&) { return std::make_shared<Settings>(); });
    InjectionBinder child(&root);
    child.Bind<Clock>().ToSingleton();

    const auto census = root.Census();
    ASSERT_EQ(census.size(), 3u);
    EXPECT_EQ(census[0].type, std::type_index(typeid(Ledger)));
    EXPECT_EQ(census[0].name, "EntryLedger");
    EXPECT_EQ(census[0].kind, BindingKind::Singleton);
    EXPECT_TRUE(census[0].crossContext);
    EXPECT_EQ(census[1].type, std::type_index(typeid(Clock)));
    EXPECT_EQ(census[1].kind, BindingKind::Value);
    EXPECT_FALSE(census[1].crossContext);
    EXPECT_EQ(census[2].kind, BindingKind::Factory);
    EXPECT_EQ(child.Census().size(), 1u);

    // Unbinding takes a binding out; binding again puts it last.
    root.Unbind<Clock>();
    root.Bind<Clock>().ToSingleton();
    // Ledger, Clock, Settings has become Ledger, Settings, Clock.
    const auto after = root.Census();
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[1].type, std::type_index(typeid(Settings)));
    EXPECT_EQ(after[2].type, std::type_index(typeid(Clock)));
}

// Records which contexts were removed through it; it removes the contexts
// as the framework does afterwards.
class RecordingRoot : public Context {
public:
    // Becomes the process-wide root as soon as it is made, so that RemoveThroughRoot finds it.
    RecordingRoot() : Context(&IgnoreFailure) { MakeRoot(); }
    void RemoveContext(Context& context) override {
        // Noted before the framework acts, so a repeated removal that changes nothing is still
        // counted.
        removedThroughMe.push_back(&context);
        Context::RemoveContext(context);
    }
    // Plain pointers that own nothing, used only for comparison while the contexts still exist.
    std::vector<Context*> removedThroughMe;
};

class CleaningChild : public Context {
public:
    explicit CleaningChild(Context& parent) : Context(&IgnoreFailure, &parent) {}
    int cleanUps = 0;

protected:
    void OnRemoved() override { ++cleanUps; }
};

// Both calls reach the root, which records two entries, but the second finds the child already
// removed and OnRemoved runs once. The root's own removal takes the same way and ends up in its
// override.
TEST(ContextRemoval, GoesThroughTheRootAndCleansUpOnce) {
    RecordingRoot root;
    CleaningChild child(root);
    Context::RemoveThroughRoot(child);
    Context::RemoveThroughRoot(child);
    EXPECT_EQ(child.cleanUps, 1);
    ASSERT_EQ(root.removedThroughMe.size(), 2u);
    EXPECT_EQ(root.removedThroughMe[0], &child);

    Context::RemoveThroughRoot(root);
    EXPECT_EQ(root.removedThroughMe.back(), &root);
}

TEST(ContextRemoval, WithoutARootAContextRemovesItself) {
    // The premise of the test: a root left over from elsewhere would take the removal over. Having
    // a parent does not make that parent the root.
    ASSERT_EQ(Context::Root(), nullptr);
    Context parent(&IgnoreFailure);
    CleaningChild child(parent);
    Context::RemoveThroughRoot(child);
    EXPECT_EQ(child.cleanUps, 1);
}

}  // namespace GAME_FILE_LOCAL
