/*
 * Sets up a duel between two edited heroes and starts it. Start subscribes to both editors before
 * filling them from the JSON kept in DevTools, so an edit replaces the shared record held here and
 * rewrites that JSON. Enter reads those records and the tier label through DuelParameter and
 * passes the result to enterDuel. The handlers rely on services_, which Start leaves null when a
 * needed service is missing.
 */
#include "features/devtools/scenes/PvPTestScene.h"

#include <fmt/format.h>

#include <exception>
#include <stdexcept>

#include "battle/templates/HeroRunData.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "core/Service.h"
#include "features/devtools/DevTools.h"
#include "features/devtools/scenes/PvpTestCharacterContainer.h"
#include "features/devtools/scenes/StoredHero.h"
#include "features/devtools/scenes/TestSceneServices.h"
#include "features/equipment/UserDataUtils.h"
#include "helpers/EnumNames.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/json/Mapper.h"
#include "platform/ui/Parts.h"
#include "platform/ui/PopupList.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"
#include "userdata/records/ArenaAndRaidRecords.h"

namespace features {
namespace {

using platform::ui::parts::SetText;
using platform::ui::parts::TextOf;

}  // namespace

// Yields null for an empty handle as well as for an object without an editor, so callers test the
// result before use.
PvpTestCharacterContainer* PvPTestScene::Editor(const platform::engine::ObjectHandle& side) const {
    platform::engine::SceneObject* object = side.Get();
    return object ? object->GetComponent<PvpTestCharacterContainer>() : nullptr;
}

void PvPTestScene::Start() {
    links.Resolve(Owner());
    services_ = core::Service::Get<TestSceneServices>().get();
    if (services_ == nullptr || services_->devTools == nullptr || !services_->configs) {
        core::DLog::LogError("The PvP test scene was loaded without its services or the developer switches");
        // A service set that was found but is incomplete is dropped too, because Enter tests
        // nothing but this pointer.
        services_ = nullptr;
        return;
    }
    DevTools& tools = *services_->devTools;
    // Subscribed before ShowStoredHeroes: Init raises OnEditData while it fills the editor, and
    // that first raise has to be heard as well.
    if (PvpTestCharacterContainer* left = Editor(character1)) {
        left->OnEditData.Add([this, &tools](const std::shared_ptr<userdata::MainCharacterData>& record) {
            leftData = record;
            tools.pvpLeftData = platform::json::Write(*record);
        });
    }
    if (PvpTestCharacterContainer* right = Editor(character2)) {
        right->OnEditData.Add([this, &tools](const std::shared_ptr<userdata::MainCharacterData>& record) {
            rightData = record;
            tools.pvpRightData = platform::json::Write(*record);
        });
    }
    platform::ui::parts::OnClick(btn_start, [this] { Enter(); });
    platform::ui::parts::OnClick(btn_back, [this] {
        if (services_->loadDevScene) services_->loadDevScene();
    });
    // Caught here so that a failed test account still leaves the tier list and the stored heroes
    // to be set up below.
    try {
        if (services_->useTestAccount) services_->useTestAccount(app::UserDataUtils::InitDataTest(1, 1, *services_->configs));
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
    }
    InitDivision();
    ShowStoredHeroes();
}

void PvPTestScene::InitDivision() {
    auto* list = platform::ui::parts::ComponentOf<platform::ui::PopupList>(PopupList);
    if (list == nullptr) return;
    std::vector<std::string> tiers;
    for (const auto& member : helpers::EnumMembers<userdata::ArenaTier>()) tiers.emplace_back(member.name);
    list->SetItems(std::move(tiers));
    SetText(lb_division, DIVISION);
    // Chosen before the handler is added, so this first choice does not run it.
    list->SetValue(DIVISION);
    list->onChange.Add([this, list] {
        SetText(lb_division, list->Value());
        DIVISION = TextOf(lb_division);
    });
}

void PvPTestScene::ShowStoredHeroes() {
    const DevTools& tools = *services_->devTools;
    leftData = ReadStoredHero(tools.pvpLeftData, "The PvP test's left hero");
    rightData = ReadStoredHero(tools.pvpRightData, "The PvP test's right hero");
    // A side with nothing stored skips Init, and its editor then makes no slot views here.
    if (PvpTestCharacterContainer* left = Editor(character1); left && leftData) left->Init(leftData, true);
    if (PvpTestCharacterContainer* right = Editor(character2); right && rightData) right->Init(rightData, true);
}

std::shared_ptr<battle::ArenaModeParameter> PvPTestScene::DuelParameter() const {
    const std::string name = TextOf(lb_division);
    const auto tier = helpers::EnumValueOf<userdata::ArenaTier>(name);
    if (!tier) throw core::FormatError(fmt::format("'{0}' is no arena tier", name));
    if (!leftData || !rightData) throw std::logic_error("The PvP test needs a hero on each side");
    auto parameter = std::make_shared<battle::ArenaModeParameter>();
    // The duel shares the record objects with the editors; nothing is copied here.
    parameter->leftData = leftData;
    parameter->rightData = rightData;
    // Casts by number, so the two ArenaTier enums must give equal values to equal tiers.
    parameter->ArenaTier = static_cast<battle::ArenaTier>(*tier);
    parameter->ArenaDivision = static_cast<int32_t>(userdata::ArenaDivision::ONE);
    parameter->rank = 0;
    parameter->OpponentId = kOpponentId;
    return parameter;
}

void PvPTestScene::Enter() {
    if (services_ == nullptr) return;
    try {
        auto parameter = DuelParameter();
        if (services_->enterDuel) services_->enterDuel(std::move(parameter));
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
    }
}

}  // namespace features
