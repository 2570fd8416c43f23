#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/views/ItemLocationId.h"

namespace config {
struct BundlePackageProductInfo;
}

namespace ui {

// What the three-product package popup shows and does: up to three bundle
// rows of one category, where it was opened from, the browse buttons and
// what closing it runs.
class AbsShowPackageThreeProductParameter {
public:
    virtual ~AbsShowPackageThreeProductParameter() = default;

    virtual void Close() = 0;
    // The rows; the popup shows the first three.
    virtual const std::vector<const config::BundlePackageProductInfo*>& BundlePackageProductInfos() const = 0;
    // The bundle category: the popup's title and its skip preference.
    virtual const std::string& Category() const = 0;
    // The analytics location it was opened from (an ItemLocationId).
    virtual int32_t ShownFrom() const = 0;
    // Whether both browse buttons show.
    virtual bool EnableNext() const = 0;
    virtual void Next() = 0;
    virtual void Previous() = 0;
};

// The bundles of one category, without browsing; closing runs the action
// its opener gave.
class DefaultBundlePackageThreeProductParameter final : public AbsShowPackageThreeProductParameter {
public:
    DefaultBundlePackageThreeProductParameter(std::vector<const config::BundlePackageProductInfo*> products,
                                              std::string category, std::function<void()> onClose,
                                              ItemLocationId itemLocationId)
        : bundlePackageProductInfos(std::move(products)),
          category(std::move(category)),
          onClose(std::move(onClose)),
          itemLocationId(itemLocationId) {}

    void Close() override {
        if (onClose) onClose();
    }
    const std::vector<const config::BundlePackageProductInfo*>& BundlePackageProductInfos() const override {
        return bundlePackageProductInfos;
    }
    const std::string& Category() const override { return category; }
    int32_t ShownFrom() const override { return static_cast<int32_t>(itemLocationId); }
    bool EnableNext() const override { return false; }
    void Next() override {}
    void Previous() override {}

private:
    std::vector<const config::BundlePackageProductInfo*> bundlePackageProductInfos;
    std::string category;
    std::function<void()> onClose;
    ItemLocationId itemLocationId;
};

}  // namespace ui
