#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/Color.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace core {
class BlackBoard;
class ResourcesLoader;
}  // namespace core
namespace dungeon {
class RaidBattleData;
}
namespace platform::engine {
class ComponentRegistry;
}

namespace features {

// One line of the raid's damage list: the level (hidden below level 1) as
// "LV. <level>", the fighter's name and its damage as a whole number with
// thousands separators, painted firstColor on ranks 0 and 1 and baseColor
// below. The raid win popup's ranking uses it too.
class RaidBattleContributeStatView final : public platform::engine::Component {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Raid/RaidBattleContributeStatView";

    platform::engine::ObjectHandle lbRank;
    platform::engine::ObjectHandle lbName;
    platform::engine::ObjectHandle lbDmg;
    platform::engine::Color firstColor{1.0f, 1.0f, 1.0f, 1.0f};
    platform::engine::Color baseColor{1.0f, 1.0f, 1.0f, 1.0f};
    dungeon::ControlLinks links;

    void Show(int32_t rank, int32_t level, const std::string& name, float damage);
    void Show(const std::string& name, float damage) { Show(0, 0, name, damage); }
    void Hide();

    // The damage's text: cut toward zero, with thousands separators.
    static std::string DamageText(float damage);

private:
    void Awake() override { links.Resolve(Owner()); }
};

// The battle's damage panel: the first three party members recorded (in
// the order they spawned) with the damage each dealt so far, read from the
// battle's records every half second from its first frame on; the other
// lines are hidden. Without the records on the board it shows nothing.
class RaidBattleContributeView final : public platform::engine::Component {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Raid/RaidBattleContributeView";
    static constexpr int32_t MAX_CONTRIBUTER = 3;
    static constexpr float UPDATE_INTERVAL = 0.5f;

    struct ContributerInfo {
        std::string name;
        float damage = 0;
    };

    // Set before the first frame: the lines' template and the battle's
    // board.
    struct Services {
        core::ResourcesLoader* resources = nullptr;
        const core::BlackBoard* board = nullptr;
    };

    platform::engine::ObjectHandle container;
    dungeon::ControlLinks links;
    Services services;

    const std::vector<RaidBattleContributeStatView*>& StatViews() const { return statViews; }

private:
    void Awake() override { links.Resolve(Owner()); }
    void Update(float deltaTime) override;
    void MakeLines();
    void Refresh();

    const dungeon::RaidBattleData* raidBattleData = nullptr;
    std::vector<RaidBattleContributeStatView*> statViews;
    bool isInited = false;
    bool linesMade = false;
    float delayCountdown = 0;
};

void RegisterRaidBattleComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
