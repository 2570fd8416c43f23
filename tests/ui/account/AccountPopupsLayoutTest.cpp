/*
 * Opens each account popup in a started shell, waits until it has scaled in, and expects the
 * screen census to find no fault, once for saving and once for loading. A failing comparison
 * prints the census lines, which name the widgets at fault.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/TestDriver.h"
#include "support/ui/ScreenCensus.h"
#include "support/ui/ShellWorld.h"
#include "ui/account/AccountSignals.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"

namespace GAME_FILE_LOCAL {

using ui_test::ShellWorld;

// The hero has to be selected by its id as well as added, to become the account's current one.
std::shared_ptr<userdata::UserData> AccountWithHero(const std::string& name) {
    auto account = std::make_shared<userdata::UserData>();
    auto& hero = account->AddCharacter(std::make_unique<userdata::MainCharacterData>());
    hero.SetDisplayName(name);
    account->SetSelectCharacter(hero.id);
    return account;
}

// A missing popup yields a line of its own; an empty list would pass as a faultless screen.
std::vector<std::string> CensusOf(ShellWorld& world, const char* path) {
    const auto* popup = world.Driver().Find(path);
    if (popup == nullptr) return {std::string("nothing at ") + path};
    return ui_test::TakeScreenCensus(world.Scene(), *popup);
}

// Saving (true) or loading (false): the popups show other texts each way.
class AccountPopupsLayoutTest : public testing::TestWithParam<bool> {
protected:
    ShellWorld world;
};

TEST_P(AccountPopupsLayoutTest, TheLinkingPopupKeepsItsMethodsInsideItsPanel) {
    world.Get<ui::ShowLinkAccountPopupSignal>().Dispatch(ui::ShowLinkAccountPopupParameter([] {}, GetParam()));
    world.Opened();
    EXPECT_EQ(CensusOf(world, "UI_Camera3/LinkAccountPopup"), std::vector<std::string>{});
}

// Two differently named heroes fill both cards, so the census measures written texts.
TEST_P(AccountPopupsLayoutTest, TheDataSelectionShowsItsTextsCardsAndButtonsApart) {
    world.Get<ui::ShowFacebookDataSelectionPopupSignal>().Dispatch(ui::ShowFacebookDataSelectionParameter(
        AccountWithHero("Mira"), AccountWithHero("Old"), [] {}, [] {}, GetParam()));
    world.Opened();
    EXPECT_EQ(CensusOf(world, "UI_Camera3/FacebookDataSelectionPopup"), std::vector<std::string>{});
}

// Bool() runs each test with false and true, passed on as the popup's save flag.
INSTANTIATE_TEST_SUITE_P(SaveAndLoad, AccountPopupsLayoutTest, testing::Bool());

}  // namespace GAME_FILE_LOCAL
