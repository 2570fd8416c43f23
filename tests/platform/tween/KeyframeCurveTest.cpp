#include "platform/tween/KeyframeCurve.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>

#include "platform/Error.h"
#include "platform/json/Json.h"
#include "platform/tween/Spring.h"
#include "support/core/AllocationCounter.h"

namespace platform::tween {
namespace GAME_FILE_LOCAL {

struct CurveCase {
    const char* what;
    const char* keys;  // the curve as content writes it
    float time;
    float expected;  // worked out by hand from the Hermite basis
};

// h00 = 2s³ - 3s² + 1, h10 = s³ - 2s² + s, h01 = -2s³ + 3s², h11 = s³ - s²,
// value = h00·v0 + h10·span·out0 + h01·v1 + h11·span·in1.
const CurveCase kCurveCases[] = {
    {"flat tangents at a key", R"([{"time":0,"value":0},{"time":1,"value":1}])", 0.0f, 0.0f},
    {"flat tangents at the last key", R"([{"time":0,"value":0},{"time":1,"value":1}])", 1.0f, 1.0f},
    {"flat tangents halfway", R"([{"time":0,"value":0},{"time":1,"value":1}])", 0.5f, 0.5f},
    // s = 0.25: h01 = -0.03125 + 0.1875
    {"flat tangents a quarter in", R"([{"time":0,"value":0},{"time":1,"value":1}])", 0.25f, 0.15625f},
    // span 2, s = 0.5: 0.125·2·2 + 0.5·1
    {"a steep start over a span of 2", R"({"keys":[{"time":0,"value":0,"outTangent":2},{"time":2,"value":1}]})", 1.0f, 1.0f},
    // s = 0.25: 0.140625·2·2 + 0.15625·1
    {"a steep start a quarter in", R"({"keys":[{"time":0,"value":0,"outTangent":2},{"time":2,"value":1}]})", 0.5f, 0.71875f},
    // s = 0.5 on the second segment (1 → 0, out -1... in 0): 0.5·1 + 0.125·1·(-1) + 0 + (-0.125)·1·0
    {"the second of two segments", R"([{"time":0,"value":0},{"time":1,"value":1,"inTangent":5,"outTangent":-1},{"time":2,"value":0}])", 1.5f, 0.375f},
    {"the middle key itself", R"([{"time":0,"value":0},{"time":1,"value":1,"inTangent":5,"outTangent":-1},{"time":2,"value":0}])", 1.0f, 1.0f},
    {"before the first key holds its value", R"([{"time":0.5,"value":3},{"time":1,"value":1}])", -4.0f, 3.0f},
    {"after the last key holds its value", R"([{"time":0,"value":0},{"time":1,"value":7}])", 9.0f, 7.0f},
    // slope-1 tangents make the straight line: s at every point
    {"slope-one tangents are a straight line", R"([{"time":0,"value":0,"outTangent":1},{"time":1,"value":1,"inTangent":1}])", 0.3f, 0.3f},
};

TEST(KeyframeCurveTest, EvaluatesTheHermiteSplineAtAndBetweenKeys) {
    for (const CurveCase& c : kCurveCases) {
        const KeyframeCurve curve = KeyframeCurve::FromJson(json::Parse(c.keys), c.what);
        EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-5f) << c.what;
    }
}

TEST(KeyframeCurveTest, TheDefaultCurveIsTheLineFromZeroToOne) {
    for (const float t : {0.0f, 0.2f, 0.5f, 0.9f, 1.0f}) {
        EXPECT_NEAR(KeyframeCurve::Linear().Evaluate(t), t, 1e-6f);
        EXPECT_NEAR(KeyframeCurve().Evaluate(t), t, 1e-6f);
    }
    EXPECT_EQ(KeyframeCurve().Evaluate(2.0f), 1.0f);
    EXPECT_EQ(KeyframeCurve().Evaluate(-1.0f), 0.0f);
}

TEST(KeyframeCurveTest, BadCurvesNameTheSourceAndTheKey) {
    struct BadCurve {
        const char* text;
        const char* message;
    };
    const BadCurve cases[] = {
        {R"({"points":[]})", "Curve 'slash' has no 'keys'"},
        {R"({"keys":3})", "Curve 'slash': the keys are not a list"},
        {R"([{"time":0,"value":0},{"value":1}])", "Curve 'slash': key 1 has no 'time'"},
        {R"([{"time":0,"value":"high"}])", "Curve 'slash': 'value' of key 0 is not a number"},
        {R"([{"time":1,"value":0},{"time":1,"value":1}])", "Curve 'slash': Curve keys must rise in time: key 1 at 1 follows 1"},
    };
    for (const BadCurve& c : cases) {
        try {
            KeyframeCurve::FromJson(json::Parse(c.text), "slash");
            ADD_FAILURE() << c.text << " was accepted";
        } catch (const Error& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

// A fighter's flash copies its row's curve, a pooled copy's tween starts
// from the straight line and a template's curve is read for each copy: each
// such curve takes the memory an ended one left. On a thread of its own,
// whose spare memory starts empty.
TEST(KeyframeCurveTest, ACurveMadeAfterAnEndedOneTakesItsMemory) {
    const KeyframeCurve row({{0.0f, 0.0f, 0.0f, 2.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}});
    const json::Json text = json::Parse(R"([{"time":0,"value":1},{"time":2,"value":0}])");
    const struct {
        const char* what;
        std::function<KeyframeCurve()> make;
        std::size_t keys;
    } cases[] = {
        {"a copy of a row's curve", [&row] { return row; }, 3},
        {"the straight line", [] { return KeyframeCurve::Linear(); }, 2},
        {"a curve read from its keys", [&text] { return KeyframeCurve::FromJson(text, "fade"); }, 2},
    };
    for (const auto& c : cases) {
        std::thread([&c] {
            c.make();
            const size_t before = testsupport::AllocationCount();
            const KeyframeCurve made = c.make();
            EXPECT_EQ(testsupport::AllocationCount() - before, 0u) << c.what;
            EXPECT_EQ(made.Keys().size(), c.keys) << c.what;
        }).join();
    }
}

TEST(SpringTest, SpringLerpCoversOneMinusTheDecayOfTheWay) {
    // 1 - e^(-5 · 0.1) = 0.3934693
    EXPECT_NEAR(SpringLerp(0.0f, 10.0f, 5.0f, 0.1f), 3.934693f, 1e-5f);
    // Two short steps land where one long step does.
    const float twice = SpringLerp(SpringLerp(0.0f, 10.0f, 5.0f, 0.05f), 10.0f, 5.0f, 0.05f);
    EXPECT_NEAR(twice, SpringLerp(0.0f, 10.0f, 5.0f, 0.1f), 1e-5f);
    EXPECT_EQ(SpringLerp(4.0f, 10.0f, 5.0f, 0.0f), 4.0f);
    const engine::Vector3 moved = SpringLerp(engine::Vector3{0, 0, 0}, engine::Vector3{10, -10, 0}, 5.0f, 0.1f);
    EXPECT_NEAR(moved.x, 3.934693f, 1e-5f);
    EXPECT_NEAR(moved.y, -3.934693f, 1e-5f);
}

TEST(SpringTest, SpringDampenKeepsTheDecayedShareOfTheVelocity) {
    // e^(-8 · 0.25) = 0.1353353
    const engine::Vector3 slowed = SpringDampen({10.0f, 0.0f, -2.0f}, 8.0f, 0.25f);
    EXPECT_NEAR(slowed.x, 1.353353f, 1e-5f);
    EXPECT_NEAR(slowed.z, -0.2706706f, 1e-5f);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace platform::tween
