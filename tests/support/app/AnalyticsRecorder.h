#pragma once

#include "app/standins/StandInAnalytics.h"

namespace test_support {

// The analytics the game sends to until its service lands: each event is
// recorded (Sent(), oldest first) and logged. Tests of the analytics facade
// and of the start-up's events use it as their sink.
using AnalyticsRecorder = app::StandInMetric;

}  // namespace test_support
