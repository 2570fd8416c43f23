/*
 * Drives a real BattleDamagePresentation against a headless audio device, a recording HUD and a
 * small scene, then checks what each call left behind. The fixture writes sound files to a
 * temporary folder, builds a world with a caster and a target, and gives both a model and a
 * mediator. Each test passes a DamageInfo, in most cases made by Resolved, and reads the outcome
 * from the device's started sounds, the HUD log, the scene's root objects, the draw count or the
 * camera queue. The members depend on one another, so their declaration order is part of the
 * setup.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "av/sound/SoundClips.h"
#include "av/sound/SoundConfig.h"
#include "av/sound/SoundManager.h"
#include "battle/control/presentation/SoundEffectFollowCharacterState.h"
#include "battle/damage/BattleDamagePresentation.h"
#include "battle/DungeonBlackBoardName.h"
#include "battle/camera/CameraComponent.h"
#include "battle/camera/ShakeCameraControl.h"
#include "battle/effects/BattleEffects.h"
#include "config/monsters/ShakeCameraConfig.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/view/HUDConfig.h"
#include "battle/view/HUDMediatorComponent.h"
#include "core/BlackBoard.h"
#include "core/subsystems/ResourcesLoader.h"
#include "platform/audio/headless/RecordingAudioDevice.h"
#include "platform/engine/scene/SceneObject.h"
#include "support/audio/TestSound.h"
#include "support/battle/DamageTestWorld.h"
#include "support/battle/RecordingFighterHUD.h"
#include "support/core/LogCapture.h"
#include "support/platform/TempFolder.h"
#include "support/platform/resources/QueuedAssetStore.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using testing::DamageTestWorld;

// Effects are asked for and never arrive.
class UnansweredLoader final : public core::ResourcesLoader {
public:
    // Dropping the request keeps every effect at its placeholder stage, which is why the tests
    // look for root objects named "Proxy-" followed by the effect.
    void Load(core::LoadAssetRequest) override {}
    platform::engine::AssetStore& Assets() override { return store; }

    test_support::QueuedAssetStore store;
};

// Each group has a different volume, so the volume of a started sound tells which group it played
// in: 0.8 can only be FX.
constexpr const char* kSoundSettings = R"({
    "volumes": {"NORMAL_ATTACK": 0.1, "SKILL": 0.2, "IMPACT": 0.3, "BGM": 0.6, "BUTTON": 0.5, "FX": 0.8, "AMBIENCE": 0.4},
    "uiSfx": {"DODGE": "Sound/UI/dodge"}})";

struct SoundFolder {
    // The files must exist before the fixture builds its presentation, which loads the blow sounds
    // as it is made.
    SoundFolder() {
        for (const char* file : {"UI/dodge", "Fx/behit_a", "Fx/behit_b", "Battle/impact_physical", "Battle/impact_physical_crit",
                                 "Battle/impact_magical", "Battle/impact_magical_crit", "Battle/impact_pure",
                                 "Battle/impact_pure_crit"}) {
            // The names carry their subfolder: "UI/dodge" becomes UI/dodge.tone.json under the
            // temporary folder, so the parent directory is created before the file is written.
            const auto path = folder.Path() / (std::string(file) + ".tone.json");
            std::filesystem::create_directories(path.parent_path());
            test_support::WriteTestSound(path, 0.3f);
        }
    }
    test_support::TempFolder folder;
};

class DamageShownOnFightersTest : public ::testing::Test {
protected:
    // The body runs after all members are initialised, so it can use the fighters, models and
    // world although they are declared further down.
    DamageShownOnFightersTest() {
        caster.AddComponent(CharacterMediatorComponent({0.0f, 0.0f, 0.0f}, casterModel, "Default"));
        target.AddComponent(CharacterMediatorComponent({3.0f, 1.0f, 0.0f}, targetModel, "Default"));
        // The recorder is attached to the target's HUD only. The log is shared, so tests read
        // through it what the HUD was asked to draw.
        drawn = testing::RecordingFighterHUD::AttachTo(
            target.AddComponent(HUDMediatorComponent(1000.0f, 1000.0f, nullptr, HpBarType::SMALL, false)));
    }

    // The target's HUD and what it drew.
    const HUDMediatorComponent& Hud() { return *target.GetComponent<HUDMediatorComponent>(); }
    std::shared_ptr<testing::RecordingFighterHUD::Log> drawn;
    // The scene's root objects whose names start with the prefix.
    std::vector<platform::engine::SceneObject*> Roots(const std::string& prefix) {
        // Matches come back in the scene's root order, and tests that compare whole vectors depend
        // on that order.
        std::vector<platform::engine::SceneObject*> found;
        for (int i = 0; i < w.scene.RootCount(); ++i) {
            if (w.scene.GetRoot(i)->Name().starts_with(prefix)) found.push_back(w.scene.GetRoot(i));
        }
        return found;
    }
    // Builds a hit from caster to target with the result already filled in, since the presentation
    // shows an outcome and these tests skip the damage calculation. Passing {} gives a plain hit
    // with a default result.
    DamageInfo Resolved(DamageCalculateResult result) {
        DamageInfo hit = DamageTestWorld::Hit(caster, target, 100.0f);
        hit.result = result;
        return hit;
    }

    test_support::LogCapture log;
    // Declared before the clips that read from it, so the folder is there when they are built and
    // is removed only after they are gone.
    SoundFolder sounds;
    platform::audio::RecordingAudioDevice device;
    av::SoundClips clips{device, sounds.folder.Path()};
    av::SoundManager soundManager{clips, av::SoundConfig::Parse(kSoundSettings, "settings.json")};
    // Before the world, whose camera entity reads it.
    core::BlackBoard board;
    // The effects, the presentation, the fighters and the models below are all built from this
    // world, so it has to come before them and outlive them.
    DamageTestWorld w;
    FrameCounter frames;
    UnansweredLoader loader;
    BattleEffects effects{w.scene, loader, w.modifierWorld.EffectTable(), board, frames};
    // Only MISS has a configured style. The other status texts have no entry here, so a test can
    // check their type but not a style from this table.
    HUDConfig hudConfig{{HUDTextInfo{HUDTextType::MISS, "miss style", {}, 2.0f}}};
    // The null pointer stands in the place of the shake configuration, so this presentation never
    // shakes the camera. The shake test builds a second one that has it.
    BattleDamagePresentation shown{
        {w.world, effects, w.modifierWorld.EffectTable(), soundManager, hudConfig, nullptr, board}};
    // The first argument is the group that effect overrides are matched against: "a" for the
    // caster, "e" for the target.
    core::Entity& caster = w.Fighter("a", 0.0f);
    core::Entity& target = w.Fighter("e", 3.0f);
    platform::engine::SceneObject& casterModel = w.scene.CreateObject("caster");
    platform::engine::SceneObject& targetModel = w.scene.CreateObject("target");
};

TEST_F(DamageShownOnFightersTest, InterfaceSoundsPlayInTheEffectsGroup) {
    shown.PlaySfx(av::UISfx::DODGE);
    ASSERT_EQ(1u, device.Started().size());
    // 0.8 is the FX volume in kSoundSettings. BUTTON would have given 0.5.
    EXPECT_EQ(0.8f, device.Started()[0].volume);
}

TEST_F(DamageShownOnFightersTest, StatusTextsFloatTheirLocalisedKeyInTheirStyle) {
    shown.ShowStatusText(Resolved({}), HitStatusText::Miss);
    ASSERT_EQ(1u, drawn->effectTexts.size());
    // The HUD receives the localisation key, not translated text.
    EXPECT_EQ("INGAME_STATUS_MISS", drawn->effectTexts[0].effect);
    EXPECT_EQ("miss style", drawn->effectTexts[0].hudInfo.text);
    shown.ShowStatusText(Resolved({}), HitStatusText::Dodge);
    EXPECT_EQ(HUDTextType::DODGE, drawn->effectTexts[1].hudInfo.type);
}

TEST_F(DamageShownOnFightersTest, TheHealthChangeCarriesTheResultAndTheNumberUnlessHidden) {
    DamageCalculateResult result;
    result.damage = 84.0f;
    result.isCrit = true;
    // The numbers follow two hits of 84 on 1000 health: 1000 - 84 = 916, then 916 - 84 = 832. The
    // last argument decides whether the number is displayed.
    shown.ChangeHp(Resolved(result), 916.0f, 1000.0f, true);
    shown.ChangeHp(Resolved(result), 832.0f, 1000.0f, false);
    ASSERT_EQ(2u, drawn->hpChanges.size());
    const ChangeHpParameter& first = drawn->hpChanges[0];
    EXPECT_EQ(84.0f, first.damage);
    EXPECT_EQ(916.0f, first.curHP);
    EXPECT_TRUE(first.critFlag);
    EXPECT_FALSE(first.isMiss);
    EXPECT_TRUE(first.displayText);
    EXPECT_FALSE(drawn->hpChanges[1].displayText);
    // Hiding the number does not hide the change: the second call still moves the HUD's health to
    // 832.
    EXPECT_EQ(832.0f, Hud().CurHealth());
}

TEST_F(DamageShownOnFightersTest, EffectsAreTurnedByTheCastersFacing) {
    shown.PlayVfx(Resolved({}), skills::EffectPathIndex::Dodge);
    // The caster turns between two otherwise equal calls, so a difference in rotation can only
    // come from its facing. The target never turns.
    caster.GetComponent<CharacterMediatorComponent>()->SetDirection(battle::Direction::Left);
    shown.PlayVfx(Resolved({}), skills::EffectPathIndex::Dodge);
    std::vector<float> turns;
    for (platform::engine::SceneObject* object : Roots("Proxy-fx52")) {
        turns.push_back(object->GetTransform().LocalRotationZ());
    }
    // The first placeholder was made before the turn and stays at 0 degrees. The one made facing
    // left has 90, so the facing is read when the effect is played.
    EXPECT_EQ((std::vector<float>{0.0f, 90.0f}), turns);
}

TEST_F(DamageShownOnFightersTest, AGroupsOverridePathReplacesTheBeHitEffect) {
    DamageInfo hit = Resolved({});
    // Both groups get an override, so the test also shows which fighter decides: the path for "e",
    // the target's group, wins over the one for the caster's group "a".
    hit.AddPreferredVfxInfo(std::make_shared<DamageInfo::VfxInfo>("a", "Effect/AllyHit"));
    hit.AddPreferredVfxInfo(std::make_shared<DamageInfo::VfxInfo>("e", "Effect/EnemyHit"));
    shown.PlayBeHitEffect(hit, false);
    shown.PlayBeHitEffect(hit, true);
    std::vector<std::string> names;
    for (platform::engine::SceneObject* object : Roots("Proxy-")) names.push_back(object->Name());
    EXPECT_EQ((std::vector<std::string>{"Proxy-Effect/EnemyHit", "Proxy-fx29"}), names)
        << "a blocked hit takes the block effect, without overrides";
}

TEST_F(DamageShownOnFightersTest, TheBeHitSoundIsDrawnAmongTheStateSounds) {
    auto& stateSounds = targetModel.AddComponent<SoundEffectFollowCharacterState>();
    // Two entries share the name "BeHit" and one is "Run", so there is a real choice to draw and a
    // wrong one to leave out.
    stateSounds.soundEffectConfigs = {
        {0, "Run", "Sound/Fx/run"}, {0, "BeHit", "Sound/Fx/behit_a"}, {0, "BeHit", "Sound/Fx/behit_b"}};
    // The generator belongs to the world and may already have been used, so the draws are counted
    // as a difference.
    const int32_t before = w.random.Count();
    shown.PlayBeHitSoundFx(Resolved({}), w.random);
    EXPECT_EQ(1, w.random.Count() - before);
    // One hit starts two sounds: the blow first, then the sound drawn from the target's list.
    // Either behit file is accepted, so the test does not depend on the seed.
    ASSERT_EQ(2u, device.Started().size());
    EXPECT_TRUE(device.Started()[0].clip.starts_with("impact_")) << device.Started()[0].clip;
    EXPECT_TRUE(device.Started()[1].clip.find("behit_") != std::string::npos);
}

TEST_F(DamageShownOnFightersTest, AFighterListingNoBeHitSoundIsLoggedAndHearsOnlyTheBlow) {
    // The component is present but its list is empty. This differs from a fighter without the
    // component, which the next test covers.
    targetModel.AddComponent<SoundEffectFollowCharacterState>();
    shown.PlayBeHitSoundFx(Resolved({}), w.random);
    ASSERT_EQ(1u, device.Started().size());
    EXPECT_TRUE(device.Started()[0].clip.starts_with("impact_")) << device.Started()[0].clip;
    EXPECT_FALSE(log.Errors().empty());
}

// The blow sounds by its damage kind, a critical one heavier, on any
// fighter (a monster lists no state sounds) and without a draw.
TEST_F(DamageShownOnFightersTest, TheBlowSoundsByDamageKindAndCriticalHits) {
    // Three damage kinds, each with and without a critical hit, cover the six blow files written
    // by SoundFolder.
    const struct {
        config::DamageType kind;
        bool critical;
        const char* clip;
    } cases[] = {{config::DamageType::Physical, false, "impact_physical"},
                 {config::DamageType::Physical, true, "impact_physical_crit"},
                 {config::DamageType::Magical, false, "impact_magical"},
                 {config::DamageType::Magical, true, "impact_magical_crit"},
                 {config::DamageType::Pure, false, "impact_pure"},
                 {config::DamageType::Pure, true, "impact_pure_crit"}};
    const int32_t before = w.random.Count();
    for (const auto& c : cases) {
        DamageCalculateResult result;
        result.isCrit = c.critical;
        DamageInfo hit = Resolved(result);
        hit.damageType = c.kind;
        shown.PlayBeHitSoundFx(hit, w.random);
        // Stops the test before back() is called on an empty list.
        ASSERT_FALSE(device.Started().empty());
        EXPECT_EQ(c.clip, device.Started().back().clip);
    }
    EXPECT_EQ(before, w.random.Count());
    // One sound per hit: the target has no state sound component here, so nothing is added to the
    // blow.
    EXPECT_EQ(device.Started().size(), std::size(cases));
}

// Made with the battle, the presentation has the six blows loaded: the first
// hit of each kind reads no sound file.
TEST_F(DamageShownOnFightersTest, TheBlowSoundsAreLoadedWhenThePresentationIsMade) {
    std::vector<std::string> loaded;
    // Walks the clip handles from 1 upwards and stops at the first one without a name, which lists
    // the loaded clips in handle order.
    for (std::uint32_t id = 1; !device.ClipName(platform::audio::ClipHandle{id}).empty(); ++id) {
        loaded.emplace_back(device.ClipName(platform::audio::ClipHandle{id}));
    }
    EXPECT_EQ(loaded, (std::vector<std::string>{"impact_physical", "impact_physical_crit", "impact_magical",
                                                "impact_magical_crit", "impact_pure", "impact_pure_crit"}));
    // Loading must not start playback, so the device has clips but no started sounds.
    EXPECT_TRUE(device.Started().empty());
}

TEST_F(DamageShownOnFightersTest, ACriticalHitShakesTheBattleCameraWhenAShakeIsConfigured) {
    core::Entity& cameraEntity = w.world.CreateEntity();
    const CameraComponent& camera = cameraEntity.AddComponent(CameraComponent(board));
    // The camera is put on the board before the first call, so the empty queue below comes from
    // the null shake configuration and not from a missing camera.
    board.SetEntry(DungeonBlackBoardName::ENTITY_CAMERA, &cameraEntity);
    shown.ShakeCamera();
    EXPECT_TRUE(camera.queue.empty()) << "no shake configured";

    // Declared before the presentation that is given its address, so it is destroyed after it.
    config::ShakeCameraConfig shakes;
    shakes.AddConfig(config::ShakeCameraConfigId::Critical);
    BattleDamagePresentation shaking{
        {w.world, effects, w.modifierWorld.EffectTable(), soundManager, hudConfig, &shakes, board}};
    shaking.ShakeCamera();
    ASSERT_EQ(1u, camera.queue.size());
    // The queue holds base pointers. The cast gives null for any other kind of control, and the
    // assertion catches that before the access level is read.
    const auto* shake = dynamic_cast<const ShakeCameraControl*>(camera.queue[0].get());
    ASSERT_NE(nullptr, shake);
    EXPECT_EQ(CameraAccessLevel::Manual, shake->AccessLevel);
}

TEST(DamageFlashTest, EachDamageTypeFlashesItsWay) {
    struct Case {
        config::DamageType type;
        FlashType flash;
    };
    // The last case casts in the number 7 to show the fallback: a type that is neither Physical
    // nor Magical flashes as Pure.
    for (const Case& c : {Case{config::DamageType::Physical, FlashType::Damage_Physical},
                          Case{config::DamageType::Magical, FlashType::Damage_Magical},
                          Case{config::DamageType::Pure, FlashType::Damage_Pure},
                          Case{static_cast<config::DamageType>(7), FlashType::Damage_Pure}}) {
        EXPECT_EQ(c.flash, BattleDamagePresentation::GetFlashType(c.type));
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
