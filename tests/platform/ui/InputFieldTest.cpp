/*
 * Checks text entry into an InputField and the switching of Toggles. Text gets in either by
 * calling the field directly or through a TestDriver, whose keys go to whichever field was last
 * tapped. The toggle test counts change notifications to show that a group member which keeps its
 * state reports nothing.
 */
#include "platform/ui/InputField.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/Toggle.h"
#include "support/platform/ui/UiTestScene.h"

namespace platform::ui {
namespace GAME_FILE_LOCAL {

// The text in typed goes in with a single Type call, and kept is the value expected afterwards; a
// limit of 0 means no limit.
struct LimitCase {
    const char* what;
    int limit;
    const char* typed;
    const char* kept;
};

// The limit counts UTF-16 units and never splits a character.
TEST(InputFieldTest, TypingStopsAtTheLimitInUtf16Units) {
    // The accented letter takes two bytes but one unit, so a limit of 3 keeps three letters in six
    // bytes. The emoji takes four bytes and two units: after "ab" it needs a limit of 4, and the
    // "c" that follows would be a fifth unit. That "c" is a separate literal because a hex escape
    // would otherwise take it in as another digit.
    const LimitCase cases[] = {
        {"plain text up to the limit", 5, "Heroes", "Heroe"},
        {"no limit keeps all", 0, "Heroes of old", "Heroes of old"},
        {"accented letters count one each", 3, "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", "\xC3\xA9\xC3\xA9\xC3\xA9"},
        // An emoji is two units: one more would pass the limit, so it stays out whole.
        {"a character beyond the basic plane counts two", 3, "ab\xF0\x9F\x98\x80", "ab"},
        {"it fits when two units are left", 4, "ab\xF0\x9F\x98\x80" "c", "ab\xF0\x9F\x98\x80"},
        {"control characters are dropped", 0, "a\tb\nc", "abc"},
    };
    for (const LimitCase& c : cases) {
        test_support::UiTestScene ui;
        auto& field = ui.scene.CreateObject("Field", &ui.Root()).AddComponent<InputField>();
        field.characterLimit = c.limit;
        field.Type(c.typed);
        EXPECT_EQ(field.Value(), c.kept) << c.what;
    }
    // Two letters, two units for the emoji and one for the accented letter make 5, although the
    // string is 8 bytes long.
    EXPECT_EQ(InputField::Utf16Length("ab\xF0\x9F\x98\x80\xC3\xA9"), 5u);
}

TEST(InputFieldTest, BackspaceRemovesOneWholeCharacter) {
    test_support::UiTestScene ui;
    auto& field = ui.scene.CreateObject("Field", &ui.Root()).AddComponent<InputField>();
    // The characters take 1, 2 and 4 bytes, so the deletions must remove 4, then 2, then 1. The
    // fourth finds the field empty and changes nothing.
    field.SetValue("a\xC3\xA9\xF0\x9F\x98\x80");
    field.DeleteBackward();
    EXPECT_EQ(field.Value(), "a\xC3\xA9");
    field.DeleteBackward();
    EXPECT_EQ(field.Value(), "a");
    field.DeleteBackward();
    field.DeleteBackward();
    EXPECT_EQ(field.Value(), "");
}

// The keyboard reaches the field the player tapped, and its label shows it;
// after a tap elsewhere the keys go nowhere.
TEST(InputFieldTest, TheKeyboardTypesIntoTheTappedFieldOnly) {
    test_support::UiTestScene ui;
    engine::SceneObject& object = ui.AddButton("Name", {0, 0}, {300, 60});
    engine::SceneObject& shown = ui.scene.CreateObject("Text", &object);
    shown.AddComponent<Label>();
    // The object is inactive while the field is added, so labelPath is already set when the field
    // becomes active.
    object.SetActive(false);
    auto& field = object.AddComponent<InputField>();
    field.labelPath = "Text";
    object.SetActive(true);
    ui.AddButton("Elsewhere", {0, 200}, {100, 60});
    TestDriver driver(ui.scene, ui.events);
    const std::string root = ui.Root().Name();

    driver.Type("lost");
    EXPECT_EQ(field.Value(), "") << "nothing is selected before a tap";
    ASSERT_TRUE(driver.Tap(root + "/Name"));
    driver.Type("Max");
    // This is a backspace: "Max" becomes "Ma", and typing "x7" then gives "Max7". Without it the
    // value would be "Maxx7".
    ui.events.ProcessKeyboard("", true, false);
    driver.Type("x7");
    EXPECT_EQ(field.Value(), "Max7");
    EXPECT_EQ(shown.GetComponent<Label>()->text, "Max7");
    ASSERT_TRUE(driver.Tap(root + "/Elsewhere"));
    driver.Type("zz");
    EXPECT_EQ(field.Value(), "Max7");
}

// One toggle of a group turning on turns the others off; outside a group a
// click flips it.
TEST(ToggleTest, AGroupKeepsOneOnAndAClickFlipsALoneToggle) {
    test_support::UiTestScene ui;
    Toggle* row[3];
    int changes = 0;
    for (int i = 0; i < 3; ++i) {
        row[i] = &ui.AddButton("T" + std::to_string(i), {-200.0f + 200.0f * i, 0}, {100, 60}).AddComponent<Toggle>();
        row[i]->group = 3;
        row[i]->onChange.Add([&changes] { ++changes; });
    }
    // It is given no group, so it stands outside the row's group 3.
    Toggle& lone = ui.AddButton("Lone", {0, 200}, {100, 60}).AddComponent<Toggle>();
    TestDriver driver(ui.scene, ui.events);
    const std::string root = ui.Root().Name();

    // Turning the first toggle on is change 1. The tap on T2 then turns that one off and the third
    // on, which makes 3.
    row[0]->SetValue(true);
    ASSERT_TRUE(driver.Tap(root + "/T2"));
    EXPECT_FALSE(row[0]->Value());
    EXPECT_FALSE(row[1]->Value());
    EXPECT_TRUE(row[2]->Value());
    EXPECT_EQ(changes, 3) << "on, then off and on";
    ASSERT_TRUE(driver.Tap(root + "/T2"));
    EXPECT_TRUE(row[2]->Value()) << "a group member stays on when clicked again";
    EXPECT_EQ(changes, 3);

    ASSERT_TRUE(driver.Tap(root + "/Lone"));
    EXPECT_TRUE(lone.Value());
    ASSERT_TRUE(driver.Tap(root + "/Lone"));
    EXPECT_FALSE(lone.Value());
    EXPECT_TRUE(row[2]->Value()) << "a lone toggle leaves the group alone";
}

}  // namespace GAME_FILE_LOCAL
}  // namespace platform::ui
