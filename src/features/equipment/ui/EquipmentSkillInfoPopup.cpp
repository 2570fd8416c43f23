/*
 * Fills a tooltip with a skill's name, level and description and places it beside the tapped
 * object. For an equipment skill the texts are looked up first, in the hero config for an active
 * skill or in the group's drop config for a passive one; the other Show gets its texts ready made.
 * Both then go through UpdatePosition, which picks the side to open on. A lookup that finds
 * nothing hides the popup and skips the placing.
 */
#include "features/equipment/ui/EquipmentSkillInfoPopup.h"

#include <fmt/format.h>

#include "av/localization/LocalizationText.h"
#include "config/economy/equipment/EquipmentGenerationConfig.h"
#include "config/heroes/HeroConfig.h"
#include "config/registry/ConfigDataError.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "dungeon/ui/TemplateFields.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/Widget.h"
#include "ui/items/EquipmentPassiveSkillTexts.h"

namespace features {

namespace parts = platform::ui::parts;

void EquipmentSkillInfoPopup::OnPopupAwake() {
    links.Resolve(Owner());
    parts::OnClick(mask, [this] { Hide(); });
}

// The owner is activated before the lookup, so a helper that finds nothing has to hide the popup
// again; its false result ends the call before UpdatePosition.
void EquipmentSkillInfoPopup::Show(const config::EquipmentSkillInfo& info,
                                   const platform::engine::ObjectHandle& objectClicked,
                                   platform::engine::Vector2 offset, int32_t groupId) {
    Owner().SetActive(true);
    platform::inject::Context* context = RegisteredContext();
    // Without a registered context configs stays null, which both helpers treat like a skill that
    // was not found.
    const auto configs = context ? context->Injection().TryGet<config::ConfigManager>() : nullptr;
    switch (info.SkillType) {
        case config::EquipmentSkillType::PassiveSkill:
            if (!ShowPassiveSkill(configs.get(), info, groupId)) return;
            break;
        case config::EquipmentSkillType::ActiveSkill:
            if (!ShowActiveSkill(configs.get(), info)) return;
            break;
        default: return;
    }
    UpdatePosition(objectClicked, offset);
}

bool EquipmentSkillInfoPopup::ShowActiveSkill(config::ConfigManager* configs, const config::EquipmentSkillInfo& info) {
    const auto heroes = configs ? configs->GetConfig<config::HeroConfig>() : nullptr;
    const config::CharacterActiveSkillStat* stat = heroes ? heroes->GetCharacterActiveSkillStat(info.skillId) : nullptr;
    if (stat == nullptr) {
        // The row shows only skills the table has: a table reloaded without
        // it leaves nothing to describe.
        Hide();
        return false;
    }
    parts::SetText(lb_name, av::LocalizationText::GetString(stat->localizeName, true));
    // The pattern comes from the localization table, so fmt cannot check it at compile time and
    // fmt::runtime is required. A translation may refer to this one argument only, or formatting
    // throws.
    parts::SetText(lb_lv, fmt::format(fmt::runtime(av::LocalizationText::GetString("EQUIPMENT_ACTIVE_SKILL_LEVEL", true)),
                                      info.lv));
    UpdateDesc(stat->localizeDescription.empty() ? std::string()
                                                 : av::LocalizationText::GetString(stat->localizeDescription, true));
    return true;
}

bool EquipmentSkillInfoPopup::ShowPassiveSkill(config::ConfigManager* configs, const config::EquipmentSkillInfo& info,
                                               int32_t groupId) {
    std::shared_ptr<const config::JsonEquipmentDropConfig> drops;
    // A ConfigDataError is logged and leaves drops null, so unusable tables end in the same hidden
    // popup as a missing skill. Exceptions of other types pass on to the caller.
    try {
        if (configs) drops = config::EquipmentGenerationConfig::GetEquipmentGenerationConfig(*configs, groupId, 1);
    } catch (const config::ConfigDataError& error) {
        core::DLog::LogError(error.what());
    }
    const auto stats = drops ? Utils::FindEquipmentPassiveSkillStats(info, groupId, *drops) : std::nullopt;
    if (!stats) {
        Hide();
        return false;
    }
    parts::SetText(lb_name, Utils::GetEquipmentPassiveSkillName(info, groupId));
    parts::SetText(lb_lv, Utils::GetEquipmentPassiveSkillLv(info));
    UpdateDesc(Utils::GetEquipmentPassiveSkillDesc(info, groupId, *stats));
    return true;
}

void EquipmentSkillInfoPopup::Show(const ShowSkillInfoParameter& parameter) {
    Owner().SetActive(true);
    UpdateDesc(parameter.Desc);
    parts::SetText(lb_name, parameter.LbName);
    parts::SetText(lb_lv, parameter.LbLv);
    UpdatePosition(parameter.ObjectClicked, parameter.Offset);
}

void EquipmentSkillInfoPopup::UpdatePosition(const platform::engine::ObjectHandle& objectClicked,
                                             platform::engine::Vector2 offset) {
    platform::engine::SceneObject* clicked = objectClicked.Get();
    platform::engine::SceneObject* moved = container.Get();
    if (clicked == nullptr || moved == nullptr) return;
    // The side follows the object's place on screen: an x of 0.5 or more opens to the left. An
    // object without a viewport point is handled like one on the left half.
    const auto viewport = platform::ui::UiCamera::ViewportPointOf(clicked->OwnerScene(), *clicked);
    const bool toTheLeft = viewport && viewport->x >= 0.5f;
    const float direction = toTheLeft ? -1.0f : 1.0f;
    const platform::ui::Widget* background = parts::WidgetOf(bg);
    // The background's width counts only when opening to the left, where the container must move
    // back by its full width. Without a background widget just the offset is applied.
    const float width = toTheLeft && background ? background->width : 0.0f;
    // The world position is set first and read back as a local one, so the offset and width are
    // added in the space of the container's parent.
    moved->GetTransform().SetPosition(clicked->GetTransform().Position());
    const platform::engine::Vector3 at = moved->GetTransform().LocalPosition();
    // With a local x of 300, an offset of 10 and a width of 200, the left side gives 300 - 10 -
    // 200 = 90 and the right side 300 + 10 = 310. The vertical offset is never mirrored.
    moved->GetTransform().SetLocalPosition(
        {at.x + offset.x * direction + direction * width, at.y + offset.y, at.z});
}

void EquipmentSkillInfoPopup::UpdateDesc(const std::string& text) { parts::SetText(lb_desc, text); }

void RegisterEquipmentSkillInfoComponents(platform::engine::ComponentRegistry& registry) {
    registry.Register("EquipmentSkillInfoPopup", [](platform::engine::SceneObject& o,
                                                    const platform::engine::ComponentFields& f) {
        auto& popup = o.AddComponent<EquipmentSkillInfoPopup>();
        // The names on the left must match the template's field names. The links gathered here are
        // resolved in OnPopupAwake.
        dungeon::LinkAll(popup.links, f,
                         {{"container", &popup.container}, {"lb_name", &popup.lb_name}, {"lb_lv", &popup.lb_lv},
                          {"lb_desc", &popup.lb_desc}, {"bg", &popup.bg}, {"mask", &popup.mask}});
    });
}

}  // namespace features
