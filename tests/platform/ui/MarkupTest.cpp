/*
 * Checks that ParseMarkup splits tagged text into runs of one style and colour, and that
 * StripMarkup drops the tags it knows and keeps the rest. One table of cases feeds both a parse
 * into an empty list and a parse over the runs of another text. The last test counts allocations
 * on a thread of its own.
 */
#include "platform/ui/Markup.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "support/core/AllocationCounter.h"

namespace platform::ui {
namespace GAME_FILE_LOCAL {

using render::TextRun;

constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
// The alpha byte 80 in hex is 128, hence 128 / 255.
constexpr engine::Color kHalfGreen{0.0f, 1.0f, 0.0f, 128.0f / 255.0f};

TextRun Plain(std::string text, engine::Color color = kWhite) { return {std::move(text), color}; }
// The flags after the colour stand for [b], [i] and [s], in that order.
TextRun Bold(std::string text, engine::Color color = kWhite) { return {std::move(text), color, true}; }

// Copies the runs so that they compare directly with a case's expected vector.
std::vector<TextRun> AsVector(const memory::ObjectList<TextRun>& runs) { return {runs.begin(), runs.end()}; }

struct MarkupCase {
    const char* text;
    std::vector<TextRun> runs;
    const char* stripped;
};

// [-] closes the tag opened last, whatever its kind: after [FF0000][b] the first one ends the bold
// and leaves red, the second returns to the base colour. With nothing open it is dropped.
// Neighbouring pieces of equal style join into one run, as "ab" shows.
const MarkupCase kMarkupCases[] = {
    {"plain", {Plain("plain")}, "plain"},
    {"", {}, ""},
    {"[b]Boss[/b] wakes", {Bold("Boss"), Plain(" wakes")}, "Boss wakes"},
    {"[b]Critical[-]!", {Bold("Critical"), Plain("!")}, "Critical!"},
    {"[FF0000]-120[-] HP", {Plain("-120", kRed), Plain(" HP")}, "-120 HP"},
    {"[00FF0080]heal[-]", {Plain("heal", kHalfGreen)}, "heal"},
    {"[FF0000][b]both[-] red[-] white",
     {Bold("both", kRed), Plain(" red", kRed), Plain(" white")},
     "both red white"},
    {"[i]lean[/i][s]gone[/s]",
     {TextRun{"lean", kWhite, false, true, false}, TextRun{"gone", kWhite, false, false, true}},
     "leangone"},
    {"[u]not a tag[/u]", {Plain("[u]not a tag[/u]")}, "[u]not a tag[/u]"},
    {"[GG0000]bad colour", {Plain("[GG0000]bad colour")}, "[GG0000]bad colour"},
    {"an [open bracket", {Plain("an [open bracket")}, "an [open bracket"},
    {"[-]nothing open", {Plain("nothing open")}, "nothing open"},
    {"[b]a[/b][b]b[/b]", {Bold("ab")}, "ab"},
};

TEST(MarkupTest, ParsesStylesAndColoursIntoRunsAndShowsUnknownTags) {
    for (const MarkupCase& c : kMarkupCases) {
        memory::ObjectList<TextRun> runs;
        ParseMarkup(c.text, kWhite, runs);
        EXPECT_EQ(AsVector(runs), c.runs) << c.text;
        EXPECT_EQ(StripMarkup(c.text), c.stripped) << c.text;
    }
}

// A text is parsed into the runs of the last one (in another base colour):
// none of their texts, colours or styles is left in the new runs.
TEST(MarkupTest, ParsingOverTheRunsOfAnotherTextLeavesNothingOfThem) {
    for (const MarkupCase& last : kMarkupCases) {
        for (const MarkupCase& c : kMarkupCases) {
            // A new list for each pair, so that only the last text can leave traces. The red base
            // colour makes a left-over colour show against the expected white.
            memory::ObjectList<TextRun> runs;
            ParseMarkup(last.text, kRed, runs);
            ParseMarkup(c.text, kWhite, runs);
            EXPECT_EQ(AsVector(runs), c.runs) << "'" << c.text << "' after '" << last.text << "'";
        }
    }
}

// A thread's first parse gives its tag stacks their room: a later text that
// nests tags three deep takes no memory to parse.
TEST(MarkupTest, NestedTagsAfterAThreadsFirstParseTakeNoMemory) {
    // The tag stacks belong to the thread, and earlier tests may have filled those of the main
    // one; a new thread starts without them.
    std::thread([] {
        memory::ObjectList<TextRun> runs;
        // Room for the three expected runs, so that growing the list does not count as an
        // allocation of the parse.
        runs.reserve(4);
        ParseMarkup("plain", kWhite, runs);
        const size_t before = testsupport::AllocationCount();
        // All three tags are open at "c", the deepest point. The one-letter texts are short enough
        // for a string to hold without the heap.
        ParseMarkup("[b]a[i]b[FF0000]c[-][-][-]", kWhite, runs);
        EXPECT_EQ(testsupport::AllocationCount() - before, 0u);
        EXPECT_EQ(runs.size(), 3u);
    }).join();
}

}  // namespace GAME_FILE_LOCAL
}  // namespace platform::ui
