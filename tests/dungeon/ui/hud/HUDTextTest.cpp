/*
 * Tests the emitter that shows floating texts over a fighter. Add only queues a request; each
 * scene update then turns at most one request into a live entry with its own label, ages the live
 * entries by the frame time and moves ended ones to a free list for reuse. The tests therefore
 * steer everything through the number and length of frames, where a frame of zero seconds shows an
 * entry without ageing it. A last test builds the emitter from a template to check its curves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dungeon/ui/hud/HUDComponents.h"
#include "dungeon/ui/hud/HUDText.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/ui/Label.h"
#include "support/platform/ui/UiTestScene.h"

namespace GAME_FILE_LOCAL {

using battle::HUDTextInfo;
using battle::HUDTextType;
using dungeon::HUDText;

class HUDTextTest : public ::testing::Test {
protected:
    // The two references are set from the scene, so ui must stay declared ahead of them. A font
    // size of 20 is what the stacking heights are worked out from.
    HUDTextTest() : object(ui.scene.CreateObject("DamageText", &ui.Root())), emitter(object.AddComponent<HUDText>()) {
        object.SetLayer(ui.Root().Layer());
        style.size = 20;
    }

    // Runs Update alone. A deltaTime of 0 acts as a paused game: queued requests still appear, but
    // nothing ages.
    void Frames(int count, float deltaTime = 0.01f) {
        for (int i = 0; i < count; ++i) ui.scene.Update(deltaTime);
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const HUDText::Entry& entry : emitter.LiveEntries()) texts.push_back(entry.label->text);
        return texts;
    }
    // The index counts from the oldest live entry and must be below the number of live entries.
    float Height(std::size_t index) const {
        return emitter.LiveEntries()[index].label->GetTransform().LocalPosition().y;
    }

    test_support::UiTestScene ui;
    platform::engine::SceneObject& object;
    HUDText& emitter;
    HUDTextInfo style{HUDTextType::DMG};
};

TEST_F(HUDTextTest, ABurstShowsOneEntryAFrameStackedUnderTheCeiling) {
    // With both offsets at zero, the heights below are pure stacking steps and can be compared
    // exactly.
    emitter.maxRandomStartOffset = {0.0f, 0.0f, 0.0f};
    emitter.maxOffsetValue = 0.0f;
    for (int i = 0; i < 10; ++i) emitter.Add(std::to_string(i), style);
    EXPECT_FALSE(emitter.isVisible()) << "nothing is drawn in the frame of the request";
    std::vector<float> heights;
    // Ten frames of 0.01 s stay far below the life of one second, so no entry ends and the live
    // count equals the frame number.
    for (int frame = 1; frame <= 10; ++frame) {
        Frames(1);
        ASSERT_EQ(emitter.LiveEntries().size(), static_cast<std::size_t>(frame));
        heights.push_back(Height(static_cast<std::size_t>(frame - 1)));
    }
    // 0.75 of the font size of 20 a step, until the next step would reach 70.
    EXPECT_EQ(heights, (std::vector<float>{0, 15, 30, 45, 60, 0, 15, 30, 45, 60}));
    // Entries stay in the order they were requested.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
}

// Floats and integers both get the sign and rounding of a number, while a string passes unchanged.
// The format is applied last, around the finished text.
TEST_F(HUDTextTest, NumbersAndTextsGoThroughTheFormat) {
    const struct {
        HUDText::Content content;
        const char* format;
        std::string shown;
    } cases[] = {
        {12.6f, "", "+13"}, {-12.4f, "", "12"}, {0.0f, "", "0"},      {int32_t{7}, "", "+7"},
        {std::string("Miss"), "", "Miss"},     {12.6f, "[{0}]", "[+13]"}, {std::string("Dodge"), "<{0}>", "<Dodge>"},
    };
    for (const auto& c : cases) {
        emitter.textFormat = c.format;
        emitter.Add(c.content, style);
        Frames(1);
        // Earlier cases are still alive at this point, so the newest entry is the one at the back.
        EXPECT_EQ(emitter.LiveEntries().back().label->text, c.shown);
    }
}

TEST_F(HUDTextTest, TheStyleDressesTheLabel) {
    style.color = {1.0f, 0.5f, 0.0f, 1.0f};
    style.gradientTop = {1.0f, 1.0f, 1.0f, 1.0f};
    style.gradientBot = {0.5f, 0.5f, 0.5f, 1.0f};
    style.outlineColor = {0.1f, 0.2f, 0.3f, 1.0f};
    style.size = 30;
    style.outlineSize = 2;
    emitter.Add(std::string("x"), style);
    Frames(1);
    const platform::ui::Label& label = *emitter.LiveEntries()[0].label;
    EXPECT_EQ(label.color, style.color);
    // The gradient is tinted by the style's colour, channel by channel: 0.5 x 1, 0.5 x 0.5 and 0.5
    // x 0 give 0.5, 0.25 and 0.
    EXPECT_EQ(label.gradientBottom, (platform::engine::Color{0.5f, 0.25f, 0.0f, 1.0f}));
    EXPECT_EQ(label.outlineColor, style.outlineColor);
    EXPECT_EQ(label.fontSize, 30);
    EXPECT_EQ(label.outlineWidth, 2);
    EXPECT_EQ(label.depth, 10);
}

TEST_F(HUDTextTest, DefaultCurvesGrowInTheFirstQuarterAndStayOpaque) {
    emitter.Add(std::string("x"), style);
    // A frame of no time shows the label at age zero, where the growth curve is at its lowest.
    Frames(1, 0.0f);
    const platform::ui::Label& label = *emitter.LiveEntries()[0].label;
    EXPECT_FLOAT_EQ(label.GetTransform().LocalScale().x, HUDText::kMinScale);
    // 25 frames of 0.01 s bring the age to 0.25 s, the end of the growth. The 70 frames after that
    // reach 0.95 s, still inside the life.
    Frames(25, 0.01f);
    EXPECT_FLOAT_EQ(label.GetTransform().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(label.alpha, 1.0f);
    Frames(70, 0.01f);
    EXPECT_FLOAT_EQ(label.GetTransform().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(label.alpha, 1.0f) << "the fade keys lie past the end of the life";
}

TEST_F(HUDTextTest, EntriesEndAfterTheirScaledLifeAndFreezeWhenPaused) {
    emitter.Add(std::string("x"), style);
    Frames(1, 0.0f);
    const float start = Height(0);
    Frames(50, 0.0f);
    EXPECT_EQ(emitter.LiveEntries().size(), 1u) << "a paused game keeps the text";
    EXPECT_FLOAT_EQ(Height(0), start) << "and does not move it";
    // 0.25 has an exact binary form, so four frames add up to exactly 1 s and test the limit
    // itself. The entry ends only once its age is greater than its life, which the next 0.01 s
    // brings about.
    Frames(4, 0.25f);
    EXPECT_EQ(emitter.LiveEntries().size(), 1u) << "exactly one second is not past the life";
    EXPECT_TRUE(emitter.isVisible());
    Frames(1, 0.01f);
    EXPECT_FALSE(emitter.isVisible());
    EXPECT_EQ(emitter.FreeEntryCount(), 1u);
}

TEST_F(HUDTextTest, FinishedLabelsAreReusedSoSteadyCombatMakesNone) {
    for (int round = 0; round < 5; ++round) {
        for (int i = 0; i < 3; ++i) emitter.Add(float(i + 1), style);
        Frames(3);
        // Two frames of 0.6 s take the three entries past their life of one second, so the next
        // round finds their labels free. Five rounds show 15 texts with three labels.
        Frames(2, 0.6f);
        EXPECT_FALSE(emitter.isVisible());
    }
    EXPECT_EQ(emitter.LabelsMade(), 3);
    EXPECT_EQ(object.ChildCount(), 3);
}

// A hidden object gets no updates, so requests wait in the queue and none is lost. On return they
// come out at the usual pace of one a frame, not in a burst.
TEST_F(HUDTextTest, RequestsWhileHiddenAreShownOneAFrameOnReturn) {
    object.SetActive(false);
    for (int i = 0; i < 3; ++i) emitter.Add(std::to_string(i), style);
    Frames(5);
    EXPECT_EQ(emitter.QueuedCount(), 3u);
    object.SetActive(true);
    for (std::size_t shown = 1; shown <= 3; ++shown) {
        Frames(1);
        EXPECT_EQ(emitter.LiveEntries().size(), shown);
    }
    EXPECT_EQ(emitter.QueuedCount(), 0u);
}

// Hiding blanks and disables the label but does not end the entry. After the return the entry
// plays out its remaining life without its old text.
TEST_F(HUDTextTest, HidingClearsTheLiveTexts) {
    emitter.Add(std::string("x"), style);
    Frames(1);
    object.SetActive(false);
    EXPECT_EQ(emitter.LiveEntries()[0].label->text, "");
    EXPECT_FALSE(emitter.LiveEntries()[0].label->Enabled());
    object.SetActive(true);
    Frames(1);
    EXPECT_TRUE(emitter.LiveEntries()[0].label->Enabled()) << "it runs on with an empty text";
}

TEST_F(HUDTextTest, StartOffsetsRepeatForTheSameSeed) {
    // The seed source answers with the same number on each call, so both entries draw the same
    // horizontal offset although they start at different times.
    emitter.viewSeed = [] { return 42; };
    emitter.Add(std::string("a"), style);
    emitter.Add(std::string("b"), style);
    Frames(1);
    Frames(1, 0.5f);
    const auto first = emitter.LiveEntries()[0].startOffset;
    const auto second = emitter.LiveEntries()[1].startOffset;
    EXPECT_EQ(first.x, second.x);
    // The offset can go either way, by up to 30 across and 10 up or down with the emitter's
    // default settings.
    EXPECT_LE(std::abs(first.x), 30.0f);
    EXPECT_LE(std::abs(first.y), 10.0f);
}

// A template's curves replace the emitter's own, each its own (rise, fade,
// growth), and those it leaves out stay the defaults: at the start of a
// life they give no rise, full opacity and the least scale.
TEST(HUDTextTemplateTest, ATemplatesCurvesReplaceTheDefaultsEachItsOwn) {
    // Builds a curve with the same value at both ends, so the value read at age zero is the value
    // given. The leading comma lets the result be appended straight after another field of the
    // component.
    const auto flat = [](const char* key, const char* value) {
        return std::string(", \"") + key + R"(": {"keys": [{"time": 0, "value": )" + value + R"(}, {"time": 1, "value": )" +
               value + "}]}";
    };
    // The curve text to add to the template, and what a label should show at the start of its
    // life.
    struct Case {
        std::string curves;
        float rise;
        float alpha;
        float scale;
    };
    const Case cases[] = {
        {"", 0.0f, 1.0f, HUDText::kMinScale},
        {flat("offsetCurve", "0.5"), 0.5f, 1.0f, HUDText::kMinScale},
        {flat("alphaCurve", "0.25"), 0.0f, 0.25f, HUDText::kMinScale},
        {flat("scaleCurve", "3"), 0.0f, 1.0f, 3.0f},
        {flat("offsetCurve", "0.5") + flat("alphaCurve", "0.25") + flat("scaleCurve", "3"), 0.5f, 0.25f, 3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.curves);
        test_support::UiTestScene ui;
        // The component types must be registered before Instantiate, which looks up "HUDText" by
        // name.
        dungeon::RegisterHUDComponents(ui.registry);
        const auto parsed = platform::engine::SceneTemplate::Parse(
            "GUIPrefabs/Dungeon/SpawnDamageText",
            R"({"layer": "UI", "components": [{"type": "HUDText", "maxRandomStartOffset": [0, 0, 0])" + c.curves + "}]}");
        ASSERT_TRUE(parsed.Ok()) << parsed.ErrorMessage();
        const auto made = ui.scene.Instantiate(*parsed.Value(), &ui.Root());
        ASSERT_TRUE(made.Ok()) << made.ErrorMessage();
        HUDText& emitter = *made.Value()->GetComponent<HUDText>();
        emitter.Add(std::string("x"), HUDTextInfo{HUDTextType::DMG});
        // A frame of no time creates the entry and leaves it at age zero. The template sets the
        // random start to zero, so the label's height is the rise alone.
        ui.scene.Update(0.0f);
        const platform::ui::Label& label = *emitter.LiveEntries().at(0).label;
        EXPECT_FLOAT_EQ(label.GetTransform().LocalPosition().y, c.rise);
        EXPECT_FLOAT_EQ(label.alpha, c.alpha);
        EXPECT_FLOAT_EQ(label.GetTransform().LocalScale().x, c.scale);
    }
}

}  // namespace GAME_FILE_LOCAL
