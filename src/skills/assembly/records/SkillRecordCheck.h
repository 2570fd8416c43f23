#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/check/ContentCheck.h"

namespace platform::engine {
class AssetStore;
class ComponentRegistry;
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

// Builds the template of every hero and monster model of the hero and
// monster tables' basic rows that has one and visits its skill records; a
// template that does not build is a finding.
void VisitFighterSkillRecords(platform::engine::AssetStore& assets, const platform::engine::ComponentRegistry& registry,
                              std::vector<config::ContentFinding>& findings, const FighterSkillRecordsVisitor& visit);

// The components the fighters' templates are built with.
std::shared_ptr<const platform::engine::ComponentRegistry> SkillRecordComponentRegistry();

// The content check of the skill records on the fighters' templates: the
// model of every hero and monster of the hero and monster tables' basic
// rows that has a template is built (so every "...String" text is decoded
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
