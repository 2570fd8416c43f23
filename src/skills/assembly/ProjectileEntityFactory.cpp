#include "skills/assembly/ProjectileEntityFactory.h"

#include <memory>
#include <utility>

#include "battle/DungeonBlackBoardName.h"
#include "battle/templates/EntityTemplateManager.h"
#include "core/BlackBoard.h"
#include "core/Errors.h"
#include "core/ecs/IEntityTemplate.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/projectiles/Damage.h"

namespace skills {

namespace {

// The template's two arguments (object template and position), kept for the
// thread between launches (every fighter's factory launches through them)
// so that a launch fills them in place instead of allocating new ones.
core::TemplateArgs& SpareLaunchArgs() {
    thread_local core::TemplateArgs spare;
    return spare;
}

core::TemplateArgs MakeLaunchArgs() {
    core::TemplateArgs args;
    args.reserve(2);
    args.emplace_back(std::shared_ptr<const ObjectTemplate>{});
    args.emplace_back(Vector3{});
    return args;
}

}  // namespace

void ProjectileEntityFactory::PrepareForLaunches() {
    core::TemplateArgs& spare = SpareLaunchArgs();
    if (spare.empty()) spare = MakeLaunchArgs();
}

void ProjectileEntityFactory::CreateProjectileEntity(Character&, Skill&, EventFrame& eventFrame, Vector3 position,
                                                     const Cookies& cookies, const OnSuccessAction& onSuccessAction) {
    const auto* ranged = dynamic_cast<const RangerDamage*>(eventFrame.Damage());
    if (!ranged) throw core::InvalidCastError("Event frame damage is not a ranged damage");
    auto* templates =
        dungeonBlackBoard_.GetEntry<battle::EntityTemplateManager*>(battle::DungeonBlackBoardName::ENTITY_TEMPLATE);
    if (!templates) throw core::NullReferenceError("Entity template manager is null");
    // The kept arguments are taken for the call: a launch made while the
    // template builds finds none kept and makes its own.
    core::TemplateArgs args = std::exchange(SpareLaunchArgs(), {});
    if (args.empty()) args = MakeLaunchArgs();
    *std::any_cast<std::shared_ptr<const ObjectTemplate>>(&args[0]) = ranged->RangerProjectileTemplate();
    *std::any_cast<Vector3>(&args[1]) = position;
    core::Entity& entity = templates->CreateProjectile(args);
    // The kept arguments hold no template between launches.
    std::any_cast<std::shared_ptr<const ObjectTemplate>>(&args[0])->reset();
    SpareLaunchArgs() = std::move(args);
    if (onSuccessAction) onSuccessAction(eventFrame, entity, cookies);
}

}  // namespace skills
