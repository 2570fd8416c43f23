/*
 * Makes the fighter that the SkillPreview component on the same object shows, and gives the
 * developer buttons to cast its skills. Start loads and instantiates the model, attaches an entity
 * with the data the preview's binding looks for, and hands both over through the entity handle and
 * Supply. From then on the scene only polls: every frame it looks for the preview's state machine,
 * and when that appears it reveals the skill buttons and begins to report the fighter's state.
 */
#include "devtools/preview/SkillPreviewScene.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <stdexcept>
#include <string>

#include "app/assets/ToolAssetData.h"
#include "battle/control/HeroStateMachine.h"
#include "battle/input/CharacterInputComponent.h"
#include "battle/movement/EntityReference.h"
#include "battle/templates/BaseHeroTemplateArgs.h"
#include "battle/templates/CacheTemplateArgsComponent.h"
#include "config/fighters/HeroData.h"
#include "config/stats/EntityAbilities.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "core/subsystems/ResourcesLoader.h"
#include "devtools/doubles/PreviewDoubles.h"
#include "devtools/preview/SkillPreview.h"
#include "skills/assembly/DefaultSkillCharacter.h"
#include "features/devtools/scenes/TestSceneServices.h"
#include "helpers/utils/TextUtils.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/ui/Parts.h"

namespace devtools::preview {

SkillPreviewScene::SkillPreviewScene() = default;

SkillPreviewScene::~SkillPreviewScene() = default;

// A missing SkillPreview is refused here, so MakeFighter can use the pointer without a check.
void SkillPreviewScene::Awake() {
    links.Resolve(Owner());
    tool = Owner().GetComponent<SkillPreview>();
    if (!tool) throw std::logic_error("The skill preview scene has no SkillPreview beside it to supply");
}

void SkillPreviewScene::Start() {
    // SkillPreview::Start assembles a fighter only if its entity is alive by then, so the model
    // has to be made and supplied before that runs.
    MakeFighter();
    for (std::size_t i = 0; i < btn_skills.size(); ++i) {
        // Hidden until the machine exists, because CastSkill throws before the set-up is complete.
        // The order is captured by value as the index plus one, so the first button casts order 1.
        platform::ui::parts::SetShown(btn_skills[i], false);
        platform::ui::parts::OnClick(btn_skills[i], [this, order = static_cast<int32_t>(i + 1)] {
            if (tool) tool->CastSkill(order);
        });
    }
    platform::ui::parts::OnClick(btn_back, [] {
        const auto services = core::Service::Get<features::TestSceneServices>();
        if (services && services->loadDevScene) services->loadDevScene();
    });
    Show();
}

// Each failure is logged and returns before the entity handle is set, which leaves the preview
// without a fighter and the state line at "No fighter".
void SkillPreviewScene::MakeFighter() {
    const auto services = core::Service::Get<features::TestSceneServices>();
    if (!services || !services->configs || !services->resources || !app::ToolAssetData::HackToolsForEffector) {
        core::DLog::LogError("The skill preview needs the test scenes' services, the tables and the effect table");
        return;
    }
    const std::string path = helpers::Utils::GetCharacterTemplatePath(tool->groupId, tool->subId);
    const auto model = services->resources->Load<platform::engine::SceneTemplate>(path);
    if (!model) {
        core::DLog::LogError(fmt::format("The previewed fighter {0}_{1} has no model at '{2}'", tool->groupId,
                                         tool->subId, path));
        return;
    }
    auto made = Owner().OwnerScene().Instantiate(*model);
    if (!made.Ok()) {
        core::DLog::LogError(made.ErrorMessage());
        return;
    }
    platform::engine::SceneObject& fighter = *made.Value();
    // The world owns the entity that the model's reference points to. It is held by this component
    // and shared with the preview through Supply.
    world = std::make_shared<core::EntityWorld>();
    core::Entity& fighterEntity = world->CreateEntity();
    auto heroData = std::make_shared<config::HeroData>(tool->groupId, tool->subId, tool->level, services->configs);
    // These arguments and the character input added next are what SkillPreview::InitInput
    // requires; without either one it throws.
    fighterEntity.AddComponent(battle::CacheTemplateArgsComponent(std::make_shared<const battle::BaseHeroTemplateArgs>(
        heroData, std::make_shared<const config::EntityAbilities>(), platform::engine::Vector3{0.0f, 0.0f, 0.0f},
        fighter, battle::HpBarType::NONE)));
    fighterEntity.AddComponent(battle::CharacterInputComponent());
    // A model that already carries a reference keeps it and is pointed at the new entity, so there
    // is no second one to be found instead.
    auto* reference = fighter.GetComponent<battle::EntityReference>();
    if (!reference) reference = &fighter.AddComponent<battle::EntityReference>();
    reference->Attach(&fighterEntity);
    tool->entity = fighter.Handle();
    tool->Supply(world, services->configs, *services->resources, *app::ToolAssetData::HackToolsForEffector);
}

void SkillPreviewScene::Update(float) { Show(); }

void SkillPreviewScene::Show() {
    // No machine means the set-up has not finished, and only a live entity tells assembling apart
    // from having no fighter.
    const battle::HeroStateMachine* machine = tool ? tool->EntityStateMachine() : nullptr;
    if (!machine) {
        platform::ui::parts::SetText(lb_state, tool && tool->entity.Alive() ? "Assembling the fighter..." : "No fighter");
        return;
    }
    const auto ongoing = tool->Character()->OngoingSkills();
    const std::vector<std::string> casting(ongoing.begin(), ongoing.end());
    platform::ui::parts::SetText(lb_state, casting.empty() ? fmt::format("{0}: {1}", tool->entity.Get()->Name(),
                                                                         machine->GetCurrentStateName())
                                                           : fmt::format("{0}: {1}, casting {2}", tool->entity.Get()->Name(),
                                                                         machine->GetCurrentStateName(),
                                                                         fmt::join(casting, ", ")));
    // The labels are filled once, on the first frame with a machine; later frames refresh only the
    // state line.
    if (buttonsShown) return;
    buttonsShown = true;
    const std::vector<std::string>& skills = tool->UserInput()->Skills();
    // Stops at the shorter of the two lists: with five buttons and three skills the last two
    // buttons stay hidden, and skills beyond the last button get none. Button i shows skills[i],
    // matching the order i + 1 it casts.
    for (std::size_t i = 0; i < btn_skills.size() && i < skills.size(); ++i) {
        platform::ui::parts::SetShown(btn_skills[i], true);
        if (platform::engine::SceneObject* button = btn_skills[i].Get()) {
            if (platform::engine::SceneObject* label = button->FindChild("Label"))
                platform::ui::parts::SetText(label->Handle(), skills[i]);
        }
    }
}

}  // namespace devtools::preview
