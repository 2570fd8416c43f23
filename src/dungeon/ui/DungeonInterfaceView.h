#pragma once

#include <string>

#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"

namespace dungeon {

class IDungeonInterfaceLogic;

// The root of the battle screen's interface in the dungeon modes (a mediated
// view), made from "GUIPrefabs/Dungeon/DungeonInterfaceView". Its template
// names the child that holds the controls ("inputContainer"). The screen's
// parts come with the dungeon interface; Init shows the mode's dungeon name
// and stage description.
class DungeonInterfaceView final : public platform::inject::View {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Dungeon/DungeonInterfaceView";

    // The name of the controls' holder, as the template writes it.
    std::string inputContainerName;

    void Init(IDungeonInterfaceLogic& interfaceLogic);

    // Null when the template has no such child.
    platform::engine::SceneObject* InputContainer() const { return inputContainer.Get(); }
    const std::string& DungeonName() const { return dungeonName; }
    const std::string& StageDesc() const { return stageDesc; }
    int InitCount() const { return initCount; }

private:
    void OnViewAwake() override;

    platform::engine::ObjectHandle inputContainer;
    std::string dungeonName;
    std::string stageDesc;
    int initCount = 0;
};

}  // namespace dungeon
