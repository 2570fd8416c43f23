#pragma once

#include <string>

#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/View.h"

namespace config {
struct IProductInfo;
}
namespace platform::engine {
class ComponentFields;
}

namespace features {

// The widgets every package row of the package popups shows, on the shared
// row template. The rows of each popup are views of their own on the same
// object that fill these widgets through DisplayView.
class BasePackView final : public platform::inject::View {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Shop/BasePackView";
    // The template fields, in the order a row lists its widgets.
    static constexpr const char* kFields[] = {"lb_reward",    "lb_title", "lb_price", "lb_priceBase", "lb_available",
                                              "lb_sale",      "sp_icon",  "btn_buy",  "wg_sale",      "wg_x2"};

    platform::engine::ObjectHandle lb_reward, lb_title, lb_price, lb_priceBase, lb_available, lb_sale, sp_icon, btn_buy,
        wg_sale, wg_x2;
    dungeon::ControlLinks links;

    // The product's prices, name, icon and sale, and the reward text given.
    void DisplayView(const config::IProductInfo& productInfo, const std::string& rewardDescription);

    static void Link(BasePackView& view, const platform::engine::ComponentFields& fields);

private:
    void OnViewAwake() override { links.Resolve(Owner()); }
};

// Makes an instance of the row template a row of type T: T is added beside
// the row's widgets and fills them through the BasePackView it finds there.
// Null when the object is no package row.
template <class T>
T* MapClassValue(platform::engine::SceneObject& item) {
    if (item.GetComponent<BasePackView>() == nullptr) return nullptr;
    return &item.AddComponent<T>();
}

}  // namespace features
