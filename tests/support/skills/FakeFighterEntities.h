#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "skills/engine/frames/FighterEntities.h"
#include "support/skills/CallLog.h"

namespace skills::testing {

// The fighter entities of a frame test: every fighter id gets a movement
// and an input that write to the call log ("movement <id> ForceStopMove",
// "input <id> CastSkill <order> <skill id>") and keep whether gravity is on;
// body boxes and equipped skills are given per fighter.
class FakeFighterEntities : public FighterEntities {
public:
    class RecordedMovement : public FighterMovement {
    public:
        RecordedMovement(int32_t id, std::shared_ptr<CallLog> log) : id(id), log(std::move(log)) {}
        void ForceStopMove() override;
        void ResumeLastMove() override;
        void DeleteMovingRequest() override;
        bool GravityOn() const { return gravityOn; }

    private:
        int32_t id;
        std::shared_ptr<CallLog> log;
        bool gravityOn = true;
    };

    class Box : public skills::BodyBox {
    public:
        Box(Vector3 center, Vector3 size) : center(center), size(size), originalCenter(center), originalSize(size) {}
        Vector3 Center() const override { return center; }
        void SetCenter(Vector3 value) override { center = value; }
        Vector3 Size() const override { return size; }
        void SetSize(Vector3 value) override { size = value; }
        Vector3 OriginalCenter() const override { return originalCenter; }
        Vector3 OriginalSize() const override { return originalSize; }

    private:
        Vector3 center;
        Vector3 size;
        Vector3 originalCenter;
        Vector3 originalSize;
    };

    class RecordedInput : public FighterInput {
    public:
        RecordedInput(int32_t id, std::shared_ptr<CallLog> log) : id(id), log(std::move(log)) {}
        void CastSkill(int32_t skillOrder, const std::string& skillId) override;
        void ReleaseCastSkill(int32_t skillOrder) override;

    private:
        int32_t id;
        std::shared_ptr<CallLog> log;
    };

    explicit FakeFighterEntities(std::shared_ptr<CallLog> log) : log(std::move(log)) {}

    Box& GiveBodyBox(int32_t fighterId, Vector3 center, Vector3 size);
    void Equip(int32_t fighterId, int32_t slot, std::string skillId);
    // The fighter's movement, made on first use.
    RecordedMovement& MovementOf(int32_t fighterId);

    FighterMovement* Movement(int32_t fighterId) override { return &MovementOf(fighterId); }
    skills::BodyBox* BodyBox(int32_t fighterId) override;
    FighterInput* Input(int32_t fighterId) override;
    std::string ActiveEquippedSkillId(int32_t fighterId, int32_t slot) override;

private:
    std::shared_ptr<CallLog> log;
    std::map<int32_t, std::unique_ptr<RecordedMovement>> movements;
    std::map<int32_t, std::unique_ptr<Box>> boxes;
    std::map<int32_t, std::unique_ptr<RecordedInput>> inputs;
    std::map<std::pair<int32_t, int32_t>, std::string> equipped;
};

}  // namespace skills::testing
