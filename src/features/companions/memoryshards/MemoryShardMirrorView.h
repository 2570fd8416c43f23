#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/Color.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"

namespace config {
struct MirrorInfo;
struct MemoryShardInfo;
class MemoryShardConfig;
}  // namespace config
namespace platform::engine {
class ComponentRegistry;
}
namespace userdata {
class MainCharacterData;
}

namespace features {

class MirrorEffectView;

// One mirror of the memory shard screen: its name, its picture with the
// collected and missing shards, a question button per shard (where it
// drops, and the way there) and the story button once it is unlocked. An
// unavailable mirror shows only its not-available label.
class MemoryShardMirrorView final : public platform::inject::View {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/MemoryShard/MemoryShardMirrorView";
    static constexpr const char* kUncollectedMaterial = "Effect/UI/memoryShard_piece_uncollected";
    static constexpr const char* kCollectedMaterial = "Effect/UI/memoryShard_piece_collected";

    // How a shard picture is drawn: its tint.
    struct ShardLook {
        platform::engine::Color tint{1.0f, 1.0f, 1.0f, 1.0f};
    };

    platform::engine::ObjectHandle lb_name, btn_view, wg_shard, lb_available;
    std::vector<platform::engine::ObjectHandle> btn_question;
    dungeon::ControlLinks links;
    // The two materials of the shard pictures; none: the picture unchanged.
    std::optional<ShardLook> material_uncollected, material_collected;

    void Show(std::shared_ptr<const config::MirrorInfo> mirrorInfo);
    void Hide();
    bool IsAvailable() const;
    bool IsUnlocked() const;
    bool EnableButtonView() const { return IsUnlocked(); }
    int32_t GetMirrorId() const;
    void ViewStory();
    // A tap on a question button, by the button's object.
    void OnQuestion(const platform::engine::SceneObject& button);

    // The material a shard picture takes: none when collected in an
    // unlocked mirror, else the collected or the uncollected one.
    enum class Material { None, Collected, Uncollected };
    static Material MaterialOf(bool collected, bool mirrorUnlocked);

    const std::shared_ptr<const config::MirrorInfo>& GetMirrorInfo() const { return mirrorInfo; }
    MirrorEffectView* EffectView() const;

protected:
    void OnViewAwake() override;

private:
    std::shared_ptr<const config::MemoryShardConfig> Table() const;
    userdata::MainCharacterData* Hero() const;
    void GoToMap(int32_t dungeonId);
    void Tooltip(const std::string& key);

    std::shared_ptr<const config::MirrorInfo> mirrorInfo;
    platform::engine::ObjectHandle effectView;
};

// The mirrors tab: the hero's name, four mirror slots showing the table's
// first four mirrors by id, and a coming-soon label when it has none.
class CharacterMirrorContainer final : public platform::inject::View {
public:
    static constexpr int kMirrorSlots = 4;

    platform::engine::ObjectHandle lb_characterName, ScrollView, table, lb_comingsoon;
    std::vector<platform::engine::ObjectHandle> memoryShardMirrorViews;
    dungeon::ControlLinks links;

    void Show();
    void Hide();
    void Refresh();
    MemoryShardMirrorView* MirrorView(std::size_t index) const;

protected:
    void OnViewAwake() override;
};

void RegisterMemoryShardMirrorComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
