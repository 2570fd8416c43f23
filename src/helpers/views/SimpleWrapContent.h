#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/WrapContent.h"

namespace helpers {

class SimpleWraptContentRowView;

// The row objects of a recycling list: `count` copies of the template at
// `path`, made by `make` under the list (null when one cannot be made).
struct WraptContentInstantiateChild {
    std::string path;
    int32_t count = 0;
    std::function<platform::engine::SceneObject*(const std::string& path, platform::engine::SceneObject& parent)> make;
};

// A recycling list of one row per datum: a fixed set of rows (each a
// SimpleWraptContentRowView) stands for the whole list, row k of the ring
// showing datum k at the start; rows scrolling out at one end come back at
// the other with the datum coming into view, and no row moves past the
// first or the last datum.
class SimpleWrapContent : public platform::ui::WrapContent {
public:
    // Makes the rows on the first call, then shows the data from the top.
    void Setup(std::vector<std::any> data, const WraptContentInstantiateChild& instantiateChild);

    const std::vector<std::any>& Data() const { return data_; }

protected:
    bool CheckUpdateItem(int32_t index, Edge pivot) override;
    void UpdateItem(platform::engine::SceneObject& row, int32_t index, Edge pivot) override;

private:
    SimpleWraptContentRowView& RowAt(int32_t ringIndex) const;
    // Datum `at` into the row, or hides the row (keeping `at` as its place)
    // when there is none.
    void Fill(SimpleWraptContentRowView& row, int32_t at) const;

    std::vector<std::any> data_;
    bool made_ = false;
};

}  // namespace helpers
