/*
 * Changes how a hero model looks by exchanging the art parts its shape renderers draw, without
 * adding scene objects. The public methods each name a pair of equipment types and leave the work
 * to Replace, which chooses a template, reads its parts through LookParts and merges them into the
 * model with PutOn and Dressed. Loading happens within the call, so the model is dressed on
 * return. The result lives in the model's renderers: a later look replaces parts of the motions it
 * has itself and leaves the others as they are.
 */
#include "dungeon/looks/HeroEquipmentDresser.h"

#include <fmt/format.h>

#include <set>
#include <string>
#include <vector>

#include "config/economy/equipment/EquipmentVisualConfig.h"
#include "core/DLog.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/ports/HeroVisuals.h"
#include "platform/Error.h"
#include "platform/engine/scene/ComponentsInChildren.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/json/Json.h"
#include "platform/render/ShapeArt.h"
#include "platform/render/ShapeRenderer.h"

namespace dungeon {

namespace {

using platform::engine::SceneObject;
using platform::engine::SceneTemplate;
using platform::engine::TemplateNode;
using platform::render::ArtPart;
using platform::render::PartMotion;

// Walks the template depth first, a node's own parts before its children's. Dressed keeps this
// order among parts of one motion.
void CollectLookParts(const TemplateNode& node, std::vector<ArtPart>& parts) {
    for (const auto& component : node.components) {
        if (component.type != "ShapeRenderer") continue;
        const auto art = component.Fields().find("art");
        if (art == component.Fields().end()) continue;
        for (ArtPart& part : platform::render::ReadShapeArt(*art).parts) parts.push_back(std::move(part));
    }
    for (const TemplateNode& child : node.children) CollectLookParts(child, parts);
}

// The parts a look puts on a model; none when the template has no art
// parts or its art does not read (logged).
std::vector<ArtPart> LookParts(const SceneTemplate& look) {
    std::vector<ArtPart> parts;
    try {
        CollectLookParts(look.Root(), parts);
    } catch (const platform::Error& error) {
        core::DLog::LogError(fmt::format("The look '{0}' has art that does not read: {1}", look.Path(), error.what()));
        // Drops the parts read before the failure, so Replace passes the whole template over
        // instead of putting on half a look.
        parts.clear();
    }
    return parts;
}

// The model's parts with those of the look's motions replaced by the look's,
// in the place of the first part of each motion; the look's parts of a
// motion the model lacks come last.
std::vector<ArtPart> Dressed(const std::vector<ArtPart>& own, const std::vector<ArtPart>& look) {
    // For example, own parts A (body), B (head), C (body) and look parts X (body), Y (body), Z
    // (weapon) give X, Y, B, Z: A's place takes both body parts, C is dropped and Z is added at
    // the end.
    std::set<PartMotion> replaced;
    for (const ArtPart& part : look) replaced.insert(part.motion);
    std::set<PartMotion> placed;
    std::vector<ArtPart> dressed;
    const auto place = [&](PartMotion motion) {
        // The insert fails once a motion has been placed, so several own parts of one motion bring
        // in the look's parts only once.
        if (!placed.insert(motion).second) return;
        for (const ArtPart& part : look)
            if (part.motion == motion) dressed.push_back(part);
    };
    for (const ArtPart& part : own) {
        if (replaced.count(part.motion) == 0)
            dressed.push_back(part);
        else
            place(part.motion);
    }
    // Motions already placed are skipped here. The remaining ones follow the set's sorted order,
    // not the order in the look.
    for (PartMotion motion : replaced) place(motion);
    return dressed;
}

void PutOn(SceneObject& model, const std::vector<ArtPart>& look) {
    for (const auto& renderer : platform::engine::ComponentsInChildren<platform::render::ShapeRenderer>(model)) {
        // A renderer without parts is not dressed, so a look cannot appear on a model whose
        // renderers are all empty.
        if (!renderer->art || renderer->art->parts.empty()) continue;
        // The art is held by a shared pointer, so a copy is changed and swapped in. Other holders
        // of the old art keep their parts.
        auto art = std::make_shared<platform::render::ShapeArt>(*renderer->art);
        art->parts = Dressed(renderer->art->parts, look);
        renderer->art = std::move(art);
    }
}

}  // namespace

// The two table types of one equipment slot. The worn type also selects the slot's default look.
struct AssetHeroEquipmentDresser::Slot {
    config::EquipmentType worn;
    config::EquipmentType cosmetic;
};

AssetHeroEquipmentDresser::Shown AssetHeroEquipmentDresser::Replace(SceneObject& model, int32_t groupId,
                                                                    int32_t subId, const Slot& slot,
                                                                    const CharacterVisualInfo& worn,
                                                                    const CharacterVisualInfo& cosmetic) {
    const std::shared_ptr<const config::EquipmentVisualConfig> table = visuals ? visuals() : nullptr;
    if (!table) return {};
    // Gives an empty path when the piece is not available, has no row in the table, or has "null"
    // anywhere in its path. The loop below skips empty paths.
    const auto lookPath = [&](config::EquipmentType type, const CharacterVisualInfo& shown) -> std::string {
        config::EquipmentVisualAvailableInfo info;
        if (!shown.available || !table->GetEquipmentVisualInfo(type, shown.visualId, info)) return {};
        std::string path = info.GetVisualPath(groupId, subId, static_cast<config::Rarity>(shown.Rarity));
        return path.find("null") == std::string::npos ? path : std::string();
    };
    // The order is the priority, lowest first, since a later look that yields parts overwrites an
    // earlier one. kCosmetic must stay the index of the cosmetic path.
    const std::string paths[] = {table->GetEquipmentDefaultVisualInfo(slot.worn).GetVisualPath(groupId, subId),
                                 lookPath(slot.worn, worn), lookPath(slot.cosmetic, cosmetic)};
    constexpr int kCosmetic = 2;
    Shown shown;
    std::vector<ArtPart> shownParts;
    std::string asked;
    for (int i = 0; i < 3; ++i) {
        if (paths[i].empty()) continue;
        // Remembers only worn and cosmetic paths, so a model for which just the default look was
        // tried logs nothing.
        if (i > 0) asked = paths[i];
        auto look = loader->Load<SceneTemplate>(paths[i]);
        if (!look) continue;
        std::vector<ArtPart> parts = LookParts(*look);
        // A template without readable parts counts as not loaded. If the worn look gives parts and
        // the cosmetic one gives none, the worn look stays chosen and the cosmetic flag stays
        // false.
        if (parts.empty()) continue;
        shown = {std::move(look), i == kCosmetic};
        shownParts = std::move(parts);
    }
    // Reached with no look only when none of the three gave parts. The model has not been touched
    // at this point.
    if (!shown.look) {
        if (!asked.empty()) core::DLog::LogError("Not found equipment visual: " + asked);
        return {};
    }
    PutOn(model, shownParts);
    return shown;
}

// Returns the template whose parts were put on, or null when the model was left as it was.
std::shared_ptr<const SceneTemplate> AssetHeroEquipmentDresser::ReplaceChestArmor(
    SceneObject& model, int32_t groupId, int32_t subId, const CharacterVisualInfo& chestArmor,
    const CharacterVisualInfo& cosmeticChestArmor) {
    return Replace(model, groupId, subId, {config::EquipmentType::CHEST_ARMOR, config::EquipmentType::COSMETIC_CHEST_ARMOR},
                   chestArmor, cosmeticChestArmor)
        .look;
}

void AssetHeroEquipmentDresser::ReplaceHelmet(SceneObject& model, int32_t groupId, int32_t subId,
                                              const CharacterVisualInfo& helmet,
                                              const CharacterVisualInfo& cosmeticHelmet) {
    Replace(model, groupId, subId, {config::EquipmentType::HELMET, config::EquipmentType::COSMETIC_HELMET}, helmet,
            cosmeticHelmet);
}

void AssetHeroEquipmentDresser::ReplaceWeapon(SceneObject& model, int32_t groupId, int32_t subId,
                                              const CharacterVisualInfo& weapon,
                                              const CharacterVisualInfo& cosmeticWeapon) {
    const Shown shown = Replace(model, groupId, subId,
                                {config::EquipmentType::WEAPON, config::EquipmentType::COSMETIC_WEAPON}, weapon,
                                cosmeticWeapon);
    // A visual id of 0 or less asks for no cosmetic and is not reported. The flag is also false
    // without a visual table, so a requested cosmetic is logged then too.
    if (cosmeticWeapon.available && cosmeticWeapon.visualId > 0 && !shown.cosmetic)
        core::DLog::LogError(fmt::format("Not found weapon cosmetic: {0}", cosmeticWeapon.visualId));
}

}  // namespace dungeon
