#pragma once

#include "features/devtools/scenes/TestHeroPanel.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace dungeon {
struct RaidTeamData;
}

namespace features {

// The numeric raid panel: the numeric test hero without relics, a raid lab
// and a difficulty, and one entry: the raid boss of that lab's room with the
// test hero alone.
class TestRaidScene final : public TestHeroPanel {
public:
    static constexpr const char* kSceneName = "TestRaidScene";

    platform::engine::ObjectHandle lab, btn_raid;

    // Enters the raid boss of the lab's room at the difficulty; a lab that
    // is no whole number or names no lab, or no room of that lab and
    // difficulty, enters nothing (logged).
    void EnterRaid();
    // The raid team: the account's current hero (the test hero this panel
    // made), no companions. Throws without a hero.
    dungeon::RaidTeamData GetCompanions() const;

protected:
    void StartOwnControls(TestDungeonTools& tools) override;
    // The lab and difficulty of the raid room entered last in this run.
    void GenerateSave() override;
    // The back button: the raid test scene.
    void Back() override;
};

}  // namespace features
