#pragma once

namespace dungeon {

class BasePopup;

// The popups shown, in the order they were shown, as every popup reports
// itself: shown on each activation, disabled on each deactivation, destroyed
// with its object, and backed out of when the back key closed it. The
// application's popup manager implements it; a context without one has no
// stack, and each of its popups counts as the topmost.
class PopupStack {
public:
    virtual ~PopupStack() = default;

    virtual void ShowPopup(BasePopup& popup) = 0;
    // showAnotherPopup: the popup hid itself to open another one.
    virtual void DisablePopup(BasePopup& popup, bool showAnotherPopup) = 0;
    virtual void DestroyPopup(BasePopup& popup) = 0;
    // After the popup hid itself by the back key: may reopen the screen it
    // came from.
    virtual void BackPopup(BasePopup& popup) = 0;
    virtual bool HasPopupShow() const = 0;
    // The popup is the last one shown; with none shown, any popup is.
    virtual bool IsLastestPopup(const BasePopup& popup) const = 0;
};

}  // namespace dungeon
