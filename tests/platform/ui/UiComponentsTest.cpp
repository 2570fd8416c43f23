/*
 * Builds interface objects from JSON templates and checks that their fields reach the components,
 * that faulty fields and atlas files fail with a message that names the fault, and that fonts can
 * be opened ahead of layout. The component tests share a fixture: its atlases are given to the
 * component registration, its Build parses a template and instantiates it under the scene's root,
 * and the tests then read, click or fit the components made. The atlas tests need no scene and
 * load libraries of their own.
 */
#include "platform/ui/UiComponents.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Error.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/json/Json.h"
#include "platform/render/FontMetrics.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Parts.h"
#include "platform/ui/PopupList.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/TouchArea.h"
#include "support/platform/TempFolder.h"
#include "support/platform/ui/UiTestScene.h"

namespace platform::ui {
namespace GAME_FILE_LOCAL {

using engine::SceneObject;
using engine::SceneTemplate;

// Holds two atlases with one sprite each, bar_hp in AtlasElement and icon_potion in IconAtlas1, so
// a test can tell from a sprite's atlas how it was found. Components are registered before a test
// body runs, since Build needs their types to be known by name.
class UiComponentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        atlases.Add(Atlas::FromJson("AtlasElement", json::Parse(R"({"sprites": {
            "bar_hp": {"size": [200, 16], "color": "D23C3C"}}})"), "test"));
        atlases.Add(Atlas::FromJson("IconAtlas1", json::Parse(R"({"sprites": {
            "icon_potion": {"size": [64, 64]}}})"), "test"));
        RegisterUiComponents(ui.registry, atlases);
    }

    // Turns a parse failure into the same kind of Result that instantiation returns, so a test
    // reads the message in one way whichever step refused the template. On success the pointer is
    // to the template's top object, which the scene holds under the root.
    engine::Result<SceneObject*> Build(std::string_view text) {
        auto parsed = SceneTemplate::Parse("Hud/Test", text);
        if (!parsed.Ok()) return engine::Failure{parsed.ErrorMessage()};
        return ui.scene.Instantiate(*parsed.Value(), &ui.Root());
    }

    // Declared before the scene on purpose: members are destroyed in reverse order, so the scene
    // and its registry, which was set up with these atlases, go first.
    AtlasLibrary atlases;
    test_support::UiTestScene ui;
};

TEST_F(UiComponentsTest, TemplatesBuildTheKitsWidgetsFromTheirFields) {
    // The texts stand for enums, the arrays for rectangles and positions. The Potion sprite names
    // no atlas and the Hp bar names its foreground by a child's name, so both have to be looked up
    // while the template is built.
    const auto built = Build(R"({"name": "Hud", "layer": 5, "components": [{"type": "Panel", "depth": 4, "alpha": 0.5,
          "clipping": "SoftClip", "clipRegion": [-200, -100, 400, 200]}],
      "children": [
        {"name": "Title", "layer": 5, "components": [{"type": "Label", "text": "[b]Stage 1[/b]", "fontSize": 30,
          "alignment": "Left", "overflow": "ResizeFreely", "outlineWidth": 2, "outlineColor": "102030",
          "gradientBottom": "FFFF00", "pivot": "TopLeft", "width": 300, "height": 40, "depth": 2}]},
        {"name": "Hp", "layer": 5, "components": [{"type": "ProgressBar", "value": 0.25, "foreground": "Fill"}],
         "children": [{"name": "Fill", "layer": 5, "components": [{"type": "Sprite", "atlas": "AtlasElement",
           "sprite": "bar_hp", "spriteType": "Filled", "width": 200, "height": 16}]}]},
        {"name": "Potion", "layer": 5, "position": [100, -50, 0], "components": [
          {"type": "Sprite", "sprite": "icon_potion", "width": 64, "height": 64, "flip": "Horizontally"},
          {"type": "TouchArea", "resizeToWidget": true},
          {"type": "Button", "pressedScale": 1.1}]},
        {"name": "Rows", "layer": 5, "components": [{"type": "Table", "columns": 2, "paddingX": 4, "sorting": "Alphabetic"}]},
        {"name": "Cells", "layer": 5, "components": [{"type": "Grid", "cellWidth": 20, "arrangement": "Vertical"}]}
      ]})");
    ASSERT_TRUE(built.Ok()) << built.ErrorMessage();
    SceneObject& hud = *built.Value();
    const auto& panel = *hud.GetComponent<Panel>();
    EXPECT_EQ(panel.depth, 4);
    EXPECT_EQ(panel.clipping, Panel::Clipping::SoftClip);
    // The region spans x -200 to 200 and y -100 to 100. The potion, 64 wide about (100, -50),
    // spans x 68 to 132 and y -82 to -18, so the tap further down is not clipped away.
    EXPECT_EQ(panel.clipRegion, (engine::Rect{-200, -100, 400, 200}));  // the potion inside, to be tapped

    const auto& title = *hud.FindChild("Title")->GetComponent<Label>();
    EXPECT_EQ(title.text, "[b]Stage 1[/b]");
    EXPECT_EQ(title.fontSize, 30);
    EXPECT_EQ(title.horizontal, render::HorizontalAlignment::Left);
    EXPECT_EQ(title.overflow, Label::Overflow::ResizeFreely);
    // Hex 10, 20 and 30 are 16, 32 and 48 out of 255. Six digits give no alpha, which then is 1.
    EXPECT_EQ(title.outlineColor, (engine::Color{16.0f / 255.0f, 32.0f / 255.0f, 48.0f / 255.0f, 1.0f}));
    EXPECT_TRUE(title.gradientBottom.has_value());
    EXPECT_EQ(title.pivot, Pivot::TopLeft);
    EXPECT_EQ(title.depth, 2);

    const auto& fill = *hud.FindChild("Hp")->FindChild("Fill")->GetComponent<Sprite>();
    EXPECT_EQ(fill.atlas->Name(), "AtlasElement");
    EXPECT_EQ(fill.fillAmount, 0.25f);  // the bar found its foreground when it woke

    SceneObject& potion = *hud.FindChild("Potion");
    const auto& icon = *potion.GetComponent<Sprite>();
    EXPECT_EQ(icon.atlas->Name(), "IconAtlas1");  // found by the sprite it holds
    EXPECT_EQ(icon.flip, Sprite::Flip::Horizontally);
    // The template gives the touch area no size; resizeToWidget takes it from the 64 by 64 sprite
    // on the same object.
    EXPECT_EQ(potion.GetComponent<TouchArea>()->size, (engine::Vector2{64, 64}));

    int used = 0;
    potion.GetComponent<Button>()->onClick.Add([&] { ++used; });
    // The tap goes through the scene and its event system by the object's path from the root, so
    // it also shows that layer, touch area and clip region let the button be reached.
    TestDriver driver(ui.scene, ui.events);
    EXPECT_TRUE(driver.Tap("UI/Hud/Potion"));
    EXPECT_EQ(used, 1);
    EXPECT_EQ(driver.Text("UI/Hud/Title"), "[b]Stage 1[/b]");

    const auto& table = *hud.FindChild("Rows")->GetComponent<Table>();
    EXPECT_EQ(table.columns, 2);
    // Only paddingX is written in the template, so the vertical padding keeps its default of 0.
    EXPECT_EQ(table.padding, (engine::Vector2{4, 0}));
    EXPECT_EQ(table.sorting, Layout::Sorting::Alphabetic);
    EXPECT_EQ(hud.FindChild("Cells")->GetComponent<Grid>()->arrangement, Grid::Arrangement::Vertical);
}


TEST_F(UiComponentsTest, ASpriteChangedByCodeComesFromTheAtlasHoldingIt) {
    const auto built = Build(R"({"name": "Cell", "layer": 5, "components": [
        {"type": "Sprite", "atlas": "AtlasElement", "sprite": "bar_hp", "width": 64, "height": 64}]})");
    ASSERT_TRUE(built.Ok()) << built.ErrorMessage();
    const engine::ObjectHandle cell = built.Value()->Handle();
    // The reference is taken once and read after each change, so the cases check the same
    // component being altered in place.
    const auto& sprite = *built.Value()->GetComponent<Sprite>();
    // The order of the rows matters, as each starts from the atlas the row before left. The last
    // one keeps AtlasElement because bar_hp had just brought the sprite back to it.
    const struct {
        const char* name;
        const char* atlas;
        bool drawn;
    } cases[] = {
        {"icon_potion", "IconAtlas1", true},  // only the other atlas holds it
        {"bar_hp", "AtlasElement", true},     // back to its own
        {"nowhere", "AtlasElement", false},   // no atlas holds it: the atlas stays, the box is magenta
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        parts::SetSprite(cell, c.name);
        EXPECT_EQ(sprite.spriteName, c.name);
        EXPECT_EQ(sprite.atlas->Name(), c.atlas);
        EXPECT_EQ(sprite.Find() != nullptr, c.drawn);
    }
}
TEST_F(UiComponentsTest, BadFieldsFailTheTemplateNamingTheFault) {
    struct BadTemplate {
        const char* components;
        const char* message;
    };
    // Messages are matched as substrings, so text around them may change, but the field's name and
    // the refused value must stay in them. An unknown field, such as the misspelt txet, is refused
    // too and not passed over.
    const BadTemplate cases[] = {
        {R"([{"type": "Sprite", "atlas": "Missing", "sprite": "x"}])", "No atlas is named 'Missing'"},
        {R"([{"type": "Sprite", "sprite": "nowhere"}])", "No atlas holds a sprite 'nowhere'"},
        {R"([{"type": "Widget", "pivot": "Middle"}])",
         "Field 'pivot' is 'Middle': it is one of TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight"},
        {R"([{"type": "Label", "color": "red"}])", "Field 'color' is 'red': colours are written RRGGBB or RRGGBBAA"},
        {R"([{"type": "Panel", "clipRegion": [1, 2]}])", "Field 'clipRegion' is written [x, y, width, height]"},
        {R"([{"type": "Label", "txet": "typo"}])", "txet"},
        {R"([{"type": "PopupList", "items": "NORMAL"}])", "The field 'items' is not a list of texts"},
        {R"([{"type": "PopupList", "items": ["NORMAL", 2]}])", "The field 'items' is not a list of texts"},
    };
    for (const BadTemplate& c : cases) {
        // The components text is spliced in as the whole array, so the rows have to bring their
        // own square brackets.
        const auto built = Build(std::string(R"({"name": "Bad", "components": )") + c.components + "}");
        ASSERT_FALSE(built.Ok()) << c.components;
        EXPECT_THAT(built.ErrorMessage(), ::testing::HasSubstr(c.message));
    }
}

// A pop-up list starts on its first item (or the value given); each click
// moves to the next, after the last back to the first, and every change of
// the value, and only a change, is told.
TEST_F(UiComponentsTest, APopupListMovesThroughItsItemsOnClicks) {
    struct Case {
        const char* fields;
        std::vector<std::string> values;
    };
    // The first value is the one before a click, the other three follow one click each. A start
    // value that is not among the items is kept, and the first click then goes to the first item:
    // none, A, B, A. With no items the value stays empty through all clicks.
    const Case cases[] = {
        {R"("items": ["A", "B", "C"])", {"A", "B", "C", "A"}},
        {R"("items": ["A", "B", "C"], "value": "C")", {"C", "A", "B", "C"}},
        {R"("items": ["A", "B"], "value": "none")", {"none", "A", "B", "A"}},
        {R"("items": [])", {"", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        const auto built = Build(std::string(R"({"name": "List", "components": [{"type": "PopupList", )") + c.fields + "}]}");
        ASSERT_TRUE(built.Ok()) << built.ErrorMessage();
        auto& list = *built.Value()->GetComponent<PopupList>();
        int changes = 0;
        // Added after the list was built, so the counter starts with the clicks and does not see
        // how the first value was set.
        list.onChange.Add([&changes] { ++changes; });
        std::vector<std::string> seen{list.Value()};
        for (int i = 0; i < 3; ++i) {
            list.OnUiClick();
            seen.push_back(list.Value());
        }
        EXPECT_EQ(seen, c.values);
        // An empty first value marks the row without items, where clicks change nothing. In the
        // other rows neighbouring values differ, so three clicks are three changes.
        EXPECT_EQ(changes, c.values.front().empty() ? 0 : 3);
        list.SetValue(list.Value());
        EXPECT_EQ(changes, c.values.front().empty() ? 0 : 3) << "the same value is no change";
    }
}

TEST(AtlasTest, TheShippedAtlasesLoadAndAreFoundBySpriteName) {
    AtlasLibrary library;
    library.LoadFolder(std::filesystem::path(GAME_SOURCE_DIR) / "data" / "ui" / "atlases");
    ASSERT_NE(library.Find("AtlasElement"), nullptr);
    // Compares pointers: the search by sprite must give the very atlas the library holds under
    // that name, not an equal copy.
    EXPECT_EQ(library.FindHolding("joystick_knob"), library.Find("AtlasElement"));
    EXPECT_EQ(library.Find("AtlasElement")->Find("joystick_knob")->shape, AtlasSprite::Shape::Circle);
    EXPECT_EQ(library.FindHolding("no_such_sprite"), nullptr);
}

TEST(AtlasTest, BadAtlasFilesNameTheFileSpriteAndField) {
    struct BadAtlas {
        const char* text;
        const char* message;
    };
    const BadAtlas cases[] = {
        {R"({"frames": {}})", "needs an object 'sprites'"},
        {R"({"sprites": {"a": {"color": "FFFFFF"}}})", "sprite 'a' needs a 'size' of [width, height]"},
        {R"({"sprites": {"a": {"size": [1, "2"]}}})", "field 'size' of sprite 'a' holds something that is not a number"},
        {R"({"sprites": {"a": {"size": [1, 2], "shape": "Star"}}})", "sprite 'a' has a 'shape' that is not Rect or Circle"},
        {R"({"sprites": {"a": {"size": [1, 2], "border": [1, 2]}}})", "sprite 'a' needs a 'border' of [left, bottom, right, top]"},
        {R"({"sprites": {"a": {"size": [1, 2], "colour": "FFFFFF"}}})", "sprite 'a' has an unknown field 'colour'"},
        {R"({"sprites": {)", "Invalid JSON text"},
    };
    // A new folder and library for each row keep one broken file from being met again in the next.
    for (const BadAtlas& c : cases) {
        test_support::TempFolder folder;
        // The stream is a temporary, destroyed at the end of this statement. That flushes and
        // closes the file before the library reads it.
        std::ofstream(folder.Path() / "Broken.json") << c.text;
        AtlasLibrary library;
        // Caught by hand and not with EXPECT_THROW, because the message has to be looked at: it
        // must name both the file and the fault. Without the failure on the line after the load,
        // an accepted file would pass unseen.
        try {
            library.LoadFolder(folder.Path());
            ADD_FAILURE() << c.text << " was accepted";
        } catch (const Error& error) {
            EXPECT_THAT(error.what(), ::testing::HasSubstr("Broken.json")) << c.text;
            EXPECT_THAT(error.what(), ::testing::HasSubstr(c.message)) << c.text;
        }
    }
    // Names are unique within a library, so a second atlas of the same name throws even when its
    // content is the same as the first's.
    AtlasLibrary twice;
    twice.Add(Atlas::FromJson("A", json::Parse(R"({"sprites": {}})"), "a"));
    EXPECT_THROW(twice.Add(Atlas::FromJson("A", json::Parse(R"({"sprites": {}})"), "a")), Error);
}

// Preparing a template's fonts opens every face and size its labels are laid
// out in: markup's bold runs, a bold label whose text comes in play, an
// italic one. Laying out an object made from it then opens none.
TEST_F(UiComponentsTest, PreparingATemplatesFontsOpensEveryFaceItsLabelsAreLaidOutIn) {
    // The test opens font metrics of its own and counts on them alone, so faces opened by other
    // tests do not blur the count.
    auto opened = render::FontMetrics::Open();
    ASSERT_TRUE(opened.Ok()) << opened.ErrorMessage();
    const render::FontMetrics& fonts = *opened.Value();
    // The three labels differ in size as well as in style (23, 27 and 19), so a face prepared for
    // one cannot stand in for another. The middle text is empty: its bold face has to be worked
    // out from the label's fields, not from its letters.
    auto parsed = SceneTemplate::Parse("Hud/Names", R"({"name": "Names", "layer": 5, "components": [
        {"type": "Label", "text": "Stage [b]1[/b]", "fontSize": 23}],
      "children": [
        {"name": "Boss", "layer": 5, "components": [{"type": "Label", "text": "", "fontSize": 27, "bold": true}],
         "children": [{"name": "Note", "layer": 5, "components": [{"type": "Label", "text": "note", "fontSize": 19,
                                                                   "italic": true}]}]}]})");
    ASSERT_TRUE(parsed.Ok()) << parsed.ErrorMessage();
    const std::size_t before = fonts.OpenFaceCount();
    PrepareLabelFonts(*parsed.Value(), fonts);
    const std::size_t prepared = fonts.OpenFaceCount();
    // Guards the last check: if preparing opened nothing, an unchanged count after the fits would
    // say little about it.
    EXPECT_GT(prepared, before);

    auto built = ui.scene.Instantiate(*parsed.Value(), &ui.Root());
    ASSERT_TRUE(built.Ok()) << built.ErrorMessage();
    SceneObject& names = *built.Value();
    // Sets the text only after the build, as play would, so the fit lays out letters the
    // preparation never saw.
    names.FindChild("Boss")->GetComponent<Label>()->text = "Rootmother";
    for (SceneObject* object : {&names, names.FindChild("Boss"), names.FindChild("Boss")->FindChild("Note")}) {
        object->GetComponent<Label>()->Fit(fonts);
    }
    // Any face opened by a fit would raise the count above the prepared one, which is the cost
    // during play that preparing is meant to avoid.
    EXPECT_EQ(fonts.OpenFaceCount(), prepared);
}

// Preparing the labels of objects made already reaches every depth and the
// hidden ones (a boss's bar waits hidden for the boss): fitting them once
// play sets their texts opens no face.
TEST_F(UiComponentsTest, PreparingMadeLabelsOpensTheFacesOfHiddenAndDeepOnes) {
    auto opened = render::FontMetrics::Open();
    ASSERT_TRUE(opened.Ok()) << opened.ErrorMessage();
    const render::FontMetrics& fonts = *opened.Value();
    // All the texts are empty and the sizes (21, 25 and 17) differ, so the faces must come from
    // size and style and from nothing else.
    auto parsed = SceneTemplate::Parse("Hud/Bars", R"({"name": "Bars", "layer": 5, "components": [
        {"type": "Label", "text": "", "fontSize": 21}],
      "children": [
        {"name": "Boss", "layer": 5, "components": [{"type": "Label", "text": "", "fontSize": 25, "bold": true}],
         "children": [{"name": "Percent", "layer": 5, "components": [{"type": "Label", "text": "",
                                                                      "fontSize": 17, "italic": true}]}]}]})");
    ASSERT_TRUE(parsed.Ok()) << parsed.ErrorMessage();
    auto built = ui.scene.Instantiate(*parsed.Value(), &ui.Root());
    ASSERT_TRUE(built.Ok()) << built.ErrorMessage();
    SceneObject& bars = *built.Value();
    SceneObject& boss = *bars.FindChild("Boss");
    SceneObject& percent = *boss.FindChild("Percent");
    // Hides Boss and with it Percent, one level deeper, so a walk that skips inactive objects
    // would miss two of the three labels.
    boss.SetActive(false);
    // Counted after the build, so what instantiation itself may open is not put down to the
    // preparation.
    const std::size_t before = fonts.OpenFaceCount();
    PrepareLabelFontsUnder(bars, fonts);
    const std::size_t prepared = fonts.OpenFaceCount();
    EXPECT_GT(prepared, before);

    bars.GetComponent<Label>()->text = "Stage 3";
    boss.GetComponent<Label>()->text = "Rootmother";
    percent.GetComponent<Label>()->text = "97%";
    // Boss is still inactive here. Fit is called on the label directly and does not wait for a
    // layout to find it.
    for (SceneObject* object : {&bars, &boss, &percent}) object->GetComponent<Label>()->Fit(fonts);
    EXPECT_EQ(fonts.OpenFaceCount(), prepared);
}

// What a template's making or layout reports is left to them: preparing its
// fonts neither throws nor opens anything for a label it cannot set.
TEST_F(UiComponentsTest, PreparingFontsLeavesLabelsThatCannotBeSetToTheirLayout) {
    auto opened = render::FontMetrics::Open();
    ASSERT_TRUE(opened.Ok()) << opened.ErrorMessage();
    const render::FontMetrics& fonts = *opened.Value();
    // A size of 0, a size that is text and a text that is a number. The parse below accepts all
    // three, so the preparation is the first step that has to cope with them.
    for (const char* label : {R"({"type": "Label", "text": "x", "fontSize": 0})",
                              R"({"type": "Label", "text": "x", "fontSize": "big"})",
                              R"({"type": "Label", "text": 5, "fontSize": 21})"}) {
        auto parsed = SceneTemplate::Parse("Hud/Odd", std::string(R"({"name": "Odd", "components": [)") + label + "]}");
        ASSERT_TRUE(parsed.Ok()) << parsed.ErrorMessage();
        // Taken anew for each label, as the metrics are shared by the whole loop.
        const std::size_t before = fonts.OpenFaceCount();
        EXPECT_NO_THROW(PrepareLabelFonts(*parsed.Value(), fonts)) << label;
        EXPECT_EQ(fonts.OpenFaceCount(), before) << label;
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace platform::ui
