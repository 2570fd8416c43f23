#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/damage/HealthComponent.h"
#include "config/fighters/AbsHeroData.h"
#include "core/ecs/EntityWorld.h"
#include "core/ecs/IComponent.h"
#include "skills/assembly/FighterCharacterLookup.h"
#include "support/skills/RecordingFighter.h"

namespace skills::testing {

// The skill character an entity of these tests carries.
struct FighterCharacter final : core::IComponent {
    explicit FighterCharacter(Character* character) : character(character) {}
    Character* character;
};

class FighterCharacterOfEntity final : public FighterCharacterLookup {
public:
    Character* CharacterOf(const core::Entity& entity) const override;
};

// A fighter's rows: only its basic stats are read, for `beatable`.
class BeatableFighterRows final : public config::AbsHeroData {
public:
    // Hero group 3, sub-id 2 unless told.
    explicit BeatableFighterRows(int32_t groupId = 3, int32_t subId = 2);
    std::unique_ptr<config::EntityAbilities> GetTotalStats() override { return nullptr; }
    std::shared_ptr<const config::HeroBasicStats> GetHeroBasicStats() override { return basicStats; }
    std::shared_ptr<const config::HeroLevelStats> GetHeroLevelStats() override { return nullptr; }

private:
    std::shared_ptr<config::HeroBasicStats> basicStats;
};

// An entity world of fighters: each entity has health (100, beatable), a
// group and a recording skill character at a position.
class FighterEntityWorld {
public:
    core::Entity& Fighter(const std::string& group, Vector3 position);
    RecordingFighter& CharacterOf(const core::Entity& entity) const;
    static void Kill(core::Entity& entity);
    static void MakeUnbeatable(core::Entity& entity);

    core::EntityWorld entities;
    FighterCharacterOfEntity lookup;

private:
    BeatableFighterRows rows;
    std::vector<std::unique_ptr<RecordingFighter>> fighters;
};

}  // namespace skills::testing
