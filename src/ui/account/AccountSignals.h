#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "core/signals/Signal.h"

namespace userdata {
class UserData;
}

namespace ui {

// Opens the account-linking popup to save the device's account to the cloud
// (isSave) or to load the cloud's onto the device; onSuccess runs after a
// successful save or load.
struct ShowLinkAccountPopupParameter {
    ShowLinkAccountPopupParameter() = default;
    ShowLinkAccountPopupParameter(std::function<void()> onSuccess, bool isSave)
        : OnSuccess(std::move(onSuccess)), IsSave(isSave) {}

    std::function<void()> OnSuccess;
    bool IsSave = false;
};
struct ShowLinkAccountPopupSignal : core::Signal<ShowLinkAccountPopupParameter> {};

// The two accounts side by side before one overwrites the other: `right`
// runs once the player confirmed, `left` when they cancel.
struct ShowFacebookDataSelectionParameter {
    ShowFacebookDataSelectionParameter() = default;
    ShowFacebookDataSelectionParameter(std::shared_ptr<userdata::UserData> local, std::shared_ptr<userdata::UserData> cloud,
                                       std::function<void()> right, std::function<void()> left, bool isSave)
        : local(std::move(local)), cloud(std::move(cloud)), right(std::move(right)), isSave(isSave), left(std::move(left)) {}

    std::shared_ptr<userdata::UserData> local;
    std::shared_ptr<userdata::UserData> cloud;
    std::function<void()> right;
    bool isSave = false;
    std::function<void()> left;
};
struct ShowFacebookDataSelectionPopupSignal : core::Signal<ShowFacebookDataSelectionParameter> {};

}  // namespace ui
