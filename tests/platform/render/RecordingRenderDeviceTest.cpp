/*
 * Checks the render device that records drawing calls instead of showing them. One helper draws a
 * fixed frame, and the tests compare the recorded commands, their clips and their bounds with it.
 * Further tests show that a new frame drops the state of the last, and that repeating a frame
 * reuses the memory already held.
 */
#include "platform/render/headless/RecordingRenderDevice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/core/AllocationCounter.h"

namespace platform::render {
namespace GAME_FILE_LOCAL {

using Kind = DrawCommand::Kind;

constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};

// One frame of a label over a panel, clipped to the panel, with a line and
// a ball outside it.
void DrawPanelFrame(RenderDevice& device, const std::vector<TextRun>& runs, const TextStyle& style) {
    device.BeginFrame({0.0f, 0.0f, 0.0f, 1.0f});
    device.FillRect({10, 10, 100, 50}, kGreen);
    // The clip is set after the panel is filled and lifted before the line, so the text is the one
    // command that carries it.
    device.SetClip(engine::Rect{10, 10, 100, 50});
    device.DrawText(runs, {10, 10, 100, 50}, style);
    device.SetClip(std::nullopt);
    device.DrawLine({120, 5}, {110, 25}, kRed);
    device.FillCircle({200, 100}, 4.0f, kRed);
    device.EndFrame();
}

TEST(RecordingRenderDevice, KeepsEachCallOfTheFrameInOrderWithItsClip) {
    RecordingRenderDevice device(320, 200);
    TextStyle style;
    style.outlineWidth = 1;
    // Two runs of different colours make one text command: its text is the runs joined, and its
    // colour is that of the first run, green.
    const std::vector<TextRun> runs{{"Gold: ", kGreen}, {"120 coins in the chest", kRed, true}};
    DrawPanelFrame(device, runs, style);

    const auto commands = device.Commands();
    ASSERT_EQ(commands.size(), 4u);
    EXPECT_EQ(commands[0].kind, Kind::FillRect);
    EXPECT_EQ(commands[0].color, kGreen);
    EXPECT_FALSE(commands[0].clip.has_value());
    EXPECT_EQ(commands[1].kind, Kind::Text);
    EXPECT_EQ(commands[1].text, "Gold: 120 coins in the chest");
    EXPECT_EQ(commands[1].runs, runs);
    EXPECT_EQ(commands[1].style, style);
    EXPECT_EQ(commands[1].color, kGreen);
    EXPECT_EQ(commands[1].clip, (engine::Rect{10, 10, 100, 50}));
    EXPECT_EQ(commands[2].kind, Kind::DrawLine);
    // The line runs leftwards, from (120, 5) to (110, 25). Its rect is the box around both ends,
    // with the smaller coordinates first and a positive size, while from keeps the starting point.
    EXPECT_EQ(commands[2].rect, (engine::Rect{110, 5, 10, 20}));
    EXPECT_EQ(commands[2].from, (engine::Vector2{120, 5}));
    EXPECT_FALSE(commands[2].clip.has_value());
    EXPECT_EQ(commands[3].kind, Kind::FillCircle);
    // A circle's rect is the square around it: centre (200, 100) and radius 4 give 196, 96 and a
    // side of 8.
    EXPECT_EQ(commands[3].rect, (engine::Rect{196, 96, 8, 8}));
    EXPECT_EQ(device.FindText("Gold: 120 coins in the chest"), &commands[1]);
    // The search compares the whole text, so the beginning of a label does not find it.
    EXPECT_EQ(device.FindText("Gold"), nullptr);
}

TEST(RecordingRenderDevice, ANewFrameForgetsTheLastOnesCallsAndClip) {
    RecordingRenderDevice device(320, 200);
    device.BeginFrame({});
    device.SetClip(engine::Rect{0, 0, 1, 1});
    device.FillRect({0, 0, 5, 5}, kRed);
    device.FillRect({0, 0, 5, 5}, kRed);
    // A frame left unended still gives way to the next.
    device.BeginFrame(kGreen);
    device.DrawRect({1, 2, 3, 4}, kGreen);
    device.EndFrame();
    ASSERT_EQ(device.Commands().size(), 1u);
    EXPECT_EQ(device.Commands()[0].kind, Kind::DrawRect);
    EXPECT_FALSE(device.Commands()[0].clip.has_value());
    EXPECT_EQ(device.ClearColor(), kGreen);
    // The frame that was never ended is not counted; the count goes up for the one that reached
    // EndFrame.
    EXPECT_EQ(device.FrameCount(), 1);
}

TEST(RecordingRenderDevice, FramesLikeTheFirstAllocateNothing) {
    RecordingRenderDevice device(320, 200);
    const std::vector<TextRun> runs{{"A label longer than a short string", kGreen}, {" and its tail", kRed}};
    // The first frame may allocate while the lists and strings grow to size. Counting starts after
    // it, and ten more frames of the same calls must fit in what is there.
    DrawPanelFrame(device, runs, {});
    const size_t before = testsupport::AllocationCount();
    for (int frame = 0; frame < 10; ++frame) DrawPanelFrame(device, runs, {});
    EXPECT_EQ(testsupport::AllocationCount(), before);
    EXPECT_EQ(device.FrameCount(), 11);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace platform::render
