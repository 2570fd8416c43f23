/*
 * Checks that keys drive on-screen controls as touches would, and that key bindings are read and
 * rejected properly. The fixture holds a scene and an input state; a test builds a KeyboardPad
 * from JSON bindings and steps it with Tick, while listeners on the controls record presses,
 * clicks and drags. The last two tests need no scene and look only at the bindings.
 */
#include "platform/ui/KeyboardPad.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Error.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/json/Json.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventListener.h"
#include "support/platform/ui/UiTestScene.h"

namespace platform::ui {
namespace GAME_FILE_LOCAL {

using engine::Input;
using engine::KeyCode;
using engine::SceneObject;

// The input state lasts for the whole test, so a key set down in one tick stays down until a later
// tick changes it.
class KeyboardPadTest : public ::testing::Test {
protected:
    KeyboardPadTest() {
        ui.AddButton("Attack", {300, -200}, {80, 80});
        ui.AddButton("Stick", {-300, -200}, {160, 160});
    }

    // K is bound to a path that names nothing in the scene, to show that such a key is ignored.
    // The joystick's reach of 50 is the scale for the drag distances expected below.
    KeyboardPad MakePad() {
        return KeyboardPad(ui.scene, ui.events, KeyBindings::FromJson(json::Parse(R"({
            "buttons": {"J": "UI/Attack", "K": "UI/Missing"},
            "joystick": {"path": "UI/Stick", "reach": 50}})"), "test"));
    }

    // BeginTick comes first so that the key changes belong to the new tick, and both consumers run
    // only after the keys are set. An empty list of changes stands for a tick in which the keys
    // are simply held.
    void Tick(KeyboardPad& pad, const std::vector<std::pair<KeyCode, bool>>& changes) {
        input.BeginTick();
        for (const auto& [key, down] : changes) input.SetKey(key, down);
        ui.events.Process(input);
        pad.Process(input);
    }

    test_support::UiTestScene ui;
    Input input;
};

// A screen of its own holding the same pad: the key presses the control
// where it shows.
TEST_F(KeyboardPadTest, ABoundKeyFindsItsControlOnAnotherScreensPad) {
    SceneObject& attack = ui.AddButton("OtherAttack", {200, -100}, {80, 80});
    int clicks = 0;
    attack.GetComponent<Button>()->onClick.Add([&] { ++clicks; });
    KeyboardPad pad(ui.scene, ui.events, KeyBindings::FromJson(json::Parse(R"({
        "buttons": {"J": "UI/Pad/Attack"},
        "samePadAt": {"UI/Pad/": ["UI/Other"]}})"), "test"));
    Tick(pad, {{KeyCode::J, true}});
    Tick(pad, {{KeyCode::J, false}});
    EXPECT_EQ(clicks, 1);
    const KeyBindings read = KeyBindings::FromJson(json::Parse(R"({"samePadAt": {"UI/Pad/": ["UI/A/", "UI/B/"]}})"), "t");
    EXPECT_EQ(read.PathsOf("UI/Pad/Jump"), (std::vector<std::string>{"UI/Pad/Jump", "UI/A/Jump", "UI/B/Jump"}));
    EXPECT_EQ(read.PathsOf("UI/Menu"), (std::vector<std::string>{"UI/Menu"}));
}

TEST_F(KeyboardPadTest, ABoundKeyPressesAndReleasesItsControlThroughTheHitTest) {
    SceneObject& attack = *ui.scene.FindRoot("UI")->FindChild("Attack");
    std::vector<bool> presses;
    int clicks = 0;
    EventListener::Get(attack).onPress.Add([&](bool down) { presses.push_back(down); });
    attack.GetComponent<Button>()->onClick.Add([&] { ++clicks; });
    KeyboardPad pad = MakePad();
    Tick(pad, {{KeyCode::J, true}, {KeyCode::K, true}});  // K's control is not there: nothing
    EXPECT_EQ(presses, (std::vector<bool>{true}));
    Tick(pad, {});
    EXPECT_EQ(presses, (std::vector<bool>{true}));  // held
    Tick(pad, {{KeyCode::J, false}, {KeyCode::K, false}});
    EXPECT_EQ(presses, (std::vector<bool>{true, false}));
    EXPECT_EQ(clicks, 1);

    // A control under a cover cannot be pressed by its key either.
    ui.AddButton("Cover", {300, -200}, {200, 200}, 9);
    Tick(pad, {{KeyCode::J, true}});
    Tick(pad, {{KeyCode::J, false}});
    EXPECT_EQ(clicks, 1);
}

// The listener adds up the steps, so dragged is the stick's offset from where it was pressed.
// Right alone gives (50, -0.5). Adding up gives (50, -50): each axis goes to the full reach, and
// the small lift is replaced, not added to. Changing direction continues the same drag, so it
// starts and ends only once.
TEST_F(KeyboardPadTest, TheMoveKeysDragTheJoystickWithASidewaysLift) {
    SceneObject& stick = *ui.scene.FindRoot("UI")->FindChild("Stick");
    engine::Vector2 dragged{};
    int starts = 0;
    int ends = 0;
    auto& listener = EventListener::Get(stick);
    listener.onDragStart.Add([&] { ++starts; });
    listener.onDrag.Add([&](engine::Vector2 delta) { dragged = dragged + delta; });
    listener.onDragEnd.Add([&] { ++ends; });
    KeyboardPad pad = MakePad();

    Tick(pad, {{KeyCode::RightArrow, true}});
    EXPECT_EQ(starts, 1);
    EXPECT_NEAR(dragged.x, 50.0f, 1e-4f);
    EXPECT_NEAR(dragged.y, -0.5f, 1e-4f);  // 0.01 of the reach, up the screen
    Tick(pad, {{KeyCode::UpArrow, true}});
    EXPECT_NEAR(dragged.x, 50.0f, 1e-4f);
    EXPECT_NEAR(dragged.y, -50.0f, 1e-4f);
    Tick(pad, {});  // held: no new movement
    EXPECT_NEAR(dragged.y, -50.0f, 1e-4f);
    Tick(pad, {{KeyCode::RightArrow, false}, {KeyCode::UpArrow, false}});
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(starts, 1);
}

TEST(KeyBindingsTest, BadBindingsNameTheSourceAndTheEntry) {
    struct BadBindings {
        const char* text;
        const char* message;
    };
    // The source name "k" passed to FromJson must show up in each message, and the entry at fault
    // is named wherever there is one.
    const BadBindings cases[] = {
        {"[]", "Key bindings 'k' are not a JSON object"},
        {R"({"buttons": {"Enter": "UI/A"}})", "Key bindings 'k': 'Enter' names no key"},
        {R"({"buttons": {"J": ""}})", "Key bindings 'k': key 'J' needs a control path"},
        {R"({"samePadAt": ["UI/Pad/"]})", "Key bindings 'k': 'samePadAt' is not an object"},
        {R"({"samePadAt": {"UI/Pad/": "UI/Other/"}})", "Key bindings 'k': 'samePadAt' gives a prefix a list of other prefixes"},
        {R"({"samePadAt": {"UI/Pad/": [""]}})", "Key bindings 'k': the other prefixes of 'UI/Pad/' are paths"},
        {R"({"joystick": {"reach": 5}})", "Key bindings 'k': 'joystick' needs a 'path'"},
        {R"({"joystick": {"path": "UI/S", "reach": 0}})", "Key bindings 'k': the joystick's 'reach' is a number above 0"},
    };
    for (const BadBindings& c : cases) {
        try {
            // Reaching the line after this call means the bad text was accepted, which is recorded
            // as a failure without stopping the remaining cases.
            KeyBindings::FromJson(json::Parse(c.text), "k");
            ADD_FAILURE() << c.text;
        } catch (const Error& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

// Reads the real data file, so emptying its buttons or its joystick path fails here. A file that
// cannot be found must throw an Error and not yield empty bindings.
TEST(KeyBindingsTest, TheShippedBindingsLoad) {
    const KeyBindings shipped =
        KeyBindings::Load(std::filesystem::path(GAME_SOURCE_DIR) / "data" / "ui" / "keybindings.json");
    EXPECT_FALSE(shipped.buttons.empty());
    EXPECT_FALSE(shipped.joystickPath.empty());
    EXPECT_THROW(KeyBindings::Load("/nonexistent/keys.json"), Error);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace platform::ui
