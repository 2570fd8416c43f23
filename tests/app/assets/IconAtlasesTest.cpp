#include "app/assets/dynamic/LoadEquipmenetIconFromBundleLogic.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/assets/dynamic/CacheUIAtlasTexture.h"
#include "platform/engine/resources/BundleArchive.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/json/Json.h"
#include "platform/ui/Atlas.h"
#include "support/app/LoadingScreenFixture.h"
#include "support/core/LogCapture.h"
#include "support/platform/TempFolder.h"

namespace app {
namespace GAME_FILE_LOCAL {

using platform::engine::BundleArchive;
using platform::engine::BundleEntrySource;
using platform::engine::Material;

const char* const kBundledIcons = R"({"texture": "GUITextures/Bundle/icons",
    "sprites": {"item_helmet_9": {"size": [64, 64], "color": "FF0000"}}})";

// The game's atlases with two icon atlases (Icons, Pets) and one other, and
// the icon bundle, written to a file and opened as the bundle store opens it.
class IconAtlases : public ::testing::Test, protected app_test::LoadingScreenFixture {
protected:
    IconAtlases() {
        AddEmptyScene("Other", 1);
        Add("Icons", R"({"texture": "GUITextures/icons", "sprites": {"item_helmet_1": {"size": [56, 56]}}})", "Icon");
        Add("Pets", R"({"texture": "GUITextures/pets", "sprites": {"pet_1": {"size": [56, 56]}}})", "Icon");
        Add("Element", R"({"sprites": {"white": {"size": [2, 2]}}})", "");
    }

    void Add(const std::string& name, const char* text, std::string folder) {
        atlases.Add(platform::ui::Atlas::FromJson(name, platform::json::Parse(text), name), std::move(folder));
    }

    std::unique_ptr<BundleArchive> Bundle(const std::vector<BundleEntrySource>& entries) {
        temp.Write("icon", BundleArchive::Pack(entries).Value());
        return BundleArchive::Open(temp.Path() / "icon");
    }

    platform::ui::Atlas& Editable(const std::string& name) {
        for (const auto& atlas : atlases.InFolder("Icon"))
            if (atlas->Name() == name) return *atlas;
        return *atlases.InFolder("")[0];
    }

    test_support::TempFolder temp;
    platform::engine::SceneManager scenes{scene, resources.Assets()};
    LoadEquipmenetIconFromBundleLogic logic{atlases, scenes};
};

// An icon atlas the bundle has a counterpart of takes its sprites and
// texture; one without keeps its own; an atlas outside the icon folder is
// not touched. The holder keeps both lists and survives a scene load.
TEST_F(IconAtlases, ABundleAtlasReplacesItsTemplateAndOneWithoutACounterpartKeepsItsSprites) {
    const auto bundle = Bundle({{"assets/resources/atlases/icon/icons.json", kBundledIcons},
                                {"assets/resources/atlases/icon/other.json", R"({"sprites": {}})"}});
    ASSERT_NE(bundle, nullptr);
    const std::shared_ptr<const platform::ui::Atlas> shownByASprite = atlases.Find("Icons");
    CacheUIAtlasTexture& cache = logic.UpdateIcon(*bundle);

    EXPECT_NE(shownByASprite->Find("item_helmet_9"), nullptr);
    EXPECT_EQ(shownByASprite->Find("item_helmet_1"), nullptr);
    EXPECT_EQ(shownByASprite->SpriteMaterial().GetTexture(Material::kMainTexture), "GUITextures/Bundle/icons");
    const auto pets = atlases.Find("Pets");
    EXPECT_NE(pets->Find("pet_1"), nullptr);
    EXPECT_EQ(pets->SpriteMaterial().GetTexture(Material::kMainTexture), "GUITextures/pets");
    EXPECT_NE(atlases.Find("Element")->Find("white"), nullptr);

    ASSERT_EQ(cache.UiAtlases.size(), 2u);
    EXPECT_EQ(cache.UiAtlases[0].get(), &Editable("Icons"));
    EXPECT_EQ(cache.UiAtlases[1].get(), &Editable("Pets"));
    EXPECT_EQ(cache.Textures, (std::vector<std::string>{"GUITextures/Bundle/icons", ""}));
    EXPECT_EQ(cache.Owner().Name(), "CacheTexture");

    const platform::engine::ObjectHandle holder = cache.Owner().Handle();
    ASSERT_TRUE(scenes.LoadScene("Other").Ok());
    EXPECT_TRUE(holder.Alive());
}

// The counterpart is the first asset whose name holds the atlas's
// lower-case name and the template extension; one that does not read is
// logged and the atlas keeps its sprites.
TEST_F(IconAtlases, TheFirstMatchingAssetIsTheCounterpartAndABrokenOneChangesNothing) {
    struct Case {
        const char* label;
        std::vector<BundleEntrySource> entries;
        bool replaced;
        int errors;
    };
    const Case cases[] = {
        {"the first match wins",
         {{"assets/resources/atlases/icon/icons.json", kBundledIcons}, {"assets/resources/icons.json", R"({"sprites": {}})"}},
         true, 0},
        {"a name without the extension is no match", {{"assets/resources/atlases/icon/icons.png", kBundledIcons}}, false, 0},
        {"a counterpart that does not read", {{"assets/resources/atlases/icon/icons.json", "{ not json"}}, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Editable("Icons").SetSpriteList(*platform::ui::Atlas::FromJson(
            "Icons", platform::json::Parse(R"({"sprites": {"item_helmet_1": {"size": [56, 56]}}})"), "reset"));
        test_support::LogCapture log;
        const auto bundle = Bundle(c.entries);
        ASSERT_NE(bundle, nullptr);
        logic.UpdateIcon(*bundle);
        const auto icons = atlases.Find("Icons");
        EXPECT_EQ(icons->Find("item_helmet_9") != nullptr, c.replaced);
        EXPECT_EQ(icons->Find("item_helmet_1") != nullptr, !c.replaced);
        EXPECT_EQ(log.CountErrors("The icon atlas 'assets/resources/atlases/icon/icons.json' of the bundle cannot be read"),
                  c.errors);
    }
}

// Without an icon bundle in the store nothing changes and no holder is made.
TEST_F(IconAtlases, WithoutTheIconBundleNothingChanges) {
    logic.DoAction();
    EXPECT_NE(atlases.Find("Icons")->Find("item_helmet_1"), nullptr);
    EXPECT_EQ(scene.FindRoot("CacheTexture"), nullptr);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace app
