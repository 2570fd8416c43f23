#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "skills/kinds/DefaultSpawnerSkill.h"

namespace platform::json {
template <typename T>
class FieldTable;
}

namespace skills::Monster4200 {

// Monster 4200's summons: one preset of spawn spots is drawn per cast, and
// the spawn frames take its spots in turn (starting over when they run
// out), each kept inside the map by the padding.
class Monster4200Skill3 : public DefaultSpawnerSkill {
public:
    struct Preset {
        // Offsets from the caster, authored for a caster facing left. The
        // misspelt key is the name skill data uses.
        std::vector<Vector2> spawnPostions;

        static const platform::json::FieldTable<Preset>& JsonFields();
    };

    struct SkillInfo {
        std::vector<Preset> presets;
        // The distance kept from the map's left and right edges.
        float padding = 0.0f;

        static const platform::json::FieldTable<SkillInfo>& JsonFields();
    };

    // Fails with core::ArgumentError when the extras are no SkillInfo.
    // Draws the preset (one battle draw, also without presets).
    explicit Monster4200Skill3(const Dependencies& dependencies);

    // --- Overrides, in slot order ---
    // Spawn frames are held back; other frames go to the base skill.
    void AddEventFrame(std::unique_ptr<EventFrame> eventFrame) override;
    // The spawner cast, then each held frame with its spot onto the
    // timeline, in order.
    void OnCast(skills::Character& caster) override;

    // The frame's offset from the preset's next spot; a preset without spots
    // (or no preset at all) leaves it as configured.
    void UpdateSpawnPos(EventFrame& eventFrame);
    // Within [left edge + padding, right edge - padding]; the right bound
    // wins on a map narrower than both paddings.
    float ClampXByMap(float x) const;

    int32_t PresetIndex() const { return presetIndex; }

private:
    SkillInfo info;
    int32_t presetIndex = 0;
    std::size_t posIndex = 0;
    std::vector<std::unique_ptr<EventFrame>> spawnEventFrames;
};

}  // namespace skills::Monster4200
