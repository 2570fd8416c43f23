#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/engine/scene/Color.h"
#include "skills/engine/EngineTypes.h"

namespace battle {
class CubeShape;
class GizmoRendererComponent;
}  // namespace battle

namespace core {
class EntityWorld;
}

namespace skills {

class Projectile;

// The debug boxes a skill shows over the hit boxes or shots it launches, handed to
// the battle's debug-shape renderer (the one entity of the entity world
// that carries it). Each box keeps to its hit box while the skill moves it;
// a box lasts as long as it was asked for, or until the skill ends it.
// Without a renderer in the battle nothing is drawn and nothing fails.
class HitboxDebugShapes {
public:
    // The colour of a hit box's debug box.
    static constexpr platform::engine::Color kHitboxColor{1.0f, 0.0f, 1.0f, 1.0f};

    // The world outlives the shapes.
    explicit HitboxDebugShapes(core::EntityWorld* entityWorld) : entityWorld(entityWorld) {}

    // A box of the size at the projectile, shown for `duration` seconds.
    void Show(const std::shared_ptr<Projectile>& projectile, Vector2 size, float duration);
    // Moves every box onto its hit box; a box whose hit box is gone stays.
    // Inline: the skills that may show boxes call it every update, and
    // boxes are shown only while debugging hit boxes.
    void Follow() {
        if (!shown.empty()) FollowShown();
    }
    // Ends every box: each request's remaining time becomes 0.
    void End();
    // Calls visit(projectile, box) for every box whose hit box is still
    // there, in the order they were shown.
    template <class Visit>
    void ForEachLive(Visit&& visit) const {
        for (const Shown& box : shown) {
            if (const std::shared_ptr<Projectile> projectile = box.projectile.lock()) visit(*projectile, *box.shape);
        }
    }

    std::size_t Count() const { return shown.size(); }

    // The battle's debug-shape renderer, or none.
    static battle::GizmoRendererComponent* FindRenderer(core::EntityWorld* entityWorld);

private:
    struct Shown {
        std::weak_ptr<Projectile> projectile;
        std::shared_ptr<battle::CubeShape> shape;
    };

    battle::GizmoRendererComponent* Renderer() const { return FindRenderer(entityWorld); }
    void FollowShown();

    core::EntityWorld* entityWorld;
    std::vector<Shown> shown;
};

}  // namespace skills
