#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "dungeon/setup/BattleInterfaceSetupCmds.h"
#include "dungeon/setup/DungeonSetupCommand.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace core {
class BlackBoard;
class Entity;
}  // namespace core
namespace dungeon {
class IBattleModeLogic;
}
namespace platform::engine {
class ComponentRegistry;
}
namespace platform::inject {
class InjectionBinder;
}

// The developer panels of a raid battle: the boss's stats beside their base
// values, and a field that sets the boss's health as a share of its
// maximum.
namespace features {

// One look at the boss: each value cut toward zero to a whole number and
// written with thousands separators from 1000 on ("1500.7" -> "1,500",
// "999.9" -> "999"); values beyond the whole numbers' range are held at
// its ends.
struct BossStatsTest {
    std::string atk, hp, def, magicRes, dmgReduction;

    static BossStatsTest Of(float atk, float hp, float def, float magicRes, float dmgReduction);
    static std::string Text(float value);
};

// The boss stats overlay: `btn` shows and hides `container`, whose label
// `content` shows, every frame, the boss's current attack, health, defence
// and magic resistance beside their values when it was first seen, and the
// two hit counts the raid sized the boss by (0 outside a raid battle). The
// first boss seen is kept; nothing is shown until there is one.
class ShowBossStatsTest final : public platform::engine::Component {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/DevTools/ShowBossStatsTest";

    // Set before the first frame: the battle's board and mode.
    struct Services {
        const core::BlackBoard* board = nullptr;
        dungeon::IBattleModeLogic* battleModeLogic = nullptr;
    };

    platform::engine::ObjectHandle btn, container, content;
    dungeon::ControlLinks links;
    Services services;
    std::optional<BossStatsTest> originalBossStats, curBossStats;
    int32_t hitCountToKillHero = 0;
    int32_t hitCountUntilDie = 0;

    // Reads the boss's stats (and once its base stats and hit counts).
    void GetBossStats();
    // Writes both looks into `content` once both exist.
    void ShowBossStats();
    // The label's text for the two looks and the hit counts.
    static std::string Content(const BossStatsTest& current, const BossStatsTest& original, int32_t hitCountToKillHero,
                               int32_t hitCountUntilDie);

private:
    void Awake() override { links.Resolve(Owner()); }
    void Start() override;
    void Update(float deltaTime) override;
    core::Entity* Boss();

    // The boss first seen, by entity id.
    std::optional<int32_t> bossId_;
};

// The boss health field: a submitted number p sets the boss's health to
// min(p, 100) percent of its maximum (kept within 0 and the maximum). A
// text that is no number, or no boss or no battle, changes nothing.
class TestBossHp final : public platform::engine::Component {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/DevTools/TestBossHp";

    platform::engine::ObjectHandle input;
    dungeon::ControlLinks links;
    // Set before the first frame: the battle's board.
    const core::BlackBoard* board = nullptr;

    void Submit(const std::string& value);

private:
    void Awake() override { links.Resolve(Owner()); }
    void Start() override;
};

// A set-up step of a raid battle in developer builds: the boss health field
// and the boss stats overlay under the battle interface.
class InitTestBossHpInterfaceCmd final : public dungeon::DungeonSetupCommand {
public:
    explicit InitTestBossHpInterfaceCmd(const platform::inject::InjectionBinder& binder);

private:
    void Run() override;

    dungeon::BattleInterfaceServices services;
};

void RegisterRaidBossTestComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
