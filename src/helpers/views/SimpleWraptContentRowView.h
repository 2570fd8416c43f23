#pragma once

#include <any>
#include <cstdint>
#include <utility>

#include "platform/engine/scene/Component.h"

namespace helpers {

// A row of a recycling list: the list fills it with a datum and the row's
// place in the list, and the row draws it.
class SimpleWraptContentRowView : public platform::engine::Component {
public:
    int32_t index = 0;
    std::any data;

    void Show(std::any datum, int32_t at) {
        data = std::move(datum);
        index = at;
        OnShow(data, index);
    }
    virtual void Hide() = 0;

protected:
    virtual void OnShow(const std::any& datum, int32_t at) = 0;
};

}  // namespace helpers
