#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "dungeon/ports/EquipmentGeneratorPort.h"

namespace config {
class AbsCharacterGenerateEquipmentLogic;
struct VisualId;
}

namespace dungeon {

// The menu rolls of the current hero's generator (rewards, reward previews,
// the video reward's regenerated piece). The roll draws from the engine's
// generator as the caller seeded it; the look comes from a generator of its
// own seeded with the clock's whole seconds, so no other generator is
// reseeded. A failed roll is logged and gives none; so does a play without
// a current hero's generator.
class CurrentHeroEquipmentRolls final : public EquipmentGenerator {
public:
    using GeneratorSource = std::function<std::shared_ptr<config::AbsCharacterGenerateEquipmentLogic>()>;

    explicit CurrentHeroEquipmentRolls(GeneratorSource currentHero) : currentHero(std::move(currentHero)) {}

    std::optional<userdata::EquipmentConfigId> Generate(const EquipmentGenerationWeights& weights) override;
    // A piece of the random-equipment definition; the preferred looks apply
    // to whatever type it rolls, the first offered one winning.
    std::optional<userdata::EquipmentConfigId> GenerateEquipment(int32_t randomEquipmentId,
                                                                 const std::vector<int32_t>& visualIdPrefer);
    // The same with looks preferred per type (the roll consumes the entry it
    // uses) and looks it must not take.
    std::optional<userdata::EquipmentConfigId> GenerateEquipment(int32_t randomEquipmentId,
                                                                 std::vector<config::VisualId>& visualIdPrefer,
                                                                 const std::vector<int32_t>& visualIdIgnore);

private:
    GeneratorSource currentHero;
};

}  // namespace dungeon
