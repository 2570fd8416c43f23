#pragma once

#include <cstdint>
#include <string>

#include "core/ListenerList.h"
#include "skills/engine/BattleObserver.h"

namespace skills {
class Modifier;
class Skill;
}  // namespace skills

namespace battle {

// The run-wide hub of skill casts, channelling ends and modifiers attached:
// fighters report into it, the AI, the HUD and the fighters' own cast
// listeners subscribe. One per run. Subscribers are called in the order they
// subscribed, from a snapshot taken when the notice began.
class DungeonObserverManager final : public skills::BattleObserver {
public:
    using CastSkillWithSkillListeners = core::ListenerList<void(int32_t entityId, const std::string& skillId, skills::Skill& skill)>;
    using SkillChannelingFinishListeners = core::ListenerList<void(int32_t entityId, const std::string& skillId)>;
    using AttachModifierListeners = core::ListenerList<void(int32_t entityId, skills::Modifier& modifier)>;

    void ListenOnCastSkill(CastSkillListeners::Listener action) { onCastSkillEvent.Add(action); }
    void UnListenOnCastSkill(const CastSkillListeners::Listener& action) { onCastSkillEvent.Remove(action); }
    void ListenOnCastSkill(CastSkillWithSkillListeners::Listener action) { onCastSkillEvent2.Add(action); }
    void UnListenOnCastSkill(const CastSkillWithSkillListeners::Listener& action) { onCastSkillEvent2.Remove(action); }
    void ListenToSkillChannelingFinish(SkillChannelingFinishListeners::Listener listener) {
        onSkillChannelingFinishListener.Add(listener);
    }
    void UnlistenToSkillChannelingFinish(const SkillChannelingFinishListeners::Listener& listener) {
        onSkillChannelingFinishListener.Remove(listener);
    }
    void ListenOnAttachModifier(AttachModifierListeners::Listener action) { onAttachModifeir.Add(action); }
    void UnListenOnAttachModifier(const AttachModifierListeners::Listener& action) { onAttachModifeir.Remove(action); }

    void NotifyCastSkill(int32_t entityId, const std::string& skillId, skills::Skill& skill) override {
        onCastSkillEvent2.Raise(entityId, skillId, skill);
    }
    void NotifyCastSkill(int32_t entityId, const std::string& skillId) override {
        onCastSkillEvent.Raise(entityId, skillId);
    }
    void NotifySkillChannelingFinish(int32_t entityId, const std::string& skillId) override {
        onSkillChannelingFinishListener.Raise(entityId, skillId);
    }
    void NotifyOnAttachModifier(int32_t entityId, skills::Modifier& modifier) { onAttachModifeir.Raise(entityId, modifier); }

    CastSkillListeners& OnCastSkill() override { return onCastSkillEvent; }

    // Lambdas subscribe here directly and keep the handle Add gives back.
    CastSkillListeners onCastSkillEvent;
    CastSkillWithSkillListeners onCastSkillEvent2;
    SkillChannelingFinishListeners onSkillChannelingFinishListener;
    AttachModifierListeners onAttachModifeir;
};

}  // namespace battle
