#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/ListenerList.h"
#include "platform/engine/Vector2.h"

namespace core {
class Entity;
}

namespace battle {

class AbsAction;
class AISubscriptions;
class NewMonsterAIComponent;

// Where the hero's big skills will hit, for one condition of one action:
// whenever the action's target casts one of the known hero skills, a
// rectangle placed from the caster stays dangerous for the skill's time.
// The areas age only through Update.
class DangerousArea {
public:
    struct DangerousAreaInfo {
        DangerousAreaInfo(platform::engine::Vector2 position, platform::engine::Vector2 size, float duration)
            : Position(position), Size(size), duration(duration) {}

        // Centre and size, in battle coordinates.
        platform::engine::Vector2 Position;
        platform::engine::Vector2 Size;
        // Seconds the area stays.
        float duration;

        float Left() const { return Position.x - Size.x / 2.0f; }
        float Right() const { return Position.x + Size.x / 2.0f; }
        float Age() const { return t; }
        bool Finished() const { return duration <= t; }
        void Grow(float deltaTime) { t += deltaTime; }

    private:
        float t = 0.0f;
    };

    // Subscribes to the battle's cast-skill event through the owning
    // condition's subscriptions.
    DangerousArea(AbsAction& absAction, NewMonsterAIComponent& newMonsterAiComponent, AISubscriptions& subscriptions);
    DangerousArea(const DangerousArea&) = delete;
    DangerousArea& operator=(const DangerousArea&) = delete;

    void ListenOnHasNewDanagerousArea(std::function<void()> callback) { newDangerousArea.Add(std::move(callback)); }
    void ListenOnFinishAllDangerousArea(std::function<void()> callback) { noDangeousArea.Add(std::move(callback)); }

    // Ages every area; the finish-all callbacks run on the call in which
    // the last area runs out.
    void Update(float deltaTime);
    // Whether some area reaches, along x, at least as far from the fighter
    // as its target stands.
    bool HasDangerousAreaBefore() const;
    // Whether the fighter stands in some area along x, edges included.
    bool IsInDangerousArea() const;
    // The area a cast of the skill by the caster makes; none for a skill
    // without one. Offsets are not mirrored by the caster's facing.
    static std::unique_ptr<DangerousAreaInfo> GetSkillHitBoxInfo(std::string_view skillId, const core::Entity& caster);

    const std::vector<std::unique_ptr<DangerousAreaInfo>>& Areas() const { return skillHitBoxInfos; }

private:
    void OnCastSkill(int32_t casterId, const std::string& skillId);

    AbsAction* absAction;
    NewMonsterAIComponent* newMonsterAiComponent;
    std::vector<std::unique_ptr<DangerousAreaInfo>> skillHitBoxInfos;
    core::ListenerList<void()> newDangerousArea;
    core::ListenerList<void()> noDangeousArea;
};

}  // namespace battle
