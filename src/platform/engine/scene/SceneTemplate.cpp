/*
 * Turns the JSON text of a template into a tree of nodes and answers questions about that tree.
 * Parse first builds the JSON, then NodeReader checks and converts it node by node, moving
 * component fields out instead of copying them; a problem at any depth is thrown as an Error and
 * comes back from Parse as a Failure naming the template and the node. TextsUnder and
 * WithoutComponents then walk the finished tree recursively, and neither changes it.
 */
#include "platform/engine/scene/SceneTemplate.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/Error.h"
#include "platform/engine/scene/Layers.h"
#include "platform/json/Json.h"

namespace platform::engine {
namespace {

// Throws platform::Error with the problem; the caller adds the path.
class NodeReader {
public:
    // Takes the components' fields out of `value`.
    TemplateNode Read(json::Json& value, const std::string& nodePath, bool isRoot, std::string defaultName) {
        if (!value.is_object()) Fail(nodePath, "a node must be a JSON object");
        TemplateNode node;
        // The root comes with the last part of the template's path as its default, a child with an
        // empty text, so a child without a name fails the check after the loop.
        node.name = std::move(defaultName);
        for (const auto& [key, field] : value.items()) {
            if (key == "name") {
                if (!field.is_string() || field.get<std::string>().empty()) Fail(nodePath, "'name' must be a non-empty text");
                node.name = field.get<std::string>();
            } else if (key == "active") {
                if (!field.is_boolean()) Fail(nodePath, "'active' must be true or false");
                node.active = field.get<bool>();
            } else if (key == "layer") {
                node.layer = ReadLayer(field, nodePath);
            } else if (key == "position") {
                node.position = ReadVector(field, nodePath, "position");
            } else if (key == "rotation") {
                const Vector3 rotation = ReadVector(field, nodePath, "rotation");
                // The node keeps a single angle, so a turn about x or y is refused and not
                // silently dropped: [0, 0, 90] gives 90, [10, 0, 90] fails.
                if (rotation.x != 0.0f || rotation.y != 0.0f) {
                    Fail(nodePath, "'rotation' turns about the z axis only: its x and y must be 0");
                }
                node.rotationZ = rotation.z;
            } else if (key == "scale") {
                // The two lists are only let through here and are read after the loop, once the
                // name is known wherever it stands in the object. Any other key is an error, so a
                // misspelt one is reported.
                node.scale = ReadVector(field, nodePath, "scale");
            } else if (key != "components" && key != "children") {
                Fail(nodePath, fmt::format("unknown key '{0}'", key));
            }
        }
        if (node.name.empty()) Fail(nodePath, "a child node needs a 'name'");
        // From here on the root goes by the name it was given. For a template "ui/Panel" whose
        // root is named "Main", a bad field of the root itself is reported at 'Panel', but one in
        // its child "Icon" at 'Main/Icon'.
        const std::string path = isRoot ? node.name : nodePath;
        if (const auto components = value.find("components"); components != value.end()) {
            if (!components->is_array()) Fail(path, "'components' must be a list");
            for (json::Json& entry : *components) node.components.push_back(ReadComponent(entry, path));
        }
        if (const auto children = value.find("children"); children != value.end()) {
            if (!children->is_array()) Fail(path, "'children' must be a list");
            for (std::size_t i = 0; i < children->size(); ++i) {
                json::Json& child = (*children)[i];
                // Only a label for messages, made before the child has been checked, hence the
                // tests on its type. A third child without a usable name is reported as "#2"; the
                // label isn't passed on as its name.
                const std::string childName =
                    child.is_object() && child.contains("name") && child["name"].is_string() ? child["name"].get<std::string>()
                                                                                          : fmt::format("#{0}", i);
                node.children.push_back(Read(child, path + "/" + childName, false, {}));
            }
        }
        return node;
    }

    [[noreturn]] static void Fail(const std::string& nodePath, const std::string& problem) {
        throw Error(fmt::format("at node '{0}': {1}", nodePath, problem));
    }

private:
    static int ReadLayer(const json::Json& field, const std::string& nodePath) {
        if (field.is_string()) {
            const int layer = Layers::NameToLayer(field.get<std::string>());
            // A negative result stands for an unknown name.
            if (layer < 0) Fail(nodePath, fmt::format("no layer is named '{0}'", field.get<std::string>()));
            return layer;
        }
        if (field.is_number_integer()) {
            // Read as 64 bits so the range is checked before narrowing: 4294967299 cut to 32 bits
            // would pass as layer 3.
            const auto layer = field.get<int64_t>();
            if (layer < 0 || layer >= Layers::kCount) Fail(nodePath, fmt::format("layer {0} is outside 0 to 31", layer));
            return static_cast<int>(layer);
        }
        Fail(nodePath, "'layer' must be a layer name or a number from 0 to 31");
    }

    static Vector3 ReadVector(const json::Json& field, const std::string& nodePath, const char* key) {
        if (!field.is_array() || field.size() != 3) Fail(nodePath, fmt::format("'{0}' must be a list of 3 numbers", key));
        float xyz[3];
        for (std::size_t i = 0; i < 3; ++i) {
            if (!field[i].is_number()) Fail(nodePath, fmt::format("'{0}' must be a list of 3 numbers", key));
            xyz[i] = field[i].get<float>();
            // Checked after the conversion to float, since a number such as 1e39 is finite in JSON
            // but too large for a float.
            if (!std::isfinite(xyz[i])) Fail(nodePath, fmt::format("'{0}' must hold finite numbers", key));
        }
        return {xyz[0], xyz[1], xyz[2]};
    }

    // Moves the entry's members but "type" into the component's fields, in
    // their order.
    static TemplateComponent ReadComponent(json::Json& entry, const std::string& nodePath) {
        if (!entry.is_object()) Fail(nodePath, "a component must be a JSON object");
        const auto type = entry.find("type");
        if (type == entry.end() || !type->is_string() || type->get<std::string>().empty()) {
            Fail(nodePath, "a component needs a 'type' text");
        }
        // Moves the text out of the entry, which is why the type is checked first and why the JSON
        // tree can't be read a second time.
        std::string typeName = std::move(type->get_ref<std::string&>());
        auto& members = entry.get_ref<json::Json::object_t&>();
        json::Json fields(json::Json::value_t::object);
        auto& kept = fields.get_ref<json::Json::object_t&>();
        // The subtraction can't wrap below zero, as "type" was found among the members.
        kept.reserve(members.size() - 1);
        for (auto& [key, field] : members) {
            if (key != "type") kept.emplace_back(key, std::move(field));
        }
        // Behind a shared pointer to const, the fields can be shared by several holders without
        // copying the JSON, and none can change them through it.
        return TemplateComponent{std::move(typeName), std::make_shared<const json::Json>(std::move(fields))};
    }
};

std::string LastPart(const std::string& path) {
    const auto slash = path.find_last_of('/');
    // "scenes/ui/Panel" gives "Panel"; a path without a slash is returned whole.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

Result<std::shared_ptr<const SceneTemplate>> SceneTemplate::Parse(std::string path, std::string_view text) {
    json::Json tree;
    try {
        tree = json::Parse(text);
    } catch (const std::exception& error) {
        // Malformed JSON and a well-formed tree with wrong content are caught apart, so the
        // message tells which of the two it was.
        return Failure{fmt::format("Template '{0}' is not valid JSON: {1}", path, error.what())};
    }
    try {
        const std::string rootName = LastPart(path);
        // Read in a statement of its own, before `path` is moved into the template, so the handler
        // below still has the path when a node fails.
        TemplateNode root = NodeReader().Read(tree, rootName, true, rootName);
        return std::shared_ptr<const SceneTemplate>(new SceneTemplate(std::move(path), std::move(root)));
    } catch (const Error& error) {
        return Failure{fmt::format("Template '{0}' is malformed {1}", path, error.what())};
    }
}

namespace {

bool StartsWithoutRegardToCase(const std::string& text, std::string_view root) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    // The text must be longer than the root, so the root alone doesn't count: "ui/" matches
    // "UI/Button" but not "UI/". The length test also keeps std::equal from reading past the
    // text's end. Only the letters A to Z are folded.
    return text.size() > root.size() &&
           std::equal(root.begin(), root.end(), text.begin(), [&](char a, char b) { return lower(a) == lower(b); });
}

void AddTextsUnder(const json::Json& value, std::string_view root, std::vector<std::string>& texts) {
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        // Duplicates are compared exactly, unlike the root: "UI/Button" and "ui/button" are both
        // kept, each as written.
        if (StartsWithoutRegardToCase(text, root) && std::find(texts.begin(), texts.end(), text) == texts.end()) {
            texts.push_back(text);
        }
    } else if (value.is_structured()) {
        // Goes through list elements and the values of objects; object keys are not looked at.
        for (const json::Json& member : value) AddTextsUnder(member, root, texts);
    }
}

void AddTextsUnder(const TemplateNode& node, std::string_view root, std::vector<std::string>& texts) {
    // Searches component fields only, a node's own before its children's; node names and component
    // types are not included.
    for (const TemplateComponent& component : node.components) AddTextsUnder(component.Fields(), root, texts);
    for (const TemplateNode& child : node.children) AddTextsUnder(child, root, texts);
}

void LeaveOut(TemplateNode& node, std::span<const std::string_view> types) {
    // Types are compared exactly, case included. A node that loses all its components stays, with
    // its children, so the shape of the tree is unchanged.
    std::erase_if(node.components, [types](const TemplateComponent& component) {
        return std::find(types.begin(), types.end(), component.type) != types.end();
    });
    for (TemplateNode& child : node.children) LeaveOut(child, types);
}

}  // namespace

std::vector<std::string> SceneTemplate::TextsUnder(std::string_view root) const {
    std::vector<std::string> texts;
    AddTextsUnder(root_, root, texts);
    return texts;
}

std::shared_ptr<const SceneTemplate> SceneTemplate::WithoutComponents(std::span<const std::string_view> types) const {
    // Works on a copy because templates are handed out as shared const objects; other holders keep
    // seeing the full one. The result has the same path as this template.
    TemplateNode copy = root_;
    LeaveOut(copy, types);
    return std::shared_ptr<const SceneTemplate>(new SceneTemplate(Path(), std::move(copy)));
}

}  // namespace platform::engine
