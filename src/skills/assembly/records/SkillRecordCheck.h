#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/check/ContentCheck.h"

namespace platform::engine {
class AssetStore;
class ComponentRegistry;
class SceneObject;
}  // namespace platform::engine

namespace skills {

class SkillEventFrameConfig;

// One skill record component of a fighter model's template and the path of
// its node.
struct FighterSkillRecords {
    std::string node;
    const SkillEventFrameConfig* records;
};

// Called once per fighter model with its template file ("templates/..."),
// its "group_sub" and every skill record component of the template, in
// tree order.
using FighterSkillRecordsVisitor = std::function<void(const std::string& source, const std::string& modelId,
                                                      const std::vector<FighterSkillRecords>& found)>;

// Called once per fighter model with its template file ("templates/..."),
// its "group_sub" and the model built from its template (inactive: its
// components never wake).
using FighterModelVisitor = std::function<void(const std::string& source, const std::string& modelId,
                                               const platform::engine::SceneObject& model)>;

// Builds the template of every hero, monster and pet model of the hero,
// monster and pet tables' basic rows that has one and visits it; a template
// that does not build is a finding.
void VisitFighterModels(platform::engine::AssetStore& assets, const platform::engine::ComponentRegistry& registry,
                        std::vector<config::ContentFinding>& findings, const FighterModelVisitor& visit);

// Every skill record component of a built model, in tree order.
std::vector<FighterSkillRecords> FighterSkillRecordsOf(const platform::engine::SceneObject& model);

// Visits the skill records of every model VisitFighterModels builds.
void VisitFighterSkillRecords(platform::engine::AssetStore& assets, const platform::engine::ComponentRegistry& registry,
                              std::vector<config::ContentFinding>& findings, const FighterSkillRecordsVisitor& visit);

// The components the fighters' templates are built with; their clip tables
// and skeletons are read from `assets`, which must outlive the registry.
std::shared_ptr<const platform::engine::ComponentRegistry> SkillRecordComponentRegistry(platform::engine::AssetStore& assets);

// The content check of the skill records on the fighters' templates: the
// model of every hero, monster and pet of the tables' basic rows that has
// a template is built (so every "...String" text is decoded
// and a text that does not decode is a finding naming the template, node,
// skill and field); then every skill must be keyed "group_sub_number" of its
// model, in ascending number order, every event type, hit kind, trigger and rule kind
// must be a value of its enumeration, every asset path must name a
// template, and every buff configuration must pass the buff check.
void CheckSkillRecords(platform::engine::AssetStore& assets, const platform::engine::ComponentRegistry& registry,
                       std::vector<config::ContentFinding>& findings);

// The check with the game's template components registered.
config::AssetCheck SkillRecordAssetCheck();

}  // namespace skills
