#pragma once

#include <memory>

namespace config {
class AncientEnhancementConfig;
class AncientEquipmentConfig;
}
namespace platform::inject {
class InjectionBinder;
}

namespace features {

// The two relic tables the enhancement reads, from a context's
// configuration; both null when it has none.
struct AncientTables {
    std::shared_ptr<const config::AncientEquipmentConfig> relics;
    std::shared_ptr<const config::AncientEnhancementConfig> enhancement;

    static AncientTables Of(const platform::inject::InjectionBinder* binder);
    explicit operator bool() const { return relics && enhancement; }
};

}  // namespace features
