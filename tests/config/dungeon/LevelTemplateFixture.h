/*
 * Builds level templates as JSON trees and turns them into live scene objects for the tests. Node,
 * At, Spawn and Layout compose a tree; LevelTemplateScene parses it, instantiates it and hands
 * back the root or its inspector; PathOf then names an object by its place below the root. The
 * scene object owns the registry, the scene and the templates, so it must stay alive while the
 * references it returned are in use.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config/dungeon/level/DungeonConfigInspector.h"
#include "config/dungeon/level/LevelTemplateComponents.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/json/Json.h"

namespace config_test {

// A scene that knows the level-template components and instantiates
// templates written as JSON text.
class LevelTemplateScene {
public:
    // Registration comes before the first Instantiate, because templates refer to components by
    // type name, such as TriggerComponent.
    LevelTemplateScene() { config::RegisterLevelTemplateComponents(registry_); }

    // The root of the instantiated template; fails the test on a failure.
    platform::engine::SceneObject& Instantiate(const std::string& json, const std::string& path = "Test/Level") {
        auto parsed = platform::engine::SceneTemplate::Parse(path, json);
        // Throws instead of using an ASSERT macro, which works only in functions returning void.
        // GoogleTest reports an exception that escapes a test as a failure.
        if (!parsed.Ok()) throw std::runtime_error(parsed.ErrorMessage());
        // The parsed template is kept for the lifetime of this object, not just for the call.
        templates_.push_back(parsed.Value());
        auto made = scene_.Instantiate(*templates_.back());
        if (!made.Ok()) throw std::runtime_error(made.ErrorMessage());
        return *made.Value();
    }

    // The failure message of instantiating the template, or "" when it
    // instantiates.
    std::string FailureOf(const std::string& json, const std::string& path = "Test/Level") {
        // Takes the same steps as Instantiate but returns the message of whichever step fails,
        // parsing or instantiating, so a test can compare the text.
        auto parsed = platform::engine::SceneTemplate::Parse(path, json);
        if (!parsed.Ok()) return parsed.ErrorMessage();
        templates_.push_back(parsed.Value());
        auto made = scene_.Instantiate(*templates_.back());
        return made.Ok() ? "" : made.ErrorMessage();
    }

    template <class Inspector = config::DungeonConfigInspector>
    Inspector& InspectorOf(const platform::json::Json& tree) {
        // The tree is dumped to text so that it passes through the same parser as a hand-written
        // template. The inspector must sit on the root object, where Layout puts it.
        auto* inspector = Instantiate(platform::json::Dump(tree)).GetComponent<Inspector>();
        if (!inspector) throw std::runtime_error("the template has no inspector");
        return *inspector;
    }

    platform::engine::Scene& GetScene() { return scene_; }

private:
    // Must be declared before scene_: members are initialized in the order of declaration, and
    // scene_ is built from this registry.
    platform::engine::ComponentRegistry registry_;
    platform::engine::Scene scene_{registry_};
    std::vector<std::shared_ptr<const platform::engine::SceneTemplate>> templates_;
};

using platform::json::Json;

// Template nodes written as JSON trees.
inline platform::json::Json Node(const std::string& name, platform::json::Json children = platform::json::Json::array(),
                                       platform::json::Json components = platform::json::Json::array()) {
    Json node = {{"name", name}};
    // Empty arrays are left out, so a plain node is written with nothing but its name.
    if (!children.empty()) node["children"] = std::move(children);
    if (!components.empty()) node["components"] = std::move(components);
    return node;
}

inline platform::json::Json At(Json node, float x, float y = 0.0f) {
    // The node was taken by value, so the caller's tree does not change. The third coordinate is
    // fixed at 0.
    node["position"] = Json::array({x, y, 0});
    return node;
}

// A spawn trigger object of a wave.
inline platform::json::Json Spawn(const std::string& name, int wave, const std::string& monster = "1002_1_1", bool active = true) {
    Json node = Node(name, Json::array(),
                     Json::array({{{"type", "TriggerComponent"},
                                   {"wave", wave},
                                   {"startTriggerInspector.triggerName", "WaitForSeconds"},
                                   {"mainTriggerInspector.triggerName", "SpawnOverTime"},
                                   {"mainTriggerInspector.monsterId", monster},
                                   {"mainTriggerInspector.spawnCount", 1}}}));
    // The key is written just for a disabled object; a node without it counts as active.
    if (!active) node["active"] = false;
    return node;
}

inline platform::json::Json Layout(Json stages, bool grouped, Json extraChildren = Json::array(), const std::string& type = "DungeonConfigInspector",
            Json extraFields = Json::object()) {
    Json inspector = {{"type", type}, {"dungeonId", 7}, {"heroPosition", "Hero"}, {"groupStageSpawnerByWave", grouped}};
    // Extra fields are merged last and replace a default of the same name.
    inspector.update(extraFields);
    // Tests reach into the tree by index: Hero is child 0, SpawnPos is child 1, and the extra
    // children follow. Changing this order breaks them.
    Json children = Json::array({At(Node("Hero"), -1.0f), Node("SpawnPos", std::move(stages))});
    for (auto& child : extraChildren) children.push_back(child);
    return Node("Level", std::move(children), Json::array({inspector}));
}

// The path of names from the root down to the object ("SpawnPos/stage0").
inline std::string PathOf(const platform::engine::SceneObject& object, const platform::engine::SceneObject& root) {
    std::string path;
    // Walks up through the parents and puts each name in front. The root's own name is left out,
    // and the root itself gives an empty path.
    for (const auto* at = &object; at && at != &root; at = at->Parent()) {
        path = path.empty() ? at->Name() : at->Name() + "/" + path;
    }
    return path;
}

}  // namespace config_test
