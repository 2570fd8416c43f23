/*
 * Groups layers that aim at the same target and writes one combined value per group into the
 * renderer's shared materials on each update. mMapping holds indices into mLayers, so it goes
 * stale when the list or a layer's target fields change; AddLayer and RemoveLayer rebuild it,
 * while code that edits the public fields must call UpdateMapping itself. Awake builds the groups
 * before validating, because validation walks them.
 */
#include "battle/effects/MaterialMotion.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/DLog.h"
#include "platform/engine/scene/Material.h"
#include "platform/engine/scene/Renderer.h"
#include "platform/engine/scene/SceneObject.h"

namespace battle {
namespace {

using platform::engine::Color;
using platform::engine::Material;
using platform::engine::Vector2;

// These four fields are the group key. Speed, curves and gradient are left out, so layers that
// differ only in those are combined.
bool SameTarget(const MotionLayer& a, const MotionLayer& b) {
    return a.mMaterialID == b.mMaterialID && a.mMotionProperty == b.mMotionProperty &&
           a.mShaderProperty == b.mShaderProperty && a.mTextureMotionType == b.mTextureMotionType;
}

}  // namespace

// The new layer is grouped by its default target, so call UpdateMapping again once its material or
// property is set. The reference points into the vector and may dangle after the next add or
// remove.
MotionLayer& MaterialMotion::AddLayer() {
    mLayers.emplace_back();
    UpdateMapping();
    return mLayers.back();
}

// Matches by address, not by value, so of two identical layers only the one passed in goes. The
// caller's reference no longer names that layer afterwards.
void MaterialMotion::RemoveLayer(const MotionLayer& layer) {
    const auto found =
        std::find_if(mLayers.begin(), mLayers.end(), [&](const MotionLayer& one) { return &one == &layer; });
    if (found == mLayers.end()) return;
    mLayers.erase(found);
    UpdateMapping();
}

void MaterialMotion::RemoveLayer(int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= mLayers.size()) return;
    mLayers.erase(mLayers.begin() + index);
    UpdateMapping();
}

// Puts each layer in exactly one group, led by its lowest index: targets A, B, A give {0, 2} and
// {1}. No group is ever empty, which the front() calls and the colour average rely on.
void MaterialMotion::UpdateMapping() {
    mMapping.clear();
    std::vector<bool> grouped(mLayers.size(), false);
    for (std::size_t first = 0; first < mLayers.size(); ++first) {
        if (grouped[first]) continue;
        std::vector<std::size_t> group{first};
        grouped[first] = true;
        for (std::size_t other = first + 1; other < mLayers.size(); ++other) {
            if (grouped[other] || !SameTarget(mLayers[first], mLayers[other])) continue;
            group.push_back(other);
            grouped[other] = true;
        }
        mMapping.push_back(std::move(group));
    }
}

bool MaterialMotion::ValidateMaterialIndices() {
    const platform::engine::Renderer* renderer = FindRenderer();
    const auto count = renderer ? static_cast<int32_t>(renderer->SharedMaterials().size()) : 0;
    // Must come before the clamp, whose upper bound would be -1, below its lower bound, which
    // std::clamp does not allow.
    if (count == 0) return false;
    for (const auto& group : mMapping) {
        int32_t& id = mLayers[group.front()].mMaterialID;
        // With two materials, 5 becomes 1 and -3 becomes 0. The clamped value replaces the old one
        // for good, so a later rise in the count does not bring 5 back.
        id = std::clamp(id, 0, count - 1);
    }
    mMaterialCount = count;
    return true;
}

void MaterialMotion::UpdateMaterials(float time) {
    const platform::engine::Renderer* renderer = FindRenderer();
    if (!renderer) return;
    const auto& materials = renderer->SharedMaterials();
    for (const auto& group : mMapping) {
        const MotionLayer& lead = mLayers[group.front()];
        // Checked here too, since this method is public and may run with indices that were not
        // validated.
        if (lead.mMaterialID < 0 || static_cast<std::size_t>(lead.mMaterialID) >= materials.size()) continue;
        Material* material = materials[static_cast<std::size_t>(lead.mMaterialID)].get();
        if (!material) continue;
        switch (lead.mMotionProperty) {
            case MotionPropertyType::Color: {
                Color sum;
                for (const std::size_t i : group) {
                    const Color color = mLayers[i].EvaluateColor(time);
                    sum = {sum.r + color.r, sum.g + color.g, sum.b + color.b, sum.a + color.a};
                }
                const auto n = static_cast<float>(group.size());
                material->SetColor(lead.mShaderProperty, {sum.r / n, sum.g / n, sum.b / n, sum.a / n});
                break;
            }
            case MotionPropertyType::Float:
            case MotionPropertyType::Range: {
                float sum = 0.0f;
                for (const std::size_t i : group) sum += mLayers[i].EvaluateFloat(time);
                // Not divided by the group size, unlike colours: layers giving 0.3 and 0.4 set
                // 0.7.
                material->SetFloat(lead.mShaderProperty, sum);
                break;
            }
            case MotionPropertyType::TexEnv: {
                Vector2 sum;
                for (const std::size_t i : group) {
                    const Vector2 value = mLayers[i].EvaluateVector2(time);
                    sum = {sum.x + value.x, sum.y + value.y};
                }
                // A scale is written as summed, because wrapping would turn 2 into 0. An offset is
                // wrapped, so 2.25 becomes 0.25.
                if (lead.mTextureMotionType == TextureMotionType::scale) {
                    material->SetTextureScale(lead.mShaderProperty, sum);
                } else {
                    material->SetTextureOffset(lead.mShaderProperty, WrapVector2(sum));
                }
                break;
            }
            case MotionPropertyType::Vector:
                break;
        }
    }
}

Vector2 MaterialMotion::WrapVector2(Vector2& vector) {
    // fmod keeps the sign, so -1.25 becomes -0.25, not 0.75.
    vector = {std::fmod(vector.x, 1.0f), std::fmod(vector.y, 1.0f)};
    return vector;
}

void MaterialMotion::CopyTo(platform::engine::SceneObject& copy) const {
    // A removed component adds nothing, so the copy does not get a duplicate. Otherwise only the
    // layers and mUpdate go along; the copy's clock starts at zero.
    if (removed_) return;
    copy.AddComponent<MaterialMotion>(mLayers).mUpdate = mUpdate;
}

void MaterialMotion::Awake() {
    // GetComponent answers one component of this type, so any other instance finds here that it is
    // not the one to keep.
    if (Owner().GetComponent<MaterialMotion>() != this) {
        core::DLog::LogWarning(
            fmt::format("'{0}' already has a MaterialMotion; the one added later is removed", Owner().Name()));
        // Update tests this flag as well, so enabling the component again does not bring it back
        // to life.
        removed_ = true;
        mLayers.clear();
        mMapping.clear();
        SetEnabled(false);
        return;
    }
    UpdateMapping();
    ValidateMaterialIndices();
}

void MaterialMotion::Update(float deltaTime) {
    if (removed_) return;
    // Runs on even without layers or a renderer, so a layer added later joins at the elapsed time.
    // The sum is a double because a float would lose small steps as it grows.
    time_ += deltaTime;
    const platform::engine::Renderer* renderer = FindRenderer();
    if (mLayers.empty() || !renderer) return;
    const auto count = static_cast<int32_t>(renderer->SharedMaterials().size());
    // The count starts at 0, so a renderer that gets its materials after the wake is validated on
    // the first update that sees them.
    if (count != mMaterialCount && !ValidateMaterialIndices()) return;
    UpdateMaterials(static_cast<float>(time_));
}

// Looked up on each call instead of stored, so a replaced renderer leaves no stale pointer.
platform::engine::Renderer* MaterialMotion::FindRenderer() const {
    return Owner().GetComponent<platform::engine::Renderer>();
}

}  // namespace battle
