#pragma once

#include <memory>

#include "skills/kinds/SkillAnimationController.h"
#include "skills/monsters/Monster75011/Monster75011Skill2.h"

namespace platform::json {
template <typename T>
class FieldTable;
}

namespace skills::Monster10001 {

// Monster 10001's spinning eruptions: monster 75011's eruptions while the
// caster plays a loop clip and then a recovery clip at set times.
class Monster10001Skill2 : public Monster75011::Monster75011Skill2 {
public:
    struct SkillInfo : Monster75011Skill2::Info {
        SkillAnimationConfig animationConfig;

        static const platform::json::FieldTable<SkillInfo>& JsonFields();
    };

    // Fails with core::ArgumentError when the extras are no SkillInfo.
    explicit Monster10001Skill2(const Dependencies& dependencies);
    ~Monster10001Skill2() override;

    // --- Overrides, in slot order ---
    // The eruptions' cast, then the clips start their clock.
    void OnCast(skills::Character& caster) override;
    // The eruptions' update, then the clips'.
    void OnUpdate(float dt) override;

    const SkillInfo& GetSkillInfo() const { return skillInfo; }
    // None before the cast.
    const SkillAnimationController* AnimController() const { return animController.get(); }

private:
    SkillInfo skillInfo;
    std::unique_ptr<SkillAnimationController> animController;
};

}  // namespace skills::Monster10001
