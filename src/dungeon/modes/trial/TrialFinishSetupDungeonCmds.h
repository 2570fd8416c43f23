#pragma once

#include <cstdint>
#include <memory>

#include "dungeon/modes/trial/TrialArena.h"
#include "dungeon/setup/BaseFinishSetupDungeonCmd.h"

namespace dungeon {

class IBattleModeLogic;

// The trial arena's finish, the last set-up step of every trial: the
// adventure's start sound and tutorial key, the HUD without its top-right
// block and objectives, the dungeon model never started, the closed gate at
// x = 20, the camera between -3 and 20, the AI off until the opening is
// over, the first training monster and the hero's attack fixed at 100. The
// map and the loading screen are those of the trial's own dungeon (the
// mode's), never the player's current adventure node.
class CosmeticTestFinishSetupDungeonCmd : public AdventureModeFinishSetupDungeonCmd {
public:
    explicit CosmeticTestFinishSetupDungeonCmd(const platform::inject::InjectionBinder& binder);

protected:
    void OnExcute() override;
    bool EnableDungeonUpdate() override { return false; }
    int32_t EnteredDungeonId() override;

    IBattleModeLogic& battleModeLogic;
    const platform::inject::InjectionBinder& binder;

private:
    void HideHudBlocks();
    void InitGate();
    void Camera();

    std::shared_ptr<TrialArena> arena;
};

// The character trial's finish: the arena, then the shop analytics of the
// tried hero (a failure there is logged and the battle goes on).
class CharacterTestFinishSetupDungeonCmd final : public CosmeticTestFinishSetupDungeonCmd {
public:
    explicit CharacterTestFinishSetupDungeonCmd(const platform::inject::InjectionBinder& binder)
        : CosmeticTestFinishSetupDungeonCmd(binder) {}

protected:
    void OnExcute() override;

private:
    void Finish();
};

// The skill trial's finish: the arena under the skill trial's own name.
class TestSkillFinishSetupDungeonCmd final : public CosmeticTestFinishSetupDungeonCmd {
public:
    explicit TestSkillFinishSetupDungeonCmd(const platform::inject::InjectionBinder& binder)
        : CosmeticTestFinishSetupDungeonCmd(binder) {}
};

}  // namespace dungeon
