/*
 * Lays out one mirror for a hero: it loads the shard pictures, hands them to the picture widgets
 * and particle materials, and moves pictures and effects to positions fixed per hero group.
 * UpdateTexture drives all of it and needs shards and assets set beforehand. The helpers report
 * bad data by throwing; UpdateTexture catches and logs it, so steps finished before the fault stay
 * in effect.
 */
#include "features/companions/memoryshards/MirrorEffectView.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>
#include <string>

#include "config/economy/collection/MemoryShardConfig.h"
#include "core/DLog.h"
#include "dungeon/ui/TemplateFields.h"
#include "platform/Error.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/ComponentsInChildren.h"
#include "platform/engine/scene/Material.h"
#include "platform/engine/scene/Renderer.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Texture.h"
#include "platform/ui/Widget.h"

namespace features {

namespace {

using platform::engine::ObjectHandle;
using platform::engine::SceneObject;
using platform::engine::Vector2;
using platform::engine::Vector3;
using Layout = MirrorEffectView::MirrorConfig;
using Position = MirrorEffectView::ShardPosition;

constexpr const char* kMirrorMainTexture = "_MainTex";

// The interface position and the effect position are given separately, neither computed from the
// other; effects share one depth, kEffectZ.
Position MirrorAt(Vector2 ui, ObjectHandle icon, Vector2 effect) {
    return Position{ui, std::move(icon), {effect.x, effect.y, MirrorEffectView::kEffectZ}};
}

// The shard number a particle texture names: the text after its last "_".
std::optional<int32_t> MirrorShardNumberOf(const std::string& textureName) {
    // For example "mirror_a_12" gives 12, while "mirror" and "mirror_" give nothing.
    const auto cut = textureName.rfind('_');
    if (cut == std::string::npos) return std::nullopt;
    int32_t number = 0;
    const char* first = textureName.data() + cut + 1;
    const char* last = textureName.data() + textureName.size();
    const auto [end, error] = std::from_chars(first, last, number);
    // from_chars stops at the first character it can't use, so the end is compared as well: "3b"
    // parses as 3 with "b" left over and is refused.
    if (error != std::errc{} || end != last || first == last) return std::nullopt;
    return number;
}

// Active itself and every parent up to the root, whether the root shows now or not.
bool MirrorActiveBelow(const SceneObject& object, const SceneObject& root) {
    for (const SceneObject* at = &object; at != nullptr; at = at->Parent()) {
        // The root's own flag is tested too, before the walk stops there; what lies above the root
        // is not looked at.
        if (!at->ActiveSelf()) return false;
        if (at == &root) return true;
    }
    return true;
}

void MirrorSetShown(const std::vector<ObjectHandle>& handles, bool shown) {
    for (const ObjectHandle& handle : handles) platform::ui::parts::SetShown(handle, shown);
}

}  // namespace

// Shards are numbered from 1 to 4. The reference points into this config, which must outlive its
// use.
const Position& MirrorEffectView::MirrorConfig::GetShardPosition(int32_t n) const {
    switch (n) {
        case 1: return shard1;
        case 2: return shard2;
        case 3: return shard3;
        case 4: return shard4;
        default: throw platform::Error("Undifined shard position: " + std::to_string(n));
    }
}

// An index past the linked icons gives an empty handle, so a template with fewer icons still gets
// a layout.
ObjectHandle MirrorEffectView::AbsCharacterMirrorConfig::Icon(std::size_t index) const {
    return index < iconQuestion.size() ? iconQuestion[index] : ObjectHandle{};
}

// The entries stand in shard order, while the icon index follows the place on screen: in all three
// layouts the leftmost shard takes icon 0, the lowest 1, the highest 2 and the rightmost 3. A
// moved shard may therefore need another index.
Layout MirrorEffectView::Character1MirrorConfig::Mirror1001() const {
    return Layout{MirrorAt({-265.98f, 0.0f}, Icon(0), {-172.7133f, 8.0f}), MirrorAt({100.0f, -211.0f}, Icon(1), {69.02f, -129.78f}),
                  MirrorAt({60.0f, 126.0f}, Icon(2), {40.62f, 90.20003f}), MirrorAt({305.0f, 0.0f}, Icon(3), {201.4201f, 7.7f})};
}

// Shard 1 is the lowest here and shard 2 the leftmost, hence icons 1 and 0 in that order.
Layout MirrorEffectView::Character2MirrorConfig::Mirror1001() const {
    return Layout{MirrorAt({19.33f, -95.0f}, Icon(1), {18.25f, -56.50002f}), MirrorAt({-265.2f, 0.0f}, Icon(0), {-170.55f, 6.900007f}),
                  MirrorAt({93.0f, 0.0f}, Icon(3), {69.45f, 4.900005f}), MirrorAt({-14.0f, 179.0f}, Icon(2), {-3.550005f, 123.3f})};
}

Layout MirrorEffectView::Character3MirrorConfig::Mirror1001() const {
    return Layout{MirrorAt({-330.0f, 0.0f}, Icon(0), {-212.9633f, 8.0f}), MirrorAt({316.6f, -2.15f}, Icon(3), {217.95f, 6.9f}),
                  MirrorAt({-32.0f, 115.4f}, Icon(2), {-17.24f, 82.8f}), MirrorAt({4.1f, -178.3f}, Icon(1), {8.8f, -107.9f})};
}

// The group alone decides; the second argument is unused. Groups 3, 4 and 5 share a layout, and an
// unknown group throws, which UpdateTexture turns into a log entry.
std::unique_ptr<MirrorEffectView::AbsCharacterMirrorConfig> MirrorEffectView::GetCharacterMirrorConfig(int32_t groupId,
                                                                                                       int32_t) const {
    switch (groupId) {
        case 1: return std::make_unique<Character1MirrorConfig>(iconQuestion);
        case 2: return std::make_unique<Character2MirrorConfig>(iconQuestion);
        case 3:
        case 4:
        case 5: return std::make_unique<Character3MirrorConfig>(iconQuestion);
        default: throw platform::Error("Undifnied Character Mirror with groupId : " + std::to_string(groupId));
    }
}

void MirrorEffectView::Link() {
    // UpdateTexture calls this each time, but the links are resolved just once.
    if (linked) return;
    linked = true;
    links.Resolve(Owner());
}

// mirrorId chooses which pictures are loaded, not where they stand: the positions depend on the
// hero's group.
void MirrorEffectView::UpdateTexture(int32_t groupId, int32_t subId, int32_t mirrorId) {
    Link();
    try {
        const Layout layout = GetCharacterMirrorConfig(groupId, subId)->Mirror1001();
        if (shards == nullptr || assets == nullptr) throw platform::Error("The mirror has no shard table or pictures");
        std::vector<std::optional<platform::ui::Picture>> textures;
        for (const config::MemoryShardInfo* info : shards->GetListShardInfos(mirrorId)) {
            const std::string path = info->GetTexturePath(groupId, subId);
            // A picture that fails to load still takes its place in the list, so the later ones
            // keep their index: with the second missing, the third stays at textures[2]. The
            // particle pass relies on this and on the table listing shards in number order.
            textures.push_back(platform::ui::LoadPicture(*assets, path));
            if (!textures.back()) core::DLog::LogError(fmt::format("The shard picture '{0}' is missing", path));
        }
        std::size_t index = 0;
        for (const auto& texture : platform::engine::ComponentsInChildren<platform::ui::Texture>(Owner())) {
            // Inactive widgets use up no picture; the active ones are filled in the order they are
            // found.
            if (!MirrorActiveBelow(texture->Owner(), Owner())) continue;
            // Too many active widgets is a fault, spare pictures are not: with four pictures a
            // fifth active widget throws, while three widgets leave the last picture unused here.
            if (index >= textures.size())
                throw platform::Error(fmt::format("Mirror {0} has {1} pictures for more picture widgets", mirrorId, textures.size()));
            texture->mainTexture = textures[index++];
        }
        for (const auto& particles : platform::engine::ComponentsInChildren<platform::render::ParticleSystem>(Owner())) {
            auto* renderer = particles->Owner().GetComponent<platform::engine::Renderer>();
            platform::engine::Material* material = renderer != nullptr ? renderer->OwnMaterial(0) : nullptr;
            if (material == nullptr) continue;
            const std::string name = material->GetTexture(kMirrorMainTexture);
            // Particles whose texture name lacks "mirror" keep their texture and place. The pass
            // below writes the picture's path into this same property, so a repeated call tests
            // that path instead.
            if (name.find("mirror") == std::string::npos) continue;
            const std::optional<int32_t> number = MirrorShardNumberOf(name);
            if (!number) throw platform::Error(fmt::format("The particle texture '{0}' names no shard", name));
            // Throws for numbers outside 1 to 4, so only the upper limit against the loaded
            // pictures is left to test, and the index below cannot go negative.
            const Position& position = layout.GetShardPosition(*number);
            if (*number > static_cast<int32_t>(textures.size()))
                throw platform::Error(fmt::format("Mirror {0} has no picture of shard {1}", mirrorId, *number));
            const auto& picture = textures[static_cast<std::size_t>(*number - 1)];
            // A picture that could not be loaded leaves the particle's present texture in place.
            if (picture) material->SetTexture(kMirrorMainTexture, picture->path);
            // Only objects with "shard" in their name move to the shard's effect position; other
            // mirror particles just take the picture.
            if (particles->Owner().Name().find("shard") != std::string::npos)
                particles->Owner().GetTransform().SetLocalPosition(position.GetEffectPosition());
        }
        // Runs after the widgets got their pictures, because it sizes them from mainTexture.
        UpdateUiPosition(layout);
        UpdateIconPosition(layout);
    } catch (const std::exception& error) {
        core::DLog::LogError(fmt::format("The mirror {0} could not be laid out: {1}", mirrorId, error.what()));
    }
}

void MirrorEffectView::UpdateUiPosition(const MirrorConfig& mirrorConfig) {
    // Index i stands for shard i + 1. Empty handles are skipped, but a fifth valid one would throw
    // in GetShardPosition and end the layout.
    for (std::size_t i = 0; i < shard.size(); ++i) {
        SceneObject* picture = shard[i].Get();
        if (picture == nullptr) continue;
        const Vector2 at = mirrorConfig.GetShardPosition(static_cast<int32_t>(i) + 1).Get2dUIPosition();
        picture->GetTransform().SetLocalPosition({at.x, at.y, 0.0f});
        // A shard's effect drawn by the interface sits on its picture.
        if (i < fxShard.size())
            if (SceneObject* effect = fxShard[i].Get(); effect != nullptr && effect->GetComponent<platform::ui::Widget>() != nullptr)
                effect->GetTransform().SetLocalPosition({at.x, at.y, 0.0f});
        // A widget without a picture keeps the size it had.
        if (auto* texture = picture->GetComponent<platform::ui::Texture>(); texture != nullptr && texture->mainTexture) {
            texture->width = texture->mainTexture->size.x;
            texture->height = texture->mainTexture->size.y;
        }
    }
}

// Moves no object; it reorders iconQuestion so that entry i belongs to shard i + 1. Linked icons
// A, B, C, D become B, A, D, C with the layout of group 2. Entries beyond kShardCount are dropped.
void MirrorEffectView::UpdateIconPosition(const MirrorConfig& mirrorConfig) {
    std::vector<ObjectHandle> placed;
    for (std::size_t i = 0; i < iconQuestion.size() && i < static_cast<std::size_t>(kShardCount); ++i)
        placed.push_back(mirrorConfig.GetShardPosition(static_cast<int32_t>(i) + 1).GetIconQuestion());
    iconQuestion = std::move(placed);
}

void MirrorEffectView::SetPicturesShown(bool shown) { MirrorSetShown(shard, shown); }

void MirrorEffectView::SetShardEffectsShown(bool shown) { MirrorSetShown(fxShard, shown); }

void MirrorEffectView::SetFullEffectShown(bool shown) { platform::ui::parts::SetShown(fxShardFull, shown); }

void RegisterMirrorEffectViewComponents(platform::engine::ComponentRegistry& registry) {
    registry.Register("MirrorEffectView", [](SceneObject& o, const platform::engine::ComponentFields& f) {
        auto& view = o.AddComponent<MirrorEffectView>();
        // The links are only noted here; Link resolves them at the first UpdateTexture.
        dungeon::LinkAll(view.links, f, {{"fxShardFull", &view.fxShardFull}});
        dungeon::LinkList(view.links, f, "fxShard", view.fxShard);
        dungeon::LinkList(view.links, f, "shard", view.shard);
        dungeon::LinkList(view.links, f, "iconQuestion", view.iconQuestion);
    });
}

}  // namespace features
