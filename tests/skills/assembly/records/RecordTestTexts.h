#pragma once

#include <string>

// Texts of the records' JSON fields the record tests share.
namespace skills::record_test {

inline std::string Hint(const std::string& className) {
    return "Assets.Scripts.Krel.Combat.Skills." + className + ", krel";
}

// A wrapped self attack buff of 0.2 for 5 seconds.
inline std::string AttackBuffText() {
    return R"({"buffConfig":{"__type__":")" + Hint("AttackBuffConfig") +
           R"(","__value__":{"type":"Attack","buffTargetModeInfo":{"__type__":")" + Hint("SelfBuffTargetModeInfoConfig") +
           R"(","__value__":{"targetMode":"Self"}},"duration":5.0,"bonus":0.2}}})";
}

// A wrapped camera shake of 0.25 seconds.
inline std::string ShakeText() {
    return R"({"cameraFxConfig":{"__type__":")" + Hint("CameraShakeConfig") + R"(","__value__":{"cameraFxDuration":0.25}}})";
}

}  // namespace skills::record_test
