#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "av/localization/LocalizationText.h"
#include "features/equipment/CosmeticGalleryValidators.h"
#include "helpers/EnumNames.h"
#include "platform/engine/scene/ComponentsInChildren.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/engine/scene/SceneObject.h"
#include "ui/tabs/AbsTabView.h"

namespace features {

// A tab button over one of the gallery's tab enumerations; its labels read
// "COSMETIC_GALLERY_TAB_" and the value's name.
template <class T>
class ICosmeticGalleryTabView : public ui::AbsTabView<T> {
public:
    static constexpr const char* kTabKeyPrefix = "COSMETIC_GALLERY_TAB_";

    std::string GetTabName(T type) override {
        return av::LocalizationText::GetString(kTabKeyPrefix + helpers::EnumToString(type), true);
    }
};

class CosmeticGalleryTabView final : public ICosmeticGalleryTabView<CosmeticGalleryTabType> {};
class CosmeticGalleryRecommendTabView final : public ICosmeticGalleryTabView<CosmeticGalleryRecommendTabType> {};
class CosmeticGallerySetSubTabView final : public ICosmeticGalleryTabView<CosmeticGallerySetSubTabType> {};
class CosmeticGalleryWeaponSubTabView final : public ICosmeticGalleryTabView<CosmeticGalleryWeaponSubTabType> {};
class CosmeticGalleryArmorSubTabView final : public ICosmeticGalleryTabView<CosmeticGalleryArmorSubTabType> {};
class CosmeticGalleryWingSubTabView final : public ICosmeticGalleryTabView<CosmeticGalleryWingSubTabType> {};

// A tab group whatever its enumeration, as the popup switches them.
class ICosmeticGalleryTabGroup {
public:
    virtual ~ICosmeticGalleryTabGroup() = default;
    virtual void ActiveTab() = 0;
    virtual void DeactiveTab() = 0;
};

// One group of tab buttons under a container: the i-th button stands for
// the enumeration's i-th value (buttons past the last value are hidden),
// and activating the group starts on its default, whichever tab was on
// when it was left.
template <class T, class V>
class TabInfo final : public ICosmeticGalleryTabGroup {
public:
    TabInfo(T defaultTab, std::function<void(T)> onSelectTab, platform::engine::ObjectHandle tabContainer)
        : curSelect(defaultTab), _tabContainer(std::move(tabContainer)) {
        const platform::engine::SceneObject* container = _tabContainer.Get();
        if (container == nullptr) return;
        tabViews = platform::engine::ComponentsInChildren<V>(*container);
        const auto values = helpers::EnumMembers<T>();
        for (std::size_t i = 0; i < tabViews.size(); ++i) {
            if (i < values.size())
                tabViews[i]->Init(values[i].value, onSelectTab);
            else
                tabViews[i]->Owner().SetActive(false);
        }
    }

    void ActiveTab() override {
        if (platform::engine::SceneObject* container = _tabContainer.Get()) container->SetActive(true);
        for (const auto& view : tabViews)
            if (view->Owner().ActiveInHierarchy()) view->OnChangeTab(curSelect);
    }
    void DeactiveTab() override {
        if (platform::engine::SceneObject* container = _tabContainer.Get()) container->SetActive(false);
    }

    const std::vector<std::shared_ptr<V>>& TabViews() const { return tabViews; }

    const T curSelect;

private:
    platform::engine::ObjectHandle _tabContainer;
    std::vector<std::shared_ptr<V>> tabViews;
};

}  // namespace features
