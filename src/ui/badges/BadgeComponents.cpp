/*
 * Lets templates create badges by component name. Plain badges go through RegisterBadge, while the
 * two tab badges have callbacks of their own, because they first read an enum value that tells
 * which tab they stand for. Both of those callbacks then link the badge's mark objects from the
 * same template fields.
 */
#include "ui/badges/BadgeComponents.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "dungeon/ui/TemplateFields.h"
#include "platform/Error.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "ui/badges/BlackFridaySaleNotify.h"
#include "ui/badges/MainSceneBadges.h"

namespace ui {

namespace {

using platform::engine::ComponentFields;
using platform::engine::SceneObject;

// Finds the enum value by an exact, case-sensitive match in the table. A missing field gives the
// fallback, but a field that is present with an unknown name throws, so a misspelling in a
// template is not mistaken for the default.
template <class E, std::size_t N>
E NamedField(const ComponentFields& fields, std::string_view key, const std::array<std::pair<std::string_view, E>, N>& names,
             E fallback) {
    if (!fields.Has(key)) return fallback;
    const std::string text = fields.String(key, "");
    for (const auto& [name, value] : names)
        if (name == text) return value;
    throw platform::Error(fmt::format("Field '{0}' is '{1}': no such value", key, text));
}

}  // namespace

// Fills badge.links, which AbsButtonNofity::OnViewAwake resolves, so a badge has to be linked
// before it awakes.
void LinkBadgeMarks(AbsButtonNofity& badge, const ComponentFields& fields) {
    dungeon::LinkAll(badge.links, fields,
                     {{"icon_notify", &badge.icon_notify}, {"incon_not_notify", &badge.incon_not_notify}});
}

void RegisterBadgeComponents(platform::engine::ComponentRegistry& registry) {
    RegisterBadge<MainSceneBtnQuestNotify>(registry, "MainSceneBtnQuestNotify");
    RegisterBadge<MainSceneDailyLoginButtonNotify>(registry, "MainSceneDailyLoginButtonNotify");
    RegisterBadge<MainSceneDailyQuestButtonNotify>(registry, "MainSceneDailyQuestButtonNotify");
    RegisterBadge<MainSceneButtonEquipmentNotify>(registry, "MainSceneButtonEquipmentNotify");
    RegisterBadge<MainSceneButtonSkillNotify>(registry, "MainSceneButtonSkillNotify");
    RegisterBadge<ShopVendorNotify>(registry, "ShopVendorNotify");
    RegisterBadge<CardShopNotify>(registry, "CardShopNotify");
    RegisterBadge<EventPopupNotify>(registry, "EventPopupNotify");
    RegisterBadge<MainSceneSwitchCharacterButtonNotify>(registry, "MainSceneSwitchCharacterButtonNotify");
    RegisterBadge<BlackFridaySaleNotify>(registry, "BlackFridaySaleNotify");
    registry.Register("EquipmentTabNotify", [](SceneObject& object, const ComponentFields& fields) {
        using C = config::EquipmentCategory;
        // Read before the component is added, so a bad name throws without leaving a
        // half-configured badge on the object. "PET" gives C::PET, "Pet" throws, and no field at
        // all gives C::WEAPON. A new category that templates should name needs a pair here and a
        // larger array size.
        const C category = NamedField(fields, "Category",
                                      std::array<std::pair<std::string_view, C>, 6>{{{"WEAPON", C::WEAPON},
                                                                                     {"ARMOR", C::ARMOR},
                                                                                     {"ACCESSORY", C::ACCESSORY},
                                                                                     {"COSMETIC", C::COSMETIC},
                                                                                     {"PET", C::PET},
                                                                                     {"ANCIENT", C::ANCIENT}}},
                                      C::WEAPON);
        auto& badge = object.AddComponent<EquipmentTabNotify>();
        badge.Category = category;
        LinkBadgeMarks(badge, fields);
    });
    registry.Register("SkillPopupTabNotify", [](SceneObject& object, const ComponentFields& fields) {
        using T = SkillPopupTabNotify::SkillTabType;
        // Follows the same order as the equipment tab. A type of "Passive" throws with the text
        // "Field 'type' is 'Passive': no such value", since only the full names in the table
        // match.
        const T type = NamedField(fields, "type",
                                  std::array<std::pair<std::string_view, T>, 3>{{{"ActiveSkill", T::ActiveSkill},
                                                                                 {"SignatureSkill", T::SignatureSkill},
                                                                                 {"PassiveSkill", T::PassiveSkill}}},
                                  T::ActiveSkill);
        auto& badge = object.AddComponent<SkillPopupTabNotify>();
        badge.type = type;
        LinkBadgeMarks(badge, fields);
    });
}

}  // namespace ui
