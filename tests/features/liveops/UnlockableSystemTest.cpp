/*
 * Exercises an engine that counts metrics into properties and unlocks entities once their
 * properties are active. A metric update adds its amount to the listed properties whose cookies
 * match; each property's rule compares its value with a goal and may refuse a step. Checking
 * entities then unlocks and returns those whose properties are all active. The values live in
 * progress records outside the engine, and definitions have to come before the updates and checks
 * that use them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/liveops/engine/UnlockableSystem.h"
#include "userdata/records/QuestRecords.h"

namespace unlockable {
namespace GAME_FILE_LOCAL {

using Cookies = std::vector<std::string>;

// An engine over its own progress records: properties are defined with the
// rule given, goal 5 unless told otherwise.
struct EngineFixture {
    // Each DefaultValue is built on a reference to an element of progresses, so the vector must
    // not reallocate. The reserved room allows 16 definitions per engine, redefinitions included;
    // more could move the records and leave those references dangling.
    EngineFixture() : system(std::make_shared<DefaultLog>()) { progresses.reserve(16); }

    Property& Define(int32_t id, std::shared_ptr<const ActivationRule> rule, Cookies cookies = {}, int32_t goal = 5,
                     int32_t start = 0, std::vector<std::string> tags = {}) {
        progresses.push_back(userdata::Progress{id, start});
        return system.defineSyncedValueProperty(id, std::make_unique<DefaultValue>(progresses.back()), std::move(rule),
                                                goal, 0, std::move(tags), std::move(cookies));
    }
    Property& Define(int32_t id, Cookies cookies = {}) {
        return Define(id, std::make_shared<ActiveIfGreaterThanOrEqual>(), std::move(cookies));
    }

    // Declared before system so that it is destroyed after it: the records outlive the values
    // built on them.
    std::vector<userdata::Progress> progresses;
    UnlockableSystem system;
};

TEST(UnlockableSystemTest, AnUpdateFeedsOnlyThePropertiesWithExactlyItsCookies) {
    EngineFixture engine;
    engine.Define(1, {"A", "HARD"});
    engine.Define(2, {"A"});
    engine.Define(3, {"HARD", "A"});
    engine.Define(4);
    // 99 was never defined: it is skipped.
    engine.system.defineMetric(12, {1, 99, 2, 3, 4}, {});
    struct Case {
        Cookies cookies;
        std::vector<int32_t> fed;
    };
    // The order of cookies counts: HARD, A feeds property 3 and not property 1, which has A, HARD.
    // A part is not enough either, since A alone feeds only property 2, and an empty list feeds
    // only property 4, which has none.
    const Case cases[] = {{{"A", "HARD"}, {1}}, {{"HARD", "A"}, {3}}, {{"A"}, {2}}, {{}, {4}}, {{"B"}, {}}};
    for (const Case& c : cases) {
        // Values carry over from case to case, so they are read afresh here and the check is on
        // the difference.
        const std::vector<int32_t> before{engine.system.getPropertyValue(1), engine.system.getPropertyValue(2),
                                          engine.system.getPropertyValue(3), engine.system.getPropertyValue(4)};
        engine.system.updateMetric(12, 1, c.cookies);
        for (int32_t id = 1; id <= 4; ++id) {
            const bool fed = std::find(c.fed.begin(), c.fed.end(), id) != c.fed.end();
            EXPECT_EQ(engine.system.getPropertyValue(id), before[static_cast<size_t>(id - 1)] + (fed ? 1 : 0))
                << "property " << id << " cookies " << c.cookies.size();
        }
    }
    EXPECT_TRUE(DefaultCookiesMatcher().Match({}, {}));
}

TEST(UnlockableSystemTest, RulesDecideActivityAndWhichStepsAreAllowed) {
    struct Case {
        const char* name;
        std::shared_ptr<const ActivationRule> rule;
        int32_t value;
        bool active;
        int32_t add;
        bool allowed;
    };
    const auto ge = std::make_shared<ActiveIfGreaterThanOrEqual>();
    const auto gt = std::make_shared<ActiveIfGreaterThan>();
    const auto lt = std::make_shared<ActiveIfLessThan>();
    // The goal is 5 in all cases. The first number is the starting value and the second the step
    // added to it. Whether a step is allowed depends on its direction, not on the goal: both
    // greater rules take 0 and steps up, while the less rule takes only steps down and refuses
    // even 0.
    const Case cases[] = {
        {">= at the goal", ge, 5, true, 0, true},      {">= below the goal", ge, 4, false, 1, true},
        {">= refuses a step down", ge, 5, true, -1, false}, {"> at the goal", gt, 5, false, 0, true},
        {"> one above", gt, 6, true, 2, true},          {"> refuses a step down", gt, 6, true, -1, false},
        {"< below the goal", lt, 4, true, -1, true},    {"< at the goal", lt, 5, false, -1, true},
        {"< refuses 0", lt, 4, true, 0, false},          {"< refuses a step up", lt, 4, true, 1, false},
    };
    for (const Case& c : cases) {
        EngineFixture engine;
        Property& property = engine.Define(7, c.rule, {}, 5, c.value);
        EXPECT_EQ(property.isActive(), c.active) << c.name;
        if (c.allowed) {
            engine.system.addPropertyValue(7, c.add);
            EXPECT_EQ(property.getValue(), c.value + c.add) << c.name;
            continue;
        }
        try {
            engine.system.addPropertyValue(7, c.add);
            ADD_FAILURE() << c.name << " was allowed";
        } catch (const NotAllowedNewValueException& refused) {
            // The message carries the step, while getNewValue carries the value it would have led
            // to. For 5 with a step of -1 the text says '-1' and getNewValue returns 4.
            EXPECT_EQ(std::string(refused.what()), "Property id '7' value '" + std::to_string(c.add) + "'") << c.name;
            EXPECT_EQ(refused.getPropertyId(), 7);
            EXPECT_EQ(refused.getCurrentValue(), c.value);
            EXPECT_EQ(refused.getNewValue(), c.value + c.add);
        }
        EXPECT_EQ(property.getValue(), c.value) << c.name << ": a refused step keeps the value";
    }
}

TEST(UnlockableSystemTest, LookupsOfUndefinedIdsThrowTheirMessages) {
    EngineFixture engine;
    engine.Define(1);
    // Turns a thrown GameError into its text, so that a call which throws nothing shows up as a
    // plain text mismatch. Exceptions of other types pass through and fail the test.
    const auto message = [](auto&& call) {
        try {
            call();
        } catch (const core::GameError& error) {
            return std::string(error.what());
        }
        return std::string("nothing thrown");
    };
    EXPECT_EQ(message([&] { engine.system.updateMetric(3, 1, {}); }), "Metric id 3");
    EXPECT_EQ(message([&] { engine.system.getEntityById(8); }), "Entity id 8");
    EXPECT_EQ(message([&] { engine.system.getPropertyById(9); }), "Property id 9");
    // The missing id is found before anything is added.
    EXPECT_EQ(message([&] { engine.system.addPropertiesValue({1, 9}, 2); }), "Property id 9");
    EXPECT_EQ(engine.system.getPropertyValue(1), 0);
    // Defining an entity with the unknown property 9 is accepted; the error comes only when
    // entities are checked. A metric differs, as it skips unknown ids when it is updated.
    engine.system.defineEntity(4, {1, 9}, false);
    EXPECT_EQ(message([&] { engine.system.checkEntities(); }), "Property id 9");
    EXPECT_EQ(message([&] {
                  // The rule is valid here and the value is valid in the next check, so each
                  // message can come only from the one null argument.
                  SyncedValueProperty(1, nullptr, std::make_shared<ActiveIfLessThan>(), 0, 0, {}, {});
              }),
              "Synced value cannot be null");
    userdata::Progress progress;
    EXPECT_EQ(message([&] { SyncedValueProperty(1, std::make_unique<DefaultValue>(progress), nullptr, 0, 0, {}, {}); }),
              "Activation rule cannot be null");
}

TEST(UnlockableSystemTest, AnUpdateStoppedByARefusalKeepsWhatItAddedBefore) {
    EngineFixture engine;
    engine.Define(1);
    engine.Define(2, std::make_shared<ActiveIfLessThan>());
    engine.system.defineMetric(0, {1, 2}, {});
    // Property 1 takes the step from 0 to 3 first; property 2 then refuses it, as its less rule
    // allows no step up. Nothing is rolled back, so a caller catching this must expect a partly
    // applied update.
    EXPECT_THROW(engine.system.updateMetric(0, 3, {}), NotAllowedNewValueException);
    EXPECT_EQ(engine.system.getPropertyValue(1), 3);
    EXPECT_EQ(engine.system.getPropertyValue(2), 0);
}

TEST(UnlockableSystemTest, EntitiesUnlockOnceAndAreReportedOnce) {
    EngineFixture engine;
    engine.Define(1);
    engine.Define(2);
    engine.system.defineMetric(0, {1}, {});
    engine.system.defineMetric(1, {2}, {});
    engine.system.defineEntity(30, {1, 2}, false);
    engine.system.defineEntity(10, {1}, false);
    engine.system.defineEntity(20, {}, false);
    // No properties: unlocked by the first check.
    auto unlocked = engine.system.checkEntities();
    ASSERT_EQ(unlocked.size(), 1u);
    EXPECT_EQ(unlocked[0]->Id(), 20);
    engine.system.updateMetric(0, 5, {});
    engine.system.updateMetric(1, 5, {});
    // Both goals of 5 are reached before this check. A check between the two updates would have
    // returned entity 10 alone, since 30 also needs property 2.
    unlocked = engine.system.checkEntities();
    // Definition order, not id order.
    ASSERT_EQ(unlocked.size(), 2u);
    EXPECT_EQ(unlocked[0]->Id(), 30);
    EXPECT_EQ(unlocked[1]->Id(), 10);
    EXPECT_TRUE(engine.system.checkEntities().empty());
    // Counters dropping below the goal never lock an entity again.
    engine.system.setPropertyValue(1, 0);
    // setPropertyValue took property 1 from 5 to 0 although its rule refuses a step down through
    // addPropertyValue, so setting a value does not go through that refusal.
    EXPECT_TRUE(engine.system.checkEntityById(10).IsUnlocked());
}

TEST(UnlockableSystemTest, RedefiningAnIdReplacesItInItsPlace) {
    EngineFixture engine;
    engine.Define(1);
    engine.Define(2);
    // The new definition brings its own record, starting at 3, and the less rule makes it active
    // as 3 is below 5.
    engine.Define(1, std::make_shared<ActiveIfLessThan>(), {}, 5, 3, {"daily"});
    EXPECT_EQ(engine.system.getProperties().Ids(), (std::vector<int32_t>{1, 2}));
    EXPECT_TRUE(engine.system.getPropertyById(1).isActive());
    // One shared tag is enough: property 1 has daily but not weekly and is still reset from 3 to
    // 0. Property 2 has no tags and is left out.
    const auto reset = engine.system.resetProperties({"weekly", "daily"});
    ASSERT_EQ(reset.size(), 1u);
    EXPECT_EQ(reset[0]->getValue(), 0);
}

TEST(ProgressRecordTest, ANotReadyRecordReadsOnlyOnceItIsSetAndNeverBelowZero) {
    userdata::Progress progress = NotReadyProgress(4);
    EXPECT_EQ(progress.propertyId, 4);
    EXPECT_FALSE(IsReadyToUse(progress));
    DefaultValue value(progress);
    // The inner handler checks the text and throws again, so that the outer macro can also confirm
    // that something was thrown and of which type.
    EXPECT_THROW(
        {
            try {
                value.get();
            } catch (const core::GameError& error) {
                EXPECT_STREQ(error.what(), "Progress is not ready to use");
                throw;
            }
        },
        core::GameError);
    value.set(2);
    EXPECT_EQ(value.get(), 2);
    try {
        value.set(-1);
        ADD_FAILURE() << "-1 was stored";
    } catch (const core::GameError& error) {
        EXPECT_STREQ(error.what(), "Value < 0 is not allowed");
    }
    // The refused -1 leaves the stored 2 in place and the record still readable.
    EXPECT_EQ(value.get(), 2);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace unlockable
