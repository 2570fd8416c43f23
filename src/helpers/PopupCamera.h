#pragma once

#include <string_view>

#include "helpers/EnumNames.h"

namespace helpers {

// The cameras that draw the screen layers of popups.
enum class PopupCamera {
    NONE = 0,
    UI_0 = 1,
    UI_1 = 2,
    UI_2 = 3,
    UI_3 = 4,
    UI_4 = 5,
};

constexpr auto EnumNames(PopupCamera) {
    return MakeEnumNames<PopupCamera>("PopupCamera", {
        {PopupCamera::NONE, "NONE"},
        {PopupCamera::UI_0, "UI_0"},
        {PopupCamera::UI_1, "UI_1"},
        {PopupCamera::UI_2, "UI_2"},
        {PopupCamera::UI_3, "UI_3"},
        {PopupCamera::UI_4, "UI_4"},
    });
}

// The render layer a popup camera draws, and the template it is made from;
// both empty for NONE and for values that are no camera.
struct PopupCameraSetup {
    std::string_view layer;
    std::string_view templatePath;
};

constexpr PopupCameraSetup GetPopupCameraSetup(PopupCamera camera) {
    switch (camera) {
        case PopupCamera::UI_0: return {"UI0", "GUIPrefabs/UI_Camera0"};
        case PopupCamera::UI_1: return {"UI", "GUIPrefabs/UI_Camera1"};
        case PopupCamera::UI_2: return {"UI2", "GUIPrefabs/UI_Camera2"};
        case PopupCamera::UI_3: return {"UI3", "GUIPrefabs/UI_Camera3"};
        case PopupCamera::UI_4: return {"UI4", "GUIPrefabs/UI_Camera4"};
        case PopupCamera::NONE: break;
    }
    return {};
}

}  // namespace helpers
