#pragma once

#include <string>

#include "dungeon/signals/DungeonSignalParameters.h"
#include "dungeon/ui/popup/BasePopup.h"

namespace dungeon {

// The battle's popups (made from their templates under "GUIPrefabs/Dungeon/").
// Each keeps what it was last asked to show and opens its object; their
// widgets come with the battle HUD's screens. They close through their own
// buttons and signals, not the back key, unless one says otherwise.
class DungeonPopupView : public BasePopup {
public:
    int ShowCount() const { return showCount; }
    bool EnableBack() const override { return false; }

protected:
    // Counts the showing and switches the popup's object on.
    void Open();

private:
    int showCount = 0;
};

// The loss: "YOU_DIED" or "MISSION_FAILED", the video protection offered
// when the parameters say so.
class DungeonLosePopup final : public DungeonPopupView {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Dungeon/DungeonLosePopup";

    void Show(ShowDungeonLosePopupParameters parameters);
    const ShowDungeonLosePopupParameters& Parameters() const { return parameters; }
    // The localisation key of the popup's title.
    std::string TitleKey() const;

private:
    ShowDungeonLosePopupParameters parameters;
};

class DungeonPausePopup final : public DungeonPopupView {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Dungeon/DungeonPausePopup";

    void Show() { Open(); }
};

// An item picked up; its onHide runs when the notice hides.
class DungeonPickupPopup final : public DungeonPopupView {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Dungeon/DungeonPickupPopup";

    void Show(DungeonPickupParameters parameters);
    const DungeonPickupParameters& Parameters() const { return parameters; }

private:
    DungeonPickupParameters parameters;
};

}  // namespace dungeon
