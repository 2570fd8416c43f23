/*
 * Taps and types its way from the settings popup through the gift-code popup, and watches the
 * signal that carries the code out. Each tap or key needs some frames before its effect is read.
 * The list of sent codes spans the whole test, so it also shows what was not sent.
 */
#include "features/online/GiftCodePopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dungeon/ports/DeathScreenPorts.h"
#include "features/online/GiftCodeSignals.h"
#include "platform/ui/TestDriver.h"
#include "support/ui/ShellWorld.h"

namespace features {
namespace GAME_FILE_LOCAL {

constexpr const char* kGiftCode = "UI_Camera2/GiftCodePopup";
constexpr const char* kInput = "UI_Camera2/GiftCodePopup/Panel/Input";
constexpr const char* kReceive = "UI_Camera2/GiftCodePopup/Panel/Receive";
constexpr const char* kTooltipText = "UI_Camera4/TooltipPopup/Frame/Text";

// The settings' gift-code button opens the popup, which sends the code as
// typed, refuses an empty one with a tooltip, stays open meanwhile, opens
// empty each time and closes with the back key.
TEST(GiftCodePopupTest, TheSettingsOpenThePopupThatSendsTheTypedCode) {
    ui_test::ShellWorld world;
    std::vector<std::string> sent;
    // The list is captured by reference and has to outlive the dispatches below.
    world.Get<UseGiftCodeSignal>().AddListener([&sent](std::string code) { sent.push_back(code); });
    world.Get<dungeon::ShowSettingPopupSignal>().Dispatch([] {});
    world.Opened();
    ASSERT_TRUE(world.Driver().Tap("UI_Camera2/SettingPopup/Panel/GiftCode"));
    world.Opened();
    ASSERT_TRUE(world.IsShown(kGiftCode));

    ASSERT_TRUE(world.Driver().Tap(kReceive));
    world.Frames(2);
    EXPECT_EQ(world.Driver().Text(kTooltipText), "Enter a gift code");
    EXPECT_TRUE(sent.empty()) << "an empty code is never sent";
    world.Seconds(3.0f);

    ASSERT_TRUE(world.Driver().Tap(kInput));
    world.Driver().Type(" Welcome ");
    ASSERT_TRUE(world.Driver().Tap(kReceive));
    world.Frames(2);
    // Compares the whole list, so the refused empty tap must have added nothing and this tap
    // exactly one code.
    EXPECT_EQ(sent, std::vector<std::string>{" Welcome "}) << "blanks and case kept";
    EXPECT_TRUE(world.IsShown(kGiftCode)) << "the popup stays open while the code is redeemed";
    world.Seconds(3.0f);

    world.PressBack();
    world.Frames(2);
    EXPECT_FALSE(world.IsShown(kGiftCode));
    // Works without opening the settings again: the back key closed just the top popup.
    ASSERT_TRUE(world.Driver().Tap("UI_Camera2/SettingPopup/Panel/GiftCode"));
    world.Opened();
    EXPECT_EQ(world.Driver().Text(std::string(kInput) + "/Text"), "") << "reopened empty";
}

}  // namespace GAME_FILE_LOCAL
}  // namespace features
