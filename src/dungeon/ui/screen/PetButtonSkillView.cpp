/*
 * Turns a skill button into one that casts the pet's skill through the battle's input. Init binds
 * the pet and looks up its skill stats, which GetCooldownData needs as well. A click queues the
 * cast and sets releasePending; the next Update queues the matching release. Both go through
 * Queue, which needs the blackboard to lead to the input system.
 */
#include "dungeon/ui/screen/PetButtonSkillView.h"

#include "battle/DungeonBlackBoardName.h"
#include "battle/input/InputParameters.h"
#include "battle/input/UniversalInputSystem.h"
#include "battle/templates/CacheTemplateArgsComponent.h"
#include "config/economy/pets/PetConfig.h"
#include "config/fighters/AbsHeroData.h"
#include "core/BlackBoard.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "helpers/utils/TextUtils.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Sprite.h"
#include "skills/assembly/SkillComponent.h"
#include "skills/engine/casting/CooldownsCollection.h"
#include "skills/engine/casting/TimeCooldown.h"

namespace dungeon {

namespace {

// The pet kind an entity was built as; null for an entity without build arguments.
const config::AbsHeroData* PetKind(const core::Entity& pet) {
    const auto* cached = pet.GetComponent<battle::CacheTemplateArgsComponent>();
    return cached != nullptr && cached->args ? cached->args->heroData.get() : nullptr;
}

}  // namespace

void PetButtonSkillView::OnViewAwake() {
    ButtonSkillView::OnViewAwake();
    // Clearing after the base call drops the handlers registered up to then, so a click runs only
    // the pet's cast.
    OnClick.Clear();
    OnClick.Add([this] {
        if (const core::Entity* pet = entity.Get()) {
            Queue(pet->Id(), false);
            // Set only when a pet was there to cast, so no release is queued without a press
            // before it.
            releasePending = true;
        }
    });
}

void PetButtonSkillView::Init(core::Entity& pet) {
    entity.Track(board, pet);
    const config::AbsHeroData* kind = PetKind(pet);
    // The stats are held by raw pointer while petConfig is a shared one, so petConfig should stay
    // set as long as the button is in use.
    petSkillStats = kind != nullptr && petConfig ? petConfig->GetSkillStats(kind->GroupId(), kind->SubId(), kPetSkillNumber)
                                                 : nullptr;
    // A missing kind, table or skill all end here. Init does not show the button again later; that
    // takes Hide(false).
    if (petSkillStats == nullptr) {
        Hide(true);
        return;
    }
    platform::engine::SceneObject* icon = sp_icon.Get();
    if (auto* sprite = icon != nullptr ? icon->GetComponent<platform::ui::Sprite>() : nullptr)
        sprite->spriteName = petSkillStats->icon;
    platform::ui::parts::SetShown(wg_lock, isLock);
}

void PetButtonSkillView::Hide(bool hide) { Owner().SetActive(!hide); }

std::shared_ptr<skills::Cooldown> PetButtonSkillView::GetCooldownData() const {
    const core::Entity* pet = entity.Get();
    const config::AbsHeroData* kind = pet != nullptr ? PetKind(*pet) : nullptr;
    const auto* skills = pet != nullptr ? pet->GetComponent<skills::SkillComponent>() : nullptr;
    if (kind != nullptr && skills != nullptr && petSkillStats != nullptr) {
        std::shared_ptr<skills::Cooldown> found;
        // The key is built from the same group, sub-id and skill number that Init used for the
        // stats, so icon and cooldown belong to the same skill.
        const std::string skillKey = helpers::Utils::GetGroupSubSkillId(kind->GroupId(), kind->SubId(), kPetSkillNumber);
        if (skills->GetCooldownsCollection().TryGetCooldown(skillKey, found) && found) return found;
    }
    // Callers get a cooldown object even without a pet or skill, which lets GetCooldown
    // dereference the result unchecked.
    return std::make_shared<skills::TimeCooldown>(0.0f);
}

float PetButtonSkillView::GetCooldown() { return GetCooldownData()->Remaining(); }

void PetButtonSkillView::Update(float deltaTime) {
    if (releasePending) {
        // The flag is cleared before the pet is looked up, so a pet that left after the press gets
        // no release and none stays pending.
        releasePending = false;
        if (const core::Entity* pet = entity.Get()) Queue(pet->Id(), true);
    }
    ButtonSkillView::Update(deltaTime);
}

void PetButtonSkillView::Queue(int32_t petId, bool release) const {
    using Keys = battle::DungeonBlackBoardName;
    auto* world = board != nullptr ? board->GetEntry<core::EntityWorld*>(Keys::ENTITY_WORLD) : nullptr;
    auto* input = world != nullptr ? world->SystemManager().GetSystem<battle::UniversalInputSystem>() : nullptr;
    // Without a blackboard, entity world or input system the action is dropped silently.
    if (input == nullptr) return;
    input->CallBack(release ? battle::ActionType::CAST_SKILL2_RELEASE : battle::ActionType::CAST_SKILL2,
                    battle::EmptyParameter(petId));
}

}  // namespace dungeon
