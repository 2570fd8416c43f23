/*
 * Collects a model's bone names from one of two sources and checks given names against them. The
 * object tree under the joint root takes precedence; the skeleton is asked only when that root is
 * not the first child.
 */
#include "skills/assembly/authoring/BoneNames.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/DLog.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/scene/SceneObject.h"

namespace skills {

namespace {

constexpr const char* kJointRoot = "All_joint";

// The object goes in before its children: a root with children A and C, where A holds B, gives
// root, A, B, C.
void AppendNamesBelow(const platform::engine::SceneObject& object, std::vector<std::string>& names) {
    names.push_back(object.Name());
    for (int i = 0; i < object.ChildCount(); ++i) AppendNamesBelow(*object.GetChild(i), names);
}

}  // namespace

std::vector<std::string> BoneNames(const platform::engine::SceneObject& model) {
    std::vector<std::string> names;
    // The count is tested first so that a model without children never has child 0 read.
    if (model.ChildCount() > 0 && model.GetChild(0)->Name() == kJointRoot) {
        AppendNamesBelow(*model.GetChild(0), names);
    } else if (const auto* skeleton = model.GetComponent<platform::anim::SkeletonAnimation>()) {
        names = skeleton->Data().Bones();
    }
    return names;
}

void VerifyBoneNames(const platform::engine::SceneObject& model, const std::vector<std::string>& inputNames) {
    // Collected once for the whole list, since each collection may walk the object tree.
    const std::vector<std::string> known = BoneNames(model);
    for (const std::string& name : inputNames) {
        // The match is exact, including case, and a name given twice is logged twice.
        if (std::find(known.begin(), known.end(), name) == known.end()) {
            core::DLog::LogError(fmt::format("Bone name '{0}' is not existed", name));
        }
    }
}

}  // namespace skills
