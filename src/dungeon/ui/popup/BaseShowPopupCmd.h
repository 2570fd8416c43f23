#pragma once

#include <fmt/format.h>

#include <memory>
#include <string>
#include <string_view>

#include "helpers/PopupCamera.h"
#include "platform/Error.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Command.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/inject/TypeName.h"
#include "platform/memory/RecycledBlocks.h"

namespace core {
class ResourcesLoader;
}
namespace platform::engine {
class Scene;
}

namespace dungeon {

// What opens a popup: the scene it is made in, the loader of its template and
// the binder that keeps the instance.
struct PopupServices {
    platform::engine::Scene* scene = nullptr;
    core::ResourcesLoader* resources = nullptr;
    platform::inject::InjectionBinder* binder = nullptr;

    // The scene and loader bound in the battle scene, and the scene's own
    // binder the battle's blackboard keeps. Throws platform::Error for a
    // missing one.
    static PopupServices Of(const platform::inject::InjectionBinder& binder);
};

// A popup instance as the binder keeps it: alive while its object is.
template <class T>
struct PopupBinding {
    platform::engine::ObjectHandle object;
    T* popup = nullptr;

    T* Get() const { return object.Alive() ? popup : nullptr; }
};

// Switches a popup UI camera's object (made when the scene has none) on or off.
void SetPopupCameraActive(const PopupServices& services, helpers::PopupCamera camera, bool active);

// Makes the popup's template under a popup UI camera (made when the scene has
// none; the interface layers draw in their own order, whichever camera was
// made first), on the camera's layer when asked, at scale 1; for NONE,
// without a parent. Throws platform::Error when
// the template cannot be made.
platform::engine::SceneObject& MakePopupObject(const PopupServices& services, std::string_view path,
                                               helpers::PopupCamera camera, bool setChildLayer);

// The base of the commands that open a popup: each names the popup's template
// path, the name the instance is bound under and the UI camera it is placed
// under. GetInstance returns the popup bound under that name, else makes the
// template under the camera, binds the instance and returns it, so a popup
// is made once per scene and shown again by later commands.
template <class... Args>
class BaseShowPopupCmd : public platform::inject::Command<Args...> {
public:
    explicit BaseShowPopupCmd(PopupServices services) : services(services) {
        if (services.scene == nullptr || services.resources == nullptr || services.binder == nullptr)
            throw platform::Error("The popup's scene, loader and binder must be set");
    }

    virtual bool IsSetChildLayer() const { return true; }
    virtual helpers::PopupCamera GetCamera() const { return helpers::PopupCamera::UI_1; }
    // A literal, or a text that lives as long as the command: opening a popup
    // builds no path.
    virtual std::string_view GetAssetPath() const = 0;
    virtual std::string GetInjectName() const = 0;

    // Throws platform::Error when the template cannot be made or has no T.
    template <class T>
    T& GetInstance() {
        const std::string name = GetInjectName();
        if (const auto bound = services.binder->TryGet<PopupBinding<T>>(name))
            if (T* popup = bound->Get()) return *popup;
        const std::string_view path = GetAssetPath();
        platform::engine::SceneObject& object = MakePopupObject(services, path, GetCamera(), IsSetChildLayer());
        T* popup = object.GetComponent<T>();
        if (popup == nullptr)
            throw platform::Error(fmt::format("'{0}' has no {1}", path, platform::inject::TypeName<T>()));
        services.binder->Unbind<PopupBinding<T>>(name);
        // Each battle's scene makes its popups again: the binding takes the
        // memory of the last battle's.
        services.binder->Bind<PopupBinding<T>>()
            .ToValue(platform::memory::MakeRecycled<PopupBinding<T>>(PopupBinding<T>{object.Handle(), popup}))
            .ToName(name);
        return *popup;
    }

protected:
    PopupServices services;
};

}  // namespace dungeon
