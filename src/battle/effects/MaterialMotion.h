#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "battle/effects/MotionLayer.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectCopy.h"

namespace platform::engine {
class Renderer;
}

namespace battle {

// Animates properties of its object's renderer materials over time, in
// layers: layers on the same material, property kind, property name and
// texture motion form one group that drives the property together (colours
// averaged, floats and texture vectors summed). It changes the shared
// materials, so every object drawing one of them moves with it. Time counts
// the scaled game seconds since the component woke. An object keeps only its
// first MaterialMotion: a later one logs a warning and switches itself off
// for good, driving nothing. A copy of the object (a pooled effect) takes
// the layers along.
class MaterialMotion : public platform::engine::Component, public platform::engine::CopyableComponent {
public:
    MaterialMotion() = default;
    explicit MaterialMotion(std::vector<MotionLayer> layers) : mLayers(std::move(layers)) {}

    // Also animate while the game is not playing (a preview); the game always plays.
    bool mUpdate = false;
    std::vector<MotionLayer> mLayers;
    // The groups, as indices into mLayers, built by UpdateMapping.
    std::vector<std::vector<std::size_t>> mMapping;
    // The number of shared materials when the indices were last validated.
    int32_t mMaterialCount = 0;

    // Appends a default layer and rebuilds the groups.
    MotionLayer& AddLayer();
    // Removes that layer of mLayers (none when it is not one of them) and rebuilds the groups.
    void RemoveLayer(const MotionLayer& layer);
    // Removes the layer at the index (none when out of range) and rebuilds the groups.
    void RemoveLayer(int32_t index);
    void UpdateMapping();
    // Clamps each group's material index to the renderer's materials; false,
    // changing nothing more, when the renderer has none.
    bool ValidateMaterialIndices();
    // Drives every group's property with its value at `time` seconds.
    void UpdateMaterials(float time);
    // The fractional parts of x and y, written back and answered.
    static platform::engine::Vector2 WrapVector2(platform::engine::Vector2& vector);

    bool Removed() const { return removed_; }

    void CopyTo(platform::engine::SceneObject& copy) const override;

protected:
    void Awake() override;
    void Update(float deltaTime) override;

private:
    platform::engine::Renderer* FindRenderer() const;

    double time_ = 0.0;
    bool removed_ = false;
};

}  // namespace battle
