#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "features/shop/bundles/BundleTriggers.h"
#include "ui/notices/AbsPopupNotify.h"
#include "ui/notices/PopupNotifyManager.h"

namespace config {
class ConfigManager;
struct BundlePackageProductInfo;
}  // namespace config

// The bundle categories that offer themselves as the player enters a
// screen.
namespace features {

// One category's automatic offer. It is made when the remote switch
// "auto_notify_bundle" and the EnablePopupPackage feature allow it, one of
// the category's trigger lists passes entirely, the category was not
// skipped today, and its products are not sold out for the period; a
// positive test stamps the screen's time (read by GLOBAL_INTERVAL).
// Categories are read from the shop table at every test, so an offer's
// products are those in their window at that moment.
class AbsBundlePackageProductNotify : public ui::AbsPopupNotify {
public:
    // One trigger of a list, built afresh for each test.
    class ITrigger {
    public:
        virtual ~ITrigger() = default;
        virtual bool IsTrigger() = 0;
    };
    class DefaultTrigger;
    class DungeonLoseTrigger;
    class OutOfStockTrigger;
    class MainSceneTrigger;
    class WorldmapTrigger;
    class ShopResourcesTrigger;
    class ShopCardTrigger;
    class ShopVendorTrigger;
    class InventoryTrigger;
    class TimeTrigger;
    class RateTrigger;
    class AvailbleTimeTrigger;
    class ChestTrigger;
    class LevelTrigger;
    class GlobalTimeTrigger;
    class PetListTrigger;

    AbsBundlePackageProductNotify(std::string category, ui::NoticeSources sources);

    // Opens the offer of the last positive test; an error is logged and the
    // queue goes on.
    void Process(std::function<void()> onContinue, std::function<void()> onBreak) override;
    bool IsNotify(const std::string& sceneName) override;
    std::vector<std::string> SceneActive() const override { return Scene(); }
    // A pending loss triggers at most one offer: shown, it is forgotten.
    void OnShow() override;

    const std::string& GetPackagesCategory() const { return category; }
    virtual bool IsOneProduct() const = 0;
    virtual std::vector<std::string> Scene() const = 0;
    // The products of the last positive test.
    const std::vector<const config::BundlePackageProductInfo*>& Packages() const { return packages; }

    // The trigger of one entry, by its type; an unknown type never passes.
    static std::unique_ptr<ITrigger> CreateTrigger(const BundleTriggerInfo& trigger, const BundleTriggerContext& context);
    // The lists tried in order; one passes when it has entries and every one
    // of them passes (stopping at the first that fails). An error in a list
    // is logged and fails that list.
    static bool IsTriggered(const config::BundlePackageCategoryInfo& row, const BundleTriggerContext& context);

protected:
    virtual void OnExcute(const std::vector<const config::BundlePackageProductInfo*>& productInfos,
                          std::function<void()> onContinue, std::function<void()> onBreak) = 0;

    std::string category;
    ui::NoticeSources sources;

private:
    bool PassesDailySkip(int64_t now) const;
    bool IsSoldOut(userdata::MainCharacterData* hero) const;

    std::vector<const config::BundlePackageProductInfo*> packages;
};

// A one-product category: its first product in the one-product popup,
// paging through the one-product offers.
class BundlePackageOneProductNotify final : public AbsBundlePackageProductNotify {
public:
    using AbsBundlePackageProductNotify::AbsBundlePackageProductNotify;
    bool IsOneProduct() const override { return true; }
    std::vector<std::string> Scene() const override;

protected:
    void OnExcute(const std::vector<const config::BundlePackageProductInfo*>& productInfos,
                  std::function<void()> onContinue, std::function<void()> onBreak) override;
};

// A three-product category: its products side by side.
class BundlePackageThreeProductNotify final : public AbsBundlePackageProductNotify {
public:
    using AbsBundlePackageProductNotify::AbsBundlePackageProductNotify;
    bool IsOneProduct() const override { return false; }
    std::vector<std::string> Scene() const override;

protected:
    void OnExcute(const std::vector<const config::BundlePackageProductInfo*>& productInfos,
                  std::function<void()> onContinue, std::function<void()> onBreak) override;
};

// One offer step per category row of the shop table, in table order.
void AddBundlePackageNotices(ui::PopupNotifyManager& manager, config::ConfigManager& configManager,
                             const ui::NoticeSources& sources);

}  // namespace features
