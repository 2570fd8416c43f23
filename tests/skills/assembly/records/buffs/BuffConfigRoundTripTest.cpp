/*
 * Proves for every buff configuration class that its stored JSON form is stable in both
 * directions. One table pairs each class with a factory and two exact texts, and four
 * parameterized tests run over it: write, read and write again, deep clone, and read an empty
 * object. The texts are compared character by character, so key order, number format, nulls and
 * type hints are all part of the contract. The table is also compared entry by entry with
 * BuffConfigKinds, which ties its order to the values of BuffType. The type registration in the
 * fixture has to come before any reading or writing of hinted members.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <typeinfo>

#include "platform/json/Mapper.h"
#include "skills/assembly/records/buffs/BuffConfigKinds.h"
#include "support/platform/DynamicType.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using platform::json::Read;
using platform::json::Write;

// Used for every case in the table, so the target mode part of each stored text is the same and
// the differences between cases lie in the buff's own members. A new object is made per call
// because the configuration takes ownership of it.
std::unique_ptr<BuffTargetModeInfoConfig> SelfMode() { return std::make_unique<SelfBuffTargetModeInfoConfig>(); }

// One buff configuration class: a configuration made by its full constructor
// and the text it is stored as, and the text of one made by its parameterless
// constructor (the defaults a stored record without those keys decodes to).
struct BuffConfigCase {
    // Serves three purposes: it names the test instance, it is the class part of the type hint in
    // the empty-object test, and it is compared with the className of the registered kind. It
    // therefore has to be unique in the table and made of characters that googletest accepts in a
    // test name.
    std::string className;
    // A factory and not a ready object, because the configuration is owned through a unique_ptr
    // and could not be copied along with the case. googletest copies parameters, which
    // std::function allows, and each test gets an object that no other test has touched.
    std::function<std::unique_ptr<BuffConfig>()> make;
    // The exact output for the object from make, hints included. It is used as expected output and
    // also as input, so it must be both what the writer produces and what the reader accepts.
    std::string storedText;
    // The exact output after reading an object with no members. Since the writer emits defaulted
    // members too, this text spells out each default, among them the ones that are not zero, such
    // as a successRate of 1.0.
    std::string defaultsText;
};

// googletest finds this overload by argument-dependent lookup and uses it to print the parameter.
// Without it a failure would show a dump of the struct's bytes where the class name is wanted.
void PrintTo(const BuffConfigCase& testCase, std::ostream* out) { *out << testCase.className; }

// The entries stand in BuffType order, and the last test compares them by index, so a new class
// goes in at the position of its enum value and not simply where it reads well. Most cases pass a
// duration of 2.5 and a successRate of 0.75, then 1.5, 2.5 and 3.5 for their own numbers, which
// makes exchanged arguments visible in the text. The hints carry a full namespace and an assembly
// name, so renaming a class changes the stored form.
const std::vector<BuffConfigCase>& AllBuffConfigCases() {
    // A function-local static is built on the first call, so the table is ready whenever
    // googletest asks for the parameters, whatever the order in which other static objects are
    // initialized. Later calls give the same vector.
    static const std::vector<BuffConfigCase> cases =
        {
            {"ImmuneBuffConfig",
             [] {
                 // The five flags go in as true, false, true, false, true, but the keys from
                 // physical to playFlashVfx read false, true, false, true, true. The parameter
                 // order is thus not the key order, and the text cannot be used to work out which
                 // argument is which.
                 return std::unique_ptr<BuffConfig>(
                     std::make_unique<ImmuneBuffConfig>(SelfMode(), 2.5f, 0.75f, true, false, true, false, true));
             },
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.ImmuneBuffConfig, krel","__value__":{"type":"Immune","buffTargetModeInfo":{"__type__":"Assets.Scripts.Krel.Combat.Skills.SelfBuffTargetModeInfoConfig, krel","__value__":{"targetMode":"Self"}},"duration":2.5,"successRate":0.75,"isLifeCycleDependOnParentSkill":false,"physical":false,"magical":true,"pure":false,"playLoopVfx":true,"playFlashVfx":true}}})",
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.ImmuneBuffConfig, krel","__value__":{"type":null,"buffTargetModeInfo":null,"duration":0.0,"successRate":1.0,"isLifeCycleDependOnParentSkill":false,"physical":false,"magical":false,"pure":false,"playLoopVfx":false,"playFlashVfx":false}}})"},
            {"MovementSpeedBuffConfig",
             [] {
                 // The last argument is false on purpose: playVfx defaults to true in this class,
                 // as the second text shows, so false in the first text can have come from the
                 // argument alone.
                 return std::unique_ptr<BuffConfig>(
                     std::make_unique<MovementSpeedBuffConfig>(SelfMode(), 2.5f, 0.75f, 1.5f, false));
             },
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.MovementSpeedBuffConfig, krel","__value__":{"type":"MovementSpeed","buffTargetModeInfo":{"__type__":"Assets.Scripts.Krel.Combat.Skills.SelfBuffTargetModeInfoConfig, krel","__value__":{"targetMode":"Self"}},"duration":2.5,"successRate":0.75,"isLifeCycleDependOnParentSkill":false,"bonus":1.5,"playVfx":false}}})",
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.MovementSpeedBuffConfig, krel","__value__":{"type":null,"buffTargetModeInfo":null,"duration":0.0,"successRate":1.0,"isLifeCycleDependOnParentSkill":false,"bonus":0.0,"playVfx":true}}})"},
            {"AttackBuffConfig",
             [] {
                 // The full constructor fills in type by itself, here "Attack", whereas the
                 // parameterless one leaves it null. The Def class that follows has the same
                 // layout with a bonus of 1.5, so there the hint and the type are what tell the
                 // two apart.
                 return std::unique_ptr<BuffConfig>(std::make_unique<AttackBuffConfig>(SelfMode(), 2.5f, 0.75f, 1.5f));
             },
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.AttackBuffConfig, krel","__value__":{"type":"Attack","buffTargetModeInfo":{"__type__":"Assets.Scripts.Krel.Combat.Skills.SelfBuffTargetModeInfoConfig, krel","__value__":{"targetMode":"Self"}},"duration":2.5,"successRate":0.75,"isLifeCycleDependOnParentSkill":false,"bonus":1.5}}})",
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.AttackBuffConfig, krel","__value__":{"type":null,"buffTargetModeInfo":null,"duration":0.0,"successRate":1.0,"isLifeCycleDependOnParentSkill":false,"bonus":0.0}}})"},
            {"DefBuffConfig",
             [] { return std::unique_ptr<BuffConfig>(std::make_unique<DefBuffConfig>(SelfMode(), 2.5f, 0.75f, 1.5f)); },
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.DefBuffConfig, krel","__value__":{"type":"Def","buffTargetModeInfo":{"__type__":"Assets.Scripts.Krel.Combat.Skills.SelfBuffTargetModeInfoConfig, krel","__value__":{"targetMode":"Self"}},"duration":2.5,"successRate":0.75,"isLifeCycleDependOnParentSkill":false,"bonus":1.5}}})",
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.DefBuffConfig, krel","__value__":{"type":null,"buffTargetModeInfo":null,"duration":0.0,"successRate":1.0,"isLifeCycleDependOnParentSkill":false,"bonus":0.0}}})"},
            {"BurnBuffConfig",
             [] {
                 // 1.5 goes to interval and 2.5 to damageScale, in that order; the blood bound
                 // class further down takes the same pair the other way round. As with movement
                 // speed, playVfx is switched off against a default of true.
                 return std::unique_ptr<BuffConfig>(
                     std::make_unique<BurnBuffConfig>(SelfMode(), 2.5f, 0.75f, 1.5f, 2.5f, false));
             },
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.BurnBuffConfig, krel","__value__":{"type":"Burn","buffTargetModeInfo":{"__type__":"Assets.Scripts.Krel.Combat.Skills.SelfBuffTargetModeInfoConfig, krel","__value__":{"targetMode":"Self"}},"duration":2.5,"successRate":0.75,"isLifeCycleDependOnParentSkill":false,"interval":1.5,"damageScale":2.5,"playVfx":false}}})",
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.BurnBuffConfig, krel","__value__":{"type":null,"buffTargetModeInfo":null,"duration":0.0,"successRate":1.0,"isLifeCycleDependOnParentSkill":false,"interval":0.0,"damageScale":0.0,"playVfx":true}}})"},
            {"HpBuffConfig",
             [] {
                 // Shares interval with the burn case but follows it with percent. There is no
                 // playVfx key here, so code that treats the two periodic kinds alike cannot count
                 // on that member.
                 return std::unique_ptr<BuffConfig>(
                     std::make_unique<HpBuffConfig>(SelfMode(), 2.5f, 0.75f, 1.5f, 2.5f));
             },
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.HpBuffConfig, krel","__value__":{"type":"Hp","buffTargetModeInfo":{"__type__":"Assets.Scripts.Krel.Combat.Skills.SelfBuffTargetModeInfoConfig, krel","__value__":{"targetMode":"Self"}},"duration":2.5,"successRate":0.75,"isLifeCycleDependOnParentSkill":false,"interval":1.5,"percent":2.5}}})",
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.HpBuffConfig, krel","__value__":{"type":null,"buffTargetModeInfo":null,"duration":0.0,"successRate":1.0,"isLifeCycleDependOnParentSkill":false,"interval":0.0,"percent":0.0}}})"},
            {"ReduceDamageByDistanceBuffConfig",
             [] {
                 // Three numbers of one type stand side by side, so an exchange would compile
                 // without complaint. The distinct values 1.5, 2.5 and 3.5 show that they land in
                 // distance, from and to.
                 return std::unique_ptr<BuffConfig>(
                     std::make_unique<ReduceDamageByDistanceBuffConfig>(SelfMode(), 2.5f, 0.75f, 1.5f, 2.5f, 3.5f));
             },
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.ReduceDamageByDistanceBuffConfig, krel","__value__":{"type":"ReduceDamageByDistance","buffTargetModeInfo":{"__type__":"Assets.Scripts.Krel.Combat.Skills.SelfBuffTargetModeInfoConfig, krel","__value__":{"targetMode":"Self"}},"duration":2.5,"successRate":0.75,"isLifeCycleDependOnParentSkill":false,"distance":1.5,"from":2.5,"to":3.5}}})",
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.ReduceDamageByDistanceBuffConfig, krel","__value__":{"type":null,"buffTargetModeInfo":null,"duration":0.0,"successRate":1.0,"isLifeCycleDependOnParentSkill":false,"distance":0.0,"from":0.0,"to":0.0}}})"},
            {"ReduceDamagePercentageBuffConfig",
             [] {
                 // The amount is stored as a positive number under reduction, not under bonus as
                 // in the attack and defence kinds. A record that used the wrong key would not
                 // fill this member.
                 return std::unique_ptr<BuffConfig>(
                     std::make_unique<ReduceDamagePercentageBuffConfig>(SelfMode(), 2.5f, 0.75f, 1.5f));
             },
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.ReduceDamagePercentageBuffConfig, krel","__value__":{"type":"ReduceDamagePercentage","buffTargetModeInfo":{"__type__":"Assets.Scripts.Krel.Combat.Skills.SelfBuffTargetModeInfoConfig, krel","__value__":{"targetMode":"Self"}},"duration":2.5,"successRate":0.75,"isLifeCycleDependOnParentSkill":false,"reduction":1.5}}})",
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.ReduceDamagePercentageBuffConfig, krel","__value__":{"type":null,"buffTargetModeInfo":null,"duration":0.0,"successRate":1.0,"isLifeCycleDependOnParentSkill":false,"reduction":0.0}}})"},
            {"CritDamageBuffConfig",
             [] {
                 // The type text is "CritDamageOverride" although the class name has no Override
                 // in it. The kind can therefore not be derived by cutting the suffix off the
                 // class name; it has to come from the table of kinds.
                 return std::unique_ptr<BuffConfig>(
                     std::make_unique<CritDamageBuffConfig>(SelfMode(), 2.5f, 0.75f, 1.5f));
             },
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.CritDamageBuffConfig, krel","__value__":{"type":"CritDamageOverride","buffTargetModeInfo":{"__type__":"Assets.Scripts.Krel.Combat.Skills.SelfBuffTargetModeInfoConfig, krel","__value__":{"targetMode":"Self"}},"duration":2.5,"successRate":0.75,"isLifeCycleDependOnParentSkill":false,"damageMultiplier":1.5}}})", R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.CritDamageBuffConfig, krel","__value__":{"type":null,"buffTargetModeInfo":null,"duration":0.0,"successRate":1.0,"isLifeCycleDependOnParentSkill":false,"damageMultiplier":0.0}}})"},
            {"AttackOverrideBuffConfig",
             [] {
                 // Has the same members as the plain attack buff, down to the key bonus, but a
                 // type of its own. Reading one as the other would lose nothing but the kind,
                 // which is why the class is checked as well as the text.
                 return std::unique_ptr<BuffConfig>(
                     std::make_unique<AttackOverrideBuffConfig>(SelfMode(), 2.5f, 0.75f, 1.5f));
             },
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.AttackOverrideBuffConfig, krel","__value__":{"type":"AttackOverride","buffTargetModeInfo":{"__type__":"Assets.Scripts.Krel.Combat.Skills.SelfBuffTargetModeInfoConfig, krel","__value__":{"targetMode":"Self"}},"duration":2.5,"successRate":0.75,"isLifeCycleDependOnParentSkill":false,"bonus":1.5}}})",
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.AttackOverrideBuffConfig, krel","__value__":{"type":null,"buffTargetModeInfo":null,"duration":0.0,"successRate":1.0,"isLifeCycleDependOnParentSkill":false,"bonus":0.0}}})"},
            {"CritRateOverrideBuffConfig",
             [] {
                 // The single number is stored under rate. The skill crit rate class uses the same
                 // key, so the two texts differ just in hint and type.
                 return std::unique_ptr<BuffConfig>(
                     std::make_unique<CritRateOverrideBuffConfig>(SelfMode(), 2.5f, 0.75f, 1.5f));
             },
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.CritRateOverrideBuffConfig, krel","__value__":{"type":"CritRateOverride","buffTargetModeInfo":{"__type__":"Assets.Scripts.Krel.Combat.Skills.SelfBuffTargetModeInfoConfig, krel","__value__":{"targetMode":"Self"}},"duration":2.5,"successRate":0.75,"isLifeCycleDependOnParentSkill":false,"rate":1.5}}})",
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.CritRateOverrideBuffConfig, krel","__value__":{"type":null,"buffTargetModeInfo":null,"duration":0.0,"successRate":1.0,"isLifeCycleDependOnParentSkill":false,"rate":0.0}}})"},
            {"MaxHpOverrideBuffConfig",
             [] {
                 // Here the key is percentage. The override kinds do not share one name for their
                 // amount: attack uses bonus, crit rate uses rate, and max HP, defence and magic
                 // resistance use percentage.
                 return std::unique_ptr<BuffConfig>(
                     std::make_unique<MaxHpOverrideBuffConfig>(SelfMode(), 2.5f, 0.75f, 1.5f));
             },
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.MaxHpOverrideBuffConfig, krel","__value__":{"type":"MaxHpOverride","buffTargetModeInfo":{"__type__":"Assets.Scripts.Krel.Combat.Skills.SelfBuffTargetModeInfoConfig, krel","__value__":{"targetMode":"Self"}},"duration":2.5,"successRate":0.75,"isLifeCycleDependOnParentSkill":false,"percentage":1.5}}})",
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.MaxHpOverrideBuffConfig, krel","__value__":{"type":null,"buffTargetModeInfo":null,"duration":0.0,"successRate":1.0,"isLifeCycleDependOnParentSkill":false,"percentage":0.0}}})"},
            {"DefOverrideBuffConfig",
             [] {
                 // Compare the plain defence buff, which writes its amount as bonus. Changing the
                 // type of a stored record from Def to DefOverride without renaming the key would
                 // leave percentage at its default of 0.0.
                 return std::unique_ptr<BuffConfig>(
                     std::make_unique<DefOverrideBuffConfig>(SelfMode(), 2.5f, 0.75f, 1.5f));
             },
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.DefOverrideBuffConfig, krel","__value__":{"type":"DefOverride","buffTargetModeInfo":{"__type__":"Assets.Scripts.Krel.Combat.Skills.SelfBuffTargetModeInfoConfig, krel","__value__":{"targetMode":"Self"}},"duration":2.5,"successRate":0.75,"isLifeCycleDependOnParentSkill":false,"percentage":1.5}}})",
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.DefOverrideBuffConfig, krel","__value__":{"type":null,"buffTargetModeInfo":null,"duration":0.0,"successRate":1.0,"isLifeCycleDependOnParentSkill":false,"percentage":0.0}}})"},
            {"MagicResistOverrideBuffConfig",
             [] {
                 // Same layout as the two cases before it. The value 1.5 is written as given, so
                 // the constructor neither clamps it to 1 nor rescales it as a percentage.
                 return std::unique_ptr<BuffConfig>(
                     std::make_unique<MagicResistOverrideBuffConfig>(SelfMode(), 2.5f, 0.75f, 1.5f));
             },
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.MagicResistOverrideBuffConfig, krel","__value__":{"type":"MagicResistOverride","buffTargetModeInfo":{"__type__":"Assets.Scripts.Krel.Combat.Skills.SelfBuffTargetModeInfoConfig, krel","__value__":{"targetMode":"Self"}},"duration":2.5,"successRate":0.75,"isLifeCycleDependOnParentSkill":false,"percentage":1.5}}})",
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.MagicResistOverrideBuffConfig, krel","__value__":{"type":null,"buffTargetModeInfo":null,"duration":0.0,"successRate":1.0,"isLifeCycleDependOnParentSkill":false,"percentage":0.0}}})"},
            {"CursedBuffConfig",
             [] {
                 // 1.5 is the attack part and 2.5 the movement part. Both are plain signed numbers
                 // in the record, so a penalty is expressed by a negative bonus and not by a
                 // separate key.
                 return std::unique_ptr<BuffConfig>(
                     std::make_unique<CursedBuffConfig>(SelfMode(), 2.5f, 0.75f, 1.5f, 2.5f));
             },
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.CursedBuffConfig, krel","__value__":{"type":"Cursed","buffTargetModeInfo":{"__type__":"Assets.Scripts.Krel.Combat.Skills.SelfBuffTargetModeInfoConfig, krel","__value__":{"targetMode":"Self"}},"duration":2.5,"successRate":0.75,"isLifeCycleDependOnParentSkill":false,"attackBonus":1.5,"movementSpeedBonus":2.5}}})",
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.CursedBuffConfig, krel","__value__":{"type":null,"buffTargetModeInfo":null,"duration":0.0,"successRate":1.0,"isLifeCycleDependOnParentSkill":false,"attackBonus":0.0,"movementSpeedBonus":0.0}}})"},
            {"FreezeBuffConfig",
             [] {
                 // The two flags have different defaults: playMaterialVfx starts as true and
                 // playLockVfx as false. An empty record thus shows the material effect without
                 // the lock effect, while this constructor call turns both off.
                 return std::unique_ptr<BuffConfig>(
                     std::make_unique<FreezeBuffConfig>(SelfMode(), 2.5f, 0.75f, false, false));
             },
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.FreezeBuffConfig, krel","__value__":{"type":"Freeze","buffTargetModeInfo":{"__type__":"Assets.Scripts.Krel.Combat.Skills.SelfBuffTargetModeInfoConfig, krel","__value__":{"targetMode":"Self"}},"duration":2.5,"successRate":0.75,"isLifeCycleDependOnParentSkill":false,"playMaterialVfx":false,"playLockVfx":false}}})",
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.FreezeBuffConfig, krel","__value__":{"type":null,"buffTargetModeInfo":null,"duration":0.0,"successRate":1.0,"isLifeCycleDependOnParentSkill":false,"playMaterialVfx":true,"playLockVfx":false}}})"},
            {"ScreamBuffConfig",
             [] {
                 // Extends the attack and movement pair of the cursed case with damageMultiplier
                 // as the third number. Its default is 0.0 and not a neutral 1.0, so a record that
                 // leaves the key out reads as a multiplier of zero.
                 return std::unique_ptr<BuffConfig>(
                     std::make_unique<ScreamBuffConfig>(SelfMode(), 2.5f, 0.75f, 1.5f, 2.5f, 3.5f));
             },
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.ScreamBuffConfig, krel","__value__":{"type":"Scream","buffTargetModeInfo":{"__type__":"Assets.Scripts.Krel.Combat.Skills.SelfBuffTargetModeInfoConfig, krel","__value__":{"targetMode":"Self"}},"duration":2.5,"successRate":0.75,"isLifeCycleDependOnParentSkill":false,"attackBonus":1.5,"movementSpeedBonus":2.5,"damageMultiplier":3.5}}})", R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.ScreamBuffConfig, krel","__value__":{"type":null,"buffTargetModeInfo":null,"duration":0.0,"successRate":1.0,"isLifeCycleDependOnParentSkill":false,"attackBonus":0.0,"movementSpeedBonus":0.0,"damageMultiplier":0.0}}})"},
            {"VanishBuffConfig",
             [] { return std::unique_ptr<BuffConfig>(std::make_unique<VanishBuffConfig>(SelfMode(), 2.5f, 0.75f)); },
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.VanishBuffConfig, krel","__value__":{"type":"Vanish","buffTargetModeInfo":{"__type__":"Assets.Scripts.Krel.Combat.Skills.SelfBuffTargetModeInfoConfig, krel","__value__":{"targetMode":"Self"}},"duration":2.5,"successRate":0.75,"isLifeCycleDependOnParentSkill":false}}})",
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.VanishBuffConfig, krel","__value__":{"type":null,"buffTargetModeInfo":null,"duration":0.0,"successRate":1.0,"isLifeCycleDependOnParentSkill":false}}})"},
            {"DamageBlockBuffConfig",
             [] {
                 // blockCount is an integer and is written as 11, without a decimal point, while
                 // percentage next to it is written as 2.5. The defaults keep that difference: 0
                 // for the count and 0.0 for the percentage.
                 return std::unique_ptr<BuffConfig>(
                     std::make_unique<DamageBlockBuffConfig>(SelfMode(), 2.5f, 0.75f, 11, 2.5f));
             },
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.DamageBlockBuffConfig, krel","__value__":{"type":"DamageBlock","buffTargetModeInfo":{"__type__":"Assets.Scripts.Krel.Combat.Skills.SelfBuffTargetModeInfoConfig, krel","__value__":{"targetMode":"Self"}},"duration":2.5,"successRate":0.75,"isLifeCycleDependOnParentSkill":false,"blockCount":11,"percentage":2.5}}})",
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.DamageBlockBuffConfig, krel","__value__":{"type":null,"buffTargetModeInfo":null,"duration":0.0,"successRate":1.0,"isLifeCycleDependOnParentSkill":false,"blockCount":0,"percentage":0.0}}})"},
            {"KnockbackWeightBuffConfig",
             [] {
                 // The one number goes to weight. Its default is 0.0 and not 1.0, so leaving the
                 // key out of a record is not the same as storing a weight of 1.
                 return std::unique_ptr<BuffConfig>(
                     std::make_unique<KnockbackWeightBuffConfig>(SelfMode(), 2.5f, 0.75f, 1.5f));
             },
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.KnockbackWeightBuffConfig, krel","__value__":{"type":"KnockbackWeight","buffTargetModeInfo":{"__type__":"Assets.Scripts.Krel.Combat.Skills.SelfBuffTargetModeInfoConfig, krel","__value__":{"targetMode":"Self"}},"duration":2.5,"successRate":0.75,"isLifeCycleDependOnParentSkill":false,"weight":1.5}}})", R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.KnockbackWeightBuffConfig, krel","__value__":{"type":null,"buffTargetModeInfo":null,"duration":0.0,"successRate":1.0,"isLifeCycleDependOnParentSkill":false,"weight":0.0}}})"},
            {"KnockdownWeightBuffConfig",
             [] {
                 // Mirrors the knockback case key for key. Only the hint and the type separate the
                 // two, so a mix-up in the registration would show in the class comparison of the
                 // read test.
                 return std::unique_ptr<BuffConfig>(
                     std::make_unique<KnockdownWeightBuffConfig>(SelfMode(), 2.5f, 0.75f, 1.5f));
             },
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.KnockdownWeightBuffConfig, krel","__value__":{"type":"KnockdownWeight","buffTargetModeInfo":{"__type__":"Assets.Scripts.Krel.Combat.Skills.SelfBuffTargetModeInfoConfig, krel","__value__":{"targetMode":"Self"}},"duration":2.5,"successRate":0.75,"isLifeCycleDependOnParentSkill":false,"weight":1.5}}})",
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.KnockdownWeightBuffConfig, krel","__value__":{"type":null,"buffTargetModeInfo":null,"duration":0.0,"successRate":1.0,"isLifeCycleDependOnParentSkill":false,"weight":0.0}}})"},
            {"ColdBurnBuffConfig",
             [] {
                 // playVfx is written as true although no flag is passed: this constructor leaves
                 // the member at its default, which the second text shows as true too. Switching
                 // it off takes a stored key or a direct assignment.
                 return std::unique_ptr<BuffConfig>(
                     std::make_unique<ColdBurnBuffConfig>(SelfMode(), 2.5f, 0.75f, 1.5f, 2.5f, 3.5f));
             },
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.ColdBurnBuffConfig, krel","__value__":{"type":"ColdBurn","buffTargetModeInfo":{"__type__":"Assets.Scripts.Krel.Combat.Skills.SelfBuffTargetModeInfoConfig, krel","__value__":{"targetMode":"Self"}},"duration":2.5,"successRate":0.75,"isLifeCycleDependOnParentSkill":false,"movementSpeedBonus":1.5,"burnInterval":2.5,"burnDamageScale":3.5,"playVfx":true}}})",
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.ColdBurnBuffConfig, krel","__value__":{"type":null,"buffTargetModeInfo":null,"duration":0.0,"successRate":1.0,"isLifeCycleDependOnParentSkill":false,"movementSpeedBonus":0.0,"burnInterval":0.0,"burnDamageScale":0.0,"playVfx":true}}})"},
            {"ShockBuffConfig",
             [] {
                 // Both values are plain floats in declaration order, 1.5 for the movement part
                 // and 2.5 for the amplifier. Unlike the cold burn case there is no effect flag in
                 // the text.
                 return std::unique_ptr<BuffConfig>(
                     std::make_unique<ShockBuffConfig>(SelfMode(), 2.5f, 0.75f, 1.5f, 2.5f));
             },
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.ShockBuffConfig, krel","__value__":{"type":"Shock","buffTargetModeInfo":{"__type__":"Assets.Scripts.Krel.Combat.Skills.SelfBuffTargetModeInfoConfig, krel","__value__":{"targetMode":"Self"}},"duration":2.5,"successRate":0.75,"isLifeCycleDependOnParentSkill":false,"movementSpeedBonus":1.5,"additionalDamageAmplifier":2.5}}})",
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.ShockBuffConfig, krel","__value__":{"type":null,"buffTargetModeInfo":null,"duration":0.0,"successRate":1.0,"isLifeCycleDependOnParentSkill":false,"movementSpeedBonus":0.0,"additionalDamageAmplifier":0.0}}})"},
            {"SkillCritRateBuffConfig",
             [] {
                 // Uses the key rate, like the crit rate override, but is a kind of its own with
                 // the type "SkillCritRate". The kinds stay separate even where their data is
                 // identical.
                 return std::unique_ptr<BuffConfig>(
                     std::make_unique<SkillCritRateBuffConfig>(SelfMode(), 2.5f, 0.75f, 1.5f));
             },
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.SkillCritRateBuffConfig, krel","__value__":{"type":"SkillCritRate","buffTargetModeInfo":{"__type__":"Assets.Scripts.Krel.Combat.Skills.SelfBuffTargetModeInfoConfig, krel","__value__":{"targetMode":"Self"}},"duration":2.5,"successRate":0.75,"isLifeCycleDependOnParentSkill":false,"rate":1.5}}})",
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.SkillCritRateBuffConfig, krel","__value__":{"type":null,"buffTargetModeInfo":null,"duration":0.0,"successRate":1.0,"isLifeCycleDependOnParentSkill":false,"rate":0.0}}})"},
            {"HolyBuffConfig",
             [] {
                 // The order is damageReduction, attackBonus, instantHp. The bless case also has
                 // three numbers ending in instantHp, but starts with defBonus, so the first
                 // argument means something else there.
                 return std::unique_ptr<BuffConfig>(
                     std::make_unique<HolyBuffConfig>(SelfMode(), 2.5f, 0.75f, 1.5f, 2.5f, 3.5f));
             },
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.HolyBuffConfig, krel","__value__":{"type":"Holy","buffTargetModeInfo":{"__type__":"Assets.Scripts.Krel.Combat.Skills.SelfBuffTargetModeInfoConfig, krel","__value__":{"targetMode":"Self"}},"duration":2.5,"successRate":0.75,"isLifeCycleDependOnParentSkill":false,"damageReduction":1.5,"attackBonus":2.5,"instantHp":3.5}}})",
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.HolyBuffConfig, krel","__value__":{"type":null,"buffTargetModeInfo":null,"duration":0.0,"successRate":1.0,"isLifeCycleDependOnParentSkill":false,"damageReduction":0.0,"attackBonus":0.0,"instantHp":0.0}}})"},
            {"WarcryBuffConfig",
             [] {
                 // defBonus comes before attackBonus. Two floats in a row can be exchanged
                 // unnoticed by the compiler, and the values 1.5 and 2.5 are what would expose it.
                 return std::unique_ptr<BuffConfig>(
                     std::make_unique<WarcryBuffConfig>(SelfMode(), 2.5f, 0.75f, 1.5f, 2.5f));
             },
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.WarcryBuffConfig, krel","__value__":{"type":"Warcry","buffTargetModeInfo":{"__type__":"Assets.Scripts.Krel.Combat.Skills.SelfBuffTargetModeInfoConfig, krel","__value__":{"targetMode":"Self"}},"duration":2.5,"successRate":0.75,"isLifeCycleDependOnParentSkill":false,"defBonus":1.5,"attackBonus":2.5}}})",
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.WarcryBuffConfig, krel","__value__":{"type":null,"buffTargetModeInfo":null,"duration":0.0,"successRate":1.0,"isLifeCycleDependOnParentSkill":false,"defBonus":0.0,"attackBonus":0.0}}})"},
            {"BlessBuffConfig",
             [] {
                 // The warcry pair with instantHp added as the third value. The order of the first
                 // two is the same in both classes, so a change to one of them is worth comparing
                 // with the other.
                 return std::unique_ptr<BuffConfig>(
                     std::make_unique<BlessBuffConfig>(SelfMode(), 2.5f, 0.75f, 1.5f, 2.5f, 3.5f));
             },
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.BlessBuffConfig, krel","__value__":{"type":"Bless","buffTargetModeInfo":{"__type__":"Assets.Scripts.Krel.Combat.Skills.SelfBuffTargetModeInfoConfig, krel","__value__":{"targetMode":"Self"}},"duration":2.5,"successRate":0.75,"isLifeCycleDependOnParentSkill":false,"defBonus":1.5,"attackBonus":2.5,"instantHp":3.5}}})",
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.BlessBuffConfig, krel","__value__":{"type":null,"buffTargetModeInfo":null,"duration":0.0,"successRate":1.0,"isLifeCycleDependOnParentSkill":false,"defBonus":0.0,"attackBonus":0.0,"instantHp":0.0}}})"},
            {"WildHowlBuffConfig",
             [] {
                 // The amount is stored as attackBonus and not as bonus, the key of the plain
                 // attack buff. The constructor signatures match, but the stored records are not
                 // interchangeable.
                 return std::unique_ptr<BuffConfig>(
                     std::make_unique<WildHowlBuffConfig>(SelfMode(), 2.5f, 0.75f, 1.5f));
             },
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.WildHowlBuffConfig, krel","__value__":{"type":"WildHowl","buffTargetModeInfo":{"__type__":"Assets.Scripts.Krel.Combat.Skills.SelfBuffTargetModeInfoConfig, krel","__value__":{"targetMode":"Self"}},"duration":2.5,"successRate":0.75,"isLifeCycleDependOnParentSkill":false,"attackBonus":1.5}}})",
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.WildHowlBuffConfig, krel","__value__":{"type":null,"buffTargetModeInfo":null,"duration":0.0,"successRate":1.0,"isLifeCycleDependOnParentSkill":false,"attackBonus":0.0}}})"},
            {"BleedBuffConfig",
             [] {
                 // damageType is a name here and is written as the text "Magical", with null as
                 // its default. The poison and bubble classes hold the same notion as an enum and
                 // write a number, so a value cannot be copied from one kind of record to the
                 // other.
                 return std::unique_ptr<BuffConfig>(
                     std::make_unique<BleedBuffConfig>(SelfMode(), 2.5f, 0.75f, 1.5f, 2.5f, "Magical"));
             },
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.BleedBuffConfig, krel","__value__":{"type":"Bleed","buffTargetModeInfo":{"__type__":"Assets.Scripts.Krel.Combat.Skills.SelfBuffTargetModeInfoConfig, krel","__value__":{"targetMode":"Self"}},"duration":2.5,"successRate":0.75,"isLifeCycleDependOnParentSkill":false,"interval":1.5,"damageScale":2.5,"damageType":"Magical"}}})",
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.BleedBuffConfig, krel","__value__":{"type":null,"buffTargetModeInfo":null,"duration":0.0,"successRate":1.0,"isLifeCycleDependOnParentSkill":false,"interval":0.0,"damageScale":0.0,"damageType":null}}})"},
            {"DisableJumpBuffConfig",
             [] {
                 // The flag is the shared member isLifeCycleDependOnParentSkill, which earlier
                 // cases leave at false. The class writes no key of its own, so this flag is the
                 // only thing its constructor adds to duration and success rate.
                 return std::unique_ptr<BuffConfig>(
                     std::make_unique<DisableJumpBuffConfig>(SelfMode(), 2.5f, 0.75f, true));
             },
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.DisableJumpBuffConfig, krel","__value__":{"type":"DisableJump","buffTargetModeInfo":{"__type__":"Assets.Scripts.Krel.Combat.Skills.SelfBuffTargetModeInfoConfig, krel","__value__":{"targetMode":"Self"}},"duration":2.5,"successRate":0.75,"isLifeCycleDependOnParentSkill":true}}})",
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.DisableJumpBuffConfig, krel","__value__":{"type":null,"buffTargetModeInfo":null,"duration":0.0,"successRate":1.0,"isLifeCycleDependOnParentSkill":false}}})"},
            {"DarkArcaneBuffConfig",
             [] {
                 // The life cycle flag comes before the class's own number. In the skill damage
                 // case it comes after, and since bool and float convert to each other implicitly,
                 // a wrong order could compile and store 1.0 in place of 1.5.
                 return std::unique_ptr<BuffConfig>(
                     std::make_unique<DarkArcaneBuffConfig>(SelfMode(), 2.5f, 0.75f, true, 1.5f));
             },
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.DarkArcaneBuffConfig, krel","__value__":{"type":"DarkArcane","buffTargetModeInfo":{"__type__":"Assets.Scripts.Krel.Combat.Skills.SelfBuffTargetModeInfoConfig, krel","__value__":{"targetMode":"Self"}},"duration":2.5,"successRate":0.75,"isLifeCycleDependOnParentSkill":true,"skillDurationExtensionPerKill":1.5}}})",
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.DarkArcaneBuffConfig, krel","__value__":{"type":null,"buffTargetModeInfo":null,"duration":0.0,"successRate":1.0,"isLifeCycleDependOnParentSkill":false,"skillDurationExtensionPerKill":0.0}}})"},
            {"CcImmuneBuffConfig",
             [] {
                 // Three flags in a row: the life cycle flag, isPurification and enableVfx. The
                 // last is the only false one and is written as such, which also happens to be its
                 // default.
                 return std::unique_ptr<BuffConfig>(
                     std::make_unique<CcImmuneBuffConfig>(SelfMode(), 2.5f, 0.75f, true, true, false));
             },
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.CcImmuneBuffConfig, krel","__value__":{"type":"CcImmune","buffTargetModeInfo":{"__type__":"Assets.Scripts.Krel.Combat.Skills.SelfBuffTargetModeInfoConfig, krel","__value__":{"targetMode":"Self"}},"duration":2.5,"successRate":0.75,"isLifeCycleDependOnParentSkill":true,"isPurification":true,"enableVfx":false}}})",
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.CcImmuneBuffConfig, krel","__value__":{"type":null,"buffTargetModeInfo":null,"duration":0.0,"successRate":1.0,"isLifeCycleDependOnParentSkill":false,"isPurification":false,"enableVfx":false}}})"},
            {"DamageImmuneBuffConfig",
             [] {
                 // Like the disable jump case, this writes the shared members and nothing else.
                 // With the data identical, the hint and the type carry the whole difference.
                 return std::unique_ptr<BuffConfig>(
                     std::make_unique<DamageImmuneBuffConfig>(SelfMode(), 2.5f, 0.75f, true));
             },
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.DamageImmuneBuffConfig, krel","__value__":{"type":"DamageImmune","buffTargetModeInfo":{"__type__":"Assets.Scripts.Krel.Combat.Skills.SelfBuffTargetModeInfoConfig, krel","__value__":{"targetMode":"Self"}},"duration":2.5,"successRate":0.75,"isLifeCycleDependOnParentSkill":true}}})",
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.DamageImmuneBuffConfig, krel","__value__":{"type":null,"buffTargetModeInfo":null,"duration":0.0,"successRate":1.0,"isLifeCycleDependOnParentSkill":false}}})"},
            {"SkillDamageBuffConfig",
             [] {
                 // Number first, life cycle flag second, the reverse of the dark arcane
                 // constructor. In the text the flag still comes first, because the shared members
                 // are written before those of the derived class.
                 return std::unique_ptr<BuffConfig>(
                     std::make_unique<SkillDamageBuffConfig>(SelfMode(), 2.5f, 0.75f, 1.5f, true));
             },
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.SkillDamageBuffConfig, krel","__value__":{"type":"SkillDamage","buffTargetModeInfo":{"__type__":"Assets.Scripts.Krel.Combat.Skills.SelfBuffTargetModeInfoConfig, krel","__value__":{"targetMode":"Self"}},"duration":2.5,"successRate":0.75,"isLifeCycleDependOnParentSkill":true,"bonus":1.5}}})",
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.SkillDamageBuffConfig, krel","__value__":{"type":null,"buffTargetModeInfo":null,"duration":0.0,"successRate":1.0,"isLifeCycleDependOnParentSkill":false,"bonus":0.0}}})"},
            {"MagicDamageBlockBuffConfig",
             [] {
                 // The amount is called bonus, whereas the general damage block class has
                 // blockCount and percentage. The two block kinds have no key of their own in
                 // common.
                 return std::unique_ptr<BuffConfig>(
                     std::make_unique<MagicDamageBlockBuffConfig>(SelfMode(), 2.5f, 0.75f, 1.5f, true));
             },
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.MagicDamageBlockBuffConfig, krel","__value__":{"type":"MagicDamageBlock","buffTargetModeInfo":{"__type__":"Assets.Scripts.Krel.Combat.Skills.SelfBuffTargetModeInfoConfig, krel","__value__":{"targetMode":"Self"}},"duration":2.5,"successRate":0.75,"isLifeCycleDependOnParentSkill":true,"bonus":1.5}}})",
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.MagicDamageBlockBuffConfig, krel","__value__":{"type":null,"buffTargetModeInfo":null,"duration":0.0,"successRate":1.0,"isLifeCycleDependOnParentSkill":false,"bonus":0.0}}})"},
            {"BloodBoundBuffConfig",
             [] {
                 // The type is spelled "BloodBond" while the class is called BloodBound. Both
                 // spellings are part of stored records, so neither can be changed to match the
                 // other without breaking them. damageScale comes before interval here, and
                 // jointNames is a plain text that defaults to null, not to an empty string.
                 return std::unique_ptr<BuffConfig>(
                     std::make_unique<BloodBoundBuffConfig>(SelfMode(), 2.5f, 0.75f, 1.5f, 2.5f, true, "text3"));
             },
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.BloodBoundBuffConfig, krel","__value__":{"type":"BloodBond","buffTargetModeInfo":{"__type__":"Assets.Scripts.Krel.Combat.Skills.SelfBuffTargetModeInfoConfig, krel","__value__":{"targetMode":"Self"}},"duration":2.5,"successRate":0.75,"isLifeCycleDependOnParentSkill":true,"damageScale":1.5,"interval":2.5,"jointNames":"text3"}}})",
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.BloodBoundBuffConfig, krel","__value__":{"type":null,"buffTargetModeInfo":null,"duration":0.0,"successRate":1.0,"isLifeCycleDependOnParentSkill":false,"damageScale":0.0,"interval":0.0,"jointNames":null}}})"},
            {"InstantHpBuffConfig",
             [] {
                 // point takes 1.5 and percent 2.5, followed by isShowDamage as true and playVfx
                 // as false. Both flags default to false in this class, unlike the burn and
                 // movement speed classes, where playVfx starts as true.
                 return std::unique_ptr<BuffConfig>(
                     std::make_unique<InstantHpBuffConfig>(SelfMode(), 2.5f, 0.75f, 1.5f, 2.5f, true, false));
             },
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.InstantHpBuffConfig, krel","__value__":{"type":"InstantHp","buffTargetModeInfo":{"__type__":"Assets.Scripts.Krel.Combat.Skills.SelfBuffTargetModeInfoConfig, krel","__value__":{"targetMode":"Self"}},"duration":2.5,"successRate":0.75,"isLifeCycleDependOnParentSkill":false,"point":1.5,"percent":2.5,"isShowDamage":true,"playVfx":false}}})",
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.InstantHpBuffConfig, krel","__value__":{"type":null,"buffTargetModeInfo":null,"duration":0.0,"successRate":1.0,"isLifeCycleDependOnParentSkill":false,"point":0.0,"percent":0.0,"isShowDamage":false,"playVfx":false}}})"},
            {"DodgeBuffConfig",
             [] {
                 // bonus and rawBonus are two separate amounts, and the record keeps both instead
                 // of merging them. The flag after them is the life cycle flag, which is written
                 // ahead of them.
                 return std::unique_ptr<BuffConfig>(
                     std::make_unique<DodgeBuffConfig>(SelfMode(), 2.5f, 0.75f, 1.5f, 2.5f, true));
             },
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.DodgeBuffConfig, krel","__value__":{"type":"Dodge","buffTargetModeInfo":{"__type__":"Assets.Scripts.Krel.Combat.Skills.SelfBuffTargetModeInfoConfig, krel","__value__":{"targetMode":"Self"}},"duration":2.5,"successRate":0.75,"isLifeCycleDependOnParentSkill":true,"bonus":1.5,"rawBonus":2.5}}})",
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.DodgeBuffConfig, krel","__value__":{"type":null,"buffTargetModeInfo":null,"duration":0.0,"successRate":1.0,"isLifeCycleDependOnParentSkill":false,"bonus":0.0,"rawBonus":0.0}}})"},
            {"DamageReductionBuffConfig",
             [] {
                 // Adds playVfx to the layout of the dodge case. Both flags are passed as true and
                 // both default to false, so each of them visibly leaves its default in the first
                 // text.
                 return std::unique_ptr<BuffConfig>(
                     std::make_unique<DamageReductionBuffConfig>(SelfMode(), 2.5f, 0.75f, 1.5f, 2.5f, true, true));
             },
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.DamageReductionBuffConfig, krel","__value__":{"type":"DamageReduction","buffTargetModeInfo":{"__type__":"Assets.Scripts.Krel.Combat.Skills.SelfBuffTargetModeInfoConfig, krel","__value__":{"targetMode":"Self"}},"duration":2.5,"successRate":0.75,"isLifeCycleDependOnParentSkill":true,"bonus":1.5,"rawBonus":2.5,"playVfx":true}}})",
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.DamageReductionBuffConfig, krel","__value__":{"type":null,"buffTargetModeInfo":null,"duration":0.0,"successRate":1.0,"isLifeCycleDependOnParentSkill":false,"bonus":0.0,"rawBonus":0.0,"playVfx":false}}})"},
            {"CooldownBuffConfig",
             [] {
                 // An enum stands between two flags in the argument list, but mode is written
                 // last, after playVfx. It is stored as its number, 1 for RawValue, so the enum's
                 // values must not be renumbered while records exist. An absent key reads as 0.
                 return std::unique_ptr<BuffConfig>(std::make_unique<CooldownBuffConfig>(
                     SelfMode(), 2.5f, 0.75f, 1.5f, 2.5f, true, CooldownModifierMode::RawValue, true));
             },
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.CooldownBuffConfig, krel","__value__":{"type":"Cooldown","buffTargetModeInfo":{"__type__":"Assets.Scripts.Krel.Combat.Skills.SelfBuffTargetModeInfoConfig, krel","__value__":{"targetMode":"Self"}},"duration":2.5,"successRate":0.75,"isLifeCycleDependOnParentSkill":true,"bonus":1.5,"rawBonus":2.5,"playVfx":true,"mode":1}}})",
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.CooldownBuffConfig, krel","__value__":{"type":null,"buffTargetModeInfo":null,"duration":0.0,"successRate":1.0,"isLifeCycleDependOnParentSkill":false,"bonus":0.0,"rawBonus":0.0,"playVfx":false,"mode":0}}})"},
            {"HardCcImmuneBuffConfig",
             [] {
                 // Carries the shared members alone, with the life cycle flag as true. The broader
                 // immunity class has isPurification and enableVfx in addition; this one has
                 // neither.
                 return std::unique_ptr<BuffConfig>(
                     std::make_unique<HardCcImmuneBuffConfig>(SelfMode(), 2.5f, 0.75f, true));
             },
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.HardCcImmuneBuffConfig, krel","__value__":{"type":"HardCcImmune","buffTargetModeInfo":{"__type__":"Assets.Scripts.Krel.Combat.Skills.SelfBuffTargetModeInfoConfig, krel","__value__":{"targetMode":"Self"}},"duration":2.5,"successRate":0.75,"isLifeCycleDependOnParentSkill":true}}})", R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.HardCcImmuneBuffConfig, krel","__value__":{"type":null,"buffTargetModeInfo":null,"duration":0.0,"successRate":1.0,"isLifeCycleDependOnParentSkill":false}}})"},
            {"PoisonBuffConfig",
             [] {
                 // damageType is written as the number 2 for Pure. Its default is 1 and not 0, so
                 // an absent key does not mean the first enum value. playVfx is true in both texts
                 // because the constructor takes no argument for it, and fxPath is null until set.
                 return std::unique_ptr<BuffConfig>(std::make_unique<PoisonBuffConfig>(
                     SelfMode(), 2.5f, 0.75f, 1.5f, 2.5f, 3.5f, "text4", config::DamageType::Pure));
             },
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.PoisonBuffConfig, krel","__value__":{"type":"Poison","buffTargetModeInfo":{"__type__":"Assets.Scripts.Krel.Combat.Skills.SelfBuffTargetModeInfoConfig, krel","__value__":{"targetMode":"Self"}},"duration":2.5,"successRate":0.75,"isLifeCycleDependOnParentSkill":false,"movementSpeedBonus":1.5,"damageInterval":2.5,"damageScale":3.5,"playVfx":true,"fxPath":"text4","damageType":2}}})",
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.PoisonBuffConfig, krel","__value__":{"type":null,"buffTargetModeInfo":null,"duration":0.0,"successRate":1.0,"isLifeCycleDependOnParentSkill":false,"movementSpeedBonus":0.0,"damageInterval":0.0,"damageScale":0.0,"playVfx":true,"fxPath":null,"damageType":1}}})"},
            {"SilentBuffConfig",
             [] {
                 // The two flags are the life cycle flag and playVfx. The latter defaults to false
                 // here, so a stored record has to ask for the effect, while a poison record gets
                 // it unless it declines.
                 return std::unique_ptr<BuffConfig>(
                     std::make_unique<SilentBuffConfig>(SelfMode(), 2.5f, 0.75f, true, true));
             },
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.SilentBuffConfig, krel","__value__":{"type":"Silent","buffTargetModeInfo":{"__type__":"Assets.Scripts.Krel.Combat.Skills.SelfBuffTargetModeInfoConfig, krel","__value__":{"targetMode":"Self"}},"duration":2.5,"successRate":0.75,"isLifeCycleDependOnParentSkill":true,"playVfx":true}}})",
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.SilentBuffConfig, krel","__value__":{"type":null,"buffTargetModeInfo":null,"duration":0.0,"successRate":1.0,"isLifeCycleDependOnParentSkill":false,"playVfx":false}}})"},
            {"FrostBuffConfig",
             [] {
                 // freezeStack is an integer, written as 13, after the two floats. The class
                 // stores and reads like any other, even though the check for event frames refuses
                 // this kind; serialization does not depend on that rule.
                 return std::unique_ptr<BuffConfig>(
                     std::make_unique<FrostBuffConfig>(SelfMode(), 2.5f, 0.75f, 1.5f, 2.5f, 13));
             },
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.FrostBuffConfig, krel","__value__":{"type":"Frost","buffTargetModeInfo":{"__type__":"Assets.Scripts.Krel.Combat.Skills.SelfBuffTargetModeInfoConfig, krel","__value__":{"targetMode":"Self"}},"duration":2.5,"successRate":0.75,"isLifeCycleDependOnParentSkill":false,"freezeDuration":1.5,"movementSpeedBonus":2.5,"freezeStack":13}}})",
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.FrostBuffConfig, krel","__value__":{"type":null,"buffTargetModeInfo":null,"duration":0.0,"successRate":1.0,"isLifeCycleDependOnParentSkill":false,"freezeDuration":0.0,"movementSpeedBonus":0.0,"freezeStack":0}}})"},
            {"DevourBuffConfig",
             [] {
                 // Each vector has an x that differs from its y, such as 1.5 and 1.25, so
                 // exchanged components would show as well as exchanged vectors. directionMode is
                 // stored as a number, 3 for UseCasterDirection, and 0 when the key is absent.
                 return std::unique_ptr<BuffConfig>(std::make_unique<DevourBuffConfig>(
                     SelfMode(), 2.5f, 0.75f, Vector2{1.5f, 1.25f}, Vector2{2.5f, 2.25f}, Vector2{3.5f, 3.25f},
                     DevourDirectionMode::UseCasterDirection));
             },
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.DevourBuffConfig, krel","__value__":{"type":"Devour","buffTargetModeInfo":{"__type__":"Assets.Scripts.Krel.Combat.Skills.SelfBuffTargetModeInfoConfig, krel","__value__":{"targetMode":"Self"}},"duration":2.5,"successRate":0.75,"isLifeCycleDependOnParentSkill":false,"runValue":{"x":1.5,"y":1.25},"dashValue":{"x":2.5,"y":2.25},"jumpValue":{"x":3.5,"y":3.25},"directionMode":3}}})",
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.DevourBuffConfig, krel","__value__":{"type":null,"buffTargetModeInfo":null,"duration":0.0,"successRate":1.0,"isLifeCycleDependOnParentSkill":false,"runValue":{"x":0.0,"y":0.0},"dashValue":{"x":0.0,"y":0.0},"jumpValue":{"x":0.0,"y":0.0},"directionMode":0}}})"},
            {"BubbleBuffConfig",
             [] {
                 // Uses a DirectionMode nested in BubbleModifier, a different enum from the one in
                 // the devour case, so equal numbers in the two records need not mean the same
                 // mode; UseProjectileVelocity is 4. damageType defaults to 0 here, whereas the
                 // poison class defaults to 1, and playVfx again stays at its default of true.
                 return std::unique_ptr<BuffConfig>(std::make_unique<BubbleBuffConfig>(
                     SelfMode(), 2.5f, 0.75f, 1.5f, 2.5f, "text3", config::DamageType::Pure, Vector2{5.5f, 5.25f},
                     BubbleModifier::DirectionMode::UseProjectileVelocity));
             },
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.BubbleBuffConfig, krel","__value__":{"type":"Bubble","buffTargetModeInfo":{"__type__":"Assets.Scripts.Krel.Combat.Skills.SelfBuffTargetModeInfoConfig, krel","__value__":{"targetMode":"Self"}},"duration":2.5,"successRate":0.75,"isLifeCycleDependOnParentSkill":false,"damageInterval":1.5,"damageScale":2.5,"playVfx":true,"fxPath":"text3","damageType":2,"floatSpeed":{"x":5.5,"y":5.25},"directionMode":4}}})",
             R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.BubbleBuffConfig, krel","__value__":{"type":null,"buffTargetModeInfo":null,"duration":0.0,"successRate":1.0,"isLifeCycleDependOnParentSkill":false,"damageInterval":0.0,"damageScale":0.0,"playVfx":true,"fxPath":null,"damageType":0,"floatSpeed":{"x":0.0,"y":0.0},"directionMode":0}}})"},
            {"WarcryFxBuffConfig",
             [] { return std::unique_ptr<BuffConfig>(std::make_unique<WarcryFxBuffConfig>(SelfMode(), 2.5f, 0.75f)); }, R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.WarcryFxBuffConfig, krel","__value__":{"type":"WarcryFx","buffTargetModeInfo":{"__type__":"Assets.Scripts.Krel.Combat.Skills.SelfBuffTargetModeInfoConfig, krel","__value__":{"targetMode":"Self"}},"duration":2.5,"successRate":0.75,"isLifeCycleDependOnParentSkill":false,"defBonus":0.0,"attackBonus":0.0,"startupFx":"","assetFx":"","offset":{"x":0.0,"y":0.0,"z":0.0},"scale":{"x":1.0,"y":1.0,"z":1.0}}}})", R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.WarcryFxBuffConfig, krel","__value__":{"type":null,"buffTargetModeInfo":null,"duration":0.0,"successRate":1.0,"isLifeCycleDependOnParentSkill":false,"defBonus":0.0,"attackBonus":0.0,"startupFx":null,"assetFx":null,"offset":{"x":0.0,"y":0.0,"z":0.0},"scale":{"x":0.0,"y":0.0,"z":0.0}}}})"},
        };
    return cases;
}

class BuffConfigRoundTrip : public ::testing::TestWithParam<BuffConfigCase> {
protected:
    // Runs before each test instance: 47 cases times 4 tests make 188 calls when the suite runs in
    // one process, so registering again has to be harmless. Without it the hints in the stored
    // texts would name unknown types.
    void SetUp() override { RegisterBuffConfigTypes(); }
};

TEST_P(BuffConfigRoundTrip, FullConstructorWritesTheKindAndItsArgumentsInDeclarationOrder) {
    // The object is wrapped because the wrapper's member is declared as the base class. That
    // difference between declared and actual class is what makes the writer add the type hint that
    // the stored texts begin with.
    const BuffConfigJsonWrapper wrapper(GetParam().make());
    EXPECT_EQ(Write(wrapper), GetParam().storedText);
}

TEST_P(BuffConfigRoundTrip, StoredTextReadsBackAsItsOwnClass) {
    auto read = Read<BuffConfigJsonWrapper>(GetParam().storedText);
    // Asserted first so that a failed read reports its own message instead of being followed by a
    // use of a value that is not there.
    ASSERT_TRUE(read.Ok()) << read.ErrorMessage();
    const BuffConfigJsonWrapper& wrapper = read.Value();
    ASSERT_NE(wrapper.buffConfig, nullptr);
    // The lookup goes by the class of the object and not by its type text, so it shows what the
    // reader actually built.
    const BuffConfigKind* kind = FindBuffConfigKindOfClass(*wrapper.buffConfig);
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->className, GetParam().className);
    // Joins the two sources of the kind: ShowBuffType on the object and the type registered for
    // its class. The crit damage case needs this most, since its type text "CritDamageOverride"
    // does not follow from the class name.
    EXPECT_EQ(wrapper.buffConfig->ShowBuffType(), kind->type);
    // Writing the object again must give the text it was read from. A member that the reader
    // ignored would come back with its default, for example an interval of 0.0 where 1.5 was
    // stored.
    EXPECT_EQ(Write(wrapper), GetParam().storedText);
}

TEST_P(BuffConfigRoundTrip, ADeepCloneIsOfTheSameClassAndSharesNothing) {
    const BuffConfigJsonWrapper original(GetParam().make());
    const BuffConfigJsonWrapper copy = platform::json::DeepClone(original);
    ASSERT_NE(copy.buffConfig, nullptr);
    // The addresses of the buff and of its nested target mode are both compared, because a copy
    // could be new at the top and still point to the original's inner object. Each wrapper owns
    // its parts, so changing the clone must not reach the original.
    EXPECT_NE(copy.buffConfig.get(), original.buffConfig.get());
    EXPECT_NE(copy.buffConfig->buffTargetModeInfo.get(), original.buffConfig->buffTargetModeInfo.get());
    // The static type of both is the base class, so the dynamic types are compared to rule out a
    // clone cut down to the base.
    EXPECT_EQ(test_support::DynamicType(*copy.buffConfig), test_support::DynamicType(*original.buffConfig));
    EXPECT_EQ(Write(copy), GetParam().storedText);
}

TEST_P(BuffConfigRoundTrip, EmptyStoredObjectReadsAsTheParameterlessDefaults) {
    const std::string hint = "Assets.Scripts.Krel.Combat.Skills." + GetParam().className + ", krel";
    // The hint picks the class and the empty value leaves every member as its parameterless
    // constructor set it. That is not what the full constructor gives: the warcry effect class
    // ends up with a scale of (0, 0, 0) and null texts, while its full constructor produces (1, 1,
    // 1) and empty strings.
    auto read = Read<BuffConfigJsonWrapper>(R"({"buffConfig":{"__type__":")" + hint + R"(","__value__":{}}})");
    ASSERT_TRUE(read.Ok()) << read.ErrorMessage();
    EXPECT_EQ(Write(read.Value()), GetParam().defaultsText);
}

// The lambda turns the class name into the last part of the instance name, as in
// EveryClass/BuffConfigRoundTrip.StoredTextReadsBackAsItsOwnClass/BurnBuffConfig. Without it the
// instances would be numbered, and inserting a class would shift the names of those behind it.
INSTANTIATE_TEST_SUITE_P(EveryClass, BuffConfigRoundTrip, ::testing::ValuesIn(AllBuffConfigCases()),
                         [](const auto& info) { return info.param.className; });

TEST(BuffConfigKinds, OneClassPerKindInBuffTypeOrder) {
    const auto kinds = BuffConfigKinds();
    // Has to be fatal, because the loop indexes the case table with positions taken from kinds. It
    // also forces a new kind to bring its round-trip case along.
    ASSERT_EQ(kinds.size(), AllBuffConfigCases().size());
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        // The enum value must equal the position in the table, with no gaps: Immune is 0,
        // MovementSpeed 1, Attack 2, and so on up to WarcryFx at 46.
        EXPECT_EQ(static_cast<std::size_t>(kinds[i].type), i);
        EXPECT_EQ(kinds[i].className, AllBuffConfigCases()[i].className);
        // Compares addresses, not contents. It holds as long as BuffConfigKinds hands out a view
        // of the same storage that the lookup searches; if it returned a copy of the table, every
        // comparison would fail.
        EXPECT_EQ(FindBuffConfigKind(kinds[i].type), &kinds[i]);
    }
    // The 47 kinds occupy 0 to 46, so 47 is the first value past the end and must give null
    // instead of an element beyond the table. Adding a kind makes 47 valid, and this number has to
    // move up with it.
    EXPECT_EQ(FindBuffConfigKind(static_cast<BuffType>(47)), nullptr);
}

}  // namespace
}  // namespace skills
