/*
 * Collects three template frames while the skill is assembled and, at the cast, lets each
 * configured gate schedule clones of them. The gates add those clones through this same
 * AddEventFrame, which passes them on to the timeline because the template places are already
 * taken. The templates must therefore arrive before the cast, and the skill keeps owning them
 * while the gates hold plain pointers.
 */
#include "skills/monsters/Monster3100/Monster3100Skill1.h"

#include <utility>

#include "platform/json/FieldTable.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/SkillExtras.h"

namespace skills::Monster3100 {

const platform::json::FieldTable<Monster3100Skill1::SkillInfo>& Monster3100Skill1::SkillInfo::JsonFields() {
    static const auto table = platform::json::FieldTable<SkillInfo>("Monster3100Skill1.SkillInfo")
                                  .Field("animConfig", &SkillInfo::animConfig)
                                  .Field("gates", &SkillInfo::gates);
    return table;
}

Monster3100Skill1::Monster3100Skill1(const Dependencies& dependencies)
    : DefaultRangerSkill(dependencies),
      skillInfo(DecodeSkillExtras<SkillInfo>(Required(SkillData().SkillConfig().get(), "skillConfig").extras)) {}

void Monster3100Skill1::AddEventFrame(std::unique_ptr<EventFrame> eventFrame) {
    if (eventFrame != nullptr && eventFrame->Type() == EventType::Damage && projectileEventFrame == nullptr) {
        projectileEventFrame = std::move(eventFrame);
        return;
    }
    if (eventFrame != nullptr && eventFrame->Type() == EventType::Vfx) {
        // Arrival order alone decides the role of an effect frame, so swapping the first two in
        // the data swaps the gate's effect with the start-up effect.
        if (gateVfxEventFrame == nullptr) {
            gateVfxEventFrame = std::move(eventFrame);
            return;
        }
        if (startupProjectileVfxEventFrame == nullptr) {
            startupProjectileVfxEventFrame = std::move(eventFrame);
            return;
        }
    }
    DefaultRangerSkill::AddEventFrame(std::move(eventFrame));
}

void Monster3100Skill1::OnCast(skills::Character& caster) {
    DefaultRangerSkill::OnCast(caster);
    animController.emplace(skillInfo.animConfig, caster);
    for (const GateOfBabylonConfig& config : skillInfo.gates) {
        // The gate is stored first and cast in place, so Gates() shows the slots left after its
        // draws.
        gates.emplace_back(config, GetGateDependencies());
        gates.back().OnCast();
    }
}

void Monster3100Skill1::OnUpdate(float dt) {
    DefaultRangerSkill::OnUpdate(dt);
    // The controller exists only from the cast on.
    if (animController) animController->Update(dt);
}

GateOfBabylonDependencies Monster3100Skill1::GetGateDependencies() {
    // The values fill the struct by position, and the three frame pointers share a type, so the
    // compiler would not notice a swapped order.
    return {this, Caster(), projectileEventFrame.get(), gateVfxEventFrame.get(), startupProjectileVfxEventFrame.get()};
}

}  // namespace skills::Monster3100
