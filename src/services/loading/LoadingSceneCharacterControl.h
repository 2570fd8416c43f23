#pragma once

#include <cstdint>
#include <string>

#include "core/routines/Routines.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "services/state/DisplayCharacterInfo.h"

namespace config {
class EquipmentVisualConfig;
}
namespace platform::engine {
class Random;
}

namespace app {

class LoadingSceneCharacterConfigAsset;



// The hero display of the loading screen: it writes the pictured group's
// title; the model root and the 3D root are kept for a hero model.
class LoadingSceneCharacterControl {
public:
    LoadingSceneCharacterControl(platform::engine::ObjectHandle modelRoot, platform::engine::ObjectHandle titleLabel,
                                 platform::engine::ObjectHandle root3d)
        : modelRoot(std::move(modelRoot)), titleLabel(std::move(titleLabel)), root3d(std::move(root3d)) {}
    ~LoadingSceneCharacterControl();
    LoadingSceneCharacterControl(const LoadingSceneCharacterControl&) = delete;
    LoadingSceneCharacterControl& operator=(const LoadingSceneCharacterControl&) = delete;

    // Writes the group's title after the end of the current frame.
    void Active(int32_t groupId);
    // The title of groups 1 to 4; empty for any other.
    static std::string GetTitle(int32_t groupId);
    // A look for a hero model: one of the asset's equipment sets, picked with
    // the generator, each piece the table knows shown at its look's highest
    // rarity. Empty without an asset, a set or a table.
    static DisplayCharacterInfo GetDisplayCharacterInfo(const LoadingSceneCharacterConfigAsset* asset,
                                                        const config::EquipmentVisualConfig* visuals,
                                                        platform::engine::Random& random);

private:
    core::Routine WriteTitleAtEndOfFrame(int32_t groupId);

    platform::engine::ObjectHandle modelRoot;
    platform::engine::ObjectHandle titleLabel;
    platform::engine::ObjectHandle root3d;
    core::RoutineHandle titleStep;
};

}  // namespace app
