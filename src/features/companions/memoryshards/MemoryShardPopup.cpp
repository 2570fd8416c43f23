/*
 * Switches one screen between the mirrors' container and the clips' container, according to the
 * tab last chosen. The registry callbacks create the components and note the template's links, and
 * OnPopupAwake resolves them before it gives each tab its type and a callback into ChangeTab. Show
 * takes the same path as a tap, by way of the tabs' OnChangeTab. Containers and tabs are held as
 * handles and looked up at each use, so one that is missing is skipped.
 */
#include "features/companions/memoryshards/MemoryShardPopup.h"

#include <iterator>

#include "av/localization/LocalizationText.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/companions/memoryshards/ClipStoryView.h"
#include "features/companions/memoryshards/MemoryShardMirrorView.h"
#include "helpers/EnumNames.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "ui/resources/UserResourcesView.h"

namespace features {

namespace parts = platform::ui::parts;
using platform::engine::ObjectHandle;

// GetTabName appends these strings to its key prefix, so Shard is looked up as
// MEMORY_SHARD_TAB_Shard; a changed string here needs a matching text.
constexpr auto EnumNames(MemoryShardPopupTabType) {
    return helpers::MakeEnumNames<MemoryShardPopupTabType>(
        "MemoryShardPopupTabType", {{MemoryShardPopupTabType::Shard, "Shard"}, {MemoryShardPopupTabType::Clip, "Clip"}});
}

std::string MemoryShardPopupTabView::GetTabName(MemoryShardPopupTabType type) {
    return av::LocalizationText::GetString("MEMORY_SHARD_TAB_" + std::string(helpers::EnumToString(type)), true);
}

CharacterMirrorContainer* MemoryShardPopup::Mirrors() const {
    return parts::ComponentOf<CharacterMirrorContainer>(characterMirrorContainer);
}

ClipStoryContainer* MemoryShardPopup::Clips() const { return parts::ComponentOf<ClipStoryContainer>(clipStoryContainer); }

void MemoryShardPopup::OnPopupAwake() {
    // Has to come first: resourcesContaine and the tab handles used below are reached through
    // these links.
    links.Resolve(Owner());
    // Without a binder the resources view and its back button are left out, but the tabs are still
    // set up.
    if (const platform::inject::InjectionBinder* binder = RegisteredBinder())
        ui::InstantiateUserResourcesView(
            *binder, ui::InstantiateUserResourcesParameter(ui::UserResourcesLeftCornerType::Back, resourcesContaine,
                                                           [this] { BackPopup(nullptr); },
                                                           av::LocalizationText::GetString(kTitleKey, true)));
    // Pairs tabs by position: TabViews[0] becomes Shard, TabViews[1] Clip. The loop stops at the
    // shorter list, so a third view would get neither a type nor a callback.
    for (std::size_t i = 0; i < TabViews.size() && i < std::size(kTabOrder); ++i)
        if (auto* tab = parts::ComponentOf<MemoryShardPopupTabView>(TabViews[i]))
            tab->Init(kTabOrder[i], [this](MemoryShardPopupTabType type) { ChangeTab(type); });
}

void MemoryShardPopup::OnPopupEnable() { BasePopup::OnPopupEnable(); }

void MemoryShardPopup::Show() {
    Owner().SetActive(true);
    // As if the mirrors' tab were tapped: it turns on and shows its tab. Here
    // rather than in the show step, which runs before the tabs are linked on
    // the first showing.
    for (const ObjectHandle& handle : TabViews)
        if (auto* tab = parts::ComponentOf<MemoryShardPopupTabView>(handle)) tab->OnChangeTab(MemoryShardPopupTabType::Shard);
}

// Hides both containers before showing one, so choosing the tab already open runs Hide and then
// Show on its container. If the chosen container is missing, the other one stays hidden all the
// same.
void MemoryShardPopup::ChangeTab(MemoryShardPopupTabType tabType) {
    CharacterMirrorContainer* mirrors = Mirrors();
    ClipStoryContainer* clips = Clips();
    if (mirrors != nullptr) mirrors->Hide();
    if (clips != nullptr) clips->Hide();
    if (tabType == MemoryShardPopupTabType::Shard && mirrors != nullptr) mirrors->Show();
    if (tabType == MemoryShardPopupTabType::Clip && clips != nullptr) clips->Show();
    // The tabs mark themselves: their toggles share one exclusive group.
}

void RegisterMemoryShardPopupComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("MemoryShardPopup", [](SceneObject& o, const ComponentFields& f) {
        auto& popup = o.AddComponent<MemoryShardPopup>();
        // The quoted names are matched against the template's fields, so they keep its spelling,
        // "resourcesContaine" included.
        dungeon::LinkAll(popup.links, f,
                         {{"CharacterMirrorContainer", &popup.characterMirrorContainer},
                          {"ClipStoryContainer", &popup.clipStoryContainer},
                          {"resourcesContaine", &popup.resourcesContaine}});
        dungeon::LinkList(popup.links, f, "TabViews", popup.TabViews);
    });
    registry.Register("MemoryShardPopupTabView", [](SceneObject& o, const ComponentFields& f) {
        auto& tab = o.AddComponent<MemoryShardPopupTabView>();
        ui::AbsTabView<MemoryShardPopupTabType>::Link(tab, f);
    });
}

}  // namespace features
