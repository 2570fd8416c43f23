#include "skills/assembly/ProjectileEntityFactory.h"

#include <memory>

#include "battle/DungeonBlackBoardName.h"
#include "battle/templates/EntityTemplateManager.h"
#include "core/BlackBoard.h"
#include "core/Errors.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/projectiles/Damage.h"

namespace skills {

void ProjectileEntityFactory::CreateProjectileEntity(Character&, Skill&, EventFrame& eventFrame, Vector3 position,
                                                     const Cookies& cookies, const OnSuccessAction& onSuccessAction) {
    const auto* ranged = dynamic_cast<const RangerDamage*>(eventFrame.Damage());
    if (!ranged) throw core::InvalidCastError("Event frame damage is not a ranged damage");
    auto* templates =
        dungeonBlackBoard_.GetEntry<battle::EntityTemplateManager*>(battle::DungeonBlackBoardName::ENTITY_TEMPLATE);
    if (!templates) throw core::NullReferenceError("Entity template manager is null");
    core::Entity& entity = templates->CreateProjectile({ranged->RangerProjectileTemplate(), position});
    if (onSuccessAction) onSuccessAction(eventFrame, entity, cookies);
}

}  // namespace skills
