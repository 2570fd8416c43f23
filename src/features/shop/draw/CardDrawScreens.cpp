/*
 * Registers the components that card-draw templates name and adds a content check over those
 * templates. Each registered function adds its component to the scene object and sets it up from
 * the template's fields. The check first tests the bound widgets, then walks each template tree
 * for card faces and tests that their pictures load. Findings go to the add callback as messages,
 * so one run can report several.
 */
#include "features/shop/draw/CardDrawScreens.h"

#include <fmt/format.h>

#include <array>
#include <string>

#include "features/shop/draw/CardFaceRenderer.h"
#include "features/shop/draw/DrawCardChangeTexture.h"
#include "features/shop/draw/DrawCardType.h"
#include "features/shop/draw/DrawShopBoughtCardView.h"
#include "features/shop/draw/DrawShopBoughtPopup.h"
#include "features/shop/ui/ItemInfo3DCoreView.h"
#include "features/shop/ui/ShopBoundWidgets.h"
#include "platform/Error.h"
#include "platform/engine/Result.h"
#include "platform/engine/resources/Asset.h"
#include "platform/engine/resources/AssetStore.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Material.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/json/Json.h"
#include "platform/render/RenderComponents.h"

namespace features {

namespace {

using platform::engine::TemplateNode;

// Each template path with the name of its root component. The order matters, because
// kDrawTemplates picks the first four rows by index.
constexpr std::array<config::ScreenTemplate, 7> kDrawScreens{{
    {DrawShopBoughtPopup::kTemplatePath, "DrawShopBoughtPopup"},
    {DrawShopBoughtPopup::kLowGradeCardPath, "DrawShopBoughtCardView"},
    {DrawShopBoughtPopup::kHighGradeCardPath, "DrawShopBoughtCardView"},
    {ItemInfo3DCoreView::kTemplatePath, "ItemInfo3DCoreView"},
    {DrawShopBoughtPopup::kPackPath, "Widget"},
    {DrawShopBoughtPopup::kSinglePath, "Widget"},
    {DrawShopBoughtPopup::kLightPath, "CardFaceRenderer"},
}};

// The templates whose root view declares bound fields; the two card grades share one view and
// therefore one field list. The last three rows of kDrawScreens have no field list here and get
// only the face check.
const std::array<BoundTemplate, 4> kDrawTemplates{{
    {kDrawScreens[0], DrawShopBoughtPopup::kFields},
    {kDrawScreens[1], DrawShopBoughtCardView::kFields},
    {kDrawScreens[2], DrawShopBoughtCardView::kFields},
    {kDrawScreens[3], ItemInfo3DCoreView::kFields},
}};

constexpr std::array<const char*, 3> kDrawTexts{"BTN_OK", "DRAW_OPEN_ALL", "DRAW_BUY_MORE"};

// The face check counts from 0 up to and including this value, so a kind numbered above ANCIENT
// would not be checked.
constexpr int32_t kLastCardType = static_cast<int32_t>(DrawCardType::ANCIENT);

// The asset is requested as Text and its content is not looked at; a failed load and a null value
// both count as no picture.
bool HasPicture(platform::engine::AssetStore& assets, const std::string& path) {
    const platform::engine::AssetResult found = assets.LoadAsset(path, platform::engine::AssetKind::Text);
    return found.Ok() && found.Value() != nullptr;
}

// Every card face of the template: its texture is there, and so is its
// variant of every card kind.
void CheckFaces(platform::engine::AssetStore& assets, const char* templatePath, const TemplateNode& node,
                const std::function<void(std::string)>& add) {
    for (const platform::engine::TemplateComponent& component : node.components) {
        if (component.type != "CardFaceRenderer" || !component.fields) continue;
        const auto field = component.Fields().find("material");
        if (field == component.Fields().end()) {
            add(fmt::format("{0}: the card face '{1}' has no material", templatePath, node.name));
            // The rest of the loop body dereferences the field, so a face without a material must
            // stop here after its message.
            continue;
        }
        const auto material = platform::render::ReadRendererMaterial(*field);
        const std::string texture = material->GetTexture(platform::engine::Material::kMainTexture);
        if (!HasPicture(assets, texture))
            add(fmt::format("{0}: the card face '{1}' shows '{2}', which is no picture", templatePath, node.name, texture));
        // Only materials whose name holds the mark are retextured by DrawCardChangeTexture, so the
        // others need no variants, just their own picture.
        if (material->Name().find(DrawCardChangeTexture::kCardMaterialMark) == std::string::npos) continue;
        // Without a slash rfind gives npos, and adding 1 wraps it to 0, which keeps the whole text
        // as the name.
        const std::string name = texture.substr(texture.rfind('/') + 1);
        for (int32_t kind = 0; kind <= kLastCardType; ++kind) {
            // Built with the same VariantName that swaps the texture at run time:
            // "card_front_rune" checked for the PET kind asks for "card_front_pet" in kFolder.
            const std::string variant = DrawCardChangeTexture::kFolder + DrawCardChangeTexture::VariantName(name, kind);
            if (!HasPicture(assets, variant))
                add(fmt::format("{0}: the card face '{1}' has no picture '{2}' for card kind {3}", templatePath,
                                node.name, variant, kind));
        }
    }
    for (const TemplateNode& child : node.children) CheckFaces(assets, templatePath, child, add);
}

void CheckDrawScreens(platform::engine::AssetStore& assets, const std::function<void(std::string)>& add) {
    CheckBoundWidgets(assets, kDrawTemplates, add);
    for (const config::ScreenTemplate& screen : kDrawScreens) {
        // The try sits inside the loop, so a platform::Error from one template becomes a message
        // and the remaining templates are still checked.
        try {
            if (const auto made = assets.Load<platform::engine::SceneTemplate>(screen.path))
                CheckFaces(assets, screen.path, made->Root(), add);
        } catch (const platform::Error& error) {
            add(fmt::format("{0}: {1}", screen.path, error.what()));
        }
    }
}

}  // namespace

// The names registered here are the ones kDrawScreens lists as roots and CheckFaces compares
// against, so a rename has to be made in all of them and in the templates.
void RegisterCardDrawComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("DrawShopBoughtPopup", [](SceneObject& o, const ComponentFields& f) {
        DrawShopBoughtPopup::Link(o.AddComponent<DrawShopBoughtPopup>(), f);
    });
    registry.Register("DrawShopBoughtCardView", [](SceneObject& o, const ComponentFields& f) {
        DrawShopBoughtCardView::Link(o.AddComponent<DrawShopBoughtCardView>(), f);
    });
    registry.Register("ItemInfo3DCoreView", [](SceneObject& o, const ComponentFields& f) {
        ItemInfo3DCoreView::Link(o.AddComponent<ItemInfo3DCoreView>(), f);
    });
    registry.Register("CardFaceRenderer", [](SceneObject& o, const ComponentFields& f) {
        const platform::json::Json* material = f.Value("material");
        // The renderer is constructed from its material, so creation cannot go on without one;
        // CheckFaces reports the same lack as a message instead.
        if (material == nullptr) throw platform::Error("A CardFaceRenderer needs a 'material'");
        // The list holds exactly one material, which puts it in the first slot, the one
        // CardFaceRenderer::Refresh reads.
        o.AddComponent<CardFaceRenderer>(platform::engine::Renderer::Materials{platform::render::ReadRendererMaterial(*material)});
    });
}

// Appends a single check for the whole group and hands CheckDrawScreens to it as a function.
void AddCardDrawContentChecks(std::vector<config::AssetCheck>& checks, const std::filesystem::path& dataFolder) {
    checks.push_back(config::ScreenGroupCheck("card draw screens", dataFolder, kDrawScreens, kDrawTexts, CheckDrawScreens));
}

}  // namespace features
