#pragma once

#include "app/standins/StandInAnalytics.h"

namespace test_support {

// The stand-in of the analytics families the facade does not build yet:
// each event is recorded (Sent(), oldest first) and logged. Tests of the
// facade and of the start-up's events use it as the facade's stand-in.
using AnalyticsRecorder = app::StandInMetric;

}  // namespace test_support
