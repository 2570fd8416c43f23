#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Result.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/resources/Asset.h"
#include "platform/json/JsonFwd.h"

namespace platform::engine {

// One component entry of a template node: its type name and its other fields.
struct TemplateComponent {
    std::string type;
    std::shared_ptr<const json::Json> fields;  // an object, without "type"

    const json::Json& Fields() const { return *fields; }
};

// One object of a template, with its children in sibling order.
struct TemplateNode {
    std::string name;
    bool active = true;
    int layer = 0;
    Vector3 position{};
    float rotationZ = 0.0f;
    Vector3 scale{1.0f, 1.0f, 1.0f};
    std::vector<TemplateComponent> components;
    std::vector<TemplateNode> children;
};

// A tree of scene objects described in a JSON file under data/templates/
// (the format is described in data/templates/README.md). Scene::Instantiate
// makes independent copies of it.
class SceneTemplate final : public Asset {
public:
    static constexpr AssetKind kKind = AssetKind::Template;

    // Reads a template; the failure names the path, and the node and key at
    // fault. A root without a name is named after the last part of the path.
    static Result<std::shared_ptr<const SceneTemplate>> Parse(std::string path, std::string_view text);

    AssetKind Kind() const override { return kKind; }
    const TemplateNode& Root() const { return root_; }
    const std::string& Name() const { return root_.name; }

    // The texts among its components' fields, at any depth, that start with
    // `root` (matched without regard to case) and go on past it, each once,
    // in the order of the nodes (a node before its children) and of their
    // fields. A fighter's template names in this way the sounds, materials
    // and effects it uses.
    std::vector<std::string> TextsUnder(std::string_view root) const;

    // A copy under the same path whose nodes leave out every component of
    // those types.
    std::shared_ptr<const SceneTemplate> WithoutComponents(std::span<const std::string_view> types) const;

private:
    SceneTemplate(std::string path, TemplateNode root) : Asset(std::move(path)), root_(std::move(root)) {}

    TemplateNode root_;
};

}  // namespace platform::engine
