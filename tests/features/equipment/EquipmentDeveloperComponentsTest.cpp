/*
 * Checks that the developer-only equipment components can be built by type name from JSON fields,
 * covering given values, a missing field and an unknown enum name. Each step creates a scene
 * object, lets the registered factory attach the component, and reads it back from the object. The
 * code below is compiled only when GAME_DEVELOPER_TOOLS is defined.
 */
#include "features/equipment/EquipmentDeveloperComponents.h"

#ifdef GAME_DEVELOPER_TOOLS

#include <gtest/gtest.h>

#include "platform/Error.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/json/Json.h"

namespace GAME_FILE_LOCAL {

using platform::engine::ComponentFields;

class EquipmentDeveloperComponentsTest : public ::testing::Test {
protected:
    EquipmentDeveloperComponentsTest() { features::RegisterEquipmentDeveloperComponents(registry); }
    // The factory that Find returns is called unchecked, so type must be a name the constructor
    // has registered.
    void Make(platform::engine::SceneObject& object, const char* type, const char* fields) {
        const platform::json::Json parsed = platform::json::Parse(fields);
        (*registry.Find(type))(object, ComponentFields(parsed));
    }
    platform::engine::ComponentRegistry registry;
    // Declared after registry because members are constructed in declaration order and the scene
    // is given the registry.
    platform::engine::Scene scene{registry};
};

TEST_F(EquipmentDeveloperComponentsTest, TheRuneSlotMarkerReadsItsRuneAndSlotAndRefusesUnknownNames) {
    auto& marked = scene.CreateObject("marked");
    Make(marked, "RuneSlotTest",
         R"({"runeType": "DEFENSE", "runeRarity": "RARE", "equipmentCollectId": 12, "slotIndex": 2})");
    const auto* marker = marked.GetComponent<features::RuneSlotTest>();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->runeType, userdata::RuneType::DEFENSE);
    EXPECT_EQ(marker->runeRarity, userdata::RuneRarity::RARE);
    EXPECT_EQ(marker->equipmentCollectId, 12);
    EXPECT_EQ(marker->slotIndex, 2);

    auto& plain = scene.CreateObject("plain");
    Make(plain, "RuneSlotTest", "{}");
    EXPECT_EQ(plain.GetComponent<features::RuneSlotTest>()->equipmentCollectId, -1) << "no piece named";

    auto& broken = scene.CreateObject("broken");
    try {
        // This call has to throw, and the message has to quote the rejected name.
        Make(broken, "RuneSlotTest", R"({"runeType": "SHINY"})");
        ADD_FAILURE() << "an unknown rune kind was taken";
    } catch (const platform::Error& error) {
        EXPECT_NE(std::string(error.what()).find("\"SHINY\""), std::string::npos) << error.what();
    }

    auto& trial = scene.CreateObject("trial");
    Make(trial, "EquipmentTest", "{}");
    EXPECT_NE(trial.GetComponent<features::EquipmentTest>(), nullptr);
}

}  // namespace GAME_FILE_LOCAL

#endif
