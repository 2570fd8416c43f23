#pragma once

namespace userdata {
class SkillEquippedData;
}

namespace config {

class AbsHeroData;
class HeroConfig;
class SkillConfigId;

// The value (the scale power) of one signature skill for a hero's loadout,
// computed once at construction: the signature-skill row of the id's text at
// the loadout's level of that skill number. A failing lookup is logged with
// its stack trace and leaves the value 0.
class SignatureSkillValue {
public:
    SignatureSkillValue(const SkillConfigId& skillConfigId, const HeroConfig& heroConfig,
                        userdata::SkillEquippedData& characterSkillData, const AbsHeroData& heroData);

    float Value() const { return value; }

private:
    float value = 0;
};

}  // namespace config
