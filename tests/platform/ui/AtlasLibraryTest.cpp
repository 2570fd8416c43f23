#include "platform/ui/Atlas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Error.h"
#include "platform/json/Json.h"
#include "support/platform/TempFolder.h"

namespace platform::ui {
namespace GAME_FILE_LOCAL {

std::vector<std::string> NamesOf(const std::vector<std::shared_ptr<Atlas>>& atlases) {
    std::vector<std::string> names;
    for (const auto& atlas : atlases) names.push_back(atlas->Name());
    return names;
}

// The atlases of subfolders are read too, named after their files and kept
// with their folder; two files of one name are refused.
TEST(AtlasLibraryFolders, SubfoldersAreReadAndTheirAtlasesFoundByFolder) {
    test_support::TempFolder data;
    data.Write("Top.json", R"({"sprites": {"a": {"size": [1, 1]}}})");
    data.Write("Icon/Pets.json", R"({"sprites": {"pet": {"size": [2, 2]}}})");
    data.Write("Icon/Gear.json", R"({"texture": "GUITextures/gear", "sprites": {"helmet": {"size": [3, 3]}}})");
    data.Write("Icon/Deeper/Far.json", R"({"sprites": {}})");
    AtlasLibrary library;
    library.LoadFolder(data.Path());
    EXPECT_EQ(library.Names(), (std::vector<std::string>{"Far", "Gear", "Pets", "Top"}));
    EXPECT_EQ(NamesOf(library.InFolder("Icon")), (std::vector<std::string>{"Gear", "Pets"}));
    EXPECT_EQ(NamesOf(library.InFolder("")), std::vector<std::string>{"Top"});
    EXPECT_EQ(NamesOf(library.InFolder("Icon/Deeper")), std::vector<std::string>{"Far"});
    EXPECT_EQ(library.Find("Gear")->SpriteMaterial().GetTexture(engine::Material::kMainTexture), "GUITextures/gear");
    EXPECT_EQ(library.Find("Pets")->SpriteMaterial().GetTexture(engine::Material::kMainTexture), "");

    data.Write("Icon/Top.json", R"({"sprites": {}})");
    AtlasLibrary twice;
    EXPECT_THROW(twice.LoadFolder(data.Path()), Error);
}

// An atlas file's fields besides its sprites: the texture is a picture path,
// and nothing else is allowed.
TEST(AtlasFile, TakesATexturePathAndNoOtherField) {
    struct Case {
        const char* text;
        bool reads;
    };
    const Case cases[] = {
        {R"({"texture": "GUITextures/icons", "sprites": {}})", true},
        {R"({"texture": 3, "sprites": {}})", false},
        {R"({"picture": "GUITextures/icons", "sprites": {}})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.reads) {
            EXPECT_NO_THROW(Atlas::FromJson("A", json::Parse(c.text), "a"));
        } else {
            EXPECT_THROW(Atlas::FromJson("A", json::Parse(c.text), "a"), Error);
        }
    }
}

// Replacing an atlas's sprite list shows through every holder of the atlas,
// and a sprite missing before is reported again once the list changed.
TEST(AtlasReplacement, TheNewSpriteListShowsThroughEveryHolder) {
    auto local = Atlas::FromJson("Icons", json::Parse(R"({"sprites": {"old": {"size": [1, 1]}}})"), "local");
    const std::shared_ptr<const Atlas> holder = local;
    EXPECT_TRUE(holder->FirstReportOfMissing("new"));
    EXPECT_FALSE(holder->FirstReportOfMissing("new"));
    const auto bundled = Atlas::FromJson("Icons", json::Parse(R"({"sprites": {"new": {"size": [4, 5]}}})"), "bundle");
    local->SetSpriteList(*bundled);
    local->MarkSpriteListAsChanged();
    ASSERT_NE(holder->Find("new"), nullptr);
    EXPECT_FLOAT_EQ(holder->Find("new")->size.y, 5.0f);
    EXPECT_EQ(holder->Find("old"), nullptr);
    EXPECT_TRUE(holder->FirstReportOfMissing("old"));
}

}  // namespace GAME_FILE_LOCAL
}  // namespace platform::ui
