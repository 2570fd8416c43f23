/*
 * Throws souls at a target in one pass per drop: settle the count, load the template, read the
 * effect paths, then make, equip and launch each soul. Both public drops differ only in the
 * template path they pass to Drop. Souls in flight keep pointers into this object, so it tracks
 * them by handle and destroys the remaining ones when it goes.
 */
#include "battle/BattleSouls.h"

#include <fmt/format.h>

#include <string>

#include "battle/SeededDraws.h"
#include "battle/SoulFlightView.h"
#include "battle/effects/BattleEffects.h"
#include "core/DLog.h"
#include "core/subsystems/ResourcesLoader.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "skills/engine/status/HackToolsForEffector.h"

namespace battle {

BattleSouls::BattleSouls(platform::engine::Scene& scene, core::ResourcesLoader& resourcesLoader, BattleEffects& effects,
                         skills::HackToolsForEffector& effectPaths, SeededDraws& draws, int32_t battleSeed)
    : scene_(scene),
      resourcesLoader_(resourcesLoader),
      effects_(effects),
      effectPaths_(effectPaths),
      draws_(draws),
      soulCounts_(battleSeed) {}

BattleSouls::~BattleSouls() {
    for (const platform::engine::ObjectHandle& soul : thrown_) {
        // Souls that have already gone give null through their handle and are passed over.
        if (platform::engine::SceneObject* object = soul.Get()) platform::engine::SceneObject::Destroy(*object);
    }
}

void BattleSouls::DropSoul(platform::engine::Vector3 dropPos, platform::engine::Vector3 targetOffset,
                           platform::engine::SceneObject* target, int32_t numOfSoul) {
    Drop(kSoulPath, dropPos, targetOffset, target, numOfSoul);
}

void BattleSouls::DropSoul2(platform::engine::Vector3 dropPos, platform::engine::Vector3 targetOffset,
                            platform::engine::SceneObject* target, int32_t numOfSoul) {
    Drop(kSoul2Path, dropPos, targetOffset, target, numOfSoul);
}

void BattleSouls::Drop(std::string_view soulPath, platform::engine::Vector3 dropPos,
                       platform::engine::Vector3 targetOffset, platform::engine::SceneObject* target,
                       int32_t numOfSoul) {
    // The upper bound is exclusive: 0 draws 2, 3 or 4, while 3 throws three and -1 falls through
    // to the return below.
    const int32_t souls = numOfSoul != 0 ? numOfSoul : soulCounts_.Range(2, 5);
    if (souls <= 0) return;
    const auto soulTemplate = resourcesLoader_.Load<platform::engine::SceneTemplate>(soulPath);
    if (!soulTemplate) {
        core::DLog::LogError(fmt::format("Soul template '{0}' not found", soulPath));
        return;
    }
    // Done once per drop, before new souls are added, so the list does not grow over a long
    // battle.
    std::erase_if(thrown_, [](const platform::engine::ObjectHandle& soul) { return !soul.Alive(); });
    dropEffect_.assign(effectPaths_.GetEffectPath(skills::EffectPathIndex::SoulDrop));
    // Flying souls point at this member, so a new text here is also what they see from now on.
    hitEffect_.assign(effectPaths_.GetEffectPath(skills::EffectPathIndex::SoulHit));
    for (int32_t i = 0; i < souls; ++i) {
        auto made = scene_.Instantiate(*soulTemplate);
        if (!made.Ok()) {
            core::DLog::LogError(made.ErrorMessage());
            // Ends the whole drop; souls launched in earlier rounds fly on.
            return;
        }
        platform::engine::SceneObject& soul = *made.Value();
        thrown_.push_back(soul.Handle());
        soul.GetTransform().SetPosition(dropPos);
        auto* view = soul.GetComponent<SoulFlightView>();
        if (!view) {
            core::DLog::LogError(fmt::format("Soul template '{0}' has no soul view", soulPath));
            // Without a view the soul could never fly or burst, so it is removed, and returning
            // logs the fault once instead of once per soul.
            platform::engine::SceneObject::Destroy(soul);
            return;
        }
        view->SetTarget(target);
        view->SetServices({&effects_, &hitEffect_, &soulCounts_, onSoulObtained_});
        // One battle draw for each soul launched, so the count thrown decides how far the shared
        // sequence moves.
        const float delay = draws_.RandomRange(0.0f, 0.1f);
        platform::engine::SceneObject& fx = effects_.SpawnEffect(dropEffect_, dropPos, {});
        // With a delay of 0.05 the two times passed are 0.05 and 0.35 seconds.
        view->StartEffect(fx, targetOffset, delay, delay + kMoveDelay);
    }
}

}  // namespace battle
