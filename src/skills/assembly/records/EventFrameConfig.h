#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Vector2.h"
#include "platform/json/JsonFwd.h"
#include "skills/assembly/records/ActionFrameConfig.h"
#include "skills/assembly/records/EventFrameSubConfigs.h"
#include "skills/assembly/records/TextPieces.h"
#include "skills/engine/events/EventType.h"
#include "skills/engine/events/TeleportPayload.h"

namespace skills {

class BattleRandom;
class BuffConfig;
class CameraFxConfig;

// One timed event of a skill's timeline. `eventType` says which event; the
// other fields belong to one event kind each. Fields ending in "String" are
// JSON texts whose decoded objects OnAfterDeserialize fills.
class EventFrameConfig {
public:
    // The separator of the effect path lists.
    static constexpr char delimiter = ';';

    EventFrameConfig();
    ~EventFrameConfig();
    EventFrameConfig(EventFrameConfig&&) noexcept;
    EventFrameConfig& operator=(EventFrameConfig&&) noexcept;

    bool foldout = false;  // authoring view state
    int32_t eventType = 0;  // an EventType
    int32_t frame = 0;      // at speed 1, 30 frames a second
    ActionFrameConfig actionFrameConfig;

    // Vfx
    std::string vfxAssetPath;  // one or more effect template paths joined by ';'
    bool vfxFollowCasterPosition = false;
    bool vfxIgnoreCasterPositionOnYAxis = false;
    std::string vfxConfigString;
    std::unique_ptr<VfxConfig> vfxConfig;
    // Sfx
    std::string sfxPath;
    float sfxVolume = 0.0f;
    float sfxSpeed = 0.0f;
    // SpawnMonster
    std::string spawnMonsterConfigString;
    std::unique_ptr<skills::SpawnMonsterConfig> spawnMonsterConfig;
    // Move
    float moveDistance = 0.0f;
    int32_t moveEndFrame = 0;
    float moveBlendTime = 0.0f;
    bool moveAdjustCollider = false;
    platform::engine::Vector2 moveColliderCenter{};
    platform::engine::Vector2 moveColliderSize{};
    std::string moveExtras;
    bool moveBackward = false;
    bool moveTowardTarget = false;
    bool ignoreMoveDirection = false;
    std::string moveConfigString;
    std::unique_ptr<MoveConfig> moveConfig;
    // Jump
    int32_t jumpCount = 0;
    float jumpHeight = 1.0f;
    float jumpDurationReachMaxHeight = 1.0f;
    float jumpDurationLandGround = 1.0f;
    float jumpDistance = 1.0f;
    bool jumpDisableOnGround = false;
    float floatingDuration = 0.0f;
    bool jumpBackward = false;
    // MoveTowardTarget
    float moveTowardDirectionSpeed = 0.0f;
    float moveTowardDirectionDuration = 0.0f;
    float moveTowardDirectionSpeed2 = 0.0f;
    float moveTowardDirectionDuration2 = 0.0f;
    float moveTowardDirectionSpeed3 = 0.0f;
    float moveTowardDirectionDuration3 = 0.0f;
    float moveTowardDirectionDistance = 0.0f;
    float moveTowardDirectionDistance2 = 0.0f;
    float moveTowardDirectionDistance3 = 0.0f;
    bool moveTowardDirectionReachTargetPosition = false;
    bool moveTowardDirectionReachBySpeed = false;
    bool moveTowardDirectionReachTargetPositionIgnoreY = true;
    std::string moveTowardDirectionPlayAnimationName;
    std::string moveTowardDirectionSkipAnimationName;
    // Teleport
    int32_t appearAtFrame = 0;
    int32_t teleportMode = 0;  // a TeleportMode
    int32_t teleportNotificationFrame = 0;
    std::string teleportNotificationAssetPath;
    platform::engine::Vector2 teleportDestinationRelativePosition{};
    int32_t teleportFrameToTrackTargetPosition = 0;
    float teleportDestinationPadding = 0.0f;
    bool isIgnoreTargetY = false;
    std::string teleportString;
    std::unique_ptr<TeleportConfig> teleportConfig;
    // DisableCollider
    int32_t disableColliderEndFrame = 0;
    // CameraFx
    std::string cameraFxConfigString;
    std::unique_ptr<CameraFxConfig> cameraFxConfig;
    // Buff
    std::string buffString;
    std::unique_ptr<skills::BuffConfig> buffObject;
    // CornerJump
    std::string cornerJumpString;
    std::unique_ptr<skills::CornerJumpConfig> cornerJumpObject;
    // MoveUsingSpeed
    std::string moveUsingSpeedString;
    std::unique_ptr<MoveUsingSpeedConfig> moveUsingSpeedObject;
    // FlyUpward
    std::string flyUpwardString;
    std::unique_ptr<FlyUpwardConfig> flyUpwardConfig;
    // Drag
    std::string dragString;
    std::unique_ptr<DragConfig> dragConfig;
    // VfxFollowBone
    std::string vfxFollowBoneString;
    std::unique_ptr<VfxFollowBoneConfig> vfxFollowBoneConfig;
    // SfxRandomly
    std::string sfxRandomlyString;
    std::unique_ptr<SfxRandomlyConfig> sfsRandomlyConfig;
    // ForceStopMove
    std::string forceStopMoveConfigString;
    std::unique_ptr<ForceStopMoveConfig> forceStopMoveConfig;
    // PlayAnimation
    std::string playAnimConfigString;
    std::unique_ptr<PlayAnimationConfig> playAnimationConfig;
    // Suicide
    std::string suicideConfigString;
    std::unique_ptr<SuicideConfig> suicideConfig;
    // Material
    std::string materialPath;
    std::string objectName;  // the child whose material changes
    float materialEndFrame = 0.0f;

    EventType EventTypeValue() const { return static_cast<EventType>(eventType); }

    // The frame at a playback speed, truncated toward zero.
    int32_t Frame(float scaleTime) const;
    int32_t MoveEndFrame(float scaleTime) const;
    float MoveBlendTime(float scaleTime) const { return moveBlendTime / scaleTime; }

    // `vfxAssetPath` split at ';', empty parts kept.
    std::vector<std::string> VfxAssetPaths() const { return VfxAssetPaths(vfxAssetPath); }
    static std::vector<std::string> VfxAssetPaths(std::string_view path);
    // Visits the paths VfxAssetPaths lists, in order, as views into the
    // record's text.
    template <class Visit>
    void ForEachVfxAssetPath(Visit&& visit) const {
        records::ForEachPieceKeepingEmpty(vfxAssetPath, delimiter, visit);
    }
    static std::string CreateVfxAssetPathString(std::span<const std::string> paths);
    // One of the effect paths, chosen by one seeded battle draw (taken even
    // when there is one path).
    std::string RandomVfxAssetPath(BattleRandom& draws) const;

    // A copy of `vfxConfig`, or a new default configuration when there is
    // none (nothing is kept).
    VfxConfig GetVfxConfig() const { return vfxConfig ? *vfxConfig : VfxConfig(); }
    const skills::SpawnMonsterConfig* SpawnMonsterConfig() const { return spawnMonsterConfig.get(); }
    const skills::BuffConfig* BuffConfig() const { return buffObject.get(); }
    const skills::CornerJumpConfig* CornerJumpConfig() const { return cornerJumpObject.get(); }
    const MoveUsingSpeedConfig* MoveUsingSpeedObject() const { return moveUsingSpeedObject.get(); }

    // Empties the effect and teleport notification paths.
    void ClearAssetPaths();

    // Decodes the texts in the order spawn monster, buff, corner jump, move
    // using speed, camera effect, fly upward, teleport, drag, effect follow
    // bone, random sound, force stop, play animation, suicide, move and
    // effect, each only when not empty; empty teleport, suicide and move
    // texts give default objects, the others leave theirs null. Then the
    // hit's texts. Throws platform::Error naming the field.
    void OnAfterDeserialize();

    static const platform::json::FieldTable<EventFrameConfig>& JsonFields();
};

}  // namespace skills
