/*
 * Runs the life of a shop tab whose derived class supplies the cards and their content. Waking
 * resolves the linked handles and the screen services, calls the derived hook, then fills the
 * table with card views. Showing activates the tab, lets the derived class choose its cards
 * through OnShow, and sets scrolling from the number left active. The scroll bar follows in a
 * routine one frame later.
 */
#include "features/shop/ui/AbsShopContainer.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "config/registry/ConfigManager.h"
#include "config/shop/ShopConfig.h"
#include "core/DLog.h"
#include "core/routines/KRELCoroutiner.h"
#include "core/routines/Routines.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/worldmap/InstantiateView.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/ScrollView.h"

namespace features {

namespace {

namespace parts = platform::ui::parts;

// The bar goes back to the top once the frame's layout has settled.
core::Routine ResetBarNextFrame(platform::engine::ObjectHandle scrollView) {
    // The scroll view is looked up from its handle after the wait, since the object may be gone by
    // then; the routine then just ends.
    co_await core::WaitFrames{1};
    auto* scroll = parts::ComponentOf<platform::ui::ScrollView>(scrollView);
    if (scroll == nullptr) co_return;
    if (platform::ui::ScrollBar* bar = scroll->VerticalScrollBar()) {
        bar->SetValue(0.0f);
        scroll->UpdateScrollbars();
    }
}

}  // namespace

void AbsShopContainer::LinkParts(AbsShopContainer& container, const platform::engine::ComponentFields& fields) {
    dungeon::LinkAll(container.links, fields, {{"ScrollView", &container.ScrollView}, {"table", &container.table}});
}

void AbsShopContainer::OnViewAwake() {
    // Order matters: InitTable reads the table handle and the binder, and OnAwake comes before it
    // so that a tab can prepare what CardViewPath and NumOfRowInstantiate return.
    links.Resolve(Owner());
    services = WorldMapScreenServices::Of(*this);
    OnAwake();
    InitTable();
}

void AbsShopContainer::InitTable() {
    CardViews.clear();
    platform::engine::SceneObject* rows = table.Get();
    if (rows == nullptr || services.binder == nullptr) {
        core::DLog::LogError(fmt::format("The shop tab {0} has no table to make its cards in", Owner().Name()));
        return;
    }
    const std::string path = CardViewPath();
    // A throw ends the loop but keeps earlier cards: if the third fails, CardViews holds two. Code
    // that walks the cards must therefore use its size, not NumOfRowInstantiate().
    try {
        for (int32_t i = 0; i < NumOfRowInstantiate(); ++i)
            CardViews.push_back(&InstantiateViewUnder<AbsShopCardView>(*services.binder, path, *rows));
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("The shop tab {0} lacks its cards: {1}", Owner().Name(), failure.what()));
    }
    parts::Relayout(table);
}

int32_t AbsShopContainer::ActiveCardCount() const {
    return static_cast<int32_t>(std::count_if(CardViews.begin(), CardViews.end(),
                                              [](const AbsShopCardView* card) { return card->Owner().ActiveSelf(); }));
}

void AbsShopContainer::Show() {
    Owner().SetActive(true);
    auto* scroll = parts::ComponentOf<platform::ui::ScrollView>(ScrollView);
    if (scroll != nullptr) scroll->ResetPosition();
    OnShow();
    // Counted after OnShow, which decides which cards are active: three lock the column, four let
    // it scroll.
    if (scroll != nullptr) scroll->locked = ActiveCardCount() < kScrollingCardCount;
    core::KRELCoroutiner::StartCoroutine(ResetBarNextFrame(ScrollView), true);
}

void AbsShopContainer::Hide() {
    Owner().SetActive(false);
    OnHide();
}

std::shared_ptr<const config::ShopConfig> AbsShopContainer::GetShopConfig() const {
    const auto configs = services.Configs();
    auto shop = configs ? configs->GetConfig<config::ShopConfig>() : nullptr;
    if (!shop) core::DLog::LogError("The shop tab has no shop table");
    return shop;
}

}  // namespace features
