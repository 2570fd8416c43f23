/*
 * Checks the parts functions, which take an object's handle and work on the label, sprite, button,
 * table or tweens reached from it. Each test builds a small tree of objects, calls the functions
 * through handles and then looks at the components or transforms themselves. Handles that lead to
 * nothing usable must be harmless, so callers need not test them first. No test advances the
 * scene: the effects are expected as soon as the call returns.
 */
#include "platform/ui/Parts.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/tween/PlayTween.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Sprite.h"
#include "support/core/AllocationCounter.h"

namespace platform::ui {
namespace GAME_FILE_LOCAL {

using engine::ObjectHandle;
using engine::SceneObject;
using engine::Vector3;

class PartsTest : public ::testing::Test {
protected:
    // A child with a widget, placed where no layout would put it.
    SceneObject& MisplacedCell(const char* name, SceneObject& parent) {
        // The widget gives the cell a 10 by 10 box, so a table above has something to lay out.
        SceneObject& cell = scene.CreateObject(name, &parent);
        auto& widget = cell.AddComponent<Widget>();
        widget.width = 10.0f;
        widget.height = 10.0f;
        cell.GetTransform().SetLocalPosition(kMisplaced);
        return cell;
    }

    // Far from where a small table puts a 10 unit wide cell, so an x still at 999 means that no
    // layout touched it.
    static constexpr Vector3 kMisplaced{999.0f, 999.0f, 0.0f};

    // The scene is constructed from the registry, so the registry has to come first.
    engine::ComponentRegistry registry;
    engine::Scene scene{registry};
};

TEST_F(PartsTest, AMissingOrBarePartIsLeftAloneAndReadsAsEmpty) {
    SceneObject& gone = scene.CreateObject("gone");
    // Taken while the object still exists; afterwards the handle is the only thing left to refer
    // to it by.
    const ObjectHandle goneHandle = gone.Handle();
    SceneObject::Destroy(gone);
    SceneObject& bare = scene.CreateObject("bare");
    // Starts hidden, so that a write which wrongly showed the part would be noticed at the end.
    bare.SetActive(false);
    const struct {
        const char* what;
        // Three ways to have nothing to work on: a handle that never had an object, one whose
        // object is gone, and one whose object lives but carries no components to write to.
        ObjectHandle part;
    } cases[] = {{"never linked", ObjectHandle{}}, {"destroyed", goneHandle}, {"without widgets", bare.Handle()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        parts::SetText(c.part, "text");
        parts::SetTextColor(c.part, {1.0f, 0.0f, 0.0f, 1.0f});
        parts::SetSprite(c.part, "icon");
        parts::Relayout(c.part);
        parts::RelayoutTableAbove(c.part);
        parts::PlayForward(c.part);
        EXPECT_EQ(parts::TextOf(c.part), "");
        EXPECT_EQ(parts::ComponentOf<Label>(c.part), nullptr);
        EXPECT_EQ(parts::WidgetOf(c.part), nullptr);
    }
    EXPECT_FALSE(bare.ActiveSelf()) << "writes to a part without widgets do not show it";
}

TEST_F(PartsTest, WritesReachTheLabelAndSpriteOfThePart) {
    SceneObject& title = scene.CreateObject("title");
    auto& label = title.AddComponent<Label>();
    SceneObject& icon = scene.CreateObject("icon");
    auto& sprite = icon.AddComponent<Sprite>();

    parts::SetText(title.Handle(), "Victory");
    parts::SetTextColor(title.Handle(), {0.0f, 1.0f, 0.0f, 1.0f});
    parts::SetSprite(icon.Handle(), "star_gold");
    // Comes after SetSprite, so the state checked below is the one SetShown left.
    parts::SetShown(icon.Handle(), false);

    EXPECT_EQ(parts::TextOf(title.Handle()), "Victory");
    EXPECT_EQ(label.color.g, 1.0f);
    EXPECT_EQ(label.color.r, 0.0f);
    EXPECT_EQ(sprite.spriteName, "star_gold");
    EXPECT_FALSE(icon.ActiveSelf());
    EXPECT_EQ(parts::WidgetOf(title.Handle()), &label) << "a label is the part's widget";
}

// A cell shown again with another item (a pick-up banner, a reward) names
// its sprite in the room of the last name: no longer one takes memory.
TEST_F(PartsTest, ASpriteChangedToANameNoLongerThanTheLastTakesNoMemory) {
    SceneObject& icon = scene.CreateObject("icon");
    auto& sprite = icon.AddComponent<Sprite>();
    // At 36 and 30 characters, both names are too long for the buffer inside a usual std::string,
    // so storing either in a new string would allocate. They are built as strings here, before the
    // counting starts.
    const std::string longest = "Icons/Equipment/legendary_greatsword";
    const std::string shorter = "Icons/Equipment/rare_short_bow";
    // This first write may allocate: it makes the room that the later names reuse, and so stays
    // outside the count.
    parts::SetSprite(icon.Handle(), longest);
    const size_t before = testsupport::AllocationCount();
    parts::SetSprite(icon.Handle(), shorter);
    // Going back to the longer name shows that the shorter one did not give up the room.
    parts::SetSprite(icon.Handle(), longest);
    EXPECT_EQ(testsupport::AllocationCount() - before, 0u);
    EXPECT_EQ(sprite.spriteName, longest);
}

TEST_F(PartsTest, AClickOnAButtonGoesThroughItsOwnEventAndABareAreaGetsAListener) {
    int buttonClicks = 0;
    int areaClicks = 0;
    SceneObject& buttonPart = scene.CreateObject("button");
    auto& button = buttonPart.AddComponent<Button>();
    SceneObject& area = scene.CreateObject("area");

    parts::OnClick(buttonPart.Handle(), [&] { ++buttonClicks; });
    parts::OnClick(area.Handle(), [&] { ++areaClicks; });
    // Calls the Button itself, so the count rises only if OnClick hooked the handler to the
    // button's own event.
    button.OnUiClick();
    // The area has no Button, so the handler must have gone to the listener that Get returns.
    EventListener::Get(area).OnUiClick();

    EXPECT_EQ(buttonClicks, 1);
    EXPECT_EQ(areaClicks, 1);
    // GetComponent only looks for a listener, so the check cannot itself add one.
    EXPECT_EQ(buttonPart.GetComponent<EventListener>(), nullptr) << "a button needs no listener of its own";
}

TEST_F(PartsTest, RelayoutTableAboveLaysOutTheNearestTableOnly) {
    SceneObject& outer = scene.CreateObject("outer");
    auto& outerTable = outer.AddComponent<Table>();
    outerTable.columns = 1;
    SceneObject& row = MisplacedCell("row", outer);
    SceneObject& sibling = MisplacedCell("sibling", outer);
    // The row is both a cell of the outer table and a table of its own, which puts two tables
    // above the button.
    row.AddComponent<Table>().columns = 1;
    SceneObject& cell = MisplacedCell("cell", row);
    SceneObject& button = scene.CreateObject("button", &cell);

    // The way up from the button passes the cell, which has no table, and stops at the row. The
    // outer table is never reached, so the row and its sibling stay at 999.
    parts::RelayoutTableAbove(button.Handle());

    EXPECT_NE(cell.GetTransform().LocalPosition().x, kMisplaced.x) << "the row's table placed its cell";
    EXPECT_EQ(sibling.GetTransform().LocalPosition().x, kMisplaced.x) << "the outer table was not laid out";
    EXPECT_EQ(row.GetTransform().LocalPosition().x, kMisplaced.x);

    // Relayout uses the table on the given object itself and does not search upwards.
    parts::Relayout(outer.Handle());
    EXPECT_NE(sibling.GetTransform().LocalPosition().x, kMisplaced.x) << "the part's own table";
}

TEST_F(PartsTest, PlayForwardRestartsAnEndedTweenFromItsStartAndPlaysThePlayTweens) {
    SceneObject& star = scene.CreateObject("star");
    auto& grow = star.AddComponent<tween::TweenScale>();
    grow.from = {0.0f, 0.0f, 1.0f};
    grow.to = {1.0f, 1.0f, 1.0f};
    // Puts the tween at its end, scale 1, so that the 0 expected later can only come from a
    // restart.
    grow.Finish();
    ASSERT_EQ(star.GetTransform().LocalScale().x, 1.0f);
    SceneObject& glow = scene.CreateObject("glow", &star);
    // A whole second long, and no time passes in the test, so it cannot have ended when IsPlaying
    // is asked.
    glow.AddComponent<tween::TweenAlpha>().duration = 1.0f;
    glow.AddComponent<Widget>();
    auto& play = star.AddComponent<tween::PlayTween>();
    // The PlayTween sits on the star but drives the tween on the glow, so PlayForward must start
    // PlayTweens as well as the part's own tweens.
    play.tweenTarget = glow.Handle();

    parts::PlayForward(star.Handle());

    EXPECT_EQ(star.GetTransform().LocalScale().x, 0.0f) << "back at the start";
    EXPECT_TRUE(grow.Enabled());
    EXPECT_TRUE(play.IsPlaying());
}

}  // namespace GAME_FILE_LOCAL
}  // namespace platform::ui
