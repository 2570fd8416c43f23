#pragma once

namespace userdata {
class SkillEquippedData;
}

namespace config {

class AbsHeroData;
class HeroConfig;
class SkillConfigId;

// The value of one levelled skill for a hero's loadout, computed once at
// construction from the skill's row at the loadout's level of that skill
// number. A failing lookup is logged with its stack trace and leaves 0.
class LevelledSkillValue {
public:
    float Value() const { return value; }

protected:
    explicit LevelledSkillValue(float value) : value(value) {}

private:
    float value;
};

// From the passive-skill row of the id's text and the passive level.
class PassiveSkillValue final : public LevelledSkillValue {
public:
    PassiveSkillValue(const SkillConfigId& skillConfigId, const HeroConfig& heroConfig,
                      userdata::SkillEquippedData& characterSkillData, const AbsHeroData& heroData);
};

// From the signature-skill row of the id's text and the signature level: the
// scale power of the signature skill.
class SignatureSkillValue final : public LevelledSkillValue {
public:
    SignatureSkillValue(const SkillConfigId& skillConfigId, const HeroConfig& heroConfig,
                        userdata::SkillEquippedData& characterSkillData, const AbsHeroData& heroData);
};

}  // namespace config
