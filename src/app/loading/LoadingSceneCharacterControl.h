#pragma once

#include <cstdint>
#include <string>

#include "core/routines/Routines.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace app {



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

private:
    core::Routine WriteTitleAtEndOfFrame(int32_t groupId);

    platform::engine::ObjectHandle modelRoot;
    platform::engine::ObjectHandle titleLabel;
    platform::engine::ObjectHandle root3d;
    core::RoutineHandle titleStep;
};

}  // namespace app
