#pragma once

#include <functional>

#include "dungeon/signals/DungeonSignalParameters.h"
#include "dungeon/ui/DungeonPopups.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace dungeon {

// The short banner of an item picked up during the run: it describes the
// item, plays its show-and-hide animation and, when that ends, hides and
// calls the one who showed it (who then shows the next item); a banner with
// nothing to play ends at once. The back key leaves it alone.
class DungeonPickupPopup final : public DungeonPopupView {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Dungeon/DungeonPickupPopup";

    // Designer values.
    platform::engine::ObjectHandle sp_icon;
    platform::engine::ObjectHandle sp_rarity;
    platform::engine::ObjectHandle sp_bg;
    platform::engine::ObjectHandle lb_enhance;
    platform::engine::ObjectHandle lb_rarity;
    platform::engine::ObjectHandle lb_tier;
    platform::engine::ObjectHandle lb_text;
    platform::engine::ObjectHandle PlayTween;
    platform::engine::ObjectHandle wg;
    platform::engine::ObjectHandle wg_tier;
    ControlLinks links;

    void Show(DungeonPickupParameters parameters);
    const DungeonPickupParameters& Parameters() const { return parameters; }
    // The icon's height when the popup was made.
    int OriginalHeight() const { return originalHeight; }

private:
    // Hides the banner and hands over to whoever showed it.
    void End();
    void OnPopupAwake() override;
    void Describe(const userdata::ItemInfo& item);

    DungeonPickupParameters parameters;
    // The one who showed the banner; may be empty.
    std::function<void()> onFinish;
    int originalHeight = 0;
};

}  // namespace dungeon
