/*
 * Checks the stopwatch base class through a small subclass that records each duration handed to
 * OnSend. StartTrack, EndTrack and Send must come in that order; an end before the start, or a
 * send while the timing is open, throws and records nothing.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "services/analytics/DurationMetric.h"
#include "support/core/LogCapture.h"

namespace GAME_FILE_LOCAL {

// Notes the duration of every send.
class Timed final : public services::DurationMetric {
public:
    std::vector<double> sent;

protected:
    std::string_view ClassName() const override { return "Timed"; }
    void OnSend(double duration) override { sent.push_back(duration); }
};

TEST(DurationMetric, MeasuresFromTheStartToTheEndAndSendsAsOftenAsAsked) {
    test_support::LogCapture log;
    Timed timed;
    EXPECT_TRUE(timed.IsTracking());
    timed.StartTrack(10.0);
    timed.EndTrack(12.5);
    EXPECT_FALSE(timed.IsTracking());
    EXPECT_DOUBLE_EQ(timed.Duration(), 2.5);
    timed.Send();
    timed.Send();
    // Sending does not use up the measurement: 12.5 less 10.0 goes out twice.
    EXPECT_EQ(timed.sent, (std::vector<double>{2.5, 2.5}));
    EXPECT_EQ(log.Count("Timed: StartTrack@10"), 1);
    EXPECT_EQ(log.Count("Timed: EndTrack@12.5"), 1);
    EXPECT_EQ(log.Count("Timed: Send, duration 2.5"), 2);

    // An end at the start is allowed; a later end moves the end.
    timed.StartTrack(20.0);
    // Starting again reopens a finished timer, so one object can serve several measurements.
    EXPECT_TRUE(timed.IsTracking());
    timed.EndTrack(20.0);
    EXPECT_DOUBLE_EQ(timed.Duration(), 0.0);
    timed.EndTrack(21.0);
    EXPECT_DOUBLE_EQ(timed.Duration(), 1.0);
}

TEST(DurationMetric, RefusesAnEndBeforeTheStartAndASendBeforeTheEnd) {
    Timed timed;
    EXPECT_THROW(
        try { timed.Duration(); } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), "Timed hasnot been finished. May be EndTrack() has not been called.");
            throw;
        },
        std::logic_error);
    timed.StartTrack(10.0);
    EXPECT_THROW(
        try { timed.EndTrack(9.0); } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "End time is less than start time");
            throw;
        },
        std::invalid_argument);
    // The refused end leaves the timing open, so the send below has no duration to give and throws
    // as well.
    EXPECT_TRUE(timed.IsTracking());
    EXPECT_THROW(timed.Send(), std::logic_error);
    EXPECT_TRUE(timed.sent.empty());
}

}  // namespace GAME_FILE_LOCAL
