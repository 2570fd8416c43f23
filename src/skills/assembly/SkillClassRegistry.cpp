/*
 * Maps full skill class names to the functions that construct them. A name is first declared with
 * an empty constructor, then registered once with a real one, and Construct can build it after
 * that. Shipped() runs these steps in order for the game's own classes and returns one shared
 * registry. Classes whose objects are used again also have a release and restart pair, kept in a
 * second map under the same name.
 */
#include "skills/assembly/SkillClassRegistry.h"

#include <fmt/format.h>

#include "core/Errors.h"
#include "skills/assembly/DefaultSkillFactory.h"
#include "skills/engine/Skill.h"
#include "skills/heroes/RegisterHeroSkills.h"
#include "skills/kinds/RegisterDefaultSkills.h"
#include "skills/monsters/RegisterMonsterSkills.h"

namespace skills {

namespace {

// The class names of the game's skill records, as the records spell them.
constexpr std::string_view kShippedSkillClassNames[] = {
    // Shared behaviours.
    "DefaultSkill", "DefaultMeleeSkill", "DefaultRangerSkill", "DefaultSpawnerSkill", "DefaultAuraSkill",
    "DefaultPassiveSkill", "DefaultPatrolSkill", "DefaultBoomerangSkill", "SuicideMeleeSkill", "DoubleJumpSkill",
    "LastStandSkill", "StoneFormSkill",
    // Hero passives.
    "IncreaseAttack", "IncreaseCritRate", "IncreaseCritDmg", "IncreaseHp", "IncreaseDef", "IncreaseMagicResist",
    "BonusItemDropRate", "BonusExpGain", "BonusSoulGain",
    // Heroes.
    "Character1Skill4", "Character1Skill5", "Character1Skill6", "Character1Skill6Version2", "Character1Skill7", "Character1Skill8",
    "Character2ComboAttack3", "Character2Skill2", "Character2Skill3", "Character2Skill4", "Character2Skill5",
    "Character2Skill6", "Character2Skill7", "Character2Skill8", "Character3Combo", "Character3SkillDash",
    "Character3Skill1", "Character3Skill2", "Character3Skill4", "Character3Skill5", "Character3Skill6",
    "Character3Skill7", "Character3Skill8", "Character32Skill1", "Character3Sub2Combo1", "Character4Dash",
    "Character4MeleeSkill", "Character4Skill2", "Character4Skill8",
    // Ancient relics.
    "Ancient7000Skill", "Ancient7001Skill", "Ancient7002Skill", "Ancient7003Skill", "Ancient7004Skill",
    "Ancient7005Skill", "Ancient7007Skill", "Ancient7009Skill", "Ancient7010Skill", "Ancient7011Skill",
    "Ancient7012Skill",
    // Monsters and bosses.
    "Monster1000001PassiveSkill1", "Monster1000001Skill1", "Monster10001Skill2", "Monster2000001DefSkill",
    "Monster2000001Skill1", "Monster2000001Skill1_1", "Monster2000001Skill1_2", "Monster2000001Skill2", "Monster2000001Skill8", "Monster2000003RangerSkill",
    "Monster2002IceShardSkill", "Monster3001Skill4", "Monster3005ChaseSkill", "Monster3005SuicideSkill",
    "Monster3100Skill1", "Monster3100Skill2", "Monster3100SkillTeleport", "Monster3100SkillVortex", "Monster4001Skill1", "Monster4002Skill1", "Monster4003Skill1",
    "Monster4004Skill2", "Monster4005Skill1", "Monster4005Skill2", "Monster4006Skill1", "Monster4007Skill1",
    "Monster4100Skill3", "Monster4101Skill1", "Monster4200PassiveSkill", "Monster4200Skill2", "Monster4200Skill3", "Monster4200Skill4", "Monster4200Skill7",
    "Monster4201Skill1",
    "Monster75001Skill1", "Monster75001Skill2", "Monster75002Skill1", "Monster75003Skill2", "Monster75004Skill1",
    "Monster75004Skill2", "Monster75005Skill1", "Monster75005Skill2", "Monster75006Skill1", "Monster75006Skill2", "Monster75007Skill2", "Monster75009Skill1",
    "Monster75009Skill2",
    "Monster75011Skill2", "Monster75012Skill2", "Monster9002Skill2", "Monster9010Skill1", "Monster9100Skill3",
};

}  // namespace

const SkillClassRegistry& SkillClassRegistry::Shipped() {
    // The static is built at the first call, and the language makes concurrent first callers wait
    // for it. If a registration throws, the static stays unset and the next call builds it again.
    static const SkillClassRegistry registry = [] {
        SkillClassRegistry made;
        // Has to run before the three registrations, because Register refuses a name that is not
        // declared.
        DeclareShippedSkillClasses(made);
        RegisterDefaultSkills(made);
        RegisterHeroSkills(made);
        RegisterMonsterSkills(made);
        return made;
    }();
    return registry;
}

// The empty constructor marks the name as known but not built, a state that IsBuilt and Construct
// test for.
void SkillClassRegistry::Declare(std::string_view fullName) {
    constructors.TryAdd(fullName, Constructor{});
}

// Fills the slot that Declare left empty. Both checks come before the assignment, so a refused
// call leaves the registry as it was: a second registration of one name throws and the first
// constructor stays.
void SkillClassRegistry::Register(std::string_view fullName, Constructor constructor) {
    Constructor* slot = constructors.Find(fullName);
    if (slot == nullptr) throw core::ArgumentError(fmt::format("Skill class '{0}' is not declared", fullName));
    if (*slot) throw core::ArgumentError(fmt::format("Duplicated skill class '{0}'", fullName));
    *slot = std::move(constructor);
}

void SkillClassRegistry::Register(std::string_view fullName, Constructor constructor, Reuse reuse) {
    // Checked before anything is stored, so a class with half a pair does not end up registered
    // without its reuse.
    if (reuse.release == nullptr || reuse.restart == nullptr) {
        throw core::ArgumentError(fmt::format("Skill class '{0}' needs both halves of its reuse", fullName));
    }
    // This overload throws for an undeclared or already registered name, so the pair below is
    // stored just for a name whose constructor was accepted.
    Register(fullName, std::move(constructor));
    reuses.TryAdd(fullName, reuse);
}

// Gives null for a class registered without a reuse pair, so callers must test the result.
const SkillClassRegistry::Reuse* SkillClassRegistry::FindReuse(std::string_view fullName) const {
    return reuses.Find(fullName);
}

bool SkillClassRegistry::IsDeclared(std::string_view fullName) const { return constructors.Contains(fullName); }

// Answers false both for an unknown name and for one declared but not yet registered; IsDeclared
// tells the two apart.
bool SkillClassRegistry::IsBuilt(std::string_view fullName) const {
    const Constructor* slot = constructors.Find(fullName);
    return slot != nullptr && static_cast<bool>(*slot);
}

// Each way to fail has its own error: an unknown name is an ArgumentError, a declared name without
// a constructor an InvalidOperationError, and a constructor that returns null a
// NullReferenceError. The caller therefore owns a non-null skill whenever this returns.
std::unique_ptr<Skill> SkillClassRegistry::Construct(std::string_view fullName, const Dependencies& d) const {
    const Constructor* slot = constructors.Find(fullName);
    if (slot == nullptr) throw core::ArgumentError(fmt::format("Unknown skill class '{0}'", fullName));
    if (!*slot) throw core::InvalidOperationError(fmt::format("Skill class '{0}' is declared but not built yet", fullName));
    std::unique_ptr<Skill> skill = (*slot)(d);
    if (!skill) throw core::NullReferenceError(fmt::format("Skill class '{0}' built no skill", fullName));
    return skill;
}

// Copies the names, so the result stays valid when the registry changes. Names without a
// constructor are included.
std::vector<std::string> SkillClassRegistry::DeclaredNames() const {
    std::vector<std::string> names;
    names.reserve(constructors.Count());
    for (const auto& [name, constructor] : constructors) names.push_back(name);
    return names;
}

// The table holds short names, while the registry is keyed by full ones. RegisterSkillClass
// converts through the same function, which is what makes the later registrations find these
// slots.
void DeclareShippedSkillClasses(SkillClassRegistry& registry) {
    for (std::string_view name : kShippedSkillClassNames) {
        registry.Declare(DefaultSkillFactory::ConstructSkillClassFullName(name));
    }
}

}  // namespace skills
