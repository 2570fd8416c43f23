#pragma once

#include <memory>
#include <string>

#include "battle/ai/config/AIBuffConfig.h"
#include "battle/ai/config/RecordTunables.h"

namespace core {
class Entity;
}

namespace battle {

class NewMonsterAIComponent;
struct AIBattleServices;

// A small effect an action sets off on entering one of its states. Once
// entered it is held and updated by the fighter's AIBuffComponent until it
// ends: a PER_ACTION buff when its action asks it to end (it fires again at
// every entry), a ONE_TIME buff when its duration has run (it fires once in
// its action's life; with no duration it lasts until the component is
// cleared).
//
// Buffs are held by shared pointers (see AIBuffComponent). Two phases: the
// constructor keeps the fighter and the record; MapValue() copies the
// record's tunables and must run before the buff is entered.
class AbsAIBuff : public std::enable_shared_from_this<AbsAIBuff> {
public:
    AbsAIBuff(NewMonsterAIComponent& aiComponent, const AIBuffConfig& config, const AIBattleServices& services);
    AbsAIBuff(const AbsAIBuff&) = delete;
    AbsAIBuff& operator=(const AbsAIBuff&) = delete;
    virtual ~AbsAIBuff() = default;

    virtual void MapValue() { Fields().Apply(*config, *this); }
    virtual bool IsExit() const;
    virtual void OnEnter() = 0;
    virtual void OnUpdate(float deltaTime) = 0;
    virtual void OnExit() = 0;
    // The class name, for the trace.
    virtual std::string GetName() const = 0;

    static const RecordTunables<AIBuffConfig, AbsAIBuff>& Fields();

    // Marks the buff entered, runs OnEnter and hands the buff to the
    // fighter's buff component.
    void Enter();
    void Update(float deltaTime);
    void Exit();

    ActionStateExcuteBuff GetStateExcuteBuff() const { return config->excuteState; }
    AIBuffType GetBuffType() const { return config->buffType; }
    bool HasExcute() const { return hasExcute; }
    void SetExitByAction() { isExitByAction = true; }
    bool IsPassive() const { return config->buffType == AIBuffType::PER_ACTION || duration == 0.0f; }
    bool AddToStatusBar() const { return config->buffType == AIBuffType::ONE_TIME; }
    const AIBuffConfig& GetConfig() const { return *config; }

    // Seconds.
    float duration = 0.0f;
    // Percent.
    float value = 0.0f;

protected:
    core::Entity& Self() const;

    NewMonsterAIComponent* aiComponent;
    const AIBuffConfig* config;
    const AIBattleServices* services;
    // Seconds since the last entry.
    float time = 0.0f;
    bool hasExcute = false;
    bool isExitByAction = false;
};

// A buff class whose tunables are its Fields() list (which includes the
// base's), and whose name is given.
template <typename Derived>
class TunedAIBuff : public AbsAIBuff {
public:
    using AbsAIBuff::AbsAIBuff;
    void MapValue() override { Derived::Fields().Apply(*config, static_cast<Derived&>(*this)); }
    std::string GetName() const override { return std::string(Derived::kName); }
};

}  // namespace battle
