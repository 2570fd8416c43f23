#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "dungeon/ui/controls/ControlLinks.h"
#include "features/crafting/ReforgePreview.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"
#include "userdata/records/EquipmentCollectData.h"
#include "userdata/records/RuneAndMaterial.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace features {

class EquipmentCardInfo;
class ReforgeUtils;
class RuneSimpleInfoView;

// One preview row: a type label and a value label in the UI kit's colour
// markup (see FormatReforgeRow).
class ReforgeStatRowView final : public platform::engine::Component {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Rune/ReforgeStatRowView";

    platform::engine::ObjectHandle lb_type, lb_value, sp_dot;
    dungeon::ControlLinks links;

    // Hidden for a row without a value.
    void Show(const ReforgePreviewRow& row);
    void Hide() { Owner().SetActive(false); }

protected:
    void Awake() override { links.Resolve(Owner()); }
};

// The before/after preview of what a reforge kind draws again: four rows
// a side, the current state on the left and the prediction on the right.
class ReforgeChangePreview final : public platform::inject::View {
public:
    static constexpr int maxRow = 4;

    platform::engine::ObjectHandle arrow, lelfLabel, rightLabel, leftContainer, rightContainer;
    dungeon::ControlLinks links;
    std::vector<ReforgeStatRowView*> leftStatRowViews, rightStatRowViews;

    // Undefined hides the preview.
    void Show(const userdata::EquipmentCollectData& piece, config::ReforgeType reforgeType);
    void Hide() { Owner().SetActive(false); }

protected:
    void OnViewAwake() override;
};

// The reforge tab of the rune manager: the piece, the chosen reforge rune,
// the piece's reforges against its limit, the preview and the price. A rune
// the tab's rules refuse is told with a tooltip and not chosen; tapping the
// chosen kind again clears the choice. The reforge button sends the request
// (asking first when a socket reforge would empty filled slots).
class RuneManagerPopupEquipmentForge final : public platform::inject::View {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Rune/RuneManagerPopupEquipmentForge";

    platform::engine::ObjectHandle btnClose, btnReforgeFree, btnReforgePrice, widgetItem, widgetRune, lbReforeTime,
        lbReforePrice, tablePrice, changePreview;
    dungeon::ControlLinks links;
    std::optional<userdata::EquipmentCollectData> equipmentCollectData;
    std::optional<userdata::Rune> runeData;

    void Show(const userdata::EquipmentCollectData& piece);
    // The piece again (after a reforge or a take); the chosen rune stays
    // while the hero holds one and the rules still allow it.
    void Refresh(const userdata::EquipmentCollectData& piece);
    void SetRune(const std::optional<userdata::Rune>& rune);
    void Hide() { Owner().SetActive(false); }
    void ListenerOnClose(std::function<void()> action) { onClose = std::move(action); }
    void OnClickReforgeBtn();

    // The rules in order, with their tooltip when asked; no rune passes.
    bool ValidateRune(const std::optional<userdata::Rune>& rune, bool showTooltip);

    EquipmentCardInfo* Card() const { return equipmentCard; }
    RuneSimpleInfoView* RuneCard() const { return runeCard; }
    ReforgeChangePreview* Preview() const;

protected:
    void OnViewAwake() override;

private:
    std::optional<ReforgeUtils> Rules() const;
    // The piece in its cell and its reforges against the limit.
    void ShowPiece(const userdata::EquipmentCollectData& piece);
    void ShowReforgeTimes();
    void ShowRune();
    void ShowForgePrediction();
    void ShowPrice();
    void SendReforgeSignal();
    void Tell(const char* key) const;

    std::function<void()> onClose = [] {};
    EquipmentCardInfo* equipmentCard = nullptr;
    RuneSimpleInfoView* runeCard = nullptr;
};

void RegisterReforgeTabComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
