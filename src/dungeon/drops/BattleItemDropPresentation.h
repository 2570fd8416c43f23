#pragma once

#include "dungeon/drops/ItemDropPresentation.h"

namespace av {
class SoundManager;
}
namespace battle {
class BattleSouls;
}
namespace core {
class BlackBoard;
class ResourcesLoader;
}  // namespace core

namespace dungeon {

// Loot shown in the battle scene: drop models loaded by path, soul orbs
// thrown to the hero's body (blackboard MAIN_CHARACTER) and the interface
// sounds. Without souls or sounds those parts show nothing. Everything given
// must outlive the presentation.
class BattleItemDropPresentation final : public ItemDropPresentation {
public:
    BattleItemDropPresentation(const core::BlackBoard& dungeonBlackBoard, core::ResourcesLoader& resourcesLoader,
                               battle::BattleSouls* souls, av::SoundManager* sounds)
        : dungeonBlackBoard(dungeonBlackBoard), resourcesLoader(resourcesLoader), souls(souls), sounds(sounds) {}

    std::shared_ptr<const platform::engine::SceneTemplate> LoadDropTemplate(const std::string& path) override;
    void DropSoulToMainCharacter(platform::engine::Vector3 dropPosition) override;
    void PlayDropSfx(av::UISfx sfx) override;

private:
    const core::BlackBoard& dungeonBlackBoard;
    core::ResourcesLoader& resourcesLoader;
    battle::BattleSouls* souls;
    av::SoundManager* sounds;
};

}  // namespace dungeon
