/*
 * Ties the text names of hero and ancient skills to the C++ classes that implement them. One
 * function fills the class registry, one line per class; the other hands the drawer collection the
 * debug drawings of two of those classes. The functions share no state, and what links their
 * entries is the spelling of the name alone.
 */
#include "skills/heroes/RegisterHeroSkills.h"

#include "skills/assembly/RegisterSkillClass.h"
#include "skills/assembly/authoring/SkillGizmoDrawers.h"
#include "skills/heroes/Ancient/Ancient7000Skill.h"
#include "skills/heroes/Ancient/Ancient7001Skill.h"
#include "skills/heroes/Ancient/Ancient7002Skill.h"
#include "skills/heroes/Ancient/Ancient7003Skill.h"
#include "skills/heroes/Ancient/Ancient7004Skill.h"
#include "skills/heroes/Ancient/Ancient7005Skill.h"
#include "skills/heroes/Ancient/Ancient7007Skill.h"
#include "skills/heroes/Ancient/Ancient7009Skill.h"
#include "skills/heroes/Ancient/Ancient7010Skill.h"
#include "skills/heroes/Ancient/Ancient7011Skill.h"
#include "skills/heroes/Ancient/Ancient7012Skill.h"
#include "skills/heroes/Character1Skill4.h"
#include "skills/heroes/Character1Skill5.h"
#include "skills/heroes/Character1Skill6.h"
#include "skills/heroes/Character1Skill6Version2.h"
#include "skills/heroes/Character1Skill7.h"
#include "skills/heroes/Character1Skill8.h"
#include "skills/heroes/Character2/Character2ComboAttack3.h"
#include "skills/heroes/Character2/Character2Skill2.h"
#include "skills/heroes/Character2/Character2Skill3.h"
#include "skills/heroes/Character2/Character2Skill4.h"
#include "skills/heroes/Character2/Character2Skill5.h"
#include "skills/heroes/Character2/Character2Skill6.h"
#include "skills/heroes/Character2/Character2Skill7.h"
#include "skills/heroes/Character2/Character2Skill8.h"
#include "skills/heroes/Character3/Character3Combo.h"
#include "skills/heroes/Character3/Character3Skill1.h"
#include "skills/heroes/Character3/Character3Skill2.h"
#include "skills/heroes/Character3/Character3Skill4.h"
#include "skills/heroes/Character3/Character3Skill5.h"
#include "skills/heroes/Character3/Character3Skill6.h"
#include "skills/heroes/Character3/Character3Skill7.h"
#include "skills/heroes/Character3/Character3Skill8.h"
#include "skills/heroes/Character3/Character3SkillDash.h"
#include "skills/heroes/Character3/Character3Sub2Combo1.h"
#include "skills/heroes/Character32/Character32Skill1.h"
#include "skills/heroes/Character4/Character4Dash.h"
#include "skills/heroes/Character4/Character4MeleeSkill.h"
#include "skills/heroes/Character4/Character4Skill2.h"
#include "skills/heroes/Character4/Character4Skill8.h"

namespace skills {

// Each text is the class's own name without its namespace, so Character2::Character2Skill2 goes in
// as Character2Skill2. The compiler does not compare the text with the template argument: after a
// class is renamed, the text keeps the old name until it is edited too, and a mismatched pair
// still builds. A new skill class needs its header included above as well as a line here.
void RegisterHeroSkills(SkillClassRegistry& registry) {
    // The numbers are not continuous: there is no line for 7006 or 7008, so a name cannot be
    // derived by counting up.
    RegisterSkillClass<Ancient::Ancient7000Skill>(registry, "Ancient7000Skill");
    RegisterSkillClass<Ancient::Ancient7001Skill>(registry, "Ancient7001Skill");
    RegisterSkillClass<Ancient::Ancient7002Skill>(registry, "Ancient7002Skill");
    RegisterSkillClass<Ancient::Ancient7003Skill>(registry, "Ancient7003Skill");
    RegisterSkillClass<Ancient::Ancient7004Skill>(registry, "Ancient7004Skill");
    RegisterSkillClass<Ancient::Ancient7005Skill>(registry, "Ancient7005Skill");
    RegisterSkillClass<Ancient::Ancient7007Skill>(registry, "Ancient7007Skill");
    RegisterSkillClass<Ancient::Ancient7009Skill>(registry, "Ancient7009Skill");
    RegisterSkillClass<Ancient::Ancient7010Skill>(registry, "Ancient7010Skill");
    RegisterSkillClass<Ancient::Ancient7011Skill>(registry, "Ancient7011Skill");
    RegisterSkillClass<Ancient::Ancient7012Skill>(registry, "Ancient7012Skill");
    // These classes sit directly in the skills namespace, unlike the groups around them, and so
    // take no qualifier.
    RegisterSkillClass<Character1Skill4>(registry, "Character1Skill4");
    RegisterSkillClass<Character1Skill5>(registry, "Character1Skill5");
    RegisterSkillClass<Character1Skill6>(registry, "Character1Skill6");
    // Registered beside Character1Skill6 under a name of its own, so the two are separate entries
    // and neither stands in for the other.
    RegisterSkillClass<Character1Skill6Version2>(registry, "Character1Skill6Version2");
    RegisterSkillClass<Character1Skill7>(registry, "Character1Skill7");
    RegisterSkillClass<Character1Skill8>(registry, "Character1Skill8");
    RegisterSkillClass<Character2::Character2ComboAttack3>(registry, "Character2ComboAttack3");
    RegisterSkillClass<Character2::Character2Skill2>(registry, "Character2Skill2");
    RegisterSkillClass<Character2::Character2Skill3>(registry, "Character2Skill3");
    RegisterSkillClass<Character2::Character2Skill4>(registry, "Character2Skill4");
    RegisterSkillClass<Character2::Character2Skill5>(registry, "Character2Skill5");
    RegisterSkillClass<Character2::Character2Skill6>(registry, "Character2Skill6");
    RegisterSkillClass<Character2::Character2Skill7>(registry, "Character2Skill7");
    RegisterSkillClass<Character2::Character2Skill8>(registry, "Character2Skill8");
    RegisterSkillClass<Character3::Character3Combo>(registry, "Character3Combo");
    // This class name puts Skill before Dash, whereas Character4Dash below has no Skill in it; the
    // texts follow the classes exactly.
    RegisterSkillClass<Character3::Character3SkillDash>(registry, "Character3SkillDash");
    RegisterSkillClass<Character3::Character3Skill1>(registry, "Character3Skill1");
    RegisterSkillClass<Character3::Character3Skill2>(registry, "Character3Skill2");
    RegisterSkillClass<Character3::Character3Skill4>(registry, "Character3Skill4");
    RegisterSkillClass<Character3::Character3Skill5>(registry, "Character3Skill5");
    RegisterSkillClass<Character3::Character3Skill6>(registry, "Character3Skill6");
    RegisterSkillClass<Character3::Character3Skill7>(registry, "Character3Skill7");
    RegisterSkillClass<Character3::Character3Skill8>(registry, "Character3Skill8");
    RegisterSkillClass<Character3::Character3Sub2Combo1>(registry, "Character3Sub2Combo1");
    // Character32 is a namespace of its own. Its name begins like Character3, so a plain text
    // search for Character3 finds this line too.
    RegisterSkillClass<Character32::Character32Skill1>(registry, "Character32Skill1");
    RegisterSkillClass<Character4::Character4Dash>(registry, "Character4Dash");
    RegisterSkillClass<Character4::Character4MeleeSkill>(registry, "Character4MeleeSkill");
    RegisterSkillClass<Character4::Character4Skill2>(registry, "Character4Skill2");
    RegisterSkillClass<Character4::Character4Skill8>(registry, "Character4Skill8");
}

// The names have to be spelled as in RegisterHeroSkills; both classes listed here are registered
// there. Only the address of OnDrawGizmos is passed, so nothing is drawn during registration.
void RegisterHeroSkillGizmos(SkillGizmoDrawers& drawers) {
    drawers.Register("Character3Skill2", &Character3::Character3Skill2::OnDrawGizmos);
    drawers.Register("Character3Skill5", &Character3::Character3Skill5::OnDrawGizmos);
}

}  // namespace skills
