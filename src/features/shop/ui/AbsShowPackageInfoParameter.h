#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/notices/ShowPopupNotifyParameter.h"

namespace config {
struct IProductInfo;
}
namespace helpers {
class DateTime;
}
namespace userdata {
struct ItemInfo;
}

namespace features {

// What the one-product package popup shows and does: one product with its
// rewards, price, title icon and time limit, the buy and browse buttons,
// and the notice queue's two actions it runs when it closes.
class AbsShowPackageInfoParameter : public ui::ShowPopupNotifyParameter {
public:
    AbsShowPackageInfoParameter(std::function<void()> onContinue, std::function<void()> onBreak)
        : ShowPopupNotifyParameter(std::move(onContinue), std::move(onBreak)) {}
    virtual ~AbsShowPackageInfoParameter() = default;

    // Once, when the popup shows this parameter.
    virtual void OnShow() = 0;
    // The rewards the popup lays out.
    virtual std::vector<userdata::ItemInfo> ItemInfos() const = 0;
    virtual const config::IProductInfo& ProductInfo() const = 0;
    // The availability line; may be empty.
    virtual std::string TextAvailable() const = 0;
    virtual void ClickBuy() = 0;
    virtual void ClickNext() = 0;
    virtual void ClickPrevious() = 0;
    virtual std::string Title() const = 0;
    // Whether the title icon shows, at what height (its width following its
    // aspect) and local height, and which sprite it is.
    virtual bool EnableShowIcon() const = 0;
    virtual int32_t IconHeight() const = 0;
    virtual int32_t IconPositionY() const = 0;
    virtual std::string IconName() const = 0;
    // Whether it can be bought; the button text and the availability line
    // follow it.
    virtual bool EnableBuy() const = 0;
    // Whether the offer has a window whose end is shown.
    virtual bool IsLimitedByTime() const = 0;
    virtual helpers::DateTime GetStartTime() const = 0;
    virtual helpers::DateTime GetEndTime() const = 0;
};

}  // namespace features
