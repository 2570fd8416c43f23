/*
 * Ties the names of the monster skill classes to their C++ types, so that the registry can be
 * asked for a class by its name. One function makes the whole list, one RegisterSkillClass call
 * per class, and keeps no state of its own. The type is a template argument and the name a plain
 * string, so the compiler checks the first but not the second.
 */
#include "skills/monsters/RegisterMonsterSkills.h"

#include "skills/assembly/RegisterSkillClass.h"
#include "skills/monsters/Monster1000001PassiveSkill1.h"
#include "skills/monsters/Monster1000001Skill1.h"
#include "skills/monsters/Monster10001/Monster10001Skill2.h"
#include "skills/monsters/Monster2000001/Monster2000001DefSkill.h"
#include "skills/monsters/Monster2000001/Monster2000001Skill1.h"
#include "skills/monsters/Monster2000001/Monster2000001Skill1_1.h"
#include "skills/monsters/Monster2000001/Monster2000001Skill1_2.h"
#include "skills/monsters/Monster2000001/Monster2000001Skill2.h"
#include "skills/monsters/Monster2000001/Monster2000001Skill8.h"
#include "skills/monsters/Monster2000003/Monster2000003RangerSkill.h"
#include "skills/monsters/Monster2002/Monster2002IceShardSkill.h"
#include "skills/monsters/Monster3001Skill4.h"
#include "skills/monsters/Monster3005/Monster3005ChaseSkill.h"
#include "skills/monsters/Monster3005/Monster3005SuicideSkill.h"
#include "skills/monsters/Monster3100/Monster3100Skill1.h"
#include "skills/monsters/Monster3100/Monster3100Skill2.h"
#include "skills/monsters/Monster3100/Monster3100SkillTeleport.h"
#include "skills/monsters/Monster3100/Monster3100SkillVortex.h"
#include "skills/monsters/Monster4001/Monster4001Skill1.h"
#include "skills/monsters/Monster4002/Monster4002Skill1.h"
#include "skills/monsters/Monster4003/Monster4003Skill1.h"
#include "skills/monsters/Monster4004/Monster4004Skill2.h"
#include "skills/monsters/Monster4005/Monster4005Skill1.h"
#include "skills/monsters/Monster4005/Monster4005Skill2.h"
#include "skills/monsters/Monster4006/Monster4006Skill1.h"
#include "skills/monsters/Monster4007/Monster4007Skill1.h"
#include "skills/monsters/Monster4100/Monster4100Skill3.h"
#include "skills/monsters/Monster4101/Monster4101Skill1.h"
#include "skills/monsters/Monster4200/Monster4200PassiveSkill.h"
#include "skills/monsters/Monster4200/Monster4200Skill2.h"
#include "skills/monsters/Monster4200/Monster4200Skill3.h"
#include "skills/monsters/Monster4200/Monster4200Skill4.h"
#include "skills/monsters/Monster4201/Monster4201Skill1.h"
#include "skills/monsters/Monster75001/Monster75001Skill1.h"
#include "skills/monsters/Monster75011/Monster75011Skill2.h"
#include "skills/monsters/Monster75012/Monster75012Skill2.h"
#include "skills/monsters/Monster9002/Monster9002Skill2.h"
#include "skills/monsters/Monster9010/Monster9010Skill1.h"
#include "skills/monsters/Monster9100/Monster9100Skill3.h"

namespace skills {

// To add a class, include its header above and add a line here; the include alone registers
// nothing. The registry is only borrowed for the length of the call.
void RegisterMonsterSkills(SkillClassRegistry& registry) {
    // The name is the bare class name in full, the same spelling as the type argument. When a line
    // is copied for a new class, both halves have to change: a stale string still compiles and
    // would put the new type under the old name.
    RegisterSkillClass<Monster1000001PassiveSkill1>(registry, "Monster1000001PassiveSkill1");
    RegisterSkillClass<Monster1000001Skill1>(registry, "Monster1000001Skill1");
    // The namespace stays out of the name: Monster10001::Monster10001Skill2 goes in as
    // "Monster10001Skill2". Since the strings all share one registry, the monster's number inside
    // the class name is what keeps the second skills of different monsters apart.
    RegisterSkillClass<Monster10001::Monster10001Skill2>(registry, "Monster10001Skill2");
    RegisterSkillClass<Monster2000001::Monster2000001DefSkill>(registry, "Monster2000001DefSkill");
    RegisterSkillClass<Monster2000001::Monster2000001Skill1>(registry, "Monster2000001Skill1");
    // The suffix is part of the name. Skill1, Skill1_1 and Skill1_2 are three separate types with
    // three entries, and none of them stands in for another.
    RegisterSkillClass<Monster2000001::Monster2000001Skill1_1>(registry, "Monster2000001Skill1_1");
    RegisterSkillClass<Monster2000001::Monster2000001Skill1_2>(registry, "Monster2000001Skill1_2");
    RegisterSkillClass<Monster2000001::Monster2000001Skill2>(registry, "Monster2000001Skill2");
    RegisterSkillClass<Monster2000001::Monster2000001Skill8>(registry, "Monster2000001Skill8");
    RegisterSkillClass<Monster2000003::Monster2000003RangerSkill>(registry, "Monster2000003RangerSkill");
    RegisterSkillClass<Monster2002::Monster2002IceShardSkill>(registry, "Monster2002IceShardSkill");
    // This class sits directly in the skills namespace, like the two at the top of the list, so
    // its type argument has no monster namespace in front.
    RegisterSkillClass<Monster3001Skill4>(registry, "Monster3001Skill4");
    RegisterSkillClass<Monster3005::Monster3005ChaseSkill>(registry, "Monster3005ChaseSkill");
    RegisterSkillClass<Monster3005::Monster3005SuicideSkill>(registry, "Monster3005SuicideSkill");
    RegisterSkillClass<Monster3100::Monster3100Skill1>(registry, "Monster3100Skill1");
    RegisterSkillClass<Monster3100::Monster3100Skill2>(registry, "Monster3100Skill2");
    // Names need not end in a number; the class name is used as it stands, here with the word
    // Teleport.
    RegisterSkillClass<Monster3100::Monster3100SkillTeleport>(registry, "Monster3100SkillTeleport");
    RegisterSkillClass<Monster3100::Monster3100SkillVortex>(registry, "Monster3100SkillVortex");
    RegisterSkillClass<Monster4001::Monster4001Skill1>(registry, "Monster4001Skill1");
    RegisterSkillClass<Monster4002::Monster4002Skill1>(registry, "Monster4002Skill1");
    RegisterSkillClass<Monster4003::Monster4003Skill1>(registry, "Monster4003Skill1");
    RegisterSkillClass<Monster4004::Monster4004Skill2>(registry, "Monster4004Skill2");
    RegisterSkillClass<Monster4005::Monster4005Skill1>(registry, "Monster4005Skill1");
    RegisterSkillClass<Monster4005::Monster4005Skill2>(registry, "Monster4005Skill2");
    RegisterSkillClass<Monster4006::Monster4006Skill1>(registry, "Monster4006Skill1");
    RegisterSkillClass<Monster4007::Monster4007Skill1>(registry, "Monster4007Skill1");
    RegisterSkillClass<Monster4100::Monster4100Skill3>(registry, "Monster4100Skill3");
    RegisterSkillClass<Monster4101::Monster4101Skill1>(registry, "Monster4101Skill1");
    RegisterSkillClass<Monster4200::Monster4200PassiveSkill>(registry, "Monster4200PassiveSkill");
    RegisterSkillClass<Monster4200::Monster4200Skill2>(registry, "Monster4200Skill2");
    RegisterSkillClass<Monster4200::Monster4200Skill3>(registry, "Monster4200Skill3");
    RegisterSkillClass<Monster4200::Monster4200Skill4>(registry, "Monster4200Skill4");
    RegisterSkillClass<Monster4201::Monster4201Skill1>(registry, "Monster4201Skill1");
    RegisterSkillClass<Monster75001::Monster75001Skill1>(registry, "Monster75001Skill1");
    RegisterSkillClass<Monster75011::Monster75011Skill2>(registry, "Monster75011Skill2");
    RegisterSkillClass<Monster75012::Monster75012Skill2>(registry, "Monster75012Skill2");
    RegisterSkillClass<Monster9002::Monster9002Skill2>(registry, "Monster9002Skill2");
    RegisterSkillClass<Monster9010::Monster9010Skill1>(registry, "Monster9010Skill1");
    // Monster9100Skill3 derives from Monster75011Skill2, which has its own line above. The entry
    // here is still needed: without it this name would have no class, and the base's entry builds
    // the base type, without the columns.
    RegisterSkillClass<Monster9100::Monster9100Skill3>(registry, "Monster9100Skill3");
}

}  // namespace skills
