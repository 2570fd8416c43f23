#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/input/ActionType.h"
#include "battle/templates/MainCharacterTemplate.h"
#include "core/routines/Routines.h"
#include "core/routines/TimelineEvent.h"
#include "platform/json/JsonFwd.h"
#include "skills/kinds/DefaultMeleeSkill.h"

namespace battle {
class ArcaneFormNotices;
class InputMappingDataManager;
}  // namespace battle

namespace core {
class Entity;
}

namespace skills::Character3 {

// Skill 8: the arcane form. At a set time an effect whose object is the
// arcane model plays and the hero's body swaps to it; the attack, first
// skill and dash buttons are bound to the second form's skills; a passive
// skill runs for the form's length; the time left is shown on a bar and hits
// shorten it. At the end the body swaps back, the buttons come back, a
// transform-back effect plays where the form ended and the hero's own model
// reappears after a delay. Whatever way the cast ends (its end, an
// interruption, the hero's death, the battle's end, before or after the
// swap) the buttons, the passive skill, the notices, the camera, the swap
// and the hero's visibility are put back.
class Character3Skill8 : public DefaultMeleeSkill {
public:
    // The second form's first skill, whose slot the buttons follow.
    static constexpr const char* kArcaneRaySkillId = "3_2_1001";
    static constexpr const char* kArcanePrefabTag = "Character3Skill8ArcanePrefabTag";
    static constexpr const char* kTransformBackTag = "Character3Skill8TransformBackToNormalVfxTag";

    struct Info {
        float durationReductionPerHit = 0.0f;
        float durationReductionPerHitByWindbox = 0.0f;
        std::string passiveSkillId;
        float transformToArcaneAt = 0.0f;
        float hideDoravAt = 0.0f;
        float delayDoravAppearanceBy = 0.0f;

        static const platform::json::FieldTable<Info>& JsonFields();
    };

    // Fails with core::ArgumentError when the extras are no Info.
    explicit Character3Skill8(const Dependencies& dependencies);
    ~Character3Skill8() override;

    // --- Overrides, in slot order ---
    void AddEventFrame(std::unique_ptr<EventFrame> ef) override;
    void OnCast(skills::Character& caster) override;
    void OnFinish(skills::Character& caster) override;
    void OnUpdate(float dt) override;
    void OnBeHitEvent(skills::Character* byCaster, bool byWindbox) override;
    float OnDurationIncreasedBy(float value, float newDuration) override;
    void OnVfxPlayed(EventFrame& ef, int32_t vfxId, platform::engine::SceneObject& vfx) override;
    void OnDeath(skills::Character* attacker) override;

    void UpdateDurationBar(core::Entity& entity);
    // Waits that many seconds of scaled game time, then shows the fighter of
    // that id, if the battle still has it.
    static core::Routine WaitThenShowDorav(float delay, skills::Environment& environment, int32_t casterId);

    // CAST_SKILL1 ... CAST_SKILL11 for 1 ... 11.
    static battle::ActionType CastActionOfSlot(int32_t slot);

    const Info& GetInfo() const { return info; }
    const EventFrame* PrefabEventFrame() const { return prefabEventFrame; }
    const EventFrame* TransformBackToNormalEventFrame() const { return transformBackToNormalEventFrame.get(); }
    Vector3 CasterPositionAtFinish() const { return casterPositionAtFinish; }
    float SkillDuration() const { return skillDuration; }
    bool IsSwapped() const;

private:
    // The slot of the second form's first skill among the caster's actives
    // 1 ... 9; 1 when none holds it.
    int32_t ArcaneRaySlot(const core::Entity& entity) const;
    core::Entity* CasterEntity() const;
    battle::ArcaneFormNotices* Notices() const;
    bool IsMainCharacter(const core::Entity& entity) const;
    void TrackCasterWithCamera(const core::Entity& entity);
    // The part of the end every way out shares; once. showAtOnce shows the
    // hero now instead of after the delay.
    void Restore(bool showAtOnce);

    Info info;
    const EventFrame* prefabEventFrame = nullptr;
    std::unique_ptr<EventFrame> transformBackToNormalEventFrame;
    // The hero's model swapper, taken when the arcane model plays.
    std::shared_ptr<battle::MainCharacterTemplate::Character3Skill8Swap> swap;
    Vector3 originalPos{};
    std::optional<int32_t> entityId;
    std::shared_ptr<Skill> passiveSkill;
    battle::ActionType inputAttack = battle::ActionType::ATTACK;
    battle::ActionType inputSkill = battle::ActionType::CAST_SKILL1;
    battle::ActionType inputDash = battle::ActionType::DASH;
    battle::InputMappingDataManager* imdm = nullptr;
    bool inputsRemapped = false;
    bool hidden = false;
    Vector3 casterPositionAtFinish{};
    std::vector<core::TimelineEvent> timelineEvents;
    float skillDuration = 0.0f;
    bool restored = false;
};

}  // namespace skills::Character3
