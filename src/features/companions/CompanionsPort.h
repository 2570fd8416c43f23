#pragma once

namespace userdata {
class MainCharacterData;
}

namespace features {

// What the login's repairs ask of the companions feature.
class CompanionsPort {
public:
    virtual ~CompanionsPort() = default;
    // Mastery levels still held are turned into experience.
    virtual void ValidateMasteryData(userdata::MainCharacterData& hero) = 0;
    // Level and power by hero group, when soul links are enabled.
    virtual void UpdateSoulLinkStatus(userdata::MainCharacterData& hero) = 0;
};

}  // namespace features
