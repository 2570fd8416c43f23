/*
 * Maps each skill class name to one drawing function, refusing a second registration of a name and
 * answering null for a name without one.
 */
#include "skills/assembly/authoring/SkillGizmoDrawers.h"

#include <fmt/format.h>

#include "core/Errors.h"

namespace skills {

void SkillGizmoDrawers::Register(const std::string& skillClassName, Draw draw) {
    // When the name is taken, emplace keeps the first drawing.
    if (!draws.emplace(skillClassName, std::move(draw)).second) {
        throw core::ArgumentError(fmt::format("Duplicated gizmo drawing of skill class '{0}'", skillClassName));
    }
}

const SkillGizmoDrawers::Draw* SkillGizmoDrawers::Find(const std::string& skillClassName) const {
    const auto found = draws.find(skillClassName);
    return found == draws.end() ? nullptr : &found->second;
}

}  // namespace skills
