#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cloud/RemoteConfig.h"
#include "platform/engine/Result.h"
#include "platform/json/OrderedMap.h"
#include "platform/json/JsonFwd.h"

namespace platform::engine {
class AssetStore;
}

namespace dungeon {

// Which side the joystick and the buttons take.
enum class ControllerStyle : int32_t { Default = 0, Swapped = 1 };
// How the buttons are arranged around the attack button.
enum class ControllerForm : int32_t { Form1 = 0, Form2 = 1 };

// One arrangement of the battle pad: its template carries a
// SkillInputLayoutTemplate whose parts give every control its place and
// scale.
struct ControllerLayout {
    int32_t id = 0;
    // The template's path below data/templates/.
    std::string prefab;
    ControllerStyle style = ControllerStyle::Default;
    ControllerForm form = ControllerForm::Form1;

    static const platform::json::FieldTable<ControllerLayout>& JsonFields();
};

// The battle pad's arrangements, the tool asset tools/ControllerLayoutConfig.json.
class ControllerLayoutConfig {
public:
    static constexpr const char* kResourcePath = "ScriptableObject/ControllerLayoutConfig";
    // The remote setting naming the layout of a hero that chose none, and
    // its value when the remote configuration has none.
    static constexpr std::string_view kDefaultLayoutKey = "default_control_layout";
    static constexpr int32_t kDefaultLayoutId = 2;

    // The layout of a hero that chose none: the remote setting, held within
    // 32 bits; kDefaultLayoutId without a remote configuration. An id no
    // layout has falls back to the first layout (GetLayout).
    static int32_t DefaultLayoutId(const platform::cloud::RemoteConfig* remoteConfig);

    std::vector<ControllerLayout> layouts;

    // The first layout with that id, else the first layout; null only when
    // there is none at all.
    const ControllerLayout* GetLayout(int32_t id) const;

    // The error names the field at fault.
    static platform::engine::Result<ControllerLayoutConfig> Read(std::string_view text);
    // Read from the game's tool assets; the error names the asset.
    static platform::engine::Result<ControllerLayoutConfig> Load(platform::engine::AssetStore& assets);

    static const platform::json::FieldTable<ControllerLayoutConfig>& JsonFields();
};

}  // namespace dungeon
