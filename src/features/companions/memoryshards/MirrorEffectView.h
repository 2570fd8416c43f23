#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace config {
class MemoryShardConfig;
}
namespace platform::engine {
class AssetStore;
class ComponentRegistry;
}  // namespace platform::engine

namespace features {

// The picture of one mirror as a hero sees it: four shard pictures laid out
// as a broken mirror by the hero group's layout, an effect per shard, one
// for the whole mirror, and four anchors for the question buttons.
class MirrorEffectView final : public platform::engine::Component {
public:
    static constexpr int32_t kShardCount = 4;
    static constexpr float kEffectZ = -1.10088f;

    struct ShardPosition {
        platform::engine::Vector2 positionInUI2D{};
        platform::engine::ObjectHandle _iconQuestion;
        platform::engine::Vector3 _effectPosition{};

        platform::engine::Vector2 Get2dUIPosition() const { return positionInUI2D; }
        const platform::engine::ObjectHandle& GetIconQuestion() const { return _iconQuestion; }
        platform::engine::Vector3 GetEffectPosition() const { return _effectPosition; }
    };

    struct MirrorConfig {
        ShardPosition shard1, shard2, shard3, shard4;
        // Throws "Undifined shard position: " and n outside 1 to 4.
        const ShardPosition& GetShardPosition(int32_t n) const;
    };

    // The layouts by hero group; every mirror of a group uses the same.
    class AbsCharacterMirrorConfig {
    public:
        explicit AbsCharacterMirrorConfig(std::vector<platform::engine::ObjectHandle> iconQuestion)
            : iconQuestion(std::move(iconQuestion)) {}
        virtual ~AbsCharacterMirrorConfig() = default;
        virtual MirrorConfig Mirror1001() const = 0;
        MirrorConfig GetMirrorConfig(int32_t) const { return Mirror1001(); }

    protected:
        // The anchor at an index of the template's array; empty past its end.
        platform::engine::ObjectHandle Icon(std::size_t index) const;
        std::vector<platform::engine::ObjectHandle> iconQuestion;
    };
    class Character1MirrorConfig final : public AbsCharacterMirrorConfig {
    public:
        using AbsCharacterMirrorConfig::AbsCharacterMirrorConfig;
        MirrorConfig Mirror1001() const override;
    };
    class Character2MirrorConfig final : public AbsCharacterMirrorConfig {
    public:
        using AbsCharacterMirrorConfig::AbsCharacterMirrorConfig;
        MirrorConfig Mirror1001() const override;
    };
    class Character3MirrorConfig final : public AbsCharacterMirrorConfig {
    public:
        using AbsCharacterMirrorConfig::AbsCharacterMirrorConfig;
        MirrorConfig Mirror1001() const override;
    };

    std::vector<platform::engine::ObjectHandle> fxShard;
    // The picture widgets (textures), in shard order.
    std::vector<platform::engine::ObjectHandle> shard;
    platform::engine::ObjectHandle fxShardFull;
    std::vector<platform::engine::ObjectHandle> iconQuestion;
    dungeon::ControlLinks links;

    // Where the pictures come from; set before UpdateTexture.
    std::shared_ptr<const config::MemoryShardConfig> shards;
    platform::engine::AssetStore* assets = nullptr;

    // Throws "Undifnied Character Mirror with groupId : " and the id for a
    // group without a layout (1; 2; 3 to 5).
    std::unique_ptr<AbsCharacterMirrorConfig> GetCharacterMirrorConfig(int32_t groupId, int32_t subId) const;
    // The mirror's pictures for the hero and the group's layout. A fault is
    // logged and ends it; what was applied stays.
    void UpdateTexture(int32_t groupId, int32_t subId, int32_t mirrorId);
    void UpdateUiPosition(const MirrorConfig& mirrorConfig);
    void UpdateIconPosition(const MirrorConfig& mirrorConfig);

    // Shows or hides every picture, every shard effect, and the whole-mirror effect.
    void SetPicturesShown(bool shown);
    void SetShardEffectsShown(bool shown);
    void SetFullEffectShown(bool shown);

protected:
    void Awake() override { Link(); }

private:
    // The template's parts, found once: the picture may be laid out before
    // it first shows (made under a hidden parent).
    void Link();
    bool linked = false;
};

void RegisterMirrorEffectViewComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
