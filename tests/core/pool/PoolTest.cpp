/*
 * Exercises a pool that keeps items per definition id and gets new ones from the factory passed to
 * Obtain. Obtain hands out an inactive item if there is one, otherwise it produces one while the
 * definition has room or may expand; Return makes the item inactive again. Items and factory write
 * to a shared trace, so a test can check the exact order of produce, obtain and return. A table
 * then checks the error kind and message of the refusals.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Errors.h"
#include "core/pool/Config.h"
#include "core/pool/Pool.h"
#include "support/core/Thrown.h"

namespace GAME_FILE_LOCAL {

using core::pool::Config;
using core::pool::Definition;
using core::pool::Item;
using core::pool::ItemFactory;
using core::pool::Pool;
using test_support::Thrown;
using test_support::ThrownBy;
using Trace = std::vector<std::string>;

// A plain definition with fixed values; the factories here make items without asking it for an
// object, so Object may return null.
class TestDefinition : public Definition {
public:
    TestDefinition(int id, int size, bool expandable) : id_(id), size_(size), expandable_(expandable) {}
    int Id() const override { return id_; }
    int Size() const override { return size_; }
    bool Expandable() const override { return expandable_; }
    Item* Object() const override { return nullptr; }

private:
    int id_, size_;
    bool expandable_;
};

// Its active flag is what the pool reads to find a free item, and it changes only in OnObtain and
// OnReturn.
class Effect : public Item {
public:
    Effect(std::string name, Trace& trace) : name(std::move(name)), trace_(trace) {}
    bool IsActive() const override { return active; }
    void OnObtain() override {
        active = true;
        trace_.push_back("obtain " + name);
    }
    void OnReturn() override {
        active = false;
        trace_.push_back("return " + name);
    }

    std::string name;
    bool active = false;

private:
    Trace& trace_;
};

// Reports itself inactive at all times, so the pool sees it as free even after handing it out.
class OtherItem : public Item {
public:
    bool IsActive() const override { return false; }
    void OnObtain() override {}
    void OnReturn() override {}
};

// Names each item after its definition and index: "7#0", "7#1", ...
class EffectFactory : public ItemFactory {
public:
    explicit EffectFactory(Trace& trace) : trace_(trace) {}
    std::shared_ptr<Item> Produce(const Definition& definition, int itemIndex) override {
        const std::string name = std::to_string(definition.Id()) + "#" + std::to_string(itemIndex);
        trace_.push_back("produce " + name);
        return std::make_shared<Effect>(name, trace_);
    }

private:
    Trace& trace_;
};

class NullFactory : public ItemFactory {
public:
    std::shared_ptr<Item> Produce(const Definition&, int) override { return nullptr; }
};

class OtherFactory : public ItemFactory {
public:
    std::shared_ptr<Item> Produce(const Definition&, int) override { return std::make_shared<OtherItem>(); }
};

// Id 7 holds two items and cannot grow; id 8 starts at size 1 and may grow.
Config MakeConfig() {
    Config config;
    config.AddDefinition(std::make_unique<TestDefinition>(7, 2, false));
    config.AddDefinition(std::make_unique<TestDefinition>(8, 1, true));
    return config;
}

class PoolTest : public ::testing::Test {
protected:
    // Declared first because the factory, and through it each Effect, keeps a reference to it.
    Trace trace;
    EffectFactory factory{trace};
    Pool pool{MakeConfig()};

    std::string ObtainName(int id, bool createNew = false) { return pool.Obtain<Effect>(id, &factory, createNew)->name; }
};

TEST_F(PoolTest, ReusesTheFirstInactiveItemInTheOrderMade) {
    Effect* first = pool.Obtain<Effect>(7, &factory);
    Effect* second = pool.Obtain<Effect>(7, &factory);
    // The returns come in reverse, yet 7#0 is handed out first: reuse follows the order of making,
    // not of returning.
    pool.Return(second);
    pool.Return(first);
    EXPECT_EQ(ObtainName(7), "7#0");
    EXPECT_EQ(ObtainName(7), "7#1");
    EXPECT_EQ(trace, (Trace{"produce 7#0", "obtain 7#0", "produce 7#1", "obtain 7#1", "return 7#1", "return 7#0",
                            "obtain 7#0", "obtain 7#1"}));
}

TEST_F(PoolTest, CreateNewMakesAnItemEvenWhenOneIsInactive) {
    // 8#0 is free after this, but createNew passes it over and makes 8#1, already past the size of
    // 1. The next plain call finds 8#0, and with both in use the one after makes 8#2.
    pool.Return(pool.Obtain<Effect>(8, &factory));
    EXPECT_EQ(ObtainName(8, true), "8#1");
    // An expandable definition grows past its size; ids count their own items.
    EXPECT_EQ(ObtainName(8), "8#0");
    EXPECT_EQ(ObtainName(8), "8#2");
    EXPECT_EQ(ObtainName(7), "7#0");
}

TEST_F(PoolTest, TheItemCanBeAskedForAsItsBaseType) {
    Item* item = pool.Obtain(7, &factory);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->IsActive());
}

TEST_F(PoolTest, AnItemOfAnotherTypeStaysInThePoolUnobtained) {
    OtherFactory other;
    // The item is produced and stored before the cast fails, so the failed call still uses up one
    // of the two places.
    EXPECT_EQ(ThrownBy([&] { pool.Obtain<Effect>(7, &other); }).kind, "InvalidCastError");
    // The item made is kept, inactive, and counts towards the size.
    EXPECT_NE(pool.Obtain<OtherItem>(7, &other), nullptr);
    // An OtherItem is never active, so a plain call would return the first one again; createNew
    // forces a second and fills the size of 2.
    pool.Obtain<OtherItem>(7, &other, true);
    EXPECT_EQ(ThrownBy([&] { pool.Obtain<OtherItem>(7, &other, true); }).kind, "InvalidOperationError");
}

TEST_F(PoolTest, AKindAddedLaterAndForgottenItemsMakeRoom) {
    pool.AddDefinition(std::make_unique<TestDefinition>(9, 1, false));
    EXPECT_EQ(ObtainName(9), "9#0");
    EXPECT_THROW(pool.Obtain<Effect>(9, &factory), core::InvalidOperationError);  // its size is reached
    EXPECT_THROW(pool.AddDefinition(std::make_unique<TestDefinition>(9, 1, false)), core::ArgumentError);
    // Forget drops the items the predicate accepts and returns how many, even items in use: 9#0
    // was never returned. The cast holds because EffectFactory made it.
    EXPECT_EQ(pool.Forget(9, [](const Item& item) { return static_cast<const Effect&>(item).name == "9#0"; }), 1);
    EXPECT_EQ(ObtainName(9), "9#0");  // numbered by the items the pool holds
    EXPECT_EQ(pool.Forget(7, [](const Item&) { return false; }), 0);
    EXPECT_THROW(pool.Forget(99, [](const Item&) { return true; }), core::ArgumentError);
}

TEST(PoolErrors, EveryRefusalHasItsMessage) {
    struct Case {
        const char* what;
        std::function<void(Pool&, ItemFactory&)> action;
        Thrown error;
    };
    const Case cases[] = {
        {"definitions without a list", [](Pool&, ItemFactory&) { Config config(std::nullopt); },
         {"ArgumentError", "Definitions arrays is null"}},
        {"definitions with a null entry",
         [](Pool&, ItemFactory&) {
             // A unique_ptr cannot be copied out of an initializer list, so the null entry is
             // pushed instead.
             std::vector<std::unique_ptr<Definition>> definitions;
             definitions.push_back(nullptr);
             Config config(std::move(definitions));
         },
         {"ArgumentError", "Definition is null"}},
        {"adding a null definition", [](Pool&, ItemFactory&) { Config().AddDefinition(nullptr); },
         {"ArgumentError", "Definition is null"}},
        {"two definitions with one id",
         [](Pool&, ItemFactory&) {
             Config config;
             config.AddDefinition(std::make_unique<TestDefinition>(3, 1, false));
             config.AddDefinition(std::make_unique<TestDefinition>(3, 2, true));
             Pool pool(std::move(config));
         },
         {"ArgumentError", "Duplicated pool definition of id '3'"}},
        {"an unknown id", [](Pool& pool, ItemFactory& factory) { pool.Obtain(99, &factory); },
         {"ArgumentError", "Definition of id '99' not existed"}},
        {"no factory", [](Pool& pool, ItemFactory&) { pool.Obtain(7, nullptr); },
         {"NullReferenceError", "itemFactory is null"}},
        {"a full definition that cannot grow",
         [](Pool& pool, ItemFactory& factory) {
             // The first two calls fill the size of 2 and leave both items active, so the third is
             // the one refused.
             pool.Obtain(7, &factory);
             pool.Obtain(7, &factory);
             pool.Obtain(7, &factory);
         },
         {"InvalidOperationError", "Pooled objects count for id '7' reach maximum of '2'"}},
        {"a full definition asked for a new item while one is free",
         [](Pool& pool, ItemFactory& factory) {
             // The returned 7#0 stays free, but createNew ignores it: the second call makes 7#1,
             // and the third has no room for another.
             pool.Return(pool.Obtain(7, &factory));
             pool.Obtain(7, &factory, true);
             pool.Obtain(7, &factory, true);
         },
         {"InvalidOperationError", "Pooled objects count for id '7' reach maximum of '2'"}},
        {"a factory that makes nothing",
         [](Pool& pool, ItemFactory&) {
             NullFactory nothing;
             pool.Obtain(7, &nothing);
         },
         {"NullReferenceError", "Item produced by factory is null"}},
        {"returning a null item", [](Pool& pool, ItemFactory&) { pool.Return(nullptr); },
         {"ArgumentError", "Returning item is null"}},
    };
    // Each case gets a new pool, so items made by one action do not count towards the size in the
    // next.
    for (const auto& c : cases) {
        Trace trace;
        EffectFactory factory(trace);
        Pool pool(MakeConfig());
        EXPECT_EQ(ThrownBy([&] { c.action(pool, factory); }), c.error) << c.what;
    }
}

TEST(PoolErrors, AFactoryThatMadeNothingLeavesThePoolAsItWas) {
    Trace trace;
    EffectFactory factory(trace);
    NullFactory nothing;
    Pool pool(MakeConfig());
    EXPECT_THROW(pool.Obtain(7, &nothing), core::NullReferenceError);
    // Both items of the definition can still be made, numbered from 0.
    EXPECT_EQ(pool.Obtain<Effect>(7, &factory)->name, "7#0");
    EXPECT_EQ(pool.Obtain<Effect>(7, &factory)->name, "7#1");
}

}  // namespace
