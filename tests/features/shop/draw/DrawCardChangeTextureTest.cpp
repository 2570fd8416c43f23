/*
 * Checks how a card's textures are swapped to show the kind of item drawn. A kind number gives a
 * suffix, the suffix replaces the last part of a texture name, and the component applies the
 * result to the card materials on its object and the objects below. A variant is used only if the
 * content has its picture, which the fixture answers from a set of paths. The swap must leave the
 * shared template materials as they were.
 */
#include "features/shop/draw/DrawCardChangeTexture.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "features/shop/draw/DrawCardType.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Material.h"
#include "platform/engine/scene/Renderer.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"

namespace GAME_FILE_LOCAL {

using features::DrawCardChangeTexture;
using features::DrawCardType;
using platform::engine::Material;
using platform::engine::Renderer;
using platform::engine::SceneObject;

struct SuffixCase {
    int32_t category;
    const char* suffix;
};

TEST(DrawCardChangeTextureTest, EachCardKindNamesItsFaceSuffix) {
    // Several kinds share a face, such as the three armor pieces 1 to 3. Numbers on either side of
    // the range, -1 and 14, give an empty suffix.
    const SuffixCase cases[] = {
        {0, "weapon"},          {1, "armor"},          {2, "armor"},        {3, "armor"},
        {4, "accessory"},       {5, "accessory"},      {6, "cosmeticWeapon"}, {7, "cosmeticArmor"},
        {8, "cosmeticArmor"},   {9, "cosmeticWing"},   {10, "rune"},        {11, "pet"},
        {12, "oreRune"},        {13, "ancient"},       {14, ""},            {-1, ""},
    };
    for (const SuffixCase& c : cases) EXPECT_EQ(DrawCardChangeTexture::Suffix(c.category), c.suffix) << c.category;
}

struct VariantCase {
    const char* texture;
    int32_t category;
    const char* variant;
};

TEST(DrawCardChangeTextureTest, TheVariantReplacesTheLastPartOfTheTextureName) {
    // The name is kept up to and including its last underscore: card_x_weapon keeps card_x_ and
    // takes ancient.
    const VariantCase cases[] = {
        {"card_x_weapon", 13, "card_x_ancient"},
        {"card_base_weapon", 11, "card_base_pet"},
        {"card_back_pet", 0, "card_back_weapon"},
        // A number that is no card kind appends nothing: the last part is lost.
        {"card_x_weapon", 14, "card_x_"},
        // A name without a "_" is all last part.
        {"plain", 10, "rune"},
    };
    for (const VariantCase& c : cases)
        EXPECT_EQ(DrawCardChangeTexture::VariantName(c.texture, c.category), c.variant) << c.texture << " " << c.category;
}

// A card with two faces and a trim under it; the content holds the pictures
// the test names.
class CardTexturesTest : public testing::Test {
protected:
    // The face sits in slot 0 of the card itself. The child holds the trim in slot 0 and the light
    // in slot 1, so a test sees whether the swap reaches children and later slots.
    CardTexturesTest() {
        card.AddComponent<Renderer>(Renderer::Materials{face});
        Renderer& back = scene.CreateObject("Back", &card).AddComponent<Renderer>(Renderer::Materials{trim, light});
        (void)back;
    }

    static std::shared_ptr<Material> MaterialWith(std::string name, std::string texture) {
        auto made = std::make_shared<Material>(std::move(name));
        made->SetTexture(Material::kMainTexture, std::move(texture));
        return made;
    }
    // The materials are read from the renderer at each call, so one put in by a swap is seen.
    static std::string MainTexture(const Renderer& renderer, std::size_t slot) {
        return renderer.SharedMaterials()[slot]->GetTexture(Material::kMainTexture);
    }
    // Each call adds another component, so a test that swaps twice keeps the reference. The check
    // for a picture reads the fixture's set at the time it is asked.
    DrawCardChangeTexture& Swap() {
        return card.AddComponent<DrawCardChangeTexture>(
            [this](const std::string& path) { return pictures.count(path) > 0; });
    }
    const Renderer& Face() const { return *card.GetComponent<Renderer>(); }
    const Renderer& Back() const { return *card.GetChild(0)->GetComponent<Renderer>(); }

    // The order matters: the scene is built on the registry, and the card is a reference into the
    // scene.
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    SceneObject& card = scene.CreateObject("Card");
    std::shared_ptr<Material> face = MaterialWith("card_texture_face", "Effect/UI/Card/Materials/card_base_weapon");
    // Its name lacks the card_texture part the other two have, while its texture is named like
    // theirs. The set below holds a picture for its variant, so only the material's name can keep
    // it from being swapped.
    std::shared_ptr<Material> trim = MaterialWith("trim", "Effect/UI/Card/Materials/card_trim_weapon");
    std::shared_ptr<Material> light = MaterialWith("card_texture_light", "Effect/UI/Card/Materials/card_light_weapon");
    // For the pet kind only the base face has a picture; the light has none, which the test of a
    // missing variant relies on.
    std::set<std::string> pictures{"Effect/UI/Card/Materials/card_base_ancient",
                                   "Effect/UI/Card/Materials/card_light_ancient",
                                   "Effect/UI/Card/Materials/card_trim_ancient",
                                   "Effect/UI/Card/Materials/card_base_pet"};
};

TEST_F(CardTexturesTest, CardMaterialsUnderTheObjectTakeTheKindsFaces) {
    Swap().SetEquipmentCategory(static_cast<int32_t>(DrawCardType::ANCIENT));
    EXPECT_EQ(MainTexture(Face(), 0), "Effect/UI/Card/Materials/card_base_ancient");
    EXPECT_EQ(MainTexture(Back(), 1), "Effect/UI/Card/Materials/card_light_ancient");
    // Not a card material: left as it is, though its variant exists.
    EXPECT_EQ(MainTexture(Back(), 0), "Effect/UI/Card/Materials/card_trim_weapon");
}

TEST_F(CardTexturesTest, AMissingVariantKeepsTheFaceTheMaterialHad) {
    DrawCardChangeTexture& swap = Swap();
    swap.SetEquipmentCategory(static_cast<int32_t>(DrawCardType::PET));
    EXPECT_EQ(MainTexture(Face(), 0), "Effect/UI/Card/Materials/card_base_pet");
    EXPECT_EQ(MainTexture(Back(), 1), "Effect/UI/Card/Materials/card_light_weapon");
    // A later kind starts from the face the card shows now.
    swap.SetEquipmentCategory(static_cast<int32_t>(DrawCardType::ANCIENT));
    // The name is now card_base_pet; cutting its last part and adding ancient still gives a valid
    // name, so kinds can follow one another.
    EXPECT_EQ(MainTexture(Face(), 0), "Effect/UI/Card/Materials/card_base_ancient");
    EXPECT_EQ(swap.EquipmentType, static_cast<int32_t>(DrawCardType::ANCIENT));
}

TEST_F(CardTexturesTest, TheSharedMaterialOfTheTemplateStaysGeneric) {
    Swap().SetEquipmentCategory(static_cast<int32_t>(DrawCardType::ANCIENT));
    EXPECT_EQ(face->GetTexture(Material::kMainTexture), "Effect/UI/Card/Materials/card_base_weapon");
    // The renderer now holds a material of its own. Writing to the shared one would change every
    // card that uses it.
    EXPECT_NE(Face().SharedMaterials()[0], face);
}

}  // namespace GAME_FILE_LOCAL
