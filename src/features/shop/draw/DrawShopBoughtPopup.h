#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "av/sound/UISfx.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "features/shop/ShopTreasureDraws.h"
#include "features/shop/draw/CardFaceRenderer.h"
#include "features/shop/draw/DrawCardType.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"

namespace platform::engine {
class ComponentFields;
class SceneObject;
}  // namespace platform::engine

namespace features {

class DrawCardChangeTexture;
class DrawShopBoughtCardView;

// The timing of a presentation, in frames at 30 frames a second: the cards
// are dealt at switchFrame and can be opened from endFrame on.
struct FrameData {
    int32_t switchFrame = 0;
    int32_t endFrame = 0;
};

// The cards of a draw: dealt from an opening object (the pack for several
// items, the single card for one), then turned over by taps, all at once,
// or by themselves for a single item. A high-grade item gets its own card
// and a light behind it and is dealt first. Once every card is open the
// close buttons show, and buying more for a paid draw.
class DrawShopBoughtPopup final : public platform::inject::View {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Shop/DrawShopBoughtPopup";
    // The opening objects, the cards and the light are the popup's own
    // screens (the templates under Effect/ are the battle's pooled effects).
    static constexpr const char* kPackPath = "GUIPrefabs/Shop/CardDraw/CardPack";
    static constexpr const char* kSinglePath = "GUIPrefabs/Shop/CardDraw/CardPack2";
    static constexpr const char* kLowGradeCardPath = "GUIPrefabs/Shop/CardDraw/Card2";
    static constexpr const char* kHighGradeCardPath = "GUIPrefabs/Shop/CardDraw/Card1";
    static constexpr const char* kLightPath = "GUIPrefabs/Shop/CardDraw/CardLightShine";
    static constexpr const char* kJointsName = "All_joint";
    static constexpr int32_t FPS = 30;
    static constexpr std::size_t MAX_CARDS = 11;
    static constexpr const char* kFields[] = {"closeBtn", "closeBtnLarge", "openAllBtn",       "btnBuyMore",
                                              "bgSingle", "bgPack",        "packContainer",    "packCardContainer",
                                              "_3DContainer"};

    platform::engine::ObjectHandle closeBtn, closeBtnLarge, openAllBtn, btnBuyMore, bgSingle, bgPack, packContainer,
        packCardContainer, _3DContainer;
    FrameData frameSingle{12, 24};
    FrameData framePack{20, 36};
    platform::engine::Vector3 singleCardOffset{};
    platform::engine::Vector3 cardOffset{};
    platform::engine::Vector3 replaceEffOffset{};
    float fxCardHighDuration = 0.7f;
    dungeon::ControlLinks links;

    void Show(ShowShopTreasureChestFxParameter parameter);
    // Runs the draw's finish once; the popup goes, destroyed when the draw
    // asked for it, else hidden for the next draw.
    void Close();
    void OpenAll();
    void BuyMore();
    // Destroys the popup.
    void Hide();

    // The kind of card an item is dealt on.
    static DrawCardType GetCardTextureType(const userdata::ItemInfo& item);
    // Legendary and ultimate pieces, rare and legendary runes, and pets
    // above rare rarity.
    static bool IsHighQualityCard(const userdata::ItemInfo& item);
    // The items with the first high-grade one (in list order) swapped to the front.
    static void ShuffleCards(std::vector<std::shared_ptr<userdata::ItemInfo>>& items);

    // The cards dealt so far, in item order.
    const std::vector<DrawShopBoughtCardView*>& Cards() const { return cardViews; }
    int32_t CardType() const { return equipmentType; }
    // How the popup plays its sounds; the sound manager's by default.
    void SetSounds(std::function<void(av::UISfx)> play) { playSfx = std::move(play); }

    static void Link(DrawShopBoughtPopup& popup, const platform::engine::ComponentFields& fields);

protected:
    void Update(float deltaTime) override;

private:
    void OnViewAwake() override;
    // An opening object under packContainer with its texture swap, hidden.
    platform::engine::SceneObject* MakeOpening(const char* path, DrawCardChangeTexture*& swap);
    platform::engine::SceneObject& Make(const char* path, platform::engine::SceneObject& parent);
    static std::vector<platform::engine::ObjectHandle> GetAllJoints(const platform::engine::SceneObject* root);
    void ClearCards();
    void InitShowButtons();
    void SetDoneBtns();
    void Refresh();
    void ReplaceCards();
    void ActivateCards();
    void HideOpen();
    void ShowDrawPack();
    void ShowDrawSingle();
    void StepAutomaticFlip(float deltaTime);
    void StepOpenAll();

    const platform::inject::InjectionBinder* binder = nullptr;
    std::function<void(av::UISfx)> playSfx;
    CardFaceRenderer::Pictures pictures;

    std::optional<ShowShopTreasureChestFxParameter> parameter;
    std::function<void()> onFinish;
    std::vector<std::shared_ptr<userdata::ItemInfo>> itemDatas;
    int32_t equipmentType = 0;
    bool disableWhenFinish = false;

    FrameData curFrameData{INT_MAX, INT_MAX};
    float duration = 0.0f;
    platform::engine::ObjectHandle objCardPack, objCardSingle;
    DrawCardChangeTexture* packTextures = nullptr;
    DrawCardChangeTexture* singleTextures = nullptr;
    std::vector<platform::engine::ObjectHandle> objCardPackAllJoints, objCardSingleAllJoints, allJoints;
    std::size_t cardSlots = 0;
    std::vector<DrawShopBoughtCardView*> cardViews;
    std::vector<platform::engine::ObjectHandle> dealt;  // the cards and lights of the draw

    // The single card's turn: the wait before it opens, then before the done buttons.
    enum class AutoFlip { Off, BeforeOpening, BeforeDone };
    AutoFlip autoFlip = AutoFlip::Off;
    float autoFlipWait = 0.0f;
    // Open-all: the next card to look at, and whether the last step (one
    // frame after the last card opened) is due.
    bool openingAll = false;
    bool openAllTail = false;
    std::size_t openAllNext = 0;
    int64_t frame = 0;  // counted at the start of each update
    int64_t openAllFrame = -1;
};

}  // namespace features
