#pragma once

#include <memory>

#include "core/Service.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"

namespace test_support {

// While it lives, the game's account holds one hero of hero group 1, the
// current one: the hero the shop's purchases and claims are granted to.
class CurrentHeroScope {
public:
    CurrentHeroScope() {
        userdata::MainCharacterData& made = account->AddCharacter(std::make_unique<userdata::MainCharacterData>());
        made.groupId = 1;
        made.subId = 1;
        account->SetSelectCharacter(made.id);
        core::Service::Set<userdata::UserData>(account);
        hero = &made;
    }
    ~CurrentHeroScope() { core::Service::Unset<userdata::UserData>(); }
    CurrentHeroScope(const CurrentHeroScope&) = delete;
    CurrentHeroScope& operator=(const CurrentHeroScope&) = delete;

    userdata::MainCharacterData& Hero() { return *hero; }

private:
    std::shared_ptr<userdata::UserData> account = std::make_shared<userdata::UserData>();
    userdata::MainCharacterData* hero = nullptr;
};

}  // namespace test_support
