#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/memory/RecycledBlocks.h"
#include "platform/memory/ThreadSpares.h"
#include "skills/engine/EngineTypes.h"
#include "skills/engine/events/EventType.h"

// Payloads of the frames that show or play something: effects, sounds, an
// animation, a material swap, the caster's collider switch.
namespace skills {

// Shared: a template is loaded once and serves every frame made from it.
using TemplateRef = std::shared_ptr<const ObjectTemplate>;

// An effect played at a point near the caster. The template is picked from
// the candidates when the payload is built.
class Vfx : public platform::memory::RecycledObject<Vfx> {
public:
    Vfx(std::vector<TemplateRef> vfxTemplates, bool followCasterPosition, bool ignoreCasterPositionOnYAxis,
        bool ignoreCasterDirection, skills::CoordinateOrigin coordinateOrigin, Vector2 offset);
    // The candidates' list goes back to this thread's spares for the next
    // effect's (they end before the picked template, as they always did).
    ~Vfx();

    const TemplateRef& VfxTemplate() const { return vfxTemplate; }
    // A candidate picked anew, uniformly; none when there are no candidates.
    // A look only, so it draws from the engine's generator, not the battle's.
    TemplateRef RandomTemplate() const;
    bool FollowCasterPosition() const { return followCasterPosition; }
    bool IgnoreCasterPositionOnYAxis() const { return ignoreCasterPositionOnYAxis; }
    bool IgnoreCasterDirection() const { return ignoreCasterDirection; }
    const std::vector<TemplateRef>& VfxTemplates() const { return vfxTemplates; }
    skills::CoordinateOrigin CoordinateOrigin() const { return coordinateOrigin; }
    // Given for a caster facing left.
    Vector2 Offset() const { return offset; }
    void SetOffset(Vector2 value) { offset = value; }

private:
    TemplateRef vfxTemplate;
    bool followCasterPosition;
    bool ignoreCasterPositionOnYAxis;
    bool ignoreCasterDirection;
    std::vector<TemplateRef> vfxTemplates;
    skills::CoordinateOrigin coordinateOrigin;
    Vector2 offset;
};

// Refers to its path, which outlives it: a skill record's or an effect
// rule's text, or one the maker of a passing frame holds. Sounds are made at
// every cast, so none copies its text.
class Sfx : public platform::memory::RecycledObject<Sfx> {
public:
    Sfx(const std::string& path, float speed) : path(&path), speed(speed) {}

    const std::string& Path() const { return *path; }
    float Speed() const { return speed; }

private:
    const std::string* path;
    float speed;
};

// A material put on one child object of the caster. Unlike every other time
// of a frame, endFrame stays in frames (30 a second) from the firing.
class SkillMaterial {
public:
    SkillMaterial(std::shared_ptr<const RenderMaterial> material, std::string objectName, float endFrame)
        : material(std::move(material)), objectName(std::move(objectName)), endFrame(endFrame) {}

    const std::shared_ptr<const RenderMaterial>& Material() const { return material; }
    const std::string& ObjectName() const { return objectName; }
    float EndFrame() const { return endFrame; }

private:
    // Shared with the renderer materials the frame's runner adds it to.
    std::shared_ptr<const RenderMaterial> material;
    std::string objectName;
    float endFrame;
};

// Seconds, from the firing, for which the caster's collider stays off.
class DisableCollider {
public:
    explicit DisableCollider(float endFrame) : endFrame(endFrame) {}

    float EndFrame() const { return endFrame; }

private:
    float endFrame;
};

// One effect per named bone of the caster, each living timeToLiveInSeconds.
class VfxFollowBone {
public:
    VfxFollowBone(TemplateRef vfxTemplate, float timeToLiveInSeconds, std::vector<std::string> boneNames)
        : vfxTemplate(std::move(vfxTemplate)), timeToLiveInSeconds(timeToLiveInSeconds), boneNames(std::move(boneNames)) {}

    const TemplateRef& Template() const { return vfxTemplate; }
    float TimeToLiveInSeconds() const { return timeToLiveInSeconds; }
    const std::vector<std::string>& BoneNames() const { return boneNames; }

private:
    TemplateRef vfxTemplate;
    float timeToLiveInSeconds;
    std::vector<std::string> boneNames;
};

// One of several sounds, picked when the frame fires.
class SfxRandomly {
public:
    SfxRandomly(std::vector<std::string> paths, float speed, std::string extras)
        : paths(std::move(paths)), speed(speed), extras(std::move(extras)) {}

    const std::vector<std::string>& Paths() const { return paths; }
    float Speed() const { return speed; }
    const std::string& Extras() const { return extras; }

private:
    std::vector<std::string> paths;
    float speed;
    std::string extras;
};

class PlayAnimation {
public:
    explicit PlayAnimation(std::string animationName) : animationName(std::move(animationName)) {}

    const std::string& AnimationName() const { return animationName; }

private:
    std::string animationName;
};

}  // namespace skills
