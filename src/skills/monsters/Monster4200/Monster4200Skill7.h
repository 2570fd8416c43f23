#pragma once

#include "skills/monsters/Monster2000001/Monster2000001Skill1_2.h"

namespace skills::Monster4200 {

// The warlord's dragging shots: boss 2000001's dragging-shot skill, cast
// without its cast animation.
class Monster4200Skill7 final : public Monster2000001::Monster2000001Skill1_2 {
public:
    using Monster2000001Skill1_2::Monster2000001Skill1_2;

    void PlayAnimation() override {}
};

}  // namespace skills::Monster4200
