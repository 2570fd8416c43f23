/*
 * Fills a temporary folder with two atlases and some of their pictures, then checks the findings
 * CheckAtlasArt gives for them. The atlases load from ui/atlases and the pictures are looked up
 * under art, where a sprite's path is made of ui, the atlas name and the sprite name, as in
 * ui/Menu/button.
 */
#include "platform/ui/AtlasArtCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/ArtLibrary.h"
#include "platform/ui/Atlas.h"
#include "support/platform/TempFolder.h"

namespace platform::ui {
namespace GAME_FILE_LOCAL {

// Of two atlases, a sprite with its picture passes; one without is a
// warning naming its file, one whose picture does not read an error.
TEST(AtlasArtCheck, NamesEachSpriteWithoutAPictureOrWithOneThatDoesNotRead) {
    test_support::TempFolder data;
    data.Write("ui/atlases/Menu.json", R"({"sprites": {"button": {"size": [8, 8]}, "frame": {"size": [8, 8]}}})");
    // The file lies in the subfolder Icon, yet its art belongs under ui/Gear: the path takes the
    // atlas name and leaves the folder out.
    data.Write("ui/atlases/Icon/Gear.json", R"({"sprites": {"helmet": {"size": [8, 8]}}})");
    data.Write("art/ui/Menu/button.svg",
               R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill="#F00"/></svg>)");
    data.Write("art/ui/Gear/helmet.svg", "no picture at all");
    AtlasLibrary atlases;
    atlases.LoadFolder(data.Path() / "ui" / "atlases");
    render::ArtLibrary library(data.Path() / "art");

    const std::vector<render::ArtFinding> findings = CheckAtlasArt(atlases, library);

    // Three sprites give two findings, as button has a readable picture. Asserted because both
    // entries are indexed below.
    ASSERT_EQ(findings.size(), 2u);
    // The order is checked too: Gear's error comes before Menu's warning.
    EXPECT_FALSE(findings[0].warning);
    EXPECT_EQ(findings[0].message, "Sprite 'helmet' of atlas 'Gear' names the art 'ui/Gear/helmet', whose file '" +
                                       (data.Path() / "art" / "ui" / "Gear" / "helmet.svg").string() +
                                       "' does not read as SVG");
    EXPECT_TRUE(findings[1].warning);
    EXPECT_EQ(findings[1].message, "Sprite 'frame' of atlas 'Menu' names the art 'ui/Menu/frame', whose file '" +
                                       (data.Path() / "art" / "ui" / "Menu" / "frame.svg").string() + "' is missing");
}

}  // namespace GAME_FILE_LOCAL
}  // namespace platform::ui
