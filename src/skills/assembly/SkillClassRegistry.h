#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/OrderedMap.h"

namespace skills {

class Dependencies;
class Skill;

// The skill classes skill records may name, by full name
// ("Assets.Scripts.Krel.Combat.Skills.Logic.Character2.Character2Skill8").
// The list of names is closed: every name skill data uses is declared up
// front, and each class family's registration function gives the
// constructors of the classes it has built.
class SkillClassRegistry {
public:
    // Builds the skill; the dependencies outlive it.
    using Constructor = std::function<std::unique_ptr<Skill>(const Dependencies& d)>;
    // How one object of a class serves cast after cast: release lets go of
    // a finished cast, restart readies the object for the next one with
    // that cast's dependencies, so it acts as a newly built one would.
    struct Reuse {
        void (*release)(Skill& skill) = nullptr;
        void (*restart)(Skill& skill, const Dependencies& d) = nullptr;
    };

    // Every name of the shipped skill data, declared, with the families built
    // so far registered.
    static const SkillClassRegistry& Shipped();

    // Adds a name with no class yet; declaring a name twice changes nothing.
    void Declare(std::string_view fullName);
    // Gives a declared name its class. Fails with "Skill class '{0}' is not
    // declared" for an unknown name and "Duplicated skill class '{0}'" for a
    // second constructor.
    void Register(std::string_view fullName, Constructor constructor);
    // Register, for a class whose objects may serve more than one cast.
    void Register(std::string_view fullName, Constructor constructor, Reuse reuse);

    bool IsDeclared(std::string_view fullName) const;
    bool IsBuilt(std::string_view fullName) const;
    // Fails with "Unknown skill class '{0}'" for an undeclared name and
    // "Skill class '{0}' is declared but not built yet" for a declared one
    // without its class.
    std::unique_ptr<Skill> Construct(std::string_view fullName, const Dependencies& d) const;
    // The declared names, in declaration order.
    std::vector<std::string> DeclaredNames() const;
    // The class's reuse, or none for a class built anew for every cast.
    const Reuse* FindReuse(std::string_view fullName) const;

private:
    platform::json::OrderedMap<Constructor> constructors;
    platform::json::OrderedMap<Reuse> reuses;
};

// Declares every skill class name of the game's skill data.
void DeclareShippedSkillClasses(SkillClassRegistry& registry);

}  // namespace skills
