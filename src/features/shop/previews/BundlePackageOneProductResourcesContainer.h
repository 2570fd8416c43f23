#pragma once

#include <optional>
#include <string>
#include <vector>

#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"
#include "userdata/records/ItemInfo.h"

namespace platform::engine {
class ComponentFields;
}

namespace features {

// One resource line of a package: the amount in bold and what it is.
class OneProductResourcesView final : public platform::inject::View {
public:
    platform::engine::ObjectHandle lb_quantity;
    dungeon::ControlLinks links;

    // The essences show their quantity, souls and crystals their value (the
    // amount of such a reward); any other reward leaves the line as it is.
    void Show(const userdata::ItemInfo& itemInfo);
    void Hide();

    // The line's text for the reward; none for a reward it does not show.
    static std::optional<std::string> QuantityText(const userdata::ItemInfo& itemInfo);
    static void Link(OneProductResourcesView& view, const platform::engine::ComponentFields& fields);

private:
    void OnViewAwake() override { links.Resolve(Owner()); }
};

// The resources column of the plus and relic package popups: the souls,
// crystals and the two essences of the package, each line hidden when the
// package has none of it (the essence lines may be missing from a template).
class BundlePackageOneProductResourcesContainer final : public platform::inject::View {
public:
    static constexpr const char* kFields[] = {"soul", "gem"};
    // The legendary and the ultimate essence are crafting materials 3 and 4.
    static constexpr int32_t kLegendaryEssence = 3;
    static constexpr int32_t kUltimateEssence = 4;

    platform::engine::ObjectHandle soul, gem, legendaryEssence, ultimateEssence;
    dungeon::ControlLinks links;

    void Show(const std::vector<userdata::ItemInfo>& itemInfos);
    bool HideGem() const { return hideGem; }
    bool HideSoul() const { return hideSoul; }

    static void Link(BundlePackageOneProductResourcesContainer& view, const platform::engine::ComponentFields& fields);

private:
    void OnViewAwake() override { links.Resolve(Owner()); }

    bool hideGem = false;
    bool hideSoul = false;
};

}  // namespace features
