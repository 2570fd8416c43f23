/*
 * Drives the widgets common to the health bars through object handles, so a widget that is missing
 * or destroyed is skipped. Link registers the paths, MakeStatusIcons then fills the table with a
 * fixed pool of hidden icons, and the Show methods reuse that pool without creating or destroying
 * objects.
 */
#include "dungeon/ui/screen/HealthBarParts.h"

#include <fmt/format.h>

#include <bit>
#include <cstdint>

#include "core/DLog.h"
#include "dungeon/ui/screen/FighterReadouts.h"
#include "dungeon/ui/screen/ModifierStatusView.h"
#include "platform/engine/scene/InstantiateTemplate.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ProgressBar.h"

namespace dungeon {

using platform::engine::SceneObject;

void HealthBarParts::Link(ControlLinks& links, const std::string& sliderPath, const std::string& percentPath,
                          const std::string& tablePath) {
    // This only registers the paths. Until the owning view resolves its links the handles are
    // empty, and the methods that use them do nothing.
    links.Add(slider, sliderPath);
    links.Add(lb_hpPercent, percentPath);
    links.Add(table, tablePath);
}

void HealthBarParts::MakeStatusIcons(platform::engine::AssetStore& assets) {
    SceneObject* row = table.Get();
    // The table must be linked by now, because the icons are created as its children and in its
    // scene.
    if (row == nullptr) return;
    for (int i = 0; i < kStatusIconCount; ++i) {
        auto made = platform::engine::InstantiateTemplate(assets, row->OwnerScene(), ModifierStatusView::kTemplatePath, row);
        if (!made.Ok()) {
            core::DLog::LogError(made.ErrorMessage());
            // Stops at the first failure, so a broken template logs one error and not one for each
            // of the 14 icons.
            return;
        }
        SceneObject* icon = made.Value();
        icon->SetActive(false);
        statusIcons.push_back(icon->Handle());
    }
}

void HealthBarParts::ShowHealth(float ratio) {
    if (SceneObject* object = lb_hpPercent.Get()) {
        if (auto* label = object->GetComponent<platform::ui::Label>()) {
            // Comparing bits rather than floats makes a NaN equal to itself, so it does not
            // rebuild the text on every frame. The first call always builds it, since shownRatio
            // starts empty.
            const std::uint32_t bits = std::bit_cast<std::uint32_t>(ratio);
            if (shownRatio != bits) {
                shownPercent = HealthPercentText(ratio);
                shownRatio = bits;
            }
            // The label is assigned on every call, even when the cached text is reused.
            label->text = shownPercent;
        }
    }
    if (SceneObject* object = slider.Get())
        if (auto* bar = object->GetComponent<platform::ui::ProgressBar>()) bar->SetValue(ratio);
}

// Walks the icons in place: the bars show their statuses every frame.
template <class Infos>
void HealthBarParts::ShowOnIcons(const Infos& infos) const {
    auto next = statusIcons.begin();
    // Hands out the next icon that still exists and has its view, or null at the end of the row.
    // The iterator moves on before the return, so no icon is given out twice.
    const auto nextView = [&]() -> ModifierStatusView* {
        while (next != statusIcons.end()) {
            if (SceneObject* icon = (next++)->Get())
                if (auto* view = icon->GetComponent<ModifierStatusView>()) return view;
        }
        return nullptr;
    };
    ModifierStatusView* view = nextView();
    // With records A, Invalid, B, the first icon shows A and the second shows B: a skipped record
    // uses up no icon and leaves no gap.
    for (const auto& info : infos) {
        // Records beyond the last usable icon are not shown.
        if (view == nullptr) break;
        if (info == nullptr || info->Type() == battle::ModifierVisualType::Invalid) continue;
        view->Show(*info);
        view = nextView();
    }
    // Starts with the icon fetched but not filled, so statuses left from the previous call do not
    // linger.
    for (; view != nullptr; view = nextView()) view->Hide();
    if (SceneObject* row = table.Get())
        if (auto* layout = row->GetComponent<platform::ui::Layout>()) layout->Reposition();
}

void HealthBarParts::ShowStatuses(const battle::ModifierCacheComponent::SpecialInfos& infos) const {
    ShowOnIcons(infos);
}

void HealthBarParts::ShowStatuses(const std::vector<const battle::IModifierVisualInfo*>& infos) const {
    ShowOnIcons(infos);
}

std::vector<ModifierStatusView*> HealthBarParts::StatusViews() const {
    std::vector<ModifierStatusView*> views;
    for (const auto& handle : statusIcons)
        if (SceneObject* icon = handle.Get())
            if (auto* view = icon->GetComponent<ModifierStatusView>()) views.push_back(view);
    return views;
}

}  // namespace dungeon
