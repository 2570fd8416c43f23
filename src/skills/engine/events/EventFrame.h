#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/memory/RecycledBlocks.h"
#include "skills/engine/events/CameraFx.h"
#include "skills/engine/events/EventType.h"
#include "skills/engine/events/MovementPayloads.h"
#include "skills/engine/events/PresentationPayloads.h"
#include "skills/engine/events/SpawnPayloads.h"
#include "skills/engine/events/TeleportPayload.h"
#include "skills/engine/events/Buff.h"
#include "skills/engine/projectiles/Damage.h"

namespace skills {

class FighterEntities;

// One timed event of a skill: what happens (its type), when (its fire time in
// seconds after the cast) and with what (its payload, one record of the
// frame's type). A frame owns its payload, except that a buff record is shared
// between a buff frame and its clones. Made by the dozen at every cast, in
// the memory of ended ones.
class EventFrame : public platform::memory::RecycledObject<EventFrame> {
public:
    EventFrame(EventType type, float frame);
    // Out of line: destroying the payload instantiates the destructors of
    // every alternative, which the many files that hold frames need not
    // compile each.
    ~EventFrame();
    EventFrame(const EventFrame&) = delete;
    EventFrame& operator=(const EventFrame&) = delete;

    EventType Type() const { return type; }
    // The fire time in seconds after the cast (the name says frame).
    float Frame() const { return frame; }

    // The payload of the frame's own type; none for every other type.
    skills::Damage* Damage() const { return Get<std::unique_ptr<skills::Damage>>(); }
    skills::Vfx* Vfx() const { return Get<std::unique_ptr<skills::Vfx>>(); }
    skills::Sfx* Sfx() const { return Get<std::unique_ptr<skills::Sfx>>(); }
    skills::SkillMaterial* SkillMaterial() const { return Get<std::unique_ptr<skills::SkillMaterial>>(); }
    skills::SpawnMonster* SpawnMonster() const { return Get<std::unique_ptr<skills::SpawnMonster>>(); }
    skills::Move* Move() const { return Get<std::unique_ptr<skills::Move>>(); }
    skills::Jump* Jump() const { return Get<std::unique_ptr<skills::Jump>>(); }
    skills::MoveTowardDirection* MoveTowardDirection() const {
        return Get<std::unique_ptr<skills::MoveTowardDirection>>();
    }
    skills::Teleport* Teleport() const { return Get<std::unique_ptr<skills::Teleport>>(); }
    skills::DisableCollider* DisableCollider() const { return Get<std::unique_ptr<skills::DisableCollider>>(); }
    skills::CameraFx* CameraFx() const { return Get<std::unique_ptr<skills::CameraFx>>(); }
    skills::Buff* Buff() const { return Get<std::shared_ptr<skills::Buff>>(); }
    // The buff record itself, for modifiers that keep reading it.
    const std::shared_ptr<skills::Buff>& SharedBuff() const;
    skills::CornerJump* CornerJump() const { return Get<std::unique_ptr<skills::CornerJump>>(); }
    skills::MoveUsingSpeed* MoveUsingSpeed() const { return Get<std::unique_ptr<skills::MoveUsingSpeed>>(); }
    skills::FlyUpward* FlyUpward() const { return Get<std::unique_ptr<skills::FlyUpward>>(); }
    skills::Drag* Drag() const { return Get<std::unique_ptr<skills::Drag>>(); }
    skills::VfxFollowBone* VfxFollowBone() const { return Get<std::unique_ptr<skills::VfxFollowBone>>(); }
    skills::SfxRandomly* SfxRandomly() const { return Get<std::unique_ptr<skills::SfxRandomly>>(); }
    skills::ForceStopMove* ForceStopMove() const { return Get<std::unique_ptr<skills::ForceStopMove>>(); }
    skills::PlayAnimation* PlayAnimation() const { return Get<std::unique_ptr<skills::PlayAnimation>>(); }
    skills::Suicide* Suicide() const { return Get<std::unique_ptr<skills::Suicide>>(); }

    // Null unless set; the factory gives Move, CornerJump, Drag and
    // ForceStopMove frames the battle's entity world, held by address so that
    // a frame made at every cast carries it without a list of its own.
    FighterEntities* EntityWorld() const { return entityWorld; }
    void SetEntityWorld(FighterEntities* world) { entityWorld = world; }

    // A change takes effect at the skill's next comparison of its elapsed time
    // with the frame; moving a frame that already fired changes nothing.
    void SetFrame(float value) { frame = value; }
    // Never below 0.
    void ReduceFrameBy(float value);

    // Both damage constructors make one projectile per firing.
    static std::unique_ptr<EventFrame> OfDamageWithMeleeProjectile(float frame, DamageFields fields,
                                                                   MeleeDamageFields melee);
    static std::unique_ptr<EventFrame> OfDamageWithRangerProjectile(float frame, DamageFields fields,
                                                                    RangerDamageFields ranger);
    static std::unique_ptr<EventFrame> OfVfx(float frame, std::vector<TemplateRef> vfxTemplates,
                                             bool followCasterPosition, bool ignoreCasterPosOnYAxis,
                                             bool ignoreCasterDirection, CoordinateOrigin coordinateOrigin,
                                             Vector2 offset);
    // The frame refers to the path (see Sfx), so a passing text is refused.
    static std::unique_ptr<EventFrame> OfSfx(float frame, const std::string& path, float speed);
    static std::unique_ptr<EventFrame> OfSfx(float frame, std::string&& path, float speed) = delete;
    static std::unique_ptr<EventFrame> OfMaterial(float frame, std::shared_ptr<const RenderMaterial> material,
                                                  std::string objectName, float endFrame);
    static std::unique_ptr<EventFrame> OfDisableCollider(float frame, float endFrame);
    // The record is stored as it is.
    static std::unique_ptr<EventFrame> OfCameraFx(float frame, std::unique_ptr<skills::CameraFx> cf);
    // The record is stored as it is, shared with whoever else holds it.
    static std::unique_ptr<EventFrame> OfBuff(float frame, std::shared_ptr<skills::Buff> buff);
    static std::unique_ptr<EventFrame> OfCornerJump(float frame, std::vector<CornerJumpElement> jumpByDistance,
                                                    std::string skillNumber);
    // The parameter is the flight's duration.
    static std::unique_ptr<EventFrame> OfFlyUpward(float frame, float speed);
    static std::unique_ptr<EventFrame> OfDrag(float frame, float duration, float radius, Vector2 offset);
    static std::unique_ptr<EventFrame> OfVfxFollowBone(float frame, TemplateRef vfxTemplate, float timeToLiveInSeconds,
                                                       std::vector<std::string> boneNames);
    static std::unique_ptr<EventFrame> OfSfxRandomly(float frame, std::vector<std::string> paths, float speed,
                                                     std::string extras);
    static std::unique_ptr<EventFrame> OfForceStopMove(float frame, float durationInSeconds);
    static std::unique_ptr<EventFrame> OfPlayAnimation(float frame, std::string animationName);
    static std::unique_ptr<EventFrame> OfSuicide(float frame, float deathDuration);

    // These take the frame, then the parameters of the payload's constructor.
    template <class... Args>
    static std::unique_ptr<EventFrame> OfSpawnMonster(float frame, Args&&... args) {
        return Make<skills::SpawnMonster>(EventType::SpawnMonster, frame, std::forward<Args>(args)...);
    }
    template <class... Args>
    static std::unique_ptr<EventFrame> OfMove(float frame, Args&&... args) {
        return Make<skills::Move>(EventType::Move, frame, std::forward<Args>(args)...);
    }
    template <class... Args>
    static std::unique_ptr<EventFrame> OfJump(float frame, Args&&... args) {
        return Make<skills::Jump>(EventType::Jump, frame, std::forward<Args>(args)...);
    }
    template <class... Args>
    static std::unique_ptr<EventFrame> OfMoveTowardTarget(float frame, Args&&... args) {
        return Make<skills::MoveTowardDirection>(EventType::MoveTowardTarget, frame, std::forward<Args>(args)...);
    }
    // Teleport's lookAtTarget comes as the twelfth parameter, after offsetY.
    template <class... Args>
    static std::unique_ptr<EventFrame> OfTeleport(float frame, Args&&... args) {
        return Make<skills::Teleport>(EventType::Teleport, frame, std::forward<Args>(args)...);
    }
    template <class... Args>
    static std::unique_ptr<EventFrame> OfMoveUsingSpeed(float frame, Args&&... args) {
        return Make<skills::MoveUsingSpeed>(EventType::MoveUsingSpeed, frame, std::forward<Args>(args)...);
    }

    // Clones have the other frame's type and fire time and no entity world.
    // Every field copied, projectileCount set to 1; the other must carry a
    // melee damage.
    static std::unique_ptr<EventFrame> CloneFromOtherDamageWithMeleeProjectile(const EventFrame& other);
    // Every field copied, projectileCount included; the other must carry a
    // ranged damage.
    static std::unique_ptr<EventFrame> CloneFromOtherDamageWithRangerProjectile(const EventFrame& other);
    // The same candidates; the template is picked anew.
    static std::unique_ptr<EventFrame> CloneFromOtherVfx(const EventFrame& other);
    // As CloneFromOtherVfx, after checking that there is a frame and that it
    // is a Vfx frame.
    static std::unique_ptr<EventFrame> CloneFromOtherVfxEventFrame(const EventFrame* vfxEventFrame);
    static std::unique_ptr<EventFrame> CloneFromOtherTeleport(const EventFrame& other);
    // The same buff record, not a copy: a change through either frame is seen
    // by both.
    static std::unique_ptr<EventFrame> CloneFromOtherBuff(const EventFrame& other);
    static std::unique_ptr<EventFrame> CloneFromOtherVfxFollowBone(const EventFrame& other);

private:
    using Payload =
        std::variant<std::monostate, std::unique_ptr<skills::Damage>, std::unique_ptr<skills::Vfx>,
                     std::unique_ptr<skills::Sfx>, std::unique_ptr<skills::SkillMaterial>,
                     std::unique_ptr<skills::SpawnMonster>, std::unique_ptr<skills::Move>,
                     std::unique_ptr<skills::Jump>, std::unique_ptr<skills::MoveTowardDirection>,
                     std::unique_ptr<skills::Teleport>, std::unique_ptr<skills::DisableCollider>,
                     std::unique_ptr<skills::CameraFx>, std::shared_ptr<skills::Buff>,
                     std::unique_ptr<skills::CornerJump>, std::unique_ptr<skills::MoveUsingSpeed>,
                     std::unique_ptr<skills::FlyUpward>, std::unique_ptr<skills::Drag>,
                     std::unique_ptr<skills::VfxFollowBone>, std::unique_ptr<skills::SfxRandomly>,
                     std::unique_ptr<skills::ForceStopMove>, std::unique_ptr<skills::PlayAnimation>,
                     std::unique_ptr<skills::Suicide>>;

    template <class Holder>
    auto Get() const -> decltype(std::declval<const Holder&>().get()) {
        const auto* holder = std::get_if<Holder>(&payload);
        return holder ? holder->get() : nullptr;
    }

    template <class Record, class... Args>
    static std::unique_ptr<EventFrame> Make(EventType type, float frame, Args&&... args) {
        auto made = std::make_unique<EventFrame>(type, frame);
        made->payload = std::make_unique<Record>(std::forward<Args>(args)...);
        return made;
    }

    EventType type;
    float frame;
    Payload payload;
    FighterEntities* entityWorld = nullptr;
};

}  // namespace skills
