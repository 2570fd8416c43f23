/*
 * Walks a template's object tree depth first and turns each fault in the art it names into a
 * finding, instead of stopping at the first. CheckNode picks the components that carry an "art"
 * field, the two field checks read it, and the picture names they get end in CheckArtPicture. The
 * findings gather in one vector handed down by reference, so an object's own come before its
 * children's. The library is not const because looking a picture up may rasterise it and keeps the
 * answer.
 */
#include "platform/render/ArtCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

#include "platform/Error.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/json/Json.h"
#include "platform/render/ArtLibrary.h"
#include "platform/render/ParticleArt.h"
#include "platform/render/ShapeArt.h"

namespace platform::render {
namespace {

// Joints are looked for among the parent's direct children, which include the node itself. The
// root has no parent, so each part of a shape on the root is reported as lacking its joint.
void CheckShape(const json::Json& field, const engine::TemplateNode& node, const engine::TemplateNode* parent,
                ArtLibrary& library, std::vector<ArtFinding>& findings) {
    ShapeArt art;
    try {
        art = ReadShapeArt(field);
    } catch (const Error& error) {
        // A field that does not read yields this one finding; there is no picture or part left to
        // check.
        findings.push_back({fmt::format("Object '{0}': {1}", node.name, error.what())});
        return;
    }
    // An empty picture name means the shape names none, which is no fault.
    if (!art.picture.empty()) CheckArtPicture(art.picture, fmt::format("Object '{0}'", node.name), library, findings);
    for (const ArtPart& part : art.parts) {
        const bool jointFound =
            parent != nullptr && std::any_of(parent->children.begin(), parent->children.end(),
                                             [&](const engine::TemplateNode& sibling) { return sibling.name == part.joint; });
        if (!jointFound) {
            findings.push_back({fmt::format("Object '{0}': the art part '{1}' hangs on the joint '{2}', which the model "
                                            "lacks",
                                            node.name, part.art, part.joint)});
        }
        CheckArtPicture(part.art, fmt::format("Object '{0}'", node.name), library, findings);
    }
}

void CheckParticles(const json::Json& field, const engine::TemplateNode& node, const std::string& type,
                    ArtLibrary& library, std::vector<ArtFinding>& findings) {
    try {
        const ParticleArt art = ReadParticleArt(field);
        CheckArtPicture(art.picture, fmt::format("Object '{0}' ({1})", node.name, type), library, findings);
    } catch (const Error& error) {
        findings.push_back({fmt::format("Object '{0}' ({1}): {2}", node.name, type, error.what())});
    }
}

void CheckNode(const engine::TemplateNode& node, const engine::TemplateNode* parent, ArtLibrary& library,
               std::vector<ArtFinding>& findings) {
    for (const engine::TemplateComponent& component : node.components) {
        if (!component.fields) continue;
        const auto art = component.Fields().find("art");
        if (art == component.Fields().end()) continue;
        if (component.type == "ShapeRenderer") {
            CheckShape(*art, node, parent, library, findings);
        } else if (component.type == "ParticleSystem" || component.type == "TrailRenderer") {
            CheckParticles(*art, node, component.type, library, findings);
        }
    }
    for (const engine::TemplateNode& child : node.children) CheckNode(child, &node, library, findings);
}

}  // namespace

void CheckArtPicture(const std::string& name, const std::string& owner, ArtLibrary& library,
                     std::vector<ArtFinding>& findings) {
    // Null covers both a missing file and one that gave no picture, so the file itself is looked
    // at below to tell a warning from an error.
    if (library.Find(name) != nullptr) return;
    std::error_code error;
    const std::filesystem::path file = library.FileOf(name);
    // With the error code this call does not throw: a path that cannot be examined, or that is a
    // folder, counts as missing.
    if (!std::filesystem::is_regular_file(file, error)) {
        findings.push_back(
            {fmt::format("{0} names the art '{1}', whose file '{2}' is missing", owner, name, file.string()), true});
    } else {
        findings.push_back(
            {fmt::format("{0} names the art '{1}', whose file '{2}' does not read as SVG", owner, name, file.string())});
    }
}

std::vector<ArtFinding> CheckTemplateArt(const engine::TemplateNode& root, ArtLibrary& library) {
    std::vector<ArtFinding> findings;
    CheckNode(root, nullptr, library, findings);
    return findings;
}

}  // namespace platform::render
