/*
 * Checks how an analytics event travels from the sender to its targets and on to a recording sink.
 * The sender passes one bag of values to its targets in the order they were added; the cloud
 * target rewrites the event name, the engine target keeps it, and both convert the values. The
 * last test joins the pieces to show which failures stay with one target and which end the whole
 * send.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cloud/AnalyticsSink.h"
#include "services/analytics/EventData.h"
#include "services/analytics/Sender.h"
#include "support/core/LogCapture.h"

namespace GAME_FILE_LOCAL {

using platform::cloud::RecordingSink;
using services::CustomEventData;

// Notes every event it receives, with the bag's address.
class NotingTarget final : public services::Target {
public:
    // The list is held by reference so that several targets write into one vector, which shows
    // their order. It must outlive them.
    NotingTarget(std::vector<std::string>& notes, std::string name) : notes(notes), name(std::move(name)) {}
    void Receive(std::string_view eventName, const CustomEventData& bag) override {
        notes.push_back(name + " " + std::string(eventName));
        // Keeps the address alone, to prove that the targets receive the same bag and not a copy.
        // It is valid for as long as the sender's caller keeps the bag.
        lastBag = &bag;
    }
    std::vector<std::string>& notes;
    std::string name;
    const CustomEventData* lastBag = nullptr;
};

TEST(Sender, EveryTargetGetsTheEventInTheOrderAddedWithTheSameBag) {
    std::vector<std::string> notes;
    services::Sender sender;
    auto first = std::make_unique<NotingTarget>(notes, "cloud");
    auto second = std::make_unique<NotingTarget>(notes, "engine");
    // The raw pointers are taken before ownership moves to the sender. They can be used until
    // ClearTargets below, and are not read after it.
    const NotingTarget* cloud = first.get();
    const NotingTarget* engine = second.get();
    sender.AddTarget(std::move(first));
    // A null target is accepted and leaves no trace: the send below still reaches the two real
    // ones.
    sender.AddTarget(nullptr);
    sender.AddTarget(std::move(second));
    const CustomEventData bag;
    sender.Send("General.StartGame", bag);
    EXPECT_EQ(notes, (std::vector<std::string>{"cloud General.StartGame", "engine General.StartGame"}));
    EXPECT_EQ(cloud->lastBag, &bag);
    EXPECT_EQ(engine->lastBag, &bag);

    // Switched off, or without targets, nothing goes anywhere.
    sender.SetEnabled(false);
    sender.Send("General.InitData", bag);
    // The sender is switched on again first, so that the next silent send is due to the missing
    // targets and not to the switch.
    sender.SetEnabled(true);
    sender.ClearTargets();
    sender.Send("General.InitData", bag);
    EXPECT_EQ(notes.size(), 2u);
}

TEST(CloudAnalyticsTarget, RenamesTheEventForTheHostedService) {
    struct Case {
        const char* sent;
        const char* hosted;
    };
    // Dots become underscores, including the second one in the third row. The first row also loses
    // InDungeonMode, and a name without dots passes unchanged.
    const Case cases[] = {
        {"PlayerProgression.UseHpPotionInDungeonMode", "PlayerProgression_UseHpPotion"},
        {"Coreloop.SellItem", "Coreloop_SellItem"},
        {"PlayerProgression.LevelUp.Detail", "PlayerProgression_LevelUp_Detail"},
        {"Marketing.LevelUp_25", "Marketing_LevelUp_25"},
        {"core_sell_item", "core_sell_item"},
    };
    for (const Case& c : cases) {
        // A new sink for each row makes entry 0 the event of that row.
        auto sink = std::make_shared<RecordingSink>();
        services::CloudAnalyticsTarget(sink).Receive(c.sent, CustomEventData());
        ASSERT_EQ(sink->Events().size(), 1u);
        EXPECT_EQ(sink->Events()[0].name, c.hosted);
        EXPECT_TRUE(sink->Events()[0].params.empty());
        auto engine = std::make_shared<RecordingSink>();
        services::EngineAnalyticsTarget(engine).Receive(c.sent, CustomEventData());
        EXPECT_EQ(engine->Events()[0].name, c.sent);
        EXPECT_TRUE(engine->Events()[0].custom);
    }
}

// Each kind of value as the two services take it, in the bag's order.
TEST(AnalyticsTargets, ConvertEachKindOfValue) {
    using SinkValue = std::variant<int64_t, double, std::string>;
    CustomEventData bag;
    bag.Add("int", int32_t{-7})
        .Add("long", int64_t{1} << 40)
        .Add("float", 1.5f)
        .Add("double", 2.25)
        .Add("yes", true)
        .Add("no", false)
        .Add("text", std::string("Daz"));
    // Values narrow down to three kinds: whole numbers widen to int64_t, float widens to double,
    // and booleans become the texts True and False. 1.5 is exact as a float, so the comparison
    // after widening is exact too.
    const std::vector<SinkValue> expected = {SinkValue(int64_t{-7}), SinkValue(int64_t{1} << 40), SinkValue(1.5),
                                             SinkValue(2.25),        SinkValue(std::string("True")),
                                             SinkValue(std::string("False")), SinkValue(std::string("Daz"))};
    // Both targets write to one sink, so a single list of expected values checks the two
    // conversions.
    auto sink = std::make_shared<RecordingSink>();
    services::CloudAnalyticsTarget(sink).Receive("e", bag);
    services::EngineAnalyticsTarget(sink).Receive("e", bag);
    ASSERT_EQ(sink->Events().size(), 2u);
    for (const auto& event : sink->Events()) {
        // The sizes must agree before the loop, which indexes the parameters by the expected list.
        ASSERT_EQ(event.params.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(event.params[i].name, bag.Data()[i].key);
            EXPECT_EQ(event.params[i].value, expected[i]) << event.params[i].name;
        }
    }
}

// A kind the hosted service has no parameter for is logged and the event
// skipped there only; an absent value stops the fan-out.
TEST(AnalyticsTargets, AnUnconvertibleValueDropsTheEventAtTheCloudAndAnAbsentOneStopsTheFanOut) {
    auto cloud = std::make_shared<RecordingSink>();
    auto engine = std::make_shared<RecordingSink>();
    services::Sender sender;
    // The cloud target is added first on purpose for both cases: its failure comes before the
    // engine's turn, so the engine's event count shows whether the send went on.
    sender.AddTarget(std::make_unique<services::CloudAnalyticsTarget>(cloud));
    sender.AddTarget(std::make_unique<services::EngineAnalyticsTarget>(engine));

    test_support::LogCapture log;
    CustomEventData unsigned64;
    // The cloud target has no conversion for uint64_t, while the engine target turns it into the
    // int64_t 5.
    unsigned64.Add("count", uint64_t{5});
    sender.Send("e", unsigned64);
    EXPECT_TRUE(log.HasError("Missing conversion logic for value of type: UInt64"));
    EXPECT_TRUE(cloud->Events().empty());
    ASSERT_EQ(engine->Events().size(), 1u);
    EXPECT_EQ(engine->Events()[0].params[0].value, (std::variant<int64_t, double, std::string>(int64_t{5})));

    CustomEventData absent;
    absent.Add("level", services::EventValue{});
    // The exception leaves Send itself. The engine target comes later in the order and is not
    // reached, so its count stays at the 1 from the event before.
    EXPECT_THROW(sender.Send("e", absent), std::invalid_argument);
    EXPECT_TRUE(cloud->Events().empty());
    EXPECT_EQ(engine->Events().size(), 1u);
}

}  // namespace GAME_FILE_LOCAL
