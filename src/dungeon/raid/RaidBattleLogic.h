#pragma once

namespace core {
class Entity;
class EntityWorld;
}  // namespace core

namespace dungeon {

// The raid battle's own rule, kept on the battle's board under
// "raidBattleLogic": with the raid's pet rule on, the pets of a party
// member who dies stop acting (their AI is switched off); they stay in the
// world. A monster's death changes nothing.
class RaidBattleLogic {
public:
    // The world must outlive the logic.
    RaidBattleLogic(const core::EntityWorld& entityWorld, bool disablePetAfterCharacterDie)
        : entityWorld(entityWorld), disablePetAfterCharacterDie(disablePetAfterCharacterDie) {}

    void OnEntityDie(const core::Entity& entity);

private:
    const core::EntityWorld& entityWorld;
    bool disablePetAfterCharacterDie;
};

}  // namespace dungeon
