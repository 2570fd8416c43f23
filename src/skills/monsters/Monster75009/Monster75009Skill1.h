#pragma once

#include <memory>
#include <string>
#include <vector>

#include "skills/kinds/DefaultMeleeSkill.h"

namespace platform::json {
template <typename T>
class FieldTable;
}

namespace skills::Monster75009 {

// Monster 75009's numbered attack: each cast draws one of the numbered
// animations prefix + k, k from fromIndex to toIndex, and shows the k-th
// held effect with it.
class Monster75009Skill1 : public DefaultMeleeSkill {
public:
    struct Info {
        std::string prefix;
        int32_t fromIndex = 0;
        int32_t toIndex = 0;

        static const platform::json::FieldTable<Info>& JsonFields();
    };

    // Fails with core::ArgumentError when the extras are no Info.
    explicit Monster75009Skill1(const Dependencies& dependencies);

    // --- Overrides, in slot order ---
    // Effect frames are held while fewer than toIndex + 1 are; the rest go
    // to the melee skill.
    void AddEventFrame(std::unique_ptr<EventFrame> eventFrame) override;
    // The melee cast, then the drawn animation and its effect.
    void OnCast(skills::Character& caster) override;

    const Info& GetInfo() const { return info; }
    // The number drawn at the cast; 0 before.
    int32_t DrawnIndex() const { return drawnIndex; }
    std::size_t HeldVfxCount() const { return vfxEventFrames.size(); }

private:
    Info info;
    std::vector<std::unique_ptr<EventFrame>> vfxEventFrames;
    int32_t drawnIndex = 0;
};

}  // namespace skills::Monster75009
