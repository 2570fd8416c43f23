#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "devtools/preview/SkillPreviewInput.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace battle {
class HeroStateMachine;
}
namespace config {
class ConfigManager;
class MonsterConfig;
}  // namespace config
namespace core {
class EntityWorld;
class ResourcesLoader;
}  // namespace core
namespace skills {
class DefaultSkillCharacter;
class EquippedSkill;
class HackToolsForEffector;
class SkillEventFrameConfig;
}  // namespace skills

namespace devtools::preview {

class TestUserInput;

// A developer's look at one fighter's skills outside the game's flow. Its
// scene names the fighter (settings groupId, subId, level) and gives the
// fighter's model (entity) with what the stand-alone set-up reads (the
// entity world, the registry, the loader and the effect table).
//
// The scene's start records that a preview runs and publishes the chosen
// ids; with a fighter given, it binds the input record to it and starts the
// stand-alone set-up. Every frame republishes the ids, binds the record to
// the fighter when there was none, binds it again when the fighter object
// was replaced, and moves the assembled fighter on (its machine, then its
// skills). A requested cast is answered by the machine's next step once the
// fighter stands (one still appearing casts when it is done), then
// released.
class SkillPreview final : public platform::engine::Component {
public:
    static constexpr const char* kFighterLayer = "NormalEntity";

    // The process-wide values: whether a preview ever started, and the
    // fighter chosen by the last preview that started or ran a frame.
    static bool IsActivated() { return activated; }
    static int32_t GroupId() { return staticGroupId; }
    static int32_t SubId() { return staticSubId; }
    static int32_t Level() { return staticLevel; }
    // The object of the preview that ran the last frame.
    static inline platform::engine::ObjectHandle go;

    // The fighter's equipped-skill record of one skill of the frame records:
    // its frame numbers as seconds at 30 frames a second, without the record
    // attached. Throws core::ArgumentError "Cannot find skill config for
    // skill stats id of '<id>'" when no record has the id.
    static std::shared_ptr<const skills::EquippedSkill> CreateEquipSkill(
        const std::string& skillId, const std::shared_ptr<const skills::SkillEventFrameConfig>& sefc);

    SkillPreview();
    ~SkillPreview() override;

    // Binds the input record to the fighter: its entity (through the model's
    // battle::EntityReference) gives the group and sub-id of its cached
    // template arguments and its character input; the skill ids come from
    // the application's monster table, which is kept. A missing part throws
    // core::NullReferenceError naming it.
    void InitInput();
    // The stand-alone set-up around the fighter's model, in three steps: at
    // once its ids from the model's name ("<group>_<sub>_..."; otherwise
    // core::FormatError), the scripted input over its active skills, the
    // skeleton's double, the merged frame records and the preload of their
    // templates; when the preload completes, the effect pool; when that is
    // ready, the skill factory, the character (each active skill castable
    // at once, again and again) and the monster state machine. Reads the
    // monster table the input binding kept.
    void InitForMonster();
    // Asks the assembled fighter to cast its active skill of that order (1
    // for the first); throws core::InvalidOperationError before the set-up
    // has completed and core::ArgumentError for an order it has no skill
    // for.
    void CastSkill(int32_t skillOrder);

    // Given by the scene before it starts; the loader and the table outlive
    // the preview.
    void Supply(std::shared_ptr<core::EntityWorld> world, std::shared_ptr<config::ConfigManager> configs,
                core::ResourcesLoader& resources, const skills::HackToolsForEffector& effects);

    bool Ready() const { return ready; }
    const SkillPreviewInput* Input() const { return skillPreviewInput.get(); }
    // The stand-alone fighter's parts, none before the set-up completed.
    TestUserInput* UserInput() const;
    skills::DefaultSkillCharacter* Character() const;
    battle::HeroStateMachine* EntityStateMachine() const;

    platform::engine::ObjectHandle entity;
    int32_t groupId = 0;
    int32_t subId = 0;
    int32_t level = 0;

private:
    struct Fighter;

    void Start() override;
    void Update(float deltaTime) override;
    void Bind();
    void OnPreloaded();
    void OnEffectPool();

    static inline bool activated = false;
    static inline int32_t staticGroupId = 0;
    static inline int32_t staticSubId = 0;
    static inline int32_t staticLevel = 0;

    std::shared_ptr<core::EntityWorld> entityWorld;
    std::shared_ptr<config::ConfigManager> configManager;
    std::shared_ptr<const config::MonsterConfig> monsterConfig;
    core::ResourcesLoader* resourcesSubSystem = nullptr;
    const skills::HackToolsForEffector* effectTable = nullptr;
    std::unique_ptr<SkillPreviewInput> skillPreviewInput;
    platform::engine::ObjectHandle previousEntity;
    bool ready = false;
    std::unique_ptr<Fighter> fighter;
};

}  // namespace devtools::preview
