/*
 * Maps the parameter objects of single trigger-rule kinds to JSON, with one field table per class
 * that pairs each key with the member it fills. Nothing here parses text: DecodeRecordText in
 * RecordText.h parses it and asks the mapper for an object of the wanted class. The tables are
 * function-local statics, built at the first call and shared by reference from then on. Three of
 * the classes derive from WeaponPassiveSkillConfig and take its table into theirs, so building one
 * of them first builds the base table. That dependency has to stay one-way, since a static whose
 * initialiser re-enters itself is undefined behaviour.
 */
#include "skills/assembly/records/ModifierRuleConfigs.h"

#include "platform/json/Mapper.h"

namespace skills::records {

using platform::json::FieldTable;

const FieldTable<SoundFxConfig>& SoundFxConfig::JsonFields() {
    // Plain `auto` makes `table` an object of its own, so the returned reference does not depend
    // on the temporary that starts the chain. C++ runs this initialiser once, even when several
    // threads make the first call together.
    static const auto table = FieldTable<SoundFxConfig>("SoundFxConfig").Field("audioClipPath", &SoundFxConfig::audioClipPath);
    return table;
}

const FieldTable<SoundFxRandomlyConfig>& SoundFxRandomlyConfig::JsonFields() {
    static const auto table =
        FieldTable<SoundFxRandomlyConfig>("SoundFxRandomlyConfig").Field("audioClipPaths", &SoundFxRandomlyConfig::audioClipPaths);
    return table;
}

const FieldTable<CastSkillConfig>& CastSkillConfig::JsonFields() {
    // The key is a string that the compiler does not compare with the member beside it. Renaming
    // the C++ member leaves stored texts readable as long as the string stays as it is.
    static const auto table = FieldTable<CastSkillConfig>("CastSkillConfig").Field("skillOrder", &CastSkillConfig::skillOrder);
    return table;
}

const FieldTable<CastProjectileConfig>& CastProjectileConfig::JsonFields() {
    static const auto table = FieldTable<CastProjectileConfig>("CastProjectileConfig")
                                  .Field("projectileOrder", &CastProjectileConfig::projectileOrder)
                                  .Field("delay", &CastProjectileConfig::delay)
                                  .Field("anchor", &CastProjectileConfig::anchor);
    return table;
}

const FieldTable<CastSpawnMonsterConfig>& CastSpawnMonsterConfig::JsonFields() {
    static const auto table = FieldTable<CastSpawnMonsterConfig>("CastSpawnMonsterConfig")
                                  .Field("spawnerOrder", &CastSpawnMonsterConfig::spawnerOrder)
                                  .Field("anchor", &CastSpawnMonsterConfig::anchor);
    return table;
}

const FieldTable<AdjustTimeFrameConfig>& AdjustTimeFrameConfig::JsonFields() {
    // `mode` says whether `frame` replaces a value or is added to one. `frame` is a float, unlike
    // the int32_t frame numbers of SkillConfig, so a fraction such as 2.5 is kept.
    static const auto table = FieldTable<AdjustTimeFrameConfig>("AdjustTimeFrameConfig")
                                  .Field("mode", &AdjustTimeFrameConfig::mode)
                                  .Field("frame", &AdjustTimeFrameConfig::frame);
    return table;
}

const FieldTable<PlayVfxConfig>& PlayVfxConfig::JsonFields() {
    static const auto table = FieldTable<PlayVfxConfig>("PlayVfxConfig")
                                  .Field("assetPath", &PlayVfxConfig::assetPath)
                                  .Field("offset", &PlayVfxConfig::offset)
                                  .Field("playOnGround", &PlayVfxConfig::playOnGround);
    return table;
}

const FieldTable<HitTargetInstantKillConfig>& HitTargetInstantKillConfig::JsonFields() {
    // This class has a successRate of its own and does not derive from WeaponPassiveSkillConfig,
    // so ModifierConfig::GetPassiveSkillConfig cannot return it. Code for this kind has to read
    // hitTargetInstantKillConfig directly.
    static const auto table = FieldTable<HitTargetInstantKillConfig>("HitTargetInstantKillConfig")
                                  .Field("successRate", &HitTargetInstantKillConfig::successRate)
                                  .Field("targetId", &HitTargetInstantKillConfig::targetId);
    return table;
}

const FieldTable<HitTargetCastSkillConfig>& HitTargetCastSkillConfig::JsonFields() {
    static const auto table = FieldTable<HitTargetCastSkillConfig>("HitTargetCastSkillConfig")
                                  .Field("targetId", &HitTargetCastSkillConfig::targetId)
                                  .Field("skillOrder", &HitTargetCastSkillConfig::skillOrder)
                                  .Field("dontInterruptCurrentSkill", &HitTargetCastSkillConfig::dontInterruptCurrentSkill);
    return table;
}

const FieldTable<WeaponPassiveSkillConfig>& WeaponPassiveSkillConfig::JsonFields() {
    using C = WeaponPassiveSkillConfig;
    // Three tables below include this one through Members, so a key added, renamed or removed here
    // changes their texts too. A derived class should not reuse one of these ten keys for a field
    // of its own.
    static const auto table = FieldTable<C>("WeaponPassiveSkillConfig")
                                  .Field("successRate", &C::successRate)
                                  .Field("rawPower", &C::rawPower)
                                  .Field("hpPercent", &C::hpPercent)
                                  .Field("hpThreshold", &C::hpThreshold)
                                  .Field("scalePower", &C::scalePower)
                                  .Field("duration", &C::duration)
                                  .Field("scalePower2", &C::scalePower2)
                                  .Field("duration2", &C::duration2)
                                  .Field("cooldown", &C::cooldown)
                                  .Field("stack", &C::stack);
    return table;
}

const FieldTable<BeHitBlastWaveConfig>& BeHitBlastWaveConfig::JsonFields() {
    using C = BeHitBlastWaveConfig;
    // Members comes before the Field calls because derived texts list the inherited members first:
    // ten from the base, then the seven below. Note that knockbackLevel is an integer here, while
    // the field of the same name in ModifierConfig is a float.
    static const auto table = FieldTable<C>("BeHitBlastWaveConfig")
                                  .Members(WeaponPassiveSkillConfig::JsonFields())
                                  .Field("knockbackLevel", &C::knockbackLevel)
                                  .Field("knockbackDashDistance", &C::knockbackDashDistance)
                                  .Field("knockbackDashDuration", &C::knockbackDashDuration)
                                  .Field("size", &C::size)
                                  .Field("offset", &C::offset)
                                  .Field("sfxPath", &C::sfxPath)
                                  .Field("drawGizmos", &C::drawGizmos);
    return table;
}

const FieldTable<HpDropUsePotionConfig>& HpDropUsePotionConfig::JsonFields() {
    // Adds no key of its own but is still needed: without it, HpDropUsePotionConfig::JsonFields
    // would name the inherited function, whose table is typed for the base class.
    static const auto table =
        FieldTable<HpDropUsePotionConfig>("HpDropUsePotionConfig").Members(WeaponPassiveSkillConfig::JsonFields());
    return table;
}

const FieldTable<ComboDamageFrameShockwaveConfig>& ComboDamageFrameShockwaveConfig::JsonFields() {
    // sfxPath follows the ten inherited keys. It is declared in this class and again in
    // BeHitBlastWaveConfig, not in the base, so code holding a WeaponPassiveSkillConfig pointer
    // cannot reach it without a cast.
    static const auto table = FieldTable<ComboDamageFrameShockwaveConfig>("ComboDamageFrameShockwaveConfig")
                                  .Members(WeaponPassiveSkillConfig::JsonFields())
                                  .Field("sfxPath", &ComboDamageFrameShockwaveConfig::sfxPath);
    return table;
}

}  // namespace skills::records
