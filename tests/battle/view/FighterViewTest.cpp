/*
 * Exercises what a fighter's model shows: the cache of its pivot, renderers and materials, the
 * flashes run on those materials, the body position, and the HUD that follows the pivot.
 * CharacterObjectCaching sits on the model's scene object, while CachingComponent refers to it
 * from outside and has to cope when the model is swapped or destroyed. Flashes need styles given
 * through UseFlashStyles and advance with scene.Update, so the tests step time by hand. The last
 * test covers the action listener, which needs no scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/ai/EntityActionListenerComponent.h"
#include "battle/movement/ColliderConfigData.h"
#include "battle/view/CachingComponent.h"
#include "battle/view/CharacterObjectCaching.h"
#include "battle/view/HUDConfig.h"
#include "battle/view/HitFlash.h"
#include "battle/view/HUDMediatorComponent.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Material.h"
#include "platform/engine/scene/Renderer.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/tween/KeyframeCurve.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using platform::engine::Material;
using platform::engine::Renderer;
using platform::engine::SceneObject;

class FighterViewTest : public ::testing::Test {
protected:
    // A model "hero" with a drawn body (two slots), a weapon under it with a
    // drawn blade, and a head pivot when asked.
    SceneObject& Model(bool withHeadPivot) {
        SceneObject& model = scene.CreateObject("hero");
        SceneObject& body = scene.CreateObject("body", &model);
        body.AddComponent<Renderer>(Renderer::Materials{Named("skin"), Named("cloth")});
        SceneObject& weapon = scene.CreateObject("weapon", &body);
        scene.CreateObject("blade", &weapon).AddComponent<Renderer>(Renderer::Materials{Named("steel")});
        if (withHeadPivot) scene.CreateObject("HeadPivot", &body);
        return model;
    }

    // Materials are told apart by name in these tests, so a new object per call is enough.
    static std::shared_ptr<Material> Named(const std::string& name) { return std::make_shared<Material>(name); }

    // Reduces materials to their names in order; the order matters, as body materials are expected
    // before the weapon's.
    static std::vector<std::string> Names(const CharacterObjectCaching::Materials& materials) {
        std::vector<std::string> names;
        for (const auto& material : materials) names.push_back(material->Name());
        return names;
    }

    // Has to stay above the scene, which is constructed with it.
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    // A rising flash of 0.2 s for physical hits and 0.3 s for the immune look.
    static FlashInfo Rising(FlashType type, float duration) {
        // With a linear curve the flash value equals the share of the duration that has passed:
        // 0.1 s into a 0.2 s flash gives 0.5. The timing checks below rest on this.
        FlashInfo row;
        row.type = type;
        row.curve = platform::tween::KeyframeCurve::Linear();
        row.duration = duration;
        return row;
    }
    const HUDConfig styles{{}, {Rising(FlashType::Damage_Physical, 0.2f), Rising(FlashType::Immune, 0.3f)}};
};

TEST_F(FighterViewTest, TheCacheFindsThePivotAndTheBodyAndWeaponMaterials) {
    for (const bool withPivot : {true, false}) {
        SCOPED_TRACE(withPivot);
        SceneObject& model = Model(withPivot);
        auto& cache = model.AddComponent<CharacterObjectCaching>();
        cache.Init();

        // A model without a head pivot falls back to the model object itself, so the reference
        // HeadPivot returns has a target in both cases.
        EXPECT_EQ(&cache.HeadPivot(), withPivot ? model.FindDeepChild("HeadPivot") : &model);
        EXPECT_EQ(cache.MainRenderer(), model.FindDeepChild("body")->GetComponent<Renderer>());
        // False leaves out what hangs under the weapon object, although the weapon is itself a
        // child of the body.
        EXPECT_EQ(Names(cache.GetMaterials(false)), (std::vector<std::string>{"skin", "cloth"}));
        EXPECT_EQ(Names(cache.GetMaterials(true)), (std::vector<std::string>{"skin", "cloth", "steel"}));

        // Three materials are passed but the weapon is excluded, so the first two go to the body's
        // slots and the third is ignored: the blade stays "steel".
        cache.SetMaterials({Named("skin2"), Named("cloth2"), Named("steel2")}, false);
        EXPECT_EQ(Names(cache.GetMaterials(true)), (std::vector<std::string>{"skin2", "cloth2", "steel"}));
        // With the weapon included the same list is dealt out in the order GetMaterials gives it,
        // two to the body and the third to the blade.
        cache.SetMaterials({Named("skin3"), Named("cloth3"), Named("steel3")}, true);
        EXPECT_EQ(Names(cache.GetMaterials(true)), (std::vector<std::string>{"skin3", "cloth3", "steel3"}));
    }
}

TEST_F(FighterViewTest, AModelsCacheIsAddedOrInitialisedOnceAndThenReused) {
    SceneObject& bare = Model(true);
    CharacterObjectCaching& added = CharacterObjectCaching::On(bare);
    EXPECT_TRUE(added.IsInitialised());
    // A second call must return the component already there; a second cache on one model would
    // keep its own materials and flash state.
    EXPECT_EQ(&CharacterObjectCaching::On(bare), &added);

    SceneObject& carrying = Model(true);
    auto& uninitialised = carrying.AddComponent<CharacterObjectCaching>();
    // A component that was added by hand is not replaced: On hands back the same one, initialised
    // by then.
    EXPECT_EQ(&CharacterObjectCaching::On(carrying), &uninitialised);
    EXPECT_TRUE(uninitialised.IsInitialised());
    EXPECT_EQ(&uninitialised.HeadPivot(), carrying.FindDeepChild("HeadPivot"));
}

TEST_F(FighterViewTest, TheImmuneFlashLastsUntilFinishedAndCanBeTurnedOff) {
    SceneObject& model = Model(true);
    auto& cache = model.AddComponent<CharacterObjectCaching>();
    cache.Init();
    cache.UseFlashStyles(styles);
    CachingComponent caching(cache);

    // The return value is the length of the flash just started, here the 0.3 s of the immune row.
    EXPECT_FLOAT_EQ(cache.SetImmuneFlash(), 0.3f);
    EXPECT_TRUE(cache.IsFlashing());
    caching.ForceFinishFlash();
    EXPECT_FALSE(cache.IsFlashing());
    // Once turned off, a request for the immune flash answers 0 and starts nothing, so a caller
    // can tell from the length that there is no flash.
    caching.DisableImmuneFlash();
    EXPECT_FLOAT_EQ(cache.SetImmuneFlash(), 0.0f);
    EXPECT_FALSE(cache.IsFlashing());
}

TEST_F(FighterViewTest, AHitFlashesTheBodysFlashableMaterialsOverTheRowsDurationWithoutRestartingAndTheNextHitAgain) {
    struct Case {
        const char* label;
        std::vector<std::string> body;
        bool withWeapon;
        std::vector<std::string> flashed;
    };
    // With a second renderer present only the named body parts flash, so "cape" and the blade's
    // "steel" stay out. With a single renderer no selection by name is made, and "cape" flashes
    // too.
    const Case cases[] = {
        {"two renderers: the named parts only", {"Hero_Body", "ChestArmor_02", "cape"}, true,
         {"Hero_Body", "ChestArmor_02"}},
        {"one renderer: every material", {"cape", "skin"}, false, {"cape", "skin"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SceneObject& model = scene.CreateObject("fighter");
        Renderer::Materials materials;
        for (const std::string& name : c.body) materials.push_back(Named(name));
        scene.CreateObject("mesh", &model).AddComponent<Renderer>(materials);
        if (c.withWeapon) {
            SceneObject& weapon = scene.CreateObject("weapon", &model);
            scene.CreateObject("blade", &weapon).AddComponent<Renderer>(Renderer::Materials{Named("steel")});
        }
        CharacterObjectCaching& cache = CharacterObjectCaching::On(model);
        cache.UseFlashStyles(styles);
        CachingComponent caching(cache);
        EXPECT_EQ(Names(cache.FlashableMaterials()), c.flashed);

        // The flash runs from 0 to 0.2 s. After 0.1 s the value is 0.5.
        caching.SetHitFlash(FlashType::Damage_Physical);
        scene.Update(0.1f);
        const auto& first = cache.FlashableMaterials().front();
        EXPECT_NEAR(first->GetFloat(HitFlash::VALUE_KEY), 0.5f, 1e-4f);
        caching.SetHitFlash(FlashType::Damage_Physical);  // 0.1 s in: not restarted
        // Brings the flash to 0.15 s, and 0.15 / 0.2 is 0.75. Had the second hit restarted it, the
        // value here would be 0.05 / 0.2 = 0.25.
        scene.Update(0.05f);
        EXPECT_NEAR(first->GetFloat(HitFlash::VALUE_KEY), 0.75f, 1e-4f);
        // Now 0.25 s have passed since the first hit, beyond the 0.2 s of the row. A flash
        // restarted by the second hit would be at 0.15 s and still running.
        scene.Update(0.1f);
        EXPECT_FALSE(cache.IsFlashing()) << "over once its 0.2 s have passed";
        // The flash value is set only on materials that flash, so the mere presence of the
        // property shows which were touched. The list holds the body's materials; the blade is
        // covered by the names compared above.
        for (const auto& material : materials) {
            const bool flashed = std::find(c.flashed.begin(), c.flashed.end(), material->Name()) != c.flashed.end();
            EXPECT_EQ(material->HasProperty(HitFlash::VALUE_KEY), flashed) << material->Name();
        }
        // Time that passes between flashes must not count towards the next one, which again reads
        // 0.5 after its first 0.1 s.
        scene.Update(0.1f);  // frames with no flash between the hits
        caching.SetHitFlash(FlashType::Damage_Physical);
        scene.Update(0.1f);
        EXPECT_NEAR(first->GetFloat(HitFlash::VALUE_KEY), 0.5f, 1e-4f) << "the next hit flashes from its start";
    }
}

TEST_F(FighterViewTest, AFighterWhoseHitFlashesAreOffStillShowsTheImmuneLook) {
    SceneObject& model = Model(true);
    CharacterObjectCaching& cache = CharacterObjectCaching::On(model);
    cache.UseFlashStyles(styles);
    CachingComponent caching(cache);
    // The switch for hit flashes and the one for the immune look are separate: this one blocks
    // SetHitFlash and leaves SetImmuneFlash working.
    caching.DisableFlashHit();
    caching.SetHitFlash(FlashType::Damage_Physical);
    EXPECT_FALSE(cache.IsFlashing());
    EXPECT_FLOAT_EQ(cache.SetImmuneFlash(), 0.3f);
    EXPECT_TRUE(cache.IsFlashing());
}

TEST_F(FighterViewTest, HitFlashesStartOnlyWhileEnabled) {
    SceneObject& model = Model(true);
    // No styles are set here, so the test reads the component's own count and last type instead of
    // material values.
    CachingComponent caching(model.AddComponent<CharacterObjectCaching>());
    caching.SetHitFlash(FlashType::Damage_Magical);
    caching.DisableFlashHit();
    caching.SetHitFlash(FlashType::Damage_Pure);
    // The hit made while disabled changes neither the count nor the last type, and it is not made
    // up for after enabling: the next hit brings the count to 2, not 3.
    EXPECT_EQ(caching.FlashCount(), 1);
    EXPECT_EQ(caching.LastFlash(), FlashType::Damage_Magical);
    caching.EnableFlashHit();
    caching.SetHitFlash(FlashType::Immune);
    EXPECT_EQ(caching.FlashCount(), 2);
    EXPECT_EQ(caching.LastFlash(), FlashType::Immune);
}

TEST_F(FighterViewTest, TheBodyPositionIsTheBodySphereElseTheModelAndNothingOnceTheModelIsGone) {
    SceneObject& plain = Model(true);
    plain.GetTransform().SetPosition({2.0f, 1.0f, 0.0f});
    // This model has no collider data, so its own position serves as the body position.
    CachingComponent plainCaching(plain.AddComponent<CharacterObjectCaching>());
    EXPECT_FLOAT_EQ(plainCaching.GetBodyPosition().x, 2.0f);
    EXPECT_FLOAT_EQ(plainCaching.GetBodyPosition().y, 1.0f);

    SceneObject& sphered = Model(true);
    sphered.GetTransform().SetPosition({2.0f, 1.0f, 0.0f});
    // The sphere's centre is an offset from the model: (2, 1) plus (0.5, 1) gives the (2.5, 2)
    // expected below.
    sphered.AddComponent<ColliderConfigData>().body = CollisionSphere{{0.5f, 1.0f}};
    CachingComponent spheredCaching(sphered.AddComponent<CharacterObjectCaching>());
    EXPECT_FLOAT_EQ(spheredCaching.GetBodyPosition().x, 2.5f);
    EXPECT_FLOAT_EQ(spheredCaching.GetBodyPosition().y, 2.0f);

    SceneObject::Destroy(sphered);
    // Destroy marks the object and the flush removes it, so the checks after this line see a model
    // that is really gone.
    scene.FlushDestroyed();
    // The component outlives the model it refers to. From then on it answers null, an empty list
    // and a zero position, and callers need to check the pointers it returns.
    EXPECT_EQ(spheredCaching.Cache(), nullptr);
    EXPECT_EQ(spheredCaching.GetHeadPivot(), nullptr);
    EXPECT_TRUE(spheredCaching.GetMaterials(true).empty());
    EXPECT_FLOAT_EQ(spheredCaching.GetBodyPosition().x, 0.0f);
}

TEST_F(FighterViewTest, AModelSwapMovesTheCacheAndTheHudFollowsItsPivot) {
    SceneObject& first = Model(true);
    CachingComponent caching(first.AddComponent<CharacterObjectCaching>());
    caching.Cache()->Init();
    HUDMediatorComponent hud(10.0f, 10.0f, caching.GetHeadPivot(), HpBarType::MEDIUM, true);
    EXPECT_EQ(hud.Pivot(), first.FindDeepChild("HeadPivot"));

    SceneObject& second = Model(false);
    // The new model carries no cache of its own; the swap adds one and initialises it, so the
    // pivot is ready before the HUD asks for it.
    caching.UpdateCharacterObjectCaching(second);
    ASSERT_NE(second.GetComponent<CharacterObjectCaching>(), nullptr);
    EXPECT_TRUE(second.GetComponent<CharacterObjectCaching>()->IsInitialised());
    // The HUD was given a pivot at construction and is handed the new one by this call, which
    // belongs after the swap. The second model has no head pivot, so the model itself becomes the
    // target.
    hud.ChangeTargetTo(caching);
    EXPECT_EQ(hud.Pivot(), &second);
}

TEST(EntityActionListenerComponentTest, SubscribersHearEveryActionUntilRemoved) {
    EntityActionListenerComponent listener;
    // Notifying with no subscriber must do nothing, and the action is not kept for those who
    // subscribe later: each of them hears one action in the end, not two.
    listener.NotifyAction(EntityAction::CastSkill);  // nobody listens yet

    std::vector<EntityAction> heard;
    // A lambda has nothing to be compared by, so its subscription is removed through the handle
    // Add returns.
    const auto handle = listener.Add([&](EntityAction action) { heard.push_back(action); });
    struct Counter {
        int count = 0;
        void On(EntityAction) { ++count; }
    } counter;
    listener.Add(EntityActionListenerComponent::Listeners::Listener(&counter, &Counter::On));
    listener.NotifyAction(EntityAction::CastSkill);
    listener.Remove(handle);
    // A listener bound to an object and a method is removed by an equal one built afresh, with no
    // handle kept.
    listener.Remove(EntityActionListenerComponent::Listeners::Listener(&counter, &Counter::On));
    listener.NotifyAction(EntityAction::CastSkill);

    EXPECT_EQ(heard, std::vector<EntityAction>{EntityAction::CastSkill});
    EXPECT_EQ(counter.count, 1);
    // Pins the numeric value, so putting another action in front of this one fails here.
    EXPECT_EQ(static_cast<int>(EntityAction::CastSkill), 0);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
