#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/camera/DebugShapes.h"

namespace skills {

class SkillConfig;
class SkillEventFrameConfig;

// The debug-shape drawings of skill behaviour classes, by class name: what
// the skill editor shows of a skill's hit areas beside its records. A
// behaviour family adds its drawings from its own registration function;
// only registered names draw.
class SkillGizmoDrawers {
public:
    using Draw = std::function<std::vector<std::shared_ptr<battle::IShape>>(const SkillEventFrameConfig& records,
                                                                            const SkillConfig& skillConfig)>;

    // Throws core::ArgumentError "Duplicated gizmo drawing of skill class
    // '{0}'" for a name given twice.
    void Register(const std::string& skillClassName, Draw draw);
    // None for a class without a drawing.
    const Draw* Find(const std::string& skillClassName) const;

private:
    std::map<std::string, Draw> draws;
};

}  // namespace skills
