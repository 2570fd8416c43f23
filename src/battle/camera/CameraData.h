#pragma once

namespace battle {

// One side of the camera's boundaries: whether it is used, and where.
struct CameraBoundPoint {
    bool isUse = false;
    float position = 15.0f;

    CameraBoundPoint() = default;
    CameraBoundPoint(bool isUse, float position) : isUse(isUse), position(position) {}
    CameraBoundPoint Clone() const { return *this; }
};

// The four sides of the battle camera's view, under one switch.
struct CameraBoundariesData {
    bool enable = true;
    CameraBoundPoint left{true, -2.0f};
    CameraBoundPoint right{true, 32.0f};
    CameraBoundPoint top{true, 15.0f};
    CameraBoundPoint bottom{true, -15.0f};

    CameraBoundariesData& SetLeftPoint(bool isUse, float position) {
        left = {isUse, position};
        return *this;
    }
    CameraBoundariesData& SetRightPoint(bool isUse, float position) {
        right = {isUse, position};
        return *this;
    }
    CameraBoundariesData& SetTopPoint(bool isUse, float position) {
        top = {isUse, position};
        return *this;
    }
    CameraBoundariesData& SetBottomPoint(bool isUse, float position) {
        bottom = {isUse, position};
        return *this;
    }
    // The four sides, switched on.
    CameraBoundariesData Clone() const {
        CameraBoundariesData copy;
        copy.left = left.Clone();
        copy.right = right.Clone();
        copy.top = top.Clone();
        copy.bottom = bottom.Clone();
        return copy;
    }
};

// Which axes the camera follows and how smoothly.
struct CameraSmoothData {
    bool followX = true;
    bool followY = false;
    float smoothX = 0.0f;
    float smoothY = 0.0f;

    CameraSmoothData& SetEnableFollowX(bool follow) {
        followX = follow;
        return *this;
    }
    CameraSmoothData& SetEnableFollowY(bool follow) {
        followY = follow;
        return *this;
    }
    CameraSmoothData& SetSmoothX(float smooth) {
        smoothX = smooth;
        return *this;
    }
    CameraSmoothData& SetSmoothY(float smooth) {
        smoothY = smooth;
        return *this;
    }
};

// The size of the camera's window, in world units.
struct CameraWindowData {
    float width = 0.0f;
    float height = 30.0f;

    CameraWindowData& SetData(float newWidth, float newHeight) {
        width = newWidth;
        height = newHeight;
        return *this;
    }
};

}  // namespace battle
