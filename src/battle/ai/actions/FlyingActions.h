#pragma once

#include <cstdint>
#include <vector>

#include "battle/ai/actions/AbsAction.h"
#include "battle/ai/actions/FlierPath.h"
#include "battle/ai/config/ActionEffectConfigs.h"

// The actions of flying fighters: they work out their own motion and post
// it as the fighter's run input, with a sine wobble read from the sine
// table. Wobble time is the fighter's AI clock, counted in battle steps, so
// several steps in one frame each add their share of the wobble.
namespace battle {

// A wobble amplitude * sin(2 pi T / interval) along a direction straight up
// or down drawn by a coin (1: down). An interval of 0 gives no wobble.
class Wobble {
public:
    void Setup(float amplitudeOfWobble, float intervalOfWobble);
    // Draws the direction: up (1) or down (-1).
    int32_t DrawDirection(const AbsAction& action);
    // The vertical offset at time T.
    float At(float time) const;
    // The vertical displacement from T - deltaTime to T.
    float Step(float time, float deltaTime) const { return At(time) - At(time - deltaTime); }
    float Frequency() const { return frequency; }
    int32_t Direction() const { return direction; }

private:
    float amplitude = 0.0f;
    float frequency = 0.0f;
    int32_t direction = 1;
};

// Flies towards the target's head: along x at the base run speed, up or
// down inside the height band rangeY (bouncing at its ends), or, without a
// band, sinking to offsetWithHead above the head. Ends within randomRange
// of the head along x, or when its drawn time is up.
class BeeMoveForwardAction final : public AbsAction {
public:
    using AbsAction::AbsAction;
    static const RecordTunables<ActionConfig, BeeMoveForwardAction>& Fields();

    void MapValue(const ActionConfig& config) override;
    void OnChangeToAwake(bool cancelAnimation) override;
    void OnExcute() override;
    void OnExcute(float deltaTime) override;
    bool IsExit() const override;

    bool changeDirectionOneTime = false;
    PairView rangeX;
    PairView rangeY;
    float amplitude = 0.2f;
    float interval = 1.0f;
    float verticalSpeed = 2.0f;
    PairView offsetWithHead;
    PairView originalDuration;

    float randomRange = 0.0f;
    float m_offsetWithHead = 0.0f;
    int32_t verticalDirection = 1;
    float randomDuration = 0.0f;
    float moveTime = 0.0f;
    int32_t dir = 1;

private:
    Wobble wobble;
};

// Flies away from the target (towards it with reverse) while climbing by
// backwardY, or inside the band rangeY, looking back at it; ends after its
// drawn time.
class BeeMoveBackwardAction final : public AbsAction {
public:
    using AbsAction::AbsAction;
    static const RecordTunables<ActionConfig, BeeMoveBackwardAction>& Fields();

    void MapValue(const ActionConfig& config) override;
    void OnChangeToAwake(bool cancelAnimation) override;
    void OnExcute() override;
    void OnExcute(float deltaTime) override;
    void OnExit() override;
    bool IsExit() const override;

    PairView rangeY;
    PairView backwardY;
    PairView originalDuration;
    float amplitude = 0.2f;
    float interval = 1.0f;
    float verticalSpeed = 2.0f;
    bool reverse = false;

    // Seconds flown in this run.
    float flownTime = 0.0f;
    float maxY = 0.0f;
    float randomDuration = 0.0f;
    int32_t verticalDirection = 1;
    int32_t dir = 1;

private:
    Wobble wobble;
};

// Flies level at the height it spawned at, bobbing from its awake; ends by
// its conditions only.
class FlyAction final : public AbsAction {
public:
    using AbsAction::AbsAction;
    static const RecordTunables<ActionConfig, FlyAction>& Fields();

    void MapValue(const ActionConfig& config) override;
    void OnChangeToAwake(bool cancelAnimation) override;
    void OnExcute() override {}
    void OnExcute(float deltaTime) override;

    bool changeDirectionOneTime = false;
    float amplitude = 0.2f;
    float interval = 1.0f;

    int32_t dir = 1;
    // Seconds since the awake.
    float flownTime = 0.0f;

private:
    Wobble wobble;
};

// Bobs in place; ends by its conditions only.
class FlyIdleAction final : public AbsAction {
public:
    using AbsAction::AbsAction;
    static const RecordTunables<ActionConfig, FlyIdleAction>& Fields();

    void MapValue(const ActionConfig& config) override;
    void OnExcute() override {}
    void OnExcute(float deltaTime) override;
    bool IsExit() const override { return false; }

    float amplitude = 0.2f;
    float interval = 1.0f;

private:
    Wobble wobble;
};

// Swoops along a curve drawn from the designer's path shapes (`movement`):
// towards the target for the forward flier, away from it (still facing it)
// for the backward one. A fighter low in the air picks no diving shape, a
// high one no climbing shape.
class FlierAction : public AbsAction {
public:
    static const RecordTunables<ActionConfig, FlierAction>& Fields();

    void MapValue(const ActionConfig& config) override;
    void OnExcute() override;
    void OnExcute(float deltaTime) override;
    void OnExit() override;
    bool IsExit() const override { return finish; }
    bool AwakeCondition() override;

    // The path points of a shape scaled by (sx, sy) from the start point,
    // mirrored by side (the facing, or its opposite when flying away).
    static std::vector<platform::engine::Vector3> PathPoints(const MovementInfo& shape, platform::engine::Vector3 start,
                                                             float sx, float sy, int32_t side);

    std::vector<MovementInfo> movement;
    std::vector<platform::engine::Vector3> targetPos;
    bool finish = false;
    std::vector<const MovementInfo*> movValidated;
    const FlierPath& Path() const { return path; }

protected:
    // Heights below which no diving shape and above which no climbing shape
    // is picked; +1 flies towards the target, -1 away from it.
    FlierAction(NewMonsterAIComponent& aiComponent, const ActionConfig& config, float lowHeight, float highHeight,
                int32_t away);

private:
    float lowHeight;
    float highHeight;
    int32_t side;
    FlierPath path;
    bool flying = false;
};

class FlierForwardAction final : public FlierAction {
public:
    FlierForwardAction(NewMonsterAIComponent& aiComponent, const ActionConfig& config)
        : FlierAction(aiComponent, config, 3.7f, 4.2f, 1) {}
};

class FlierBackwardAction final : public FlierAction {
public:
    FlierBackwardAction(NewMonsterAIComponent& aiComponent, const ActionConfig& config)
        : FlierAction(aiComponent, config, 3.5f, 4.5f, -1) {}
};

}  // namespace battle
