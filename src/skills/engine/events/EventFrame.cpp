/*
 * Builds timed skill events and copies existing ones. A factory makes a frame with a type and fire
 * time, then puts the matching record into the frame's variant, where an accessor finds it by its
 * holder type. Cloning reads the record through an accessor, has PayloadOf reject a missing one
 * and, except for ranged damage, passes the values through the ordinary factory again. Clones take
 * the other frame's current fire time, so an earlier SetFrame or ReduceFrameBy carries over. Type
 * and payload are set separately and nothing checks that they agree, so each factory must pair
 * them itself.
 */
#include "skills/engine/events/EventFrame.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/Errors.h"
#include "core/NotNullReference.h"

namespace skills {

namespace {

// SharedBuff returns a reference, so its empty answer needs an object that outlives the call; a
// null pointer local to the method would leave that reference dangling.
const std::shared_ptr<Buff> kNoBuff;

// Turns the null that an accessor or dynamic_cast gives for the wrong kind of frame into an error
// naming the frame's type and the wanted payload. The returned reference points into the frame's
// own record and is valid no longer than that record.
template <class Record>
const Record& PayloadOf(const Record* record, const EventFrame& frame, const char* kind) {
    if (!record) {
        throw core::InvalidCastError(fmt::format("Event frame of type '{0}' has no {1} payload",
                                                 helpers::EnumToString(frame.Type()), kind));
    }
    return *record;
}

}  // namespace

// The payload starts as std::monostate, so the accessors give null until a factory fills it.
EventFrame::EventFrame(EventType type, float frame) : type(type), frame(frame) {}

EventFrame::~EventFrame() = default;

// Null both for a frame of another type and for a buff frame made with a null record. The
// reference can point into this frame, so copy the pointer to keep the record beyond the frame's
// life.
const std::shared_ptr<skills::Buff>& EventFrame::SharedBuff() const {
    const auto* holder = std::get_if<std::shared_ptr<skills::Buff>>(&payload);
    return holder ? *holder : kNoBuff;
}

// From a fire time of 0.5, a value of 0.2 leaves 0.3 and a value of 0.8 leaves 0. SetFrame applies
// no such floor.
void EventFrame::ReduceFrameBy(float value) { frame = std::max(0.0f, frame - value); }

std::unique_ptr<EventFrame> EventFrame::OfDamageWithMeleeProjectile(float frame, DamageFields fields,
                                                                    MeleeDamageFields melee) {
    // fields is taken by value, so a count of 3 becomes 1 in this frame and stays 3 in the
    // caller's object.
    fields.projectileCount = 1;
    auto made = std::make_unique<EventFrame>(EventType::Damage, frame);
    // Both damage kinds share one variant alternative, the pointer to the base, which is the
    // holder type Damage() looks for. The clone methods recover the kind with dynamic_cast.
    made->payload = std::unique_ptr<skills::Damage>(std::make_unique<MeleeDamage>(std::move(fields), std::move(melee)));
    return made;
}

std::unique_ptr<EventFrame> EventFrame::OfDamageWithRangerProjectile(float frame, DamageFields fields,
                                                                     RangerDamageFields ranger) {
    fields.projectileCount = 1;
    auto made = std::make_unique<EventFrame>(EventType::Damage, frame);
    made->payload =
        std::unique_ptr<skills::Damage>(std::make_unique<RangerDamage>(std::move(fields), std::move(ranger)));
    return made;
}

std::unique_ptr<EventFrame> EventFrame::OfVfx(float frame, std::vector<TemplateRef> vfxTemplates,
                                              bool followCasterPosition, bool ignoreCasterPosOnYAxis,
                                              bool ignoreCasterDirection, CoordinateOrigin coordinateOrigin,
                                              Vector2 offset) {
    return Make<skills::Vfx>(EventType::Vfx, frame, std::move(vfxTemplates), followCasterPosition,
                             ignoreCasterPosOnYAxis, ignoreCasterDirection, coordinateOrigin, offset);
}

// Passed on without a copy: the string must live as long as the frame that refers to it.
std::unique_ptr<EventFrame> EventFrame::OfSfx(float frame, const std::string& path, float speed) {
    return Make<skills::Sfx>(EventType::Sfx, frame, path, speed);
}

std::unique_ptr<EventFrame> EventFrame::OfMaterial(float frame, std::shared_ptr<const RenderMaterial> material,
                                                   std::string objectName, float endFrame) {
    // The type is Material but the record, and the accessor that reads it, is SkillMaterial.
    return Make<skills::SkillMaterial>(EventType::Material, frame, std::move(material), std::move(objectName),
                                       endFrame);
}

std::unique_ptr<EventFrame> EventFrame::OfDisableCollider(float frame, float endFrame) {
    return Make<skills::DisableCollider>(EventType::DisableCollider, frame, endFrame);
}

std::unique_ptr<EventFrame> EventFrame::OfCameraFx(float frame, std::unique_ptr<skills::CameraFx> cf) {
    auto made = std::make_unique<EventFrame>(EventType::CameraFx, frame);
    // The record already exists, so Make, which constructs one, does not fit. A null cf is
    // accepted and later reads as no payload.
    made->payload = std::move(cf);
    return made;
}

std::unique_ptr<EventFrame> EventFrame::OfBuff(float frame, std::shared_ptr<skills::Buff> buff) {
    auto made = std::make_unique<EventFrame>(EventType::Buff, frame);
    made->payload = std::move(buff);
    return made;
}

std::unique_ptr<EventFrame> EventFrame::OfCornerJump(float frame, std::vector<CornerJumpElement> jumpByDistance,
                                                     std::string skillNumber) {
    // The constructor takes these two in the opposite order to this factory.
    return Make<skills::CornerJump>(EventType::CornerJump, frame, std::move(skillNumber), std::move(jumpByDistance));
}

std::unique_ptr<EventFrame> EventFrame::OfFlyUpward(float frame, float speed) {
    return Make<skills::FlyUpward>(EventType::FlyUpward, frame, speed);
}

std::unique_ptr<EventFrame> EventFrame::OfDrag(float frame, float duration, float radius, Vector2 offset) {
    return Make<skills::Drag>(EventType::Drag, frame, duration, radius, offset);
}

std::unique_ptr<EventFrame> EventFrame::OfVfxFollowBone(float frame, TemplateRef vfxTemplate,
                                                        float timeToLiveInSeconds, std::vector<std::string> boneNames) {
    return Make<skills::VfxFollowBone>(EventType::VfxFollowBone, frame, std::move(vfxTemplate), timeToLiveInSeconds,
                                       std::move(boneNames));
}

std::unique_ptr<EventFrame> EventFrame::OfSfxRandomly(float frame, std::vector<std::string> paths, float speed,
                                                      std::string extras) {
    return Make<skills::SfxRandomly>(EventType::SfxRandomly, frame, std::move(paths), speed, std::move(extras));
}

std::unique_ptr<EventFrame> EventFrame::OfForceStopMove(float frame, float durationInSeconds) {
    return Make<skills::ForceStopMove>(EventType::ForceStopMove, frame, durationInSeconds);
}

std::unique_ptr<EventFrame> EventFrame::OfPlayAnimation(float frame, std::string animationName) {
    return Make<skills::PlayAnimation>(EventType::PlayAnimation, frame, std::move(animationName));
}

std::unique_ptr<EventFrame> EventFrame::OfSuicide(float frame, float deathDuration) {
    return Make<skills::Suicide>(EventType::Suicide, frame, deathDuration);
}

std::unique_ptr<EventFrame> EventFrame::CloneFromOtherDamageWithMeleeProjectile(const EventFrame& other) {
    // A frame of another type gives a null Damage(), and dynamic_cast of null is null, so this one
    // check covers both a wrong type and a ranged record.
    const auto& melee = PayloadOf(dynamic_cast<const MeleeDamage*>(other.Damage()), other, "melee damage");
    return OfDamageWithMeleeProjectile(other.Frame(), melee.BaseFields(), melee.MeleeFields());
}

std::unique_ptr<EventFrame> EventFrame::CloneFromOtherDamageWithRangerProjectile(const EventFrame& other) {
    const auto& ranger = PayloadOf(dynamic_cast<const RangerDamage*>(other.Damage()), other, "ranged damage");
    // Built by hand because OfDamageWithRangerProjectile would reset projectileCount to 1; a
    // source count of 3 has to stay 3.
    auto made = std::make_unique<EventFrame>(EventType::Damage, other.Frame());
    made->payload = std::unique_ptr<skills::Damage>(std::make_unique<RangerDamage>(ranger.BaseFields(), ranger.RangerFields()));
    return made;
}

std::unique_ptr<EventFrame> EventFrame::CloneFromOtherVfx(const EventFrame& other) {
    const auto& vfx = PayloadOf(other.Vfx(), other, "vfx");
    std::vector<TemplateRef> templates = platform::memory::TakeSpareList<TemplateRef>();
    // assign replaces whatever the spare list held, and copies, so the other frame keeps its own
    // candidates.
    templates.assign(vfx.VfxTemplates().begin(), vfx.VfxTemplates().end());
    return OfVfx(other.Frame(), std::move(templates), vfx.FollowCasterPosition(), vfx.IgnoreCasterPositionOnYAxis(),
                 vfx.IgnoreCasterDirection(), vfx.CoordinateOrigin(), vfx.Offset());
}

std::unique_ptr<EventFrame> EventFrame::CloneFromOtherVfxEventFrame(const EventFrame* vfxEventFrame) {
    // Must come before the first dereference, which is the type test below.
    core::NotNullReference::Check(vfxEventFrame, "vfxEventFrame");
    if (vfxEventFrame->Type() != EventType::Vfx) throw core::ArgumentError("Invalid vfx event frame");
    return CloneFromOtherVfx(*vfxEventFrame);
}

std::unique_ptr<EventFrame> EventFrame::CloneFromOtherTeleport(const EventFrame& other) {
    const auto& t = PayloadOf(other.Teleport(), other, "teleport");
    // The arguments are matched by position, so they must keep the order of Teleport's
    // constructor. A field added to Teleport has to be passed here too, or clones do not receive
    // its value.
    return OfTeleport(other.Frame(), t.Mode(), t.Side(), t.NotificationFrame(), t.NotificationTemplate(),
                      t.RelativePosition(), t.FrameToTrackTargetPosition(), t.Padding(), t.IsIgnoreTargetY(),
                      t.MinDistanceToTarget(), t.MaxDistanceToTarget(), t.OffsetY(), t.LookAtTarget(),
                      t.AppearAtFrame());
}

std::unique_ptr<EventFrame> EventFrame::CloneFromOtherBuff(const EventFrame& other) {
    // Called only for its check: without it, a frame with no buff would yield a Buff frame holding
    // null.
    PayloadOf(other.Buff(), other, "buff");
    return OfBuff(other.Frame(), other.SharedBuff());
}

std::unique_ptr<EventFrame> EventFrame::CloneFromOtherVfxFollowBone(const EventFrame& other) {
    const auto& bone = PayloadOf(other.VfxFollowBone(), other, "vfx-follow-bone");
    return OfVfxFollowBone(other.Frame(), bone.Template(), bone.TimeToLiveInSeconds(), bone.BoneNames());
}

}  // namespace skills
