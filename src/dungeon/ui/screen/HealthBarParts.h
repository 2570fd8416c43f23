#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/view/ModifierCacheComponent.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace platform::engine {
class AssetStore;
}

namespace dungeon {

class ModifierStatusView;

// What the hero's and the boss's health bars share: the bar, the health
// percentage and the row of status icons under a table.
class HealthBarParts {
public:
    // Icons in the status row.
    static constexpr int kStatusIconCount = 14;

    platform::engine::ObjectHandle slider;
    platform::engine::ObjectHandle lb_hpPercent;
    platform::engine::ObjectHandle table;

    // Adds the template paths of the handles above to the view's links.
    void Link(ControlLinks& links, const std::string& sliderPath, const std::string& percentPath,
              const std::string& tablePath);
    // Makes the icons from their template under the table, each hidden, in
    // order. A template that cannot be made is logged and leaves the row empty.
    void MakeStatusIcons(platform::engine::AssetStore& assets);
    // The percentage label and the bar's value for a health ratio. The bars
    // show it every frame: the percentage is written out again only when the
    // ratio is another than the last one shown.
    void ShowHealth(float ratio);
    // Shows, in order, the records whose kind is not Invalid on the first
    // icons, hides the other icons and lays the row out again.
    void ShowStatuses(const battle::ModifierCacheComponent::SpecialInfos& infos) const;
    void ShowStatuses(const std::vector<const battle::IModifierVisualInfo*>& infos) const;

    // The icons, in row order (fewer when their template is missing).
    std::vector<ModifierStatusView*> StatusViews() const;

private:
    template <class Infos>
    void ShowOnIcons(const Infos& infos) const;

    std::vector<platform::engine::ObjectHandle> statusIcons;
    // The last ratio shown, bit for bit, and its percentage text.
    std::optional<std::uint32_t> shownRatio;
    std::string shownPercent;
};

}  // namespace dungeon
