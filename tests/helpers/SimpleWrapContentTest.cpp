/*
 * Drives a scrolling list that shows many data entries through a small ring of reused row objects.
 * The fixture builds a clipped window with a scroll view and a content object, and supplies a
 * factory that counts the rows it makes. ShowNumbers feeds the list, and Shown reads back the
 * active rows while checking that position, index and value agree.
 */
#include "helpers/views/SimpleWrapContent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "helpers/views/SimpleWraptContentRowView.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"

namespace helpers {
namespace GAME_FILE_LOCAL {

using platform::engine::SceneObject;

// Records the value it was last given. Hiding and showing toggle the owner's active state, which
// is how Shown tells used rows from spare ones.
class NumberRow final : public SimpleWraptContentRowView {
public:
    int shown = -1;
    void Hide() override { Owner().SetActive(false); }

protected:
    void OnShow(const std::any& datum, int32_t at) override {
        // A reused row may have been hidden by a shorter list, so it must be activated again.
        Owner().SetActive(true);
        // The cast throws unless the datum holds exactly an int, which is what ShowNumbers stores.
        shown = std::any_cast<int>(datum);
    }
};

// A window 500 high over rows 100 apart; 8 rows stand for the list.
class SimpleWrapContentTest : public ::testing::Test {
protected:
    SimpleWrapContentTest() {
        SceneObject& window = scene.CreateObject("window");
        auto& panel = window.AddComponent<platform::ui::Panel>();
        panel.clipping = platform::ui::Panel::Clipping::SoftClip;
        panel.clipRegion = {-100.0f, -250.0f, 200.0f, 500.0f};
        scroll = &window.AddComponent<platform::ui::ScrollView>();
        SceneObject& content = scene.CreateObject("content", &window);
        // Moves the content's origin to the window's top edge, as the clip region runs from -250
        // up to 250.
        content.GetTransform().SetLocalPosition({0.0f, 250.0f, 0.0f});
        list = &content.AddComponent<SimpleWrapContent>();
        list->itemSize = 100.0f;
        rows.path = "Rows/Number";
        // Five rows fill the window and a sixth can be partly visible, so eight leave some to
        // spare for recycling.
        rows.count = 8;
        rows.make = [this](const std::string& path, SceneObject& parent) {
            ++made;
            SceneObject& row = scene.CreateObject(path, &parent);
            auto& widget = row.AddComponent<platform::ui::Widget>();
            widget.height = 90.0f;
            widget.pivot = platform::ui::Pivot::Top;
            row.AddComponent<NumberRow>();
            return &row;
        };
    }

    void ShowNumbers(int n) {
        std::vector<std::any> data;
        // Values start at 100 so that a value can't be mistaken for a place: the row at index 7
        // must show 107.
        for (int i = 0; i < n; ++i) data.emplace_back(100 + i);
        list->Setup(std::move(data), rows);
    }

    // The shown data, top to bottom, each checked to sit at its own place.
    std::vector<int> Shown() const {
        // The ring's order need not follow the list once rows are recycled, so the pairs are
        // sorted by place before the values are taken.
        std::vector<std::pair<int32_t, int>> byPlace;
        for (SceneObject* row : list->Ring()) {
            if (!row->ActiveSelf()) continue;
            const auto& view = *row->GetComponent<NumberRow>();
            EXPECT_EQ(list->RowPlaceAt(row->GetTransform().LocalPosition().y), view.index);
            EXPECT_EQ(view.shown, 100 + view.index);
            byPlace.emplace_back(view.index, view.shown);
        }
        std::sort(byPlace.begin(), byPlace.end());
        std::vector<int> shown;
        for (const auto& [place, value] : byPlace) shown.push_back(value);
        return shown;
    }

    // Must be declared before the scene, which is constructed with it and destroyed ahead of it.
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    platform::ui::ScrollView* scroll = nullptr;
    SimpleWrapContent* list = nullptr;
    WraptContentInstantiateChild rows;
    int made = 0;
};

TEST_F(SimpleWrapContentTest, RowsCycleThroughTheListAndStopAtBothEnds) {
    ShowNumbers(30);
    EXPECT_EQ(Shown().front(), 100);
    // Scrolls on until the end must hold. With 30 entries the last value is 100 + 29 = 129, and
    // all eight rows must still be in use there.
    for (int i = 0; i < 200; ++i) scroll->Scroll(23.0f);
    EXPECT_EQ(Shown().back(), 129);
    EXPECT_EQ(Shown().size(), 8u);
    for (int i = 0; i < 200; ++i) scroll->Scroll(-29.0f);
    EXPECT_EQ(Shown().front(), 100);
    EXPECT_EQ(made, 8);
}

TEST_F(SimpleWrapContentTest, AShortListHidesTheSpareRowsAndANewListReusesThem) {
    // Three entries leave five of the eight rows inactive.
    ShowNumbers(3);
    EXPECT_EQ(Shown(), (std::vector<int>{100, 101, 102}));
    ShowNumbers(0);
    EXPECT_TRUE(Shown().empty());
    ShowNumbers(12);
    EXPECT_EQ(Shown().size(), 8u);
    // The count covers all three setups, so neither the empty list nor the longer one caused new
    // rows to be made.
    EXPECT_EQ(made, 8);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace helpers
