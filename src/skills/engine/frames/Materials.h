#pragma once

#include <memory>
#include <string>

#include "skills/engine/EngineTypes.h"
#include "skills/engine/SkillRunner.h"
#include "skills/engine/frames/PresentationParts.h"

namespace skills {

class Character;
class EventFrame;

struct Materials {
    // Puts the frame's material in every slot of one child's renderer of the
    // caster, from the update its frame fires until its end frame (frames at
    // 30 a second) has passed, and puts the saved materials back then, or
    // when the skill is interrupted or ends first.
    class Material : public SkillRunner {
    public:
        Material(EventFrame& eventFrame, Character& caster);

        void Update(float dt) override;
        // Puts the caster's materials back.
        void Interrupt() override { Reset(); }
        void OnSkillEnd() override { Reset(); }
        void Reset();
        // Seconds from the firing.
        float EndFrame() const { return endFrame; }
        bool IsFinish() const { return isFinish; }

    private:
        void Change();
        // The renderer of the child named objectName ('/' separates a path),
        // or none; a missing child is logged.
        RendererMaterials* FindRenderer() const;
        void RefreshCaching();

        Character& caster;
        RendererMaterials::Materials materials;
        CharacterMaterialCache* characterObjectCaching;
        // Shared with the fighter's renderer materials, which keep it after the runner.
        std::shared_ptr<const RenderMaterial> materialData;
        std::string objectName;
        float endFrame;
        float elapsed = 0.0f;
        bool changed = false;
        bool isFinish = false;
    };
};

}  // namespace skills
