/*
 * Turns one timed event of a skill from its stored form into usable objects, and answers questions
 * about its frames and effect paths. The JsonFields table binds the raw members;
 * OnAfterDeserialize must follow, since it decodes the text members into their objects, checks
 * enumeration names and then hands over to the nested actionFrameConfig. The frame methods scale
 * the stored numbers on request and leave them unchanged. The effect paths share one string, split
 * and joined on the same delimiter, from which one can be drawn at random.
 */
#include "skills/assembly/records/EventFrameConfig.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "platform/json/Mapper.h"
#include "skills/assembly/records/RecordText.h"
#include "skills/assembly/records/buffs/BuffConfig.h"
#include "skills/assembly/records/camera/CameraFxConfig.h"
#include "skills/engine/BattleRandom.h"

namespace skills {

using platform::json::FieldTable;
using records::DecodeRecordText;
using records::DecodeRecordTextOrDefault;

// The special members are defaulted here and not in the class, at a point where the headers of the
// buff and camera records have been included. Members that own such records need the complete
// types in order to destroy them.
EventFrameConfig::EventFrameConfig() = default;
EventFrameConfig::~EventFrameConfig() = default;
// Declaring the moves suppresses the implicit copies, so an event is handed on by moving. Keep
// noexcept: std::vector moves its elements when it grows only if the move can't throw or no copy
// exists.
EventFrameConfig::EventFrameConfig(EventFrameConfig&&) noexcept = default;
EventFrameConfig& EventFrameConfig::operator=(EventFrameConfig&&) noexcept = default;

// Scales the stored frame to the playback speed and drops the fraction: frame 15 at scaleTime 2
// gives 7, at 0.5 it gives 30. scaleTime must not be zero, and the quotient has to fit an int32_t.
int32_t EventFrameConfig::Frame(float scaleTime) const {
    return static_cast<int32_t>(static_cast<float>(frame) / scaleTime);
}

// The end is rounded down on its own, not derived from the scaled start. A move from frame 5 to 8
// at scaleTime 2 runs from 2 to 4, although its length of 3 would scale to 1; a move from 4 to 5
// starts and ends on 2. Compare this value with Frame for the same scaleTime, not with the stored
// frame.
int32_t EventFrameConfig::MoveEndFrame(float scaleTime) const {
    return static_cast<int32_t>(static_cast<float>(moveEndFrame) / scaleTime);
}

// Returns owned strings, so the pieces stay valid after the text behind path is gone.
std::vector<std::string> EventFrameConfig::VfxAssetPaths(std::string_view path) {
    return records::SplitKeepingEmpty(path, delimiter);
}

// The counterpart of VfxAssetPaths: joins the paths in order with the delimiter between them and
// none at the end. No path may contain the delimiter, or splitting the result gives more pieces
// than went in. An empty span gives an empty string.
std::string EventFrameConfig::CreateVfxAssetPathString(std::span<const std::string> paths) {
    // The delimiter is a single char with no terminating zero, so the view is given its length of
    // 1 explicitly.
    return fmt::format("{}", fmt::join(paths, std::string_view(&delimiter, 1)));
}

// Takes its randomness from the caller's BattleRandom. The draw is made even when there is a
// single path, so adding a shortcut for that case could shift the later draws from the same
// source.
std::string EventFrameConfig::RandomVfxAssetPath(BattleRandom& draws) const {
    auto paths = VfxAssetPaths();
    // The size is passed as the upper bound and the result is used as an index without a check, so
    // the draw must stay below it: with three paths, 0, 1 or 2.
    const int32_t index = draws.RandomRangeInteger(0, static_cast<int32_t>(paths.size()));
    // The vector is a local copy, so its string can be moved out. Without std::move the element
    // would be copied, because an indexed element is not moved implicitly on return.
    return std::move(paths[static_cast<std::size_t>(index)]);
}

// Empties these two members only. Paths inside vfxConfigString, in objects already decoded and in
// actionFrameConfig stay as they are.
void EventFrameConfig::ClearAssetPaths() {
    vfxAssetPath.clear();
    teleportNotificationAssetPath.clear();
}

// Decodes first and checks names second, as the checks read the decoded objects. Running it again
// replaces the objects from the current texts. A failure leaves by exception with no rollback: if
// dragString is bad, the teleport record is already new while the drag record and those after it
// keep their old values, so drop the event after a failure.
void EventFrameConfig::OnAfterDeserialize() {
    // The string passed along is the JSON key of the text, used to name the field in errors; keep
    // it in step with the table below. DecodeRecordText gives null for an empty text, so users of
    // these members have to test them first.
    spawnMonsterConfig = DecodeRecordText<skills::SpawnMonsterConfig>(spawnMonsterConfigString, "spawnMonsterConfigString");
    // The buff text holds a wrapper object with the buff inside it, so the wrapper is decoded and
    // only its buffConfig is kept. It can be null, which the check further down allows for.
    buffObject = records::DecodeValueText<BuffConfigJsonWrapper>(buffString, "buffString").buffConfig;
    cornerJumpObject = DecodeRecordText<skills::CornerJumpConfig>(cornerJumpString, "cornerJumpString");
    moveUsingSpeedObject = DecodeRecordText<MoveUsingSpeedConfig>(moveUsingSpeedString, "moveUsingSpeedString");
    cameraFxConfig =
        records::DecodeValueText<CameraFxConfigWrapper>(cameraFxConfigString, "cameraFxConfigString").cameraFxConfig;
    flyUpwardConfig = DecodeRecordText<FlyUpwardConfig>(flyUpwardString, "flyUpwardString");
    // The OrDefault form gives a default record for an empty text, so teleportConfig,
    // suicideConfig and moveConfig are set after a successful run. Being non-null therefore
    // doesn't show that the event has such a step.
    teleportConfig = DecodeRecordTextOrDefault<TeleportConfig>(teleportString, "teleportString");
    dragConfig = DecodeRecordText<DragConfig>(dragString, "dragString");
    vfxFollowBoneConfig = DecodeRecordText<VfxFollowBoneConfig>(vfxFollowBoneString, "vfxFollowBoneString");
    sfsRandomlyConfig = DecodeRecordText<SfxRandomlyConfig>(sfxRandomlyString, "sfxRandomlyString");
    forceStopMoveConfig = DecodeRecordText<ForceStopMoveConfig>(forceStopMoveConfigString, "forceStopMoveConfigString");
    playAnimationConfig = DecodeRecordText<PlayAnimationConfig>(playAnimConfigString, "playAnimConfigString");
    suicideConfig = DecodeRecordTextOrDefault<SuicideConfig>(suicideConfigString, "suicideConfigString");
    moveConfig = DecodeRecordTextOrDefault<MoveConfig>(moveConfigString, "moveConfigString");
    vfxConfig = DecodeRecordText<VfxConfig>(vfxConfigString, "vfxConfigString");

    // Names of enumeration values are checked now, so a misspelt one refuses
    // the template instead of failing a cast in battle.
    if (spawnMonsterConfig) {
        records::CheckField("spawnMonsterConfigString", [&] { spawnMonsterConfig->CoordinateOriginValue(); });
    }
    // ShowBuffType is called for its exception; the value is dropped. The same holds for the other
    // conversions checked here.
    if (buffObject) records::CheckField("buffString", [&] { buffObject->ShowBuffType(); });
    if (cameraFxConfig) records::CheckField("cameraFxConfigString", [&] { cameraFxConfig->CameraFxTypeValue(); });
    if (vfxConfig) records::CheckField("vfxConfigString", [&] { vfxConfig->CoordinateOriginValue(); });
    // The nested record is decoded whatever the eventType is, so a bad hit text refuses even an
    // event that is not a hit. Its own field names are reported within this one.
    records::CheckField("actionFrameConfig", [&] { actionFrameConfig.OnAfterDeserialize(); });
}

// Binds the texts and plain values, not the objects that OnAfterDeserialize makes from them, so
// editing a decoded object leaves the stored text unchanged. A new text member needs three things:
// a line here, a decoding step above, and a name check if it keeps an enumeration as a string.
const FieldTable<EventFrameConfig>& EventFrameConfig::JsonFields() {
    using C = EventFrameConfig;
    // Built on the first call and kept until the program ends, which is why a reference can be
    // returned.
    static const auto table =
        FieldTable<C>("EventFrameConfig")
            .Field("foldout", &C::foldout)
            .Field("eventType", &C::eventType)
            .Field("frame", &C::frame)
            .Field("actionFrameConfig", &C::actionFrameConfig)
            .Field("vfxAssetPath", &C::vfxAssetPath)
            .Field("vfxFollowCasterPosition", &C::vfxFollowCasterPosition)
            .Field("vfxIgnoreCasterPositionOnYAxis", &C::vfxIgnoreCasterPositionOnYAxis)
            .Field("vfxConfigString", &C::vfxConfigString)
            .Field("sfxPath", &C::sfxPath)
            .Field("sfxVolume", &C::sfxVolume)
            .Field("sfxSpeed", &C::sfxSpeed)
            .Field("spawnMonsterConfigString", &C::spawnMonsterConfigString)
            .Field("moveDistance", &C::moveDistance)
            .Field("moveEndFrame", &C::moveEndFrame)
            .Field("moveBlendTime", &C::moveBlendTime)
            .Field("moveAdjustCollider", &C::moveAdjustCollider)
            .Field("moveColliderCenter", &C::moveColliderCenter)
            .Field("moveColliderSize", &C::moveColliderSize)
            .Field("moveExtras", &C::moveExtras)
            .Field("moveBackward", &C::moveBackward)
            .Field("moveTowardTarget", &C::moveTowardTarget)
            .Field("ignoreMoveDirection", &C::ignoreMoveDirection)
            .Field("moveConfigString", &C::moveConfigString)
            .Field("jumpCount", &C::jumpCount)
            .Field("jumpHeight", &C::jumpHeight)
            .Field("jumpDurationReachMaxHeight", &C::jumpDurationReachMaxHeight)
            .Field("jumpDurationLandGround", &C::jumpDurationLandGround)
            .Field("jumpDistance", &C::jumpDistance)
            .Field("jumpDisableOnGround", &C::jumpDisableOnGround)
            .Field("floatingDuration", &C::floatingDuration)
            .Field("jumpBackward", &C::jumpBackward)
            .Field("moveTowardDirectionSpeed", &C::moveTowardDirectionSpeed)
            .Field("moveTowardDirectionDuration", &C::moveTowardDirectionDuration)
            .Field("moveTowardDirectionSpeed2", &C::moveTowardDirectionSpeed2)
            .Field("moveTowardDirectionDuration2", &C::moveTowardDirectionDuration2)
            .Field("moveTowardDirectionSpeed3", &C::moveTowardDirectionSpeed3)
            .Field("moveTowardDirectionDuration3", &C::moveTowardDirectionDuration3)
            .Field("moveTowardDirectionDistance", &C::moveTowardDirectionDistance)
            .Field("moveTowardDirectionDistance2", &C::moveTowardDirectionDistance2)
            .Field("moveTowardDirectionDistance3", &C::moveTowardDirectionDistance3)
            .Field("moveTowardDirectionReachTargetPosition", &C::moveTowardDirectionReachTargetPosition)
            .Field("moveTowardDirectionReachBySpeed", &C::moveTowardDirectionReachBySpeed)
            .Field("moveTowardDirectionReachTargetPositionIgnoreY", &C::moveTowardDirectionReachTargetPositionIgnoreY)
            .Field("moveTowardDirectionPlayAnimationName", &C::moveTowardDirectionPlayAnimationName)
            .Field("moveTowardDirectionSkipAnimationName", &C::moveTowardDirectionSkipAnimationName)
            .Field("appearAtFrame", &C::appearAtFrame)
            .Field("teleportMode", &C::teleportMode)
            .Field("teleportNotificationFrame", &C::teleportNotificationFrame)
            .Field("teleportNotificationAssetPath", &C::teleportNotificationAssetPath)
            .Field("teleportDestinationRelativePosition", &C::teleportDestinationRelativePosition)
            .Field("teleportFrameToTrackTargetPosition", &C::teleportFrameToTrackTargetPosition)
            .Field("teleportDestinationPadding", &C::teleportDestinationPadding)
            .Field("isIgnoreTargetY", &C::isIgnoreTargetY)
            .Field("teleportString", &C::teleportString)
            .Field("disableColliderEndFrame", &C::disableColliderEndFrame)
            .Field("cameraFxConfigString", &C::cameraFxConfigString)
            .Field("buffString", &C::buffString)
            .Field("cornerJumpString", &C::cornerJumpString)
            .Field("moveUsingSpeedString", &C::moveUsingSpeedString)
            .Field("flyUpwardString", &C::flyUpwardString)
            .Field("dragString", &C::dragString)
            .Field("vfxFollowBoneString", &C::vfxFollowBoneString)
            .Field("sfxRandomlyString", &C::sfxRandomlyString)
            .Field("forceStopMoveConfigString", &C::forceStopMoveConfigString)
            .Field("playAnimConfigString", &C::playAnimConfigString)
            .Field("suicideConfigString", &C::suicideConfigString)
            .Field("materialPath", &C::materialPath)
            .Field("objectName", &C::objectName)
            .Field("materialEndFrame", &C::materialEndFrame);
    return table;
}

}  // namespace skills
