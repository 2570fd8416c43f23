/*
 * Runs the daily challenge test screen, moving hero, seed and rounds between the controls, the
 * test record and the parameters of an entry. Start checks the services, attaches the handlers,
 * collects the round inputs, fills the controls from the record and then reads the stored hero.
 * Generating rounds writes the record first and then the inputs, whereas entering reads the inputs
 * back, so ids typed by hand count. A null services_ means the scene is not usable, and the
 * methods that fill, generate or enter then return early.
 */
#include "features/devtools/scenes/TestDailyChallengeScene.h"

#include <fmt/format.h>

#include <exception>
#include <limits>
#include <stdexcept>

#include "config/dungeon/daily/DailyChallengeConfig.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "features/dailychallenge/DailyChallengeGenerator.h"
#include "features/dailychallenge/DailyChallengeSignals.h"
#include "features/devtools/DevInputFields.h"
#include "features/devtools/TestDailyChallengeData.h"
#include "features/devtools/scenes/DevTables.h"
#include "features/devtools/scenes/PvpTestCharacterContainer.h"
#include "features/devtools/scenes/TestDungeonSkillRows.h"
#include "features/devtools/scenes/TestSceneServices.h"
#include "features/equipment/UserDataUtils.h"
#include "helpers/EnumNames.h"
#include "platform/engine/Random.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/json/Mapper.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Parts.h"
#include "platform/ui/PopupList.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"

namespace features {
namespace {

using platform::ui::parts::SetText;
using platform::ui::parts::TextOf;


}  // namespace

// Null when the handle has no object or the object has no editor component, so callers check the
// result.
PvpTestCharacterContainer* TestDailyChallengeScene::Editor() const {
    platform::engine::SceneObject* object = mainCharacter.Get();
    return object ? object->GetComponent<PvpTestCharacterContainer>() : nullptr;
}

void TestDailyChallengeScene::Start() {
    links.Resolve(Owner());
    services_ = core::Service::Get<TestSceneServices>().get();
    if (services_ == nullptr || services_->testDailyChallengeData == nullptr || !services_->configs) {
        core::DLog::LogError("The daily challenge test scene was loaded without its services or its record");
        // Also cleared when only the record or the configs are absent, so that one null check
        // elsewhere covers all three conditions.
        services_ = nullptr;
        return;
    }
    TestDailyChallengeData& record = *services_->testDailyChallengeData;
    RunLogged([this] {
        if (services_->useTestAccount) services_->useTestAccount(app::UserDataUtils::InitDataTest(1, 1, *services_->configs));
    });
    if (PvpTestCharacterContainer* editor = Editor()) {
        // Each edit replaces the hero that Enter uses and also writes it as JSON to the record,
        // from which the next Start reads it. The handler keeps a reference to the record, so the
        // record has to outlive it.
        editor->OnEditData.Add([this, &record](const std::shared_ptr<userdata::MainCharacterData>& hero) {
            mainCharacterData = hero;
            record.mainCharacterData = platform::json::Write(*hero);
        });
    }
    platform::ui::parts::OnClick(btn_start, [this] { Enter(); });
    platform::ui::parts::OnClick(btn_generate, [this] { RunLogged([this] { GenerateRound(); }); });
    platform::ui::parts::OnClick(btn_random, [this] { RunLogged([this] { RandomRound(); }); });
    platform::ui::parts::OnClick(btn_back, [this] {
        if (services_->loadDevScene) services_->loadDevScene();
    });
    if (auto* list = platform::ui::parts::ComponentOf<platform::ui::PopupList>(PopupList))
        list->onChange.Add([this, list] { SetText(lb_difficulty, list->Value()); });
    // Takes only direct children that carry an input field, in child order; a child's place among
    // them is its index in the round list.
    roundIdInputs.clear();
    if (platform::engine::SceneObject* container = roundIdContainer.Get()) {
        for (int i = 0; i < container->ChildCount(); ++i) {
            platform::engine::SceneObject* child = container->GetChild(i);
            if (child->GetComponent<platform::ui::InputField>() != nullptr) roundIdInputs.push_back(child->Handle());
        }
    }
    // Set only once the services are checked and the round inputs collected, because GenerateSave
    // needs both. From here on, enabling the scene again refills the controls.
    started_ = true;
    GenerateSave();
    auto hero = platform::json::Read<userdata::MainCharacterData>(record.mainCharacterData);
    if (!hero.Ok()) {
        core::DLog::LogError(fmt::format("The daily challenge test's hero does not read: {0}", hero.ErrorMessage()));
        // The buttons already work at this point, but mainCharacterData is not set from the
        // record, so Enter refuses until an edit supplies a hero.
        return;
    }
    mainCharacterData = std::make_shared<userdata::MainCharacterData>(std::move(hero).Value());
    if (PvpTestCharacterContainer* editor = Editor()) editor->Init(mainCharacterData, true);
}

void TestDailyChallengeScene::OnEnable() {
    // The first enabling comes before Start, which fills the controls itself.
    if (started_) GenerateSave();
}

void TestDailyChallengeScene::GenerateSave() {
    if (services_ == nullptr) return;
    const TestDailyChallengeData& record = *services_->testDailyChallengeData;
    const std::string difficulty = record.difficulty.empty() ? "NORMAL" : record.difficulty;
    if (auto* list = platform::ui::parts::ComponentOf<platform::ui::PopupList>(PopupList)) list->SetValue(difficulty);
    // The label is set directly as well as the list, because Difficulty reads the label; this also
    // works when there is no list.
    SetText(lb_difficulty, difficulty);
    SetFieldText(seedInput, std::to_string(record.randomSeed));
    UpdateRoundInputs(record.roundIds);
}

void TestDailyChallengeScene::UpdateRoundInputs(const std::vector<int32_t>& roundIds) {
    // With four inputs and the ids {12, 30} the texts become 12, 30, -1, -1. Ids beyond the last
    // input are not shown, so GetRoundIds does not return them.
    for (std::size_t i = 0; i < roundIdInputs.size(); ++i)
        SetFieldText(roundIdInputs[i], i < roundIds.size() ? std::to_string(roundIds[i]) : std::string(kNoRound));
}

config::ScenarioDifficulty TestDailyChallengeScene::Difficulty() {
    if (const auto parsed = helpers::EnumValueOf<config::ScenarioDifficulty>(TextOf(lb_difficulty))) return *parsed;
    core::DLog::LogError("Parse difficulty error");
    return config::ScenarioDifficulty::NORMAL;
}

std::vector<int32_t> TestDailyChallengeScene::GetRoundIds() {
    std::vector<int32_t> ids;
    for (const platform::engine::ObjectHandle& input : roundIdInputs) {
        const int32_t id = ParseWholeNumber(FieldText(input));
        // Skips -1 and 0 and closes the gaps: inputs 12, -1, 30 give {12, 30}.
        if (id > 0) ids.push_back(id);
    }
    // Runs after every input has parsed, so one bad text leaves the record's earlier rounds in
    // place.
    services_->testDailyChallengeData->roundIds = ids;
    return ids;
}

void TestDailyChallengeScene::GenerateRound() {
    if (services_ == nullptr) return;
    TestDailyChallengeData& record = *services_->testDailyChallengeData;
    const int32_t seed = ParseWholeNumber(FieldText(seedInput));
    // Seed and table are both obtained before the record is touched, so a bad seed or an absent
    // table changes neither the stored seed nor the rounds.
    const auto& table = RequiredDevTable<config::DailyChallengeConfig>(*services_->configs, "daily challenge test", "daily challenge");
    record.randomSeed = seed;
    record.roundIds = DailyChallengeGenerator(table).Generate(seed);
    UpdateRoundInputs(record.roundIds);
}

void TestDailyChallengeScene::RandomRound() {
    const int32_t seed = platform::engine::EngineRandom().Range(std::numeric_limits<int32_t>::min(),
                                                                std::numeric_limits<int32_t>::max());
    // GenerateRound reads the seed back from this input, so the drawn number stays visible and can
    // be typed again later.
    SetFieldText(seedInput, std::to_string(seed));
    GenerateRound();
}

void TestDailyChallengeScene::Enter() {
    if (services_ == nullptr) return;
    RunLogged([this] {
        // Happens when the stored hero could not be read and no edit has supplied one since.
        if (!mainCharacterData) throw std::logic_error("The daily challenge test has no hero to enter with");
        const auto& table = RequiredDevTable<config::DailyChallengeConfig>(*services_->configs, "daily challenge test", "daily challenge");
        const config::ScenarioDifficulty difficulty = Difficulty();
        const config::DailyChallengeConfig::Dungeon* dungeon = table.GetDungeonByDifficulty(difficulty);
        if (dungeon == nullptr)
            throw std::logic_error(fmt::format("The daily challenge has no dungeon of difficulty {0}", helpers::EnumToString(difficulty)));
        auto parameters = std::make_shared<EnterDailyChallengeParameters>();
        parameters->dungeon = *dungeon;
        parameters->mainCharacterData = mainCharacterData;
        // Read after the hero, table and dungeon checks, so an entry refused by one of those
        // leaves the record's rounds unchanged.
        parameters->roundIds = GetRoundIds();
        if (services_->enterDailyChallenge) services_->enterDailyChallenge(std::move(parameters));
    });
}

}  // namespace features
