/*
 * Drives the left hero editor of the PvP test scene inside a running application context and
 * checks what its item panels, slots, stat sheet and hero model show. SetUp registers the scene's
 * services, gives both sides the same written hero record and loads the scene. The tests then
 * change that record or use the editor's own controls, and read the widgets back. The record is
 * the shared state: a piece put straight into it appears only after the editor's UpdateData, so
 * that call comes before the slot is tapped.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config/registry/ConfigManager.h"
#include "core/Service.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "features/companions/pets/PetInfoContainer.h"
#include "features/devtools/DevTools.h"
#include "features/devtools/scenes/PvPTestScene.h"
#include "features/devtools/scenes/PvpTestCharacterContainer.h"
#include "features/devtools/scenes/PvpTestEquipmentView.h"
#include "features/devtools/scenes/TestSceneServices.h"
#include "features/equipment/CharacterStatDetail.h"
#include "features/equipment/EquipmentInfoContainer.h"
#include "features/equipment/EquipmentSubstatView.h"
#include "features/equipment/UserDataUtils.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/json/Mapper.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiEventSystem.h"
#include "support/ui/ShellWorld.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"
#include "userdata/records/EquippedEquipmentData.h"
#include "userdata/records/InventoryData.h"

namespace GAME_FILE_LOCAL {

using config::EquipmentType;
using config::Rarity;
using config::StatType;
using platform::ui::parts::TextOf;

// The path of the left side's editor. The right side gets the same hero in SetUp but is not looked
// at here.
constexpr const char* kEditor = "UI_Camera/TestPvP/Left";

// A weapon of known figures: attack 120, 5 % critical chance and 30 HP.
userdata::EquipmentCollectData Weapon(int32_t collectId) {
    userdata::EquipmentCollectData piece;
    piece.collectID = collectId;
    piece.configId.collectId = collectId;
    piece.configId.EquipmentType = EquipmentType::WEAPON;
    piece.configId.Rarity = Rarity::RARE;
    piece.configId.Tier = config::EquipmentTier::ONE;
    piece.configId.visualId = 5;
    piece.configId.MainStat = {120.0f, StatType::BONUS_ATK, 0.0f};
    // Chances are fractions: 0.05 is drawn as "5%" in the panel's first substat row, while the
    // flat 30 is drawn as "30" in the second. The order here is the order of the rows.
    piece.configId.Stats = {{0.05f, StatType::BONUS_CRIT_CHANCE, 0.0f}, {30.0f, StatType::BONUS_HP, 0.0f}};
    return piece;
}

// The shipped PvP test scene loaded into the game's running application
// context, so the hero editor makes the equipment screens' item panels and
// the hero's model from it.
class HeroEditorPanels : public testing::Test {
protected:
    void SetUp() override {
        auto& resources = world.Get<core::ResourcesLoader>();
        auto services = std::make_shared<features::TestSceneServices>();
        services->configs = world.Binder().TryGet<config::ConfigManager>();
        // The progress port is handed over as a bare pointer, so its owner has to be on the
        // context's side; the services do not keep it alive.
        services->progress = world.Binder().TryGet<dungeon::HeroProgress>().get();
        services->resources = &resources;
        services->devTools = &tools;
        // Unset comes before Set, so the account given last replaces one registered earlier.
        // TearDown removes whichever is left.
        services->useTestAccount = [](std::shared_ptr<userdata::UserData> account) {
            core::Service::Unset<userdata::UserData>();
            core::Service::Set<userdata::UserData>(std::move(account));
        };
        const auto account = app::UserDataUtils::InitDataTest(1, 1, *services->configs);
        // Both sides start from the same character. The account serves only to be written out here
        // and is not itself registered as the user's data.
        tools.pvpLeftData = tools.pvpRightData = platform::json::Write(*account->GetCurrentCharacterData());
        core::Service::Set<features::TestSceneServices>(services);
        platform::engine::Scene& scene = world.Scene();
        // The roots already in the shell's scene are marked to survive the load, so the
        // application's own objects stay beside those of the test scene.
        for (int i = 0; i < scene.RootCount(); ++i) scenes.DontDestroyOnLoad(*scene.GetRoot(i));
        const auto loaded = scenes.LoadScene(features::PvPTestScene::kSceneName);
        ASSERT_TRUE(loaded.Ok()) << loaded.ErrorMessage();
        // Two frames let the loaded scene start up before a test reaches for its editor.
        world.Frames(2);
    }
    // Service outlives the fixture, so both the services and any account set through
    // useTestAccount are taken out, or the next test would find them.
    void TearDown() override {
        core::Service::Unset<features::TestSceneServices>();
        core::Service::Unset<userdata::UserData>();
    }

    // Looked up by path on each call. The result is used unchecked, so the scene must hold this
    // path with the container component on it.
    features::PvpTestCharacterContainer& Editor() {
        return *platform::ui::FindByPath(world.Scene(), kEditor)->GetComponent<features::PvpTestCharacterContainer>();
    }
    platform::engine::SceneObject& ModelContainer() { return *Editor().model_container.Get(); }
    // Wears the piece as the hero's weapon and taps its slot.
    void TapWornWeapon(const userdata::EquipmentCollectData& piece) {
        userdata::MainCharacterData& hero = *Editor().mainCharacterData;
        // The inventory is keyed by the id as text, "901" for 901, while the equipped data refers
        // to the piece by number. Both entries are needed for the piece to count as worn.
        hero.GetInventoryData()->equipmentCollectDatas.Set(std::to_string(piece.collectID), piece);
        hero.GetCharacterEquippedEquipmentData()->EquipEquipment(EquipmentType::WEAPON, piece.collectID,
                                                                 config::SlotType::DEFAULT);
        // The record was changed without the editor's knowledge, so the slots are redrawn before
        // the tap. Index 1 is the weapon's slot.
        Editor().UpdateData(false);
        Tap(*Editor().equipment[1]);
    }

    // A slot takes its taps on the rarity sprite, so the event is raised on that object directly;
    // pointer position and overlapping widgets play no part.
    static void Tap(features::PvpTestEquipmentView& slot) {
        platform::ui::EventListener::Get(*slot.sp_rarity.Get()).onClick.Raise();
    }
    // Only the part's own flag counts, so a part under a hidden parent still reads as shown. A
    // handle that leads to no object reads as hidden.
    static bool Shown(const platform::engine::ObjectHandle& part) {
        return part.Get() != nullptr && part.Get()->ActiveSelf();
    }
    static std::string SpriteOf(const platform::engine::ObjectHandle& part) {
        const auto* sprite = platform::ui::parts::ComponentOf<platform::ui::Sprite>(part);
        return sprite ? sprite->spriteName : "";
    }
    static void Click(const platform::engine::ObjectHandle& button) {
        button.Get()->GetComponent<platform::ui::Button>()->OnUiClick();
    }

    // Declared first because the scene manager below is built from its scene and assets; members
    // are destroyed in reverse, so the manager goes before the world.
    ui_test::ShellWorld world;
    platform::engine::SceneManager scenes{world.Scene(), world.Get<core::ResourcesLoader>().Assets()};
    // Lent to the services by address, so it has to last until TearDown has unset them.
    features::DevTools tools;
};

// A worn piece's info: the equipment panel, its own figures compared with
// nothing (no differences, no arrows), for the edited hero, without the
// lock, the panel's own close or any action button; the editor's controls
// beside it.
TEST_F(HeroEditorPanels, AnItemShowsInTheEquipmentPanelComparedWithNothing) {
    features::PvpTestCharacterContainer& editor = Editor();
    // Both panels exist before anything is tapped; a tap opens wg_info and picks which of the two
    // is active.
    features::EquipmentInfoContainer* panel = editor.infoPanels.Equipment();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(editor.infoPanels.Pet(), nullptr);
    EXPECT_FALSE(editor.wg_info.Get()->ActiveSelf());

    TapWornWeapon(Weapon(901));
    EXPECT_TRUE(editor.wg_info.Get()->ActiveSelf());
    EXPECT_TRUE(panel->Owner().ActiveSelf());
    EXPECT_FALSE(editor.infoPanels.Pet()->Owner().ActiveSelf());
    ASSERT_NE(panel->collectData, nullptr);
    EXPECT_EQ(panel->collectData->collectID(), 901);
    EXPECT_EQ(TextOf(panel->lb_mainStatTitle), "Attack");
    EXPECT_EQ(TextOf(panel->lb_mainStatValue), "120");
    EXPECT_FALSE(panel->mainArrow.Get()->ActiveSelf());
    const auto& rows = panel->SubstatRows();
    // The colour tag encloses the bare figure and nothing follows it, which is how a value without
    // a difference reads.
    EXPECT_EQ(TextOf(rows[0]->lb_value), "[B8B1A6FF]5%[-]");
    EXPECT_EQ(TextOf(rows[1]->lb_value), "[B8B1A6FF]30[-]");
    EXPECT_FALSE(rows[0]->sp_arrow.Get()->ActiveSelf());
    // The weapon has two substats, so the third row has nothing to draw and is hidden.
    EXPECT_FALSE(rows[2]->Owner().ActiveSelf());
    EXPECT_FALSE(panel->LockButton.Get()->ActiveSelf());
    EXPECT_FALSE(panel->btn_close.Get()->ActiveSelf());
    for (const auto* button : {panel->enhanceButton, panel->sellButton, panel->equipButton, panel->removeButton}) {
        // The panel may come without some of these buttons; a missing one offers no action either,
        // so null is passed over.
        if (button != nullptr) {
            EXPECT_FALSE(button->Owner().ActiveSelf());
        }
    }
    EXPECT_EQ(TextOf(editor.lb_update), "Enhance");

    // Enhancing redraws the panel with the new level's figures.
    Click(editor.btn_update);
    // The new level is checked in the panel and in the hero's inventory, since enhancing must
    // reach the record and not just what the panel displays.
    EXPECT_EQ(panel->collectData->enhanceLevel(), 1);
    EXPECT_EQ(editor.mainCharacterData->GetInventoryData()->GetEquipmentCollectData(901)->enhanceLevel(), 1);

    Click(editor.btn_close);
    EXPECT_FALSE(editor.wg_info.Get()->ActiveSelf());
}

// A worn piece's slot draws its runes (a filled slot's rune, an empty slot's
// place without a picture) and its skills as the inventories do; an empty
// slot and a pet slot show neither.
TEST_F(HeroEditorPanels, ASlotShowsItsPiecesRunesAndSkills) {
    features::PvpTestCharacterContainer& editor = Editor();
    features::PvpTestEquipmentView& slot = *editor.equipment[1];
    userdata::EquipmentCollectData piece = Weapon(902);
    userdata::RuneSlot filled;
    filled.Equip(userdata::RuneType::OFFENSE, userdata::RuneRarity::MAGIC);
    // One filled and one default-made slot put both ways of drawing a rune side by side.
    piece.runeSlots = {filled, userdata::RuneSlot{}};
    piece.configId.AddPassiveSkill("Rage", 1);
    piece.configId.AddActiveSkill("1_1_1001", 1);
    TapWornWeapon(piece);
    ASSERT_TRUE(Shown(slot.tableRune));
    platform::engine::SceneObject& runes = *slot.tableRune.Get();
    EXPECT_EQ(SpriteOf(runes.GetChild(0)->Handle()), "rune_offense_magic");
    EXPECT_TRUE(runes.GetChild(1)->ActiveSelf());
    // The empty slot's object stays active and only its Sprite is disabled, so it keeps its place
    // in the table.
    EXPECT_FALSE(runes.GetChild(1)->GetComponent<platform::ui::Sprite>()->Enabled()) << "an empty rune slot";
    // The names come from the skill ids: passive "Rage" gives icon_passive_Rage and active
    // "1_1_1001" gives skill_1_1_1001. Despite its name, sp_passiveSkill holds both kinds, the
    // passive ones first.
    const char* skills[] = {"icon_passive_Rage", "skill_1_1_1001"};
    for (std::size_t i = 0; i < slot.sp_passiveSkill.size(); ++i) {
        SCOPED_TRACE(i);
        // The piece has two skills, so the first two icons show and any further ones stay hidden.
        EXPECT_EQ(Shown(slot.sp_passiveSkill[i]), i < 2);
        if (i < 2) {
            EXPECT_EQ(SpriteOf(slot.sp_passiveSkill[i]), skills[i]);
            // A right name is not enough: Find must also resolve it to a picture.
            EXPECT_NE(platform::ui::parts::ComponentOf<platform::ui::Sprite>(slot.sp_passiveSkill[i])->Find(), nullptr)
                << "drawn magenta";
        }
    }

    slot.Remove();
    ASSERT_FALSE(slot.equipmentCollectData.has_value());
    EXPECT_FALSE(Shown(slot.tableRune));
    for (const auto& icon : slot.sp_passiveSkill) EXPECT_FALSE(Shown(icon));

    features::PvpTestEquipmentView& pet = *editor.pet;
    // The pet is made through the editor's own dialog: OnCreate passes the slot's type, and btn_ok
    // then puts the new piece into the slot.
    pet.OnCreate.Raise(pet.type);
    platform::ui::FindByPath(world.Scene(), std::string(kEditor) + "/PvPTestCreateEquipment/btn_ok")
        ->GetComponent<platform::ui::Button>()
        ->OnUiClick();
    ASSERT_TRUE(pet.equipmentCollectData.has_value());
    EXPECT_FALSE(Shown(pet.tableRune));
    for (const auto& icon : pet.sp_passiveSkill) EXPECT_FALSE(Shown(icon));
}

// The stat sheet is the hero screens' one, filled from the edited record
// each time it opens, and closed by its own control.
TEST_F(HeroEditorPanels, TheStatSheetShowsTheEditedRecordsStats) {
    features::PvpTestCharacterContainer& editor = Editor();
    auto* sheet = platform::ui::parts::ComponentOf<features::CharacterStatDetail>(editor.CharacterStatDetail);
    ASSERT_NE(sheet, nullptr);
    EXPECT_FALSE(sheet->Owner().ActiveSelf());

    Click(editor.btn_detail);
    ASSERT_TRUE(sheet->Owner().ActiveSelf());
    ASSERT_EQ(sheet->subStas.size(), 22u);
    // Kept as a copy of the text, because the sheet is filled again below and the last check needs
    // the earlier figure.
    const std::string attack = TextOf(sheet->subStas.at(StatType::BONUS_ATK)->lb_value);
    // Only the form is checked here, a closing colour tag and, for a chance, a percent sign before
    // it; the figures themselves depend on the hero's record and the configs.
    EXPECT_NE(attack.find("[-]"), std::string::npos) << attack;
    EXPECT_NE(TextOf(sheet->subStas.at(StatType::BONUS_CRIT_CHANCE)->lb_value).find("%[-]"), std::string::npos);

    // The sheet's own btn_detail closes it, while the editor's control of the same name opens it.
    Click(sheet->btn_detail);
    EXPECT_FALSE(sheet->Owner().ActiveSelf());

    TapWornWeapon(Weapon(903));
    // The tap that put the weapon on also opened its info panel, so that is closed before the
    // sheet is opened again.
    Click(editor.btn_close);
    Click(editor.btn_detail);
    ASSERT_TRUE(sheet->Owner().ActiveSelf());
    EXPECT_NE(TextOf(sheet->subStas.at(StatType::BONUS_ATK)->lb_value), attack) << "the new weapon's attack counts";
}

// The slot gets its pet from the creation dialog, and a tap must then choose the pet panel over
// the equipment panel. Matching collect ids show that the panel holds the slot's own piece.
TEST_F(HeroEditorPanels, APetShowsInThePetPanel) {
    features::PvpTestCharacterContainer& editor = Editor();
    features::PvpTestEquipmentView& slot = *editor.pet;
    slot.OnCreate.Raise(slot.type);
    platform::ui::FindByPath(world.Scene(), std::string(kEditor) + "/PvPTestCreateEquipment/btn_ok")
        ->GetComponent<platform::ui::Button>()
        ->OnUiClick();
    ASSERT_TRUE(slot.equipmentCollectData.has_value());
    Tap(slot);
    EXPECT_TRUE(editor.infoPanels.Pet()->Owner().ActiveSelf());
    EXPECT_FALSE(editor.infoPanels.Equipment()->Owner().ActiveSelf());
    ASSERT_NE(editor.infoPanels.Pet()->collectData, nullptr);
    EXPECT_EQ(editor.infoPanels.Pet()->collectData->collectID(), slot.equipmentCollectData->CollectId());
}

// The model arrives on a later frame at 150 times its size, one at a time:
// a change of group replaces it.
TEST_F(HeroEditorPanels, TheModelIsTheEditedHeroScaledAndReplacedOnEveryChange) {
    features::PvpTestCharacterContainer& editor = Editor();
    // The model is not there as soon as the editor is, so frames are run before the container's
    // children are counted.
    world.Frames(3);
    ASSERT_EQ(ModelContainer().ChildCount(), 1);
    platform::engine::SceneObject* model = editor.model.Get();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->Parent(), &ModelContainer());
    EXPECT_FLOAT_EQ(model->GetTransform().LocalScale().x, features::PvpTestCharacterContainer::kModelScale);
    EXPECT_FLOAT_EQ(model->GetTransform().LocalScale().z, features::PvpTestCharacterContainer::kModelScale);

    Click(editor.next);
    EXPECT_EQ(editor.model.Get(), nullptr) << "the old model goes at once";
    world.Frames(3);
    // Still one child: a new model added without removing the old one would make two.
    ASSERT_EQ(ModelContainer().ChildCount(), 1);
    ASSERT_NE(editor.model.Get(), nullptr);
    // The earlier pointer serves only as an address to compare with; its object has been removed
    // and must not be read through it.
    EXPECT_NE(editor.model.Get(), model);
    EXPECT_EQ(editor.mainCharacterData->groupId, 2);
}

}  // namespace GAME_FILE_LOCAL
