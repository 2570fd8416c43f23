#pragma once

#include <string>
#include <vector>

namespace platform::engine {
class SceneObject;
}

namespace skills {

// The bone names a skill record may name on a fighter's model: when the
// model's first child is "All_joint", that child's name and the names of
// every object below it (depth first, in child order); otherwise, when the
// model carries a skeletal animation, its skeleton's bone names; otherwise
// none.
std::vector<std::string> BoneNames(const platform::engine::SceneObject& model);

// Logs the error "Bone name '{0}' is not existed" for each given name that
// BoneNames(model) lacks.
void VerifyBoneNames(const platform::engine::SceneObject& model, const std::vector<std::string>& inputNames);

}  // namespace skills
