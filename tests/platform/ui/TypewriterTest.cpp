/*
 * Checks how marked-up text is typed out letter by letter, first in the two free functions that
 * cut a prefix and count letters, then in a component that drives the label on its own object.
 * Scene updates move the typing on, and a counter added to its finish event tells how often it
 * ended.
 */
#include "platform/ui/Typewriter.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Label.h"

namespace GAME_FILE_LOCAL {

using platform::ui::LetterCount;
using platform::ui::TypedPrefix;

// Markup counts as no letter and stays whole; a letter of several bytes is
// one letter.
TEST(TypewriterTest, TheTypedPrefixKeepsMarkupWholeAndCountsLetters) {
    struct Case {
        std::string text;
        std::size_t letters;
        std::string typed;
    };
    // Markup right after the last counted letter still joins the prefix, and a bracket that opens
    // no markup counts as a letter.
    const Case cases[] = {
        {"[D8D2C1FF]Hello", 0, "[D8D2C1FF]"},
        {"[D8D2C1FF]Hello", 2, "[D8D2C1FF]He"},
        {"[i]ab[/i]c", 2, "[i]ab[/i]"},
        {"nœud", 2, "n\xC5\x93"},
        {"a[b", 2, "a["},
        {"short", 10, "short"},
    };
    for (const Case& c : cases) EXPECT_EQ(TypedPrefix(c.text, c.letters), c.typed) << c.text << " " << c.letters;
    EXPECT_EQ(LetterCount("[D8D2C1FF]Hello"), 5u);
    EXPECT_EQ(LetterCount("nœud"), 4u);
    EXPECT_EQ(LetterCount("[i][/i]"), 0u);
}

TEST(TypewriterTest, ALineTypesOutAtItsSpeedAndFinishesOnce) {
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    platform::engine::SceneObject& object = scene.CreateObject("Text");
    auto& label = object.AddComponent<platform::ui::Label>();
    auto& typewriter = object.AddComponent<platform::ui::Typewriter>();
    typewriter.charsPerSecond = 10.0f;
    int finished = 0;
    typewriter.onFinished.Add([&finished] { ++finished; });
    typewriter.Play("[b]abcd");
    // Play itself shows the first letter before time passes. At 10 letters a second, 0.15 s brings
    // the second letter, and 0.35 s in all brings the fourth and last.
    EXPECT_EQ(label.text, "[b]a");
    scene.Update(0.15f);
    EXPECT_EQ(label.text, "[b]ab");
    EXPECT_EQ(finished, 0);
    scene.Update(0.2f);
    EXPECT_EQ(label.text, "[b]abcd");
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(typewriter.IsActive());
    // Cut short, it shows all at once and finishes once more, not twice.
    typewriter.Play("[b]abcd");
    typewriter.Finish();
    typewriter.Finish();
    EXPECT_EQ(label.text, "[b]abcd");
    EXPECT_EQ(finished, 2);
}

}  // namespace GAME_FILE_LOCAL
