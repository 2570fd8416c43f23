#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "skills/kinds/DefaultRangerSkill.h"
#include "skills/kinds/SkillAnimationController.h"
#include "skills/monsters/Monster3100/GateOfBabylon.h"

namespace platform::json {
template <typename T>
class FieldTable;
}

namespace skills::Monster3100 {

// Monster 3100's gates: every gate of the Info opens in front of or behind
// the monster and fires its stream of shots, while the monster goes through
// its loop and recovery animations.
class Monster3100Skill1 : public DefaultRangerSkill {
public:
    struct SkillInfo {
        SkillAnimationConfig animConfig;
        std::vector<GateOfBabylonConfig> gates;

        static const platform::json::FieldTable<SkillInfo>& JsonFields();
    };

    // Fails with core::ArgumentError when the extras are no SkillInfo.
    explicit Monster3100Skill1(const Dependencies& dependencies);

    // --- Overrides, in slot order ---
    // The first damage frame is the gates' shot, the first effect frame the
    // gate's effect and the second the shots' start-up effect; other frames
    // go to the ranged skill.
    void AddEventFrame(std::unique_ptr<EventFrame> eventFrame) override;
    // The ranged cast, the animations, then every gate in order.
    void OnCast(skills::Character& caster) override;
    // The ranged update, then the animations.
    void OnUpdate(float dt) override;

    GateOfBabylonDependencies GetGateDependencies();

    const SkillInfo& Info() const { return skillInfo; }
    const std::vector<GateOfBabylon>& Gates() const { return gates; }

private:
    SkillInfo skillInfo;
    std::unique_ptr<EventFrame> projectileEventFrame;
    std::unique_ptr<EventFrame> gateVfxEventFrame;
    std::unique_ptr<EventFrame> startupProjectileVfxEventFrame;
    std::vector<GateOfBabylon> gates;
    std::optional<SkillAnimationController> animController;
};

}  // namespace skills::Monster3100
