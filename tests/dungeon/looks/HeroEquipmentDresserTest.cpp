/*
 * Dresses a model built from JSON with chest armour and weapon looks and reads the outcome back
 * from the list of parts its ShapeRenderer draws. The fixture maps the small visuals table into a
 * config manager and gives the dresser a loader whose store holds only the looks a test has added.
 * A test therefore adds its looks first, instantiates a model, calls the dresser, and then
 * compares part names in drawing order together with the logged errors. A look that was not added
 * plays the part of a template that fails to load.
 */
#include "dungeon/looks/HeroEquipmentDresser.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfigTables.h"
#include "config/economy/equipment/EquipmentVisualConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/ports/HeroVisuals.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/render/RenderComponents.h"
#include "platform/render/ShapeArt.h"
#include "platform/render/ShapeRenderer.h"
#include "support/core/LogCapture.h"
#include "support/platform/resources/QueuedAssetStore.h"

namespace GAME_FILE_LOCAL {

using dungeon::CharacterVisualInfo;
using platform::engine::SceneObject;
using platform::engine::SceneTemplate;

// Hero 1_1's default, worn (visual 5) and cosmetic (visual 7) chest armour
// and weapon looks, all rare.
const char* const kVisuals = R"({
  "defaults": {
    "CHEST_ARMOR": {"visualFolderParent": {"character11": "Equipment/Char1/ChestArmor"}, "path": "chest_armor_default"},
    "WEAPON": {"visualFolderParent": {"character11": "Equipment/Char1/Weapon"}, "path": "weapon_default"}},
  "chestArmorAvailables": {"5": {"equipmentType": "CHEST_ARMOR", "visualId": 5, "minRarity": "RARE", "maxRarity": "RARE",
    "visualFolderParent": {"character11": "Equipment/Char1/ChestArmor"}, "visualRarePath": "chest_armor_5_rare"}},
  "cosmeticChestArmorAvailables": {"7": {"equipmentType": "COSMETIC_CHEST_ARMOR", "visualId": 7, "minRarity": "RARE",
    "maxRarity": "RARE", "visualFolderParent": {"character11": "Equipment/Char1/CosmeticChestArmor"},
    "visualRarePath": "cosmetic_chest_armor_7_rare"}},
  "weaponAvailables": {"5": {"equipmentType": "WEAPON", "visualId": 5, "minRarity": "RARE", "maxRarity": "RARE",
    "visualFolderParent": {"character11": "Equipment/Char1/Weapon"}, "visualRarePath": "weapon_5_rare"}},
  "cosmeticWeaponAvailables": {"7": {"equipmentType": "COSMETIC_WEAPON", "visualId": 7, "minRarity": "RARE",
    "maxRarity": "RARE", "visualFolderParent": {"character11": "Equipment/Char1/CosmeticWeapon"},
    "visualRarePath": "cosmetic_weapon_7_rare"}}
})";
// The rarity of the worn and cosmetic infos below. It has to select the RARE path of the rows
// above, which accept nothing else because their minimum and maximum are both RARE.
constexpr int32_t kRare = 3;

// A model drawn as parts: legs, torso, head, sword and arm, back to front.
const char* const kModel = R"({"name": "1_1_Prefab", "children": [{"name": "body"}, {"name": "head"},
  {"name": "Shape", "components": [{"type": "ShapeRenderer", "art": {"parts": [
    {"art": "own/leg", "joint": "body", "motion": "backLeg"},
    {"art": "own/torso", "joint": "body", "motion": "body"},
    {"art": "own/head", "joint": "head", "motion": "head"},
    {"art": "own/sword", "joint": "body", "motion": "weapon"},
    {"art": "own/arm", "joint": "body", "motion": "frontArm"}]}}]}]})";

// Builds the text of a look template whose root carries the renderer, one part for each pair of
// art and motion. The motion ties a look's part to the model's: "worn/axe" with motion "weapon"
// takes the place of "own/sword". The joint is fixed to "body". A comma goes before each part but
// the first, so an empty list still gives valid JSON.
std::string Look(const std::vector<std::pair<const char*, const char*>>& parts) {
    std::string list;
    for (const auto& [art, motion] : parts)
        list += std::string(list.empty() ? "" : ",") + R"({"art": ")" + art + R"(", "joint": "body", "motion": ")" +
                motion + R"("})";
    return R"({"components": [{"type": "ShapeRenderer", "art": {"parts": [)" + list + "]}}]}";
}

class HeroEquipmentDresserTest : public ::testing::Test {
protected:
    // The members, the dresser among them, already exist when this body runs. The render
    // components have to be registered before Model() instantiates a template that names a
    // ShapeRenderer.
    HeroEquipmentDresserTest() {
        platform::render::RegisterRenderComponents(registry);
        configs->MapConfig<config::EquipmentVisualConfig>(kVisuals);
    }

    // Adds to the store of the loader that is current at the time of the call, so a test that
    // swaps the loader must do so before it adds looks.
    void AddLook(const std::string& path, const std::string& text) {
        loader->store.Add(SceneTemplate::Parse(path, text).Value());
    }

    // Parses and instantiates kModel anew on each call, so a test can dress two models side by
    // side. The scene owns the object; the reference is good as long as the scene keeps it.
    SceneObject& Model() {
        const auto model = SceneTemplate::Parse("model", kModel).Value();
        return *scene.Instantiate(*model, nullptr).Value();
    }

    // Gives the art names in list order, which is the order of drawing, so a comparison covers a
    // part's place as well as its presence. It expects a child "Shape" with a renderer and its
    // art, and does not check for them.
    static std::vector<std::string> PartsOf(const SceneObject& model) {
        std::vector<std::string> names;
        const auto* renderer = model.FindDeepChild("Shape")->GetComponent<platform::render::ShapeRenderer>();
        for (const auto& part : renderer->art->parts) names.push_back(part.art);
        return names;
    }

    // A loader whose store answers the loads at once.
    class StoreLoader final : public core::ResourcesLoader {
    public:
        // A request through this call would fail the running test: the dresser has to take its
        // looks from Assets(), where the answer is there before the dressing returns.
        void Load(core::LoadAssetRequest) override { ADD_FAILURE() << "the dressing loads at once"; }
        platform::engine::AssetStore& Assets() override { return store; }
        test_support::QueuedAssetStore store;
    };

    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    // The reader finds no text for any name, so the tests depend on no config file; the visuals
    // come from MapConfig in the constructor alone.
    std::shared_ptr<config::ConfigManager> configs = std::make_shared<config::ConfigManager>(
        config::GameTableTypes(), [](const std::string&) { return std::optional<std::string>(); }, "1.0");
    std::shared_ptr<StoreLoader> loader = std::make_shared<StoreLoader>();
    // Declared after the loader it is given. The visuals are mapped only once the constructor body
    // runs, later than this line, which is why the dresser gets a function that fetches the config
    // and not the config itself.
    dungeon::AssetHeroEquipmentDresser dresser{[this] { return configs->GetConfig<config::EquipmentVisualConfig>(); },
                                               loader};
    test_support::LogCapture log;
};

const CharacterVisualInfo kNone{};
const CharacterVisualInfo kWorn{5, kRare, true};
const CharacterVisualInfo kCosmetic{7, kRare, true};

// Default, worn and cosmetic looks are laid over the model in that order, and the call returns the
// template of the last one that loaded, or null. A missing default or a missing chest cosmetic
// leaves no error here; a missing worn look does. In the fifth case the cosmetic is absent, so
// "worn/torso" stays and the worn path is returned with an empty log.
TEST_F(HeroEquipmentDresserTest, TheChestArmourShownIsTheLastOfDefaultWornAndCosmeticThatLoads) {
    struct Case {
        const char* name;
        // Which of the three looks the store holds for the case, apart from what the hero wears:
        // the first case has both other looks in store and still keeps its own parts.
        bool defaultLook, wornLook, cosmeticLook;
        CharacterVisualInfo worn, cosmetic;
        std::vector<std::string> parts;
        const char* shownPath;  // null: none
        std::vector<std::string> errors;
    };
    const std::vector<std::string> own{"own/leg", "own/torso", "own/head", "own/sword", "own/arm"};
    const Case cases[] = {
        {"nothing worn and no default look: the model's own parts", false, true, true, kNone, kNone, own, nullptr, {}},
        {"nothing worn: the default look", true, true, true, kNone, kNone,
         {"own/leg", "default/torso", "own/head", "own/sword", "own/arm"}, "Equipment/Char1/ChestArmor/chest_armor_default", {}},
        {"the worn look over the default", true, true, false, kWorn, kNone,
         {"own/leg", "worn/torso", "own/head", "own/sword", "own/arm"}, "Equipment/Char1/ChestArmor/chest_armor_5_rare", {}},
        {"the cosmetic over the worn, its cape added last", true, true, true, kWorn, kCosmetic,
         {"own/leg", "cosmetic/torso", "own/head", "own/sword", "own/arm", "cosmetic/cape"},
         "Equipment/Char1/CosmeticChestArmor/cosmetic_chest_armor_7_rare", {}},
        {"a cosmetic that does not load leaves the worn one", false, true, false, kWorn, kCosmetic,
         {"own/leg", "worn/torso", "own/head", "own/sword", "own/arm"}, "Equipment/Char1/ChestArmor/chest_armor_5_rare", {}},
        {"a worn look that does not load is logged, the own parts stay", false, false, false, kWorn, kNone, own, nullptr,
         {"Not found equipment visual: Equipment/Char1/ChestArmor/chest_armor_5_rare"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new store for each case, or looks added by an earlier case would still load. The
        // dresser must be rebuilt after it, since the old one was given the previous loader.
        loader = std::make_shared<StoreLoader>();
        dresser = dungeon::AssetHeroEquipmentDresser([this] { return configs->GetConfig<config::EquipmentVisualConfig>(); },
                                                     loader);
        if (c.defaultLook) AddLook("Equipment/Char1/ChestArmor/chest_armor_default", Look({{"default/torso", "body"}}));
        if (c.wornLook) AddLook("Equipment/Char1/ChestArmor/chest_armor_5_rare", Look({{"worn/torso", "body"}}));
        // The cape's motion "backArm" belongs to no part of the model, so there is nothing to
        // replace and it goes to the end: five parts become six.
        if (c.cosmeticLook)
            AddLook("Equipment/Char1/CosmeticChestArmor/cosmetic_chest_armor_7_rare",
                    Look({{"cosmetic/torso", "body"}, {"cosmetic/cape", "backArm"}}));
        // Opened inside the loop so that an error logged by one case is not counted in the next.
        test_support::LogCapture caught;
        SceneObject& model = Model();
        const auto shown = dresser.ReplaceChestArmor(model, 1, 1, c.worn, c.cosmetic);
        EXPECT_EQ(PartsOf(model), c.parts);
        // Null on either side is compared as an empty path, so a case with a null shownPath
        // demands that no look was returned.
        EXPECT_EQ(shown ? shown->Path() : std::string(), c.shownPath ? c.shownPath : "");
        EXPECT_EQ(caught.Errors(), c.errors);
    }
}

// Both looks are asked for while only the worn one is in the store. The axe takes the sword's
// place at index 3 and the other four parts stay. Unlike the chest armour, a weapon cosmetic that
// does not load is logged, by its visual id.
TEST_F(HeroEquipmentDresserTest, AWeaponLookSwapsOnlyTheWeaponAndACosmeticThatDoesNotLoadIsNamed) {
    AddLook("Equipment/Char1/Weapon/weapon_5_rare", Look({{"worn/axe", "weapon"}}));
    SceneObject& model = Model();
    dresser.ReplaceWeapon(model, 1, 1, kWorn, kCosmetic);
    EXPECT_EQ(PartsOf(model), (std::vector<std::string>{"own/leg", "own/torso", "own/head", "worn/axe", "own/arm"}));
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Not found weapon cosmetic: 7"});

    // The same dresser now finds the cosmetic it missed a moment ago, so a failed lookup must not
    // be remembered.
    AddLook("Equipment/Char1/CosmeticWeapon/cosmetic_weapon_7_rare", Look({{"cosmetic/scythe", "weapon"}}));
    SceneObject& other = Model();
    dresser.ReplaceWeapon(other, 1, 1, kWorn, kCosmetic);
    EXPECT_EQ(PartsOf(other), (std::vector<std::string>{"own/leg", "own/torso", "own/head", "cosmetic/scythe", "own/arm"}));
    // Dressing the second model must leave the first one's art alone. A dresser that edited art
    // shared between models would turn this axe into the scythe.
    EXPECT_EQ(PartsOf(model)[3], "worn/axe") << "each model has its own parts";
}

// The template is found, but it has no renderer and so no parts to lay on. That counts the same as
// a missing template: null is returned, the torso stays, and the same error is logged.
TEST_F(HeroEquipmentDresserTest, ALookWithoutArtPartsIsNoLook) {
    AddLook("Equipment/Char1/ChestArmor/chest_armor_5_rare", R"({"name": "Empty"})");
    SceneObject& model = Model();
    EXPECT_EQ(dresser.ReplaceChestArmor(model, 1, 1, kWorn, kNone), nullptr);
    EXPECT_EQ(PartsOf(model)[1], "own/torso");
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Not found equipment visual: Equipment/Char1/ChestArmor/chest_armor_5_rare"});
}

}  // namespace GAME_FILE_LOCAL
