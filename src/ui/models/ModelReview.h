#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace app {
class DisplayCharacterInfo;
}
namespace core {
class ResourcesLoader;
}
namespace dungeon {
class AddWingToCharacterModelAction;
class EquipmentVisualRules;
class HeroEquipmentDresser;
}  // namespace dungeon
namespace platform::engine {
class SceneObject;
class SceneTemplate;
}  // namespace platform::engine
namespace platform::inject {
class InjectionBinder;
}
namespace userdata {
class MainCharacterData;
}

namespace ui {

class LoadModelLogic;

// What dresses a preview model as the battle dresses the hero: the
// equipment rules say which looks the hero wears (none without them), the
// shared dresser puts them on against the equipment visual table, and the
// wing action adds the wing.
struct ModelDressing {
    std::shared_ptr<dungeon::EquipmentVisualRules> rules;
    std::shared_ptr<dungeon::HeroEquipmentDresser> dresser;
    std::shared_ptr<dungeon::AddWingToCharacterModelAction> addWing;

    // What the context binds of them.
    static ModelDressing Of(const platform::inject::InjectionBinder& binder);
};

namespace Utils {

using ModelLoaded = std::function<void(platform::engine::SceneObject& model)>;

// Loads the hero template of the hero's group and sub-id through the
// resources, places a copy under the logic's root (on the root's layer, the
// root shown), dressed in the weapon, chest armour and helmet the hero wears
// (a cosmetic look before the worn one) and its wing, and then calls back
// with it. The looks are taken when the load starts. A template that cannot
// be loaded is logged and nothing is placed; so is nothing when the logic
// was let go or its root is gone by the time the template arrives.
void LoadModelReview(const userdata::MainCharacterData& hero, const ModelDressing& dressing,
                     core::ResourcesLoader& resourcesLoader, ModelLoaded callBack,
                     const std::shared_ptr<LoadModelLogic>& loadModelLogic);

// The same for a look no hero wears: the hero template of the group and
// sub-id dressed in the look's slots.
void LoadModelReview(int32_t groupId, int32_t subId, const app::DisplayCharacterInfo& look,
                     const ModelDressing& dressing, core::ResourcesLoader& resourcesLoader, ModelLoaded callBack,
                     const std::shared_ptr<LoadModelLogic>& loadModelLogic);

// Loads a model template by path for a preview: the template reaches
// onTemplate on a later tick; a path that is missing or holds no template is
// logged, naming what was loading.
void LoadModelTemplate(core::ResourcesLoader& resourcesLoader, const std::string& path, const char* what,
                       std::function<void(const platform::engine::SceneTemplate&)> onTemplate);

// Places a copy of a loaded model template under the logic's root as the
// previews do: without its colliders, on the root's layer, the root shown,
// fitted by the logic.
// Null when the copy cannot be made (logged).
platform::engine::SceneObject* PlaceModel(LoadModelLogic& loadModelLogic, const platform::engine::SceneTemplate& model);

// Destroys every child of a model root.
void ClearModel(platform::engine::SceneObject& root);

}  // namespace Utils

}  // namespace ui
