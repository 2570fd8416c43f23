#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dungeon/ui/controls/ControlLinks.h"
#include "features/worldmap/WorldMapScreenServices.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"

namespace config {
class ShopConfig;
}
namespace platform::engine {
class ComponentFields;
}

namespace features {

// The base of every shop card: what a tab's container makes from its card
// template and shows or hides.
class AbsShopCardView : public platform::inject::View {};

// A shop tab: a scrolling column of cards. When it wakes it runs OnAwake,
// then makes NumOfRowInstantiate() cards from the template at CardViewPath()
// under its table. Show and Hide only toggle it; the cards last as long as
// the container.
class AbsShopContainer : public platform::inject::View {
public:
    // Fewer active cards than this fit the window: the column does not
    // scroll.
    static constexpr int32_t kScrollingCardCount = 4;

    platform::engine::ObjectHandle ScrollView, table;
    dungeon::ControlLinks links;
    std::vector<AbsShopCardView*> CardViews;

    // Makes the cards afresh; a template that does not make a card is
    // logged and leaves the column with the cards made before it.
    void InitTable();
    // Shows the column from its start; the scroll bar goes back to its
    // start a frame later, once the cards are laid out.
    void Show();
    void Hide();
    // The shop table; null, logged, without one.
    std::shared_ptr<const config::ShopConfig> GetShopConfig() const;

    // The template's names of the scroll view and the table.
    static void LinkParts(AbsShopContainer& container, const platform::engine::ComponentFields& fields);

protected:
    virtual void OnAwake() = 0;
    virtual void OnShow() = 0;
    virtual void OnHide() = 0;
    virtual std::string CardViewPath() const = 0;
    virtual int32_t NumOfRowInstantiate() const = 0;

    const WorldMapScreenServices& Services() const { return services; }

private:
    void OnViewAwake() final;
    int32_t ActiveCardCount() const;

    WorldMapScreenServices services;
};

}  // namespace features
