/*
 * Follows pictures from their files to the screen: the library rasterises and packs them on pages,
 * a component's art field names them, the draw pass places them on a model's joints, and a device
 * draws them. The library tests swap in a rasteriser of their own, so they need no SVG files. The
 * fighter tests read back recorded draw commands, while the last group writes real SVGs to a
 * temporary folder and compares the pixels of saved frames. Expected coordinates are in device
 * pixels with y growing downwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Error.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/Camera.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Material.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/json/Json.h"
#include "platform/render/ArtCheck.h"
#include "platform/render/ArtLibrary.h"
#include "platform/render/ArtPose.h"
#include "platform/render/OffscreenRenderDevice.h"
#include "platform/render/ParticleArt.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderComponents.h"
#include "platform/render/ShapeArt.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/render/WorldDrawPass.h"
#include "platform/render/headless/RecordingRenderDevice.h"
#include "platform/render/sdl/SdlRenderDevice.h"
#include "support/core/AllocationCounter.h"
#include "support/platform/PngPicture.h"
#include "support/platform/TempFolder.h"

namespace platform::render {
namespace GAME_FILE_LOCAL {

using Kind = DrawCommand::Kind;

// A square picture of that side whose every pixel is the colour.
std::string SquareSvg(int side, const char* colour) {
    // The rectangle covers the whole picture, so no transparent border can blur the colour the
    // pixel tests look for. The colour is pasted in as it stands and must be valid inside an SVG
    // attribute.
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(side) + "\" height=\"" +
           std::to_string(side) + "\"><rect x=\"0\" y=\"0\" width=\"" + std::to_string(side) + "\" height=\"" +
           std::to_string(side) + "\" fill=\"" + colour + "\"/></svg>";
}

// --- the library -----------------------------------------------------------

// Pictures 10 units square, counted as they are rasterised; "missing/..."
// names no file.
class CountingRasterizer {
public:
    // An empty raster means there is no picture. Otherwise the side is 10 units times the scale,
    // cut to a whole number: 15 pixels at scale 1.5.
    ArtLibrary::Raster operator()(const std::filesystem::path& file, float scale) {
        // Noted before the check for a missing file, so a request that fails is counted like one
        // that succeeds.
        asked.push_back(file.filename().string());
        if (file.parent_path().filename() == "missing") return {};
        const int side = static_cast<int>(10.0f * scale);
        // Four bytes a pixel, so a side of 20 gives 1600 bytes. The cast comes first so that the
        // product is worked out as a size_t and not as an int.
        return {side, side, std::vector<uint8_t>(static_cast<std::size_t>(side) * side * 4, 200)};
    }
    // File names without their folder, in the order the library asked for them; a name appears
    // again for each repeated request.
    std::vector<std::string> asked;
};

TEST(ArtLibraryTest, PicturesArePackedApartOnceEachAndAMissingOneIsAskedForOnce) {
    // The counter is shared and the lambda holds the pointer. Handed over by value, the library
    // would count in a copy and the list read here would stay empty.
    auto counting = std::make_shared<CountingRasterizer>();
    ArtLibrary library("/art", [counting](const std::filesystem::path& file, float scale) { return (*counting)(file, scale); });
    const ArtImage* head = library.Find("fighters/head");
    const ArtImage* torso = library.Find("fighters/torso");
    ASSERT_NE(head, nullptr);
    ASSERT_NE(torso, nullptr);
    // The comparison of x positions below means something only if both pictures lie on one page.
    EXPECT_EQ(head->page, torso->page);
    EXPECT_EQ(head->source.width, 10.0f);
    EXPECT_GE(torso->source.x, head->source.XMax()) << "the pictures overlap on their page";
    // The same address comes back, so a second look-up adds nothing to the page, and packing the
    // torso has not moved the head's entry.
    EXPECT_EQ(library.Find("fighters/head"), head);
    EXPECT_EQ(library.Find("missing/arm"), nullptr);
    EXPECT_EQ(library.Find("missing/arm"), nullptr);
    // Five look-ups, three requests: the second look-up of the head is answered from the library,
    // and the failed arm is remembered too. Without that, a missing picture would go back to the
    // disk at each look-up.
    EXPECT_EQ(counting->asked, (std::vector<std::string>{"head.svg", "torso.svg", "arm.svg"}));
}

TEST(ArtLibraryTest, NamesThatLeaveTheFolderAreNeverRead) {
    auto counting = std::make_shared<CountingRasterizer>();
    ArtLibrary library("/art", [counting](const std::filesystem::path& file, float scale) { return (*counting)(file, scale); });
    // One name each for climbing out at the start, an absolute path, climbing out from inside a
    // subfolder, and no name at all.
    for (const char* name : {"../secret", "/etc/passwd", "fighters/../../x", ""}) {
        EXPECT_EQ(library.Find(name), nullptr) << name;
    }
    // The names are refused before the rasteriser is called; a null result alone would not show
    // that.
    EXPECT_TRUE(counting->asked.empty());
}

TEST(ArtLibraryTest, ANewScaleRasterisesThePicturesAgainAtThatScale) {
    auto counting = std::make_shared<CountingRasterizer>();
    ArtLibrary library("/art", [counting](const std::filesystem::path& file, float scale) { return (*counting)(file, scale); });
    ASSERT_NE(library.Find("fighters/head"), nullptr);
    library.SetScale(2.0f);
    // The picture is looked up afresh after the scale changes, and the first result is not used
    // again.
    const ArtImage* head = library.Find("fighters/head");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->source.width, 20.0f);
    // One request for each scale: the picture made at scale 1 is not stretched to serve scale 2.
    EXPECT_EQ(counting->asked.size(), 2u);
}

TEST(ArtLibraryTest, PicturesThatFillAPageGoOnANewOne) {
    ArtLibrary library("/art", [](const std::filesystem::path&, float) {
        // Two squares of 600 pixels do not fit together on one page, though one does.
        constexpr int kSide = 600;
        return ArtLibrary::Raster{kSide, kSide, std::vector<uint8_t>(kSide * kSide * 4, 1)};
    });
    const ArtImage* first = library.Find("a");
    const ArtImage* second = library.Find("b");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first->page, second->page);
    EXPECT_EQ(library.Pages().size(), 2u);
}

// A picture larger than a page (a map layer 1024 units wide in a window
// 1080 pixels tall) has a page of its own, its size, and the small pictures
// before and after it share their page; one larger than any texture holds
// is refused.
TEST(ArtLibraryTest, APictureLargerThanAPageHasAPageOfItsOwn) {
    ArtLibrary library("/art", [](const std::filesystem::path& file, float scale) {
        const std::string name = file.stem().string();
        // At scale 2 the layer becomes 2048 x 600, "huge" 4200 x 20 and the others 20 x 20.
        const int width = static_cast<int>((name == "layer" ? 1024.0f : name == "huge" ? 2100.0f : 10.0f) * scale);
        const int height = static_cast<int>((name == "layer" ? 300.0f : 10.0f) * scale);
        return ArtLibrary::Raster{width, height, std::vector<uint8_t>(static_cast<std::size_t>(width) * height * 4, 7)};
    });
    library.SetScale(2.0f);
    // The order of these three look-ups matters: the layer comes between two small pictures, which
    // shows whether its own page disturbs the place where the shared page is being filled.
    const ArtImage* before = library.Find("small/before");
    const ArtImage* layer = library.Find("maps/layer");
    const ArtImage* after = library.Find("small/after");
    ASSERT_NE(before, nullptr);
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(layer->page->width, 2048);
    EXPECT_EQ(layer->page->height, 600);
    EXPECT_EQ(layer->source.x, 0.0f);
    EXPECT_EQ(layer->source.width, 2048.0f);
    // The page is exactly as large as its picture, 2048 x 600 pixels of four bytes, with no
    // padding round it.
    EXPECT_EQ(layer->page->rgba.size(), 2048u * 600u * 4u);
    EXPECT_EQ(after->page, before->page) << "the shelf goes on on its own page";
    EXPECT_GE(after->source.x, before->source.XMax());
    // One page shared by the two small pictures and one for the layer. The count is taken before
    // "huge" is asked for.
    EXPECT_EQ(library.Pages().size(), 2u);
    EXPECT_EQ(library.Find("maps/huge"), nullptr) << "4200 pixels wide";
}

// A window resized many times holds the textures of the pages of the
// current scale only, and none once the library is gone.
TEST(ArtLibraryTest, ADeviceFreesThePagesOfEveryScaleLeftBehind) {
    auto fonts = FontMetrics::Open(FontMetrics::DefaultFontFolder());
    ASSERT_TRUE(fonts.Ok()) << fonts.ErrorMessage();
    auto created = SdlRenderDevice::CreateSoftware(64, 48, std::move(fonts).Value());
    ASSERT_TRUE(created.Ok()) << created.ErrorMessage();
    SdlRenderDevice& device = *created.Value();
    // Held by pointer so that it can be destroyed while the device lives on. Here the rasteriser
    // is passed by value, as nobody reads its count.
    auto library = std::make_unique<ArtLibrary>("/art", CountingRasterizer{});
    // The corners go round from the picture's top left: top right, bottom right, bottom left.
    const ImageQuad quad{{{0, 0}, {16, 0}, {16, 16}, {0, 16}}};
    // Scale 1 comes up a second time after others, so a return to an earlier scale is covered as
    // well as a new one.
    for (const float scale : {1.0f, 1.5f, 2.0f, 1.0f, 3.0f}) {
        library->SetScale(scale);
        const ArtImage* head = library->Find("fighters/head");
        ASSERT_NE(head, nullptr);
        device.BeginFrame({0, 0, 0, 1});
        device.DrawImage(*head, quad, {1, 1, 1, 1}, ImageBlend::Normal);
        device.EndFrame();
        EXPECT_EQ(library->Pages().size(), 1u) << "at scale " << scale;
        // Read after the frame has ended, once the picture at the new scale has been drawn;
        // textures of the former scales must be gone by then.
        EXPECT_EQ(device.PageTextureCount(), 1u) << "at scale " << scale;
    }
    // The library goes first and an empty frame follows before the count is read, so the device
    // may free the last texture as late as that frame.
    library.reset();
    device.BeginFrame({0, 0, 0, 1});
    device.EndFrame();
    EXPECT_EQ(device.PageTextureCount(), 0u);
}

// --- the art field -----------------------------------------------------------

TEST(ShapeArtTest, ReadsAPictureOrPartsWithTheirDefaults) {
    // A plain string stands for one whole picture and needs no parts or joint.
    EXPECT_EQ(ReadShapeArt(json::Json("effects/spark")).picture, "effects/spark");
    const ShapeArt art = ReadShapeArt(json::Json::parse(
        R"({"parts": [{"art": "a", "joint": "head", "motion": "frontArm", "size": [1, 2], "offset": [0.5, 0]}]})"));
    ASSERT_EQ(art.parts.size(), 1u);
    EXPECT_EQ(art.parts[0].motion, PartMotion::FrontArm);
    EXPECT_EQ(art.parts[0].size.y, 2.0f);
    // The JSON gives no pivot, so this is the default, halfway across the picture. The offset also
    // has 0.5 for x, but that value was written out.
    EXPECT_EQ(art.parts[0].pivot.x, 0.5f);
    EXPECT_EQ(art.parts[0].offset.x, 0.5f);
}

// Each text holds a single fault, and the whole message is compared, including the part's index
// and the list of allowed motions. A new motion or a reworded message has to be changed here too.
TEST(ShapeArtTest, AFieldThatDoesNotReadNamesItsFault) {
    struct Case {
        const char* json;
        const char* message;
    };
    const Case cases[] = {
        {R"("")", "Field 'art' names no picture"},
        {R"({"parts": []})", "Field 'art' is a picture's name or {\"parts\": [...]} with at least one part"},
        {R"({"parts": [{"joint": "head"}]})", "Art part 0 needs a 'art'"},
        {R"({"parts": [{"art": "a", "joint": "head", "motion": "spin"}]})",
         "Art part 0: 'motion' is \"spin\", none of body, head, frontArm, backArm, frontLeg, backLeg, weapon, wing, still"},
        {R"({"parts": [{"art": "a", "joint": "head", "size": [1]}]})", "Art part 0: 'size' is not a pair of numbers"},
        {R"({"parts": [{"art": "a", "joint": "head", "colour": 1}]})", "Art part 0: field 'colour' is unknown"},
    };
    for (const Case& c : cases) {
        try {
            ReadShapeArt(json::Json::parse(c.json));
            // Reached only if nothing was thrown; without it a faulty field that was accepted
            // would pass unnoticed.
            ADD_FAILURE() << c.json << " was read";
        } catch (const Error& error) {
            EXPECT_STREQ(error.what(), c.message) << c.json;
        }
    }
}

// Every copy of a template draws the art its renderers' fields give, decoded
// once for the template; another template with the same fields has its own.
TEST(ShapeArtTest, TheCopiesOfATemplateShareTheArtOfEachRenderer) {
    engine::ComponentRegistry registry;
    // The templates name their components by type, so the types are registered before a template
    // is instantiated.
    RegisterRenderComponents(registry);
    engine::Scene scene(registry);
    const char* text = R"({"components": [
        {"type": "ShapeRenderer", "art": {"parts": [{"art": "fighter/head", "joint": "head"}]}},
        {"type": "ParticleSystem", "art": "effects/spark"},
        {"type": "TrailRenderer", "art": {"picture": "effects/trail", "count": 3}}]})";
    const auto fighter = engine::SceneTemplate::Parse("Fighters/A", text);
    // Same text under another name: if art were shared by its content and not by its template, the
    // two would end up with one address.
    const auto twin = engine::SceneTemplate::Parse("Fighters/B", text);
    ASSERT_TRUE(fighter.Ok() && twin.Ok());
    // Bare addresses, used to compare identity. The copies stay in the scene and hold their art,
    // so an address cannot be freed and taken by later art while it is compared.
    struct Arts {
        const ShapeArt* shape;
        const ParticleArt* particles;
        const ParticleArt* trail;
    };
    const auto make = [&scene](const engine::SceneTemplate& from) {
        auto made = scene.Instantiate(from);
        // GoogleTest's ASSERT macros return without a value and so cannot be used in a lambda that
        // returns one; an exception ends the test instead.
        if (!made.Ok()) throw Error(made.ErrorMessage());
        const engine::SceneObject& copy = *made.Value();
        return Arts{copy.GetComponent<ShapeRenderer>()->art.get(), copy.GetComponent<ParticleSystem>()->art.get(),
                    copy.GetComponent<TrailRenderer>()->art.get()};
    };
    const Arts first = make(*fighter.Value());
    const Arts second = make(*fighter.Value());
    const Arts other = make(*twin.Value());
    EXPECT_EQ(first.shape, second.shape);
    EXPECT_EQ(first.particles, second.particles);
    EXPECT_EQ(first.trail, second.trail);
    EXPECT_NE(first.shape, other.shape);
    EXPECT_NE(first.particles, other.particles);
    for (const Arts& arts : {first, other}) {
        ASSERT_EQ(arts.shape->parts.size(), 1u);
        EXPECT_EQ(arts.shape->parts[0].art, "fighter/head");
        EXPECT_EQ(arts.particles->picture, "effects/spark");
        EXPECT_EQ(arts.trail->picture, "effects/trail");
        EXPECT_EQ(arts.trail->count, 3);
    }
}

// --- fighters drawn as parts -----------------------------------------------

TEST(ArtPoseTest, TheClipsOfTheModelsShowWhatTheyDo) {
    // Several names contain more than one telling word, and the table fixes which one wins:
    // "DashAttack" is a dash but "JumpAttack1" an attack, and both "Idle_Jump" and "Fall_Idle" are
    // jumps, not idling. "BeHit" and "Behit" must read alike.
    const std::pair<const char*, ClipKind> cases[] = {
        {"Idle", ClipKind::Idle},          {"Run", ClipKind::Run},          {"Dash_Air", ClipKind::Dash},
        {"DashAttack", ClipKind::Dash},    {"Jump_Loop", ClipKind::Jump},   {"Idle_Jump", ClipKind::Jump},
        {"Fall_Idle", ClipKind::Jump},     {"JumpAttack1", ClipKind::Attack}, {"Skill1_startup", ClipKind::Attack},
        {"Attack_Loop", ClipKind::Attack}, {"BeHit", ClipKind::BeHit},      {"Behit", ClipKind::BeHit},      {"Shackle", ClipKind::Stun},
        {"Knockdown", ClipKind::Knockdown}, {"Die", ClipKind::Die},         {"Spawn", ClipKind::Spawn},
    };
    for (const auto& [clip, kind] : cases) EXPECT_EQ(KindOfClip(clip), kind) << clip;
}

// A fighter model as the character templates make one: the root with its
// clips, its joints, and the shape with its parts. The camera maps a world
// unit to 54 pixels and (0, 0) to the device's centre (480, 270).
class FighterArtTest : public ::testing::Test {
protected:
    FighterArtTest() {
        auto& eye = scene.CreateObject("Camera");
        eye.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        auto& camera = eye.AddComponent<engine::Camera>();
        camera.SetOrthographic(true);
        // The size is half the height of the view: 10 units over 540 pixels make 54 pixels a unit.
        camera.SetOrthographicSize(5.0f);
        model = &scene.CreateObject("Model");
        clips = &model->AddComponent<anim::ClipAnimation>();
        clips->AddClip("Idle", 1.0f, true);
        clips->AddClip("Die", 1.0f, false);
        // Both parts hang on this joint, one unit above the model's origin, which puts it at y 270
        // - 54 = 216 on the device.
        scene.CreateObject("head", model).GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
        auto& shapeObject = scene.CreateObject("Shape", model);
        shapeObject.GetTransform().SetLocalPosition({0.0f, 0.5f, 0.0f});
        shape = &shapeObject.AddComponent<ShapeRenderer>();
        shape->label.text = "Fighter";
        auto art = std::make_shared<ShapeArt>();
        // A 1 x 0.5 block whose bottom middle sits on the feet, then a head.
        art->parts.push_back({"body", "head", PartMotion::Body, {1.0f, 0.5f}, {0.5f, 1.0f}, {0.0f, -1.0f}});
        // The pivot is the picture's centre and there is no offset, so the face is centred on the
        // joint itself. It comes after the body in the list and is drawn over it.
        art->parts.push_back({"face", "head", PartMotion::Still, {0.5f, 0.5f}, {0.5f, 0.5f}, {}});
        shape->art = art;
        pass.SetArt(&library);
    }

    // The pointers lead into the device's own list of commands, which the next Draw replaces. Copy
    // whatever must outlast that call, and look the images up again afterwards.
    std::vector<const DrawCommand*> Images() const {
        std::vector<const DrawCommand*> images;
        for (const DrawCommand& command : device.Commands())
            if (command.kind == Kind::Image) images.push_back(&command);
        return images;
    }

    // A 4 x 4 picture of opaque white (64 bytes) whatever the scale, since these tests look at
    // where parts are drawn and not at their pixels. The name "absent" gives no picture.
    ArtLibrary library{"/art", [](const std::filesystem::path& file, float) {
                           if (file.stem() == "absent") return ArtLibrary::Raster{};
                           return ArtLibrary::Raster{4, 4, std::vector<uint8_t>(64, 255)};
                       }};
    // Declared before the scene, which is built from it; members are set up in the order they are
    // declared and destroyed in reverse.
    engine::ComponentRegistry registry;
    engine::Scene scene{registry};
    RecordingRenderDevice device{960, 540};
    WorldDrawPass pass;
    engine::SceneObject* model = nullptr;
    anim::ClipAnimation* clips = nullptr;
    ShapeRenderer* shape = nullptr;
};

TEST_F(FighterArtTest, PartsAreDrawnBackToFrontOnTheirJointsInPlaceOfTheShapeAndItsLabel) {
    pass.Draw(scene, device);
    const auto images = Images();
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[0]->text, "body");
    EXPECT_EQ(images[1]->text, "face");
    // The block stands on the feet: from y 0 to 0.5, x -0.5 to 0.5.
    EXPECT_NEAR(images[0]->rect.x, 480.0f - 27.0f, 0.5f);
    // The bottom edge is the largest y. Half a unit is 27 pixels, so the block reaches from y 243
    // to 270, its pivot at the bottom middle being one unit below the head joint.
    EXPECT_NEAR(images[0]->rect.YMax(), 270.0f, 0.5f);
    EXPECT_NEAR(images[0]->rect.height, 27.0f, 0.5f);
    // The face is centred on the head joint, one unit up.
    EXPECT_NEAR(images[1]->rect.Center().y, 270.0f - 54.0f, 0.5f);
    // Neither the label nor the filled rectangle of the plain shape may appear next to the parts.
    EXPECT_EQ(device.FindText("Fighter"), nullptr);
    for (const DrawCommand& command : device.Commands()) EXPECT_NE(command.kind, Kind::FillRect);
}

TEST_F(FighterArtTest, ArtIsPreparedForHiddenShapesAndAgainForANewHeight) {
    // An inactive model would not be drawn, but its pictures must be ready beforehand so that
    // showing it later does not rasterise in the middle of play.
    model->SetActive(false);
    EXPECT_TRUE(library.Pages().empty());
    pass.PrepareArt(scene, device);
    ASSERT_EQ(library.Pages().size(), 1u) << "the hidden fighter's parts were not rasterised";
    const uint64_t prepared = library.Pages().front()->version;
    // The page's version goes up as pictures are added to it, here once for the body and once for
    // the face.
    EXPECT_EQ(prepared, 2u) << "both parts are on the page";
    RecordingRenderDevice taller{960, 1080};
    // Twice the height of the fixture's device, so the pictures are wanted at scale 2.
    pass.PrepareArt(scene, taller);
    EXPECT_EQ(library.Scale(), 2.0f);
    ASSERT_EQ(library.Pages().size(), 1u);
    // Two again and not more: the pictures were packed on a fresh page, not added to the old one.
    EXPECT_EQ(library.Pages().front()->version, 2u);
}

TEST_F(FighterArtTest, AMissingPictureDrawsTheShapeWithItsLabel) {
    // Works on a copy and puts it back as a whole, leaving the art that was shared until now
    // unchanged.
    auto art = std::make_shared<ShapeArt>(*shape->art);
    art->parts[1].art = "absent";
    shape->art = art;
    pass.Draw(scene, device);
    // The body's picture exists, yet it is not drawn either: one part without a picture sends the
    // whole fighter back to its shape, so no half-drawn figure appears.
    EXPECT_TRUE(Images().empty());
    EXPECT_NE(device.FindText("Fighter"), nullptr);
}

TEST_F(FighterArtTest, AFighterFacingLeftIsMirrored) {
    pass.Draw(scene, device);
    // Copied out, because the second Draw replaces the commands that it comes from.
    const engine::Vector2 rightTopLeft = Images()[0]->quad.corners[0];
    model->GetTransform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    pass.Draw(scene, device);
    const ImageQuad mirrored = Images()[0]->quad;
    // The picture's left edge is now on the right.
    EXPECT_NEAR(mirrored.corners[0].x, 480.0f + (480.0f - rightTopLeft.x), 0.5f);
    // The corners keep the picture's own order, so corner 0 is its top left even when turned: it
    // moves from x 453 to 507, to the right of corner 1.
    EXPECT_GT(mirrored.corners[0].x, mirrored.corners[1].x);
}

TEST_F(FighterArtTest, TheDeathClipLaysTheBodyDownAtItsEnd) {
    clips->Play("Die");
    // Just short of the end of the one-second clip, when the body is almost flat.
    clips->Advance(0.99f);
    pass.Draw(scene, device);
    const DrawCommand& body = *Images()[0];
    // On its side the block's box is taller than wide, and the head is down.
    EXPECT_GT(body.rect.height, body.rect.width * 0.9f);
    // A larger y is lower on the screen, so the head has sunk below its standing height of 216.
    EXPECT_GT(Images()[1]->rect.Center().y, 270.0f - 54.0f);
}

TEST_F(FighterArtTest, AHitFlashLightsThePartsUpAndTheMainColourTintsThem) {
    auto material = std::make_shared<engine::Material>("flash");
    material->SetColor("_MainColor", {0.5f, 0.5f, 0.5f, 1.0f});
    material->SetColor("_flashColor", {1.0f, 1.0f, 1.0f, 1.0f});
    material->SetFloat("_flashValue", 0.5f);
    shape->SetSharedMaterials({material});
    pass.Draw(scene, device);
    const auto images = Images();
    // Two parts, each drawn twice: first tinted in the normal way, then once more with the flash
    // added on top.
    ASSERT_EQ(images.size(), 4u);
    EXPECT_EQ(images[0]->blend, ImageBlend::Normal);
    EXPECT_FLOAT_EQ(images[0]->color.r, 0.5f);
    EXPECT_EQ(images[1]->blend, ImageBlend::Add);
    // The same number from another source: the flash colour 1.0 times the flash value 0.5, whereas
    // the first picture has the main colour's 0.5.
    EXPECT_FLOAT_EQ(images[1]->color.r, 0.5f);
}

TEST_F(FighterArtTest, FramesAfterTheFirstAllocateNothing) {
    pass.Draw(scene, device);
    // The clip is started and drawn once before counting, so that whatever the first posed frame
    // sets up is not charged to the later ones.
    clips->Play("Idle");
    pass.Draw(scene, device);
    const size_t before = testsupport::AllocationCount();
    // Images() is not called in here, since the vector it fills would itself allocate.
    for (int i = 0; i < 3; ++i) {
        clips->Advance(0.1f);
        pass.Draw(scene, device);
    }
    EXPECT_EQ(testsupport::AllocationCount(), before);
}

// The same fighter on a skeleton, on a child of the model as the boss and
// hero models carry theirs; its clip table plays nothing.
class SkeletonFighterArtTest : public FighterArtTest {
protected:
    SkeletonFighterArtTest() {
        auto data = std::make_shared<const anim::SkeletonData>(std::vector<anim::SkeletonClip>{{"Idle", 1.0f}, {"Die", 1.0f}},
                                                               0.0f,
                                                               std::vector<std::pair<std::pair<std::string, std::string>, float>>{});
        skeleton = &scene.CreateObject("Skeleton", model).AddComponent<anim::SkeletonAnimation>(data);
        // The tests move the skeleton on themselves with Advance.
        skeleton->SetDrivenByOwner(true);
    }

    anim::SkeletonAnimation* skeleton = nullptr;
};

TEST_F(SkeletonFighterArtTest, TheSkeletonsClipPosesTheParts) {
    pass.Draw(scene, device);
    // Taken as a plain number before the next Draw replaces the command.
    const float standingHeight = Images()[0]->rect.height;
    skeleton->State().SetAnimation(0, "Die", false);
    skeleton->Advance(0.99f);
    pass.Draw(scene, device);
    const DrawCommand& body = *Images()[0];
    EXPECT_GT(body.rect.height, body.rect.width * 0.9f) << "the body lies on its side";
    // Standing, the block's box is about 54 x 27 pixels; lying on its side, about 27 x 54.
    EXPECT_NE(body.rect.height, standingHeight);
    EXPECT_GT(Images()[1]->rect.Center().y, 270.0f - 54.0f) << "the head is down";
}

TEST_F(SkeletonFighterArtTest, FramesAfterTheFirstAllocateNothing) {
    skeleton->State().SetAnimation(0, "Idle", true);
    skeleton->Advance(0.1f);
    pass.Draw(scene, device);
    pass.Draw(scene, device);
    const size_t before = testsupport::AllocationCount();
    // The skeleton is not advanced between these frames, so what is counted is drawing from its
    // current pose.
    for (int i = 0; i < 3; ++i) pass.Draw(scene, device);
    EXPECT_EQ(testsupport::AllocationCount(), before);
}

// --- the content check and the real pictures ---------------------------------

class ArtFilesTest : public ::testing::Test {
protected:
    // The argument is pasted in as JSON, so a plain name must bring its own quotes, as "good" does
    // in the raw string further down. The model has the joint "head" and no other.
    std::shared_ptr<const engine::SceneTemplate> Model(const std::string& art) {
        const std::string text = R"({"name": "Model", "children": [{"name": "head"}, {"name": "Shape", "components": [)"
                                 R"({"type": "ShapeRenderer", "art": )" +
                                 art + "}]}]}";
        auto parsed = engine::SceneTemplate::Parse("Model", text);
        EXPECT_TRUE(parsed.Ok()) << parsed.ErrorMessage();
        return parsed.Value();
    }

    // GoogleTest builds a new fixture for each test, so files written by one are not found by
    // another.
    test_support::TempFolder folder;
};

TEST_F(ArtFilesTest, TheCheckNamesAMissingFileAsAWarningAndABadJointOrPictureAsAnError) {
    folder.Write("art/good.svg", SquareSvg(8, "#FF0000"));
    folder.Write("art/broken.svg", "this is no picture");
    ArtLibrary library(folder.Path() / "art");
    const auto model = Model(R"({"parts": [{"art": "good", "joint": "head"}, {"art": "gone", "joint": "head"},)"
                             R"( {"art": "good", "joint": "tail"}, {"art": "broken", "joint": "head"}]})");
    const auto findings = CheckTemplateArt(model->Root(), library);
    // Four parts, three findings, in the order of the parts: the first part is in order and adds
    // none.
    ASSERT_EQ(findings.size(), 3u);
    EXPECT_TRUE(findings[0].warning);
    EXPECT_EQ(findings[0].message, "Object 'Shape' names the art 'gone', whose file '" +
                                       (folder.Path() / "art" / "gone.svg").string() + "' is missing");
    EXPECT_FALSE(findings[1].warning);
    EXPECT_EQ(findings[1].message,
              "Object 'Shape': the art part 'good' hangs on the joint 'tail', which the model lacks");
    EXPECT_FALSE(findings[2].warning);
    // Only a piece of the message is looked for, as opposed to the full comparison of the others.
    EXPECT_NE(findings[2].message.find("does not read as SVG"), std::string::npos);
    // A whole picture hangs on no joint, so an existing, readable file is enough.
    EXPECT_TRUE(CheckTemplateArt(Model(R"("good")")->Root(), library).empty());
}

// An effect's particles and a trail name their pictures as shapes do.
TEST_F(ArtFilesTest, TheCheckNamesTheParticlesAndTrailsPicturesAndTheirFaultyFields) {
    folder.Write("art/good.svg", SquareSvg(8, "#FF0000"));
    ArtLibrary library(folder.Path() / "art");
    const auto parsed = engine::SceneTemplate::Parse(
        "Effect", R"({"name": "Effect", "components": [{"type": "ParticleSystem", "art": "gone"}], "children": [)"
                  R"({"name": "Trail", "components": [{"type": "TrailRenderer", "art": {"picture": "good", "count": 0}}]},)"
                  R"({"name": "Fine", "components": [{"type": "TrailRenderer", "art": {"picture": "good"}}]}]})");
    ASSERT_TRUE(parsed.Ok()) << parsed.ErrorMessage();
    const auto findings = CheckTemplateArt(parsed.Value()->Root(), library);
    // The parent's finding comes before its child's. "Fine" leaves out the count and gets no
    // finding, while the 0 of "Trail" lies just under the lowest value allowed.
    ASSERT_EQ(findings.size(), 2u);
    EXPECT_TRUE(findings[0].warning);
    EXPECT_EQ(findings[0].message, "Object 'Effect' (ParticleSystem) names the art 'gone', whose file '" +
                                       (folder.Path() / "art" / "gone.svg").string() + "' is missing");
    EXPECT_FALSE(findings[1].warning);
    EXPECT_EQ(findings[1].message,
              "Object 'Trail' (TrailRenderer): Particle art field 'count' must be a whole number from 1 to 256");
}

TEST_F(ArtFilesTest, TheSoftwareRendererDrawsAnSvgInTheOrderOfTheCalls) {
    folder.Write("art/red.svg", SquareSvg(16, "#FF0000"));
    ArtLibrary library(folder.Path() / "art");
    const ArtImage* red = library.Find("red");
    ASSERT_NE(red, nullptr);
    auto created = CreateOffscreenRenderDevice(64, 48);
    ASSERT_TRUE(created.Ok()) << created.ErrorMessage();
    RenderDevice& device = *created.Value();
    // Both pictures come from the same page and the rectangle from none. A device that gathers
    // pictures to draw them together must still put them out before the rectangle, or they would
    // cover it.
    device.BeginFrame({0.0f, 0.0f, 0.0f, 1.0f});
    const ImageQuad left{{{0, 0}, {32, 0}, {32, 48}, {0, 48}}};
    const ImageQuad right{{{32, 0}, {64, 0}, {64, 48}, {32, 48}}};
    device.DrawImage(*red, left, {1, 1, 1, 1}, ImageBlend::Normal);
    device.DrawImage(*red, right, {1, 1, 1, 1}, ImageBlend::Normal);
    // Over the right half, after the pictures: it covers them.
    device.FillRect({48, 0, 16, 48}, {0.0f, 0.0f, 1.0f, 1.0f});
    device.EndFrame();
    ASSERT_TRUE(device.SavePng(folder.Path() / "frame.png").Ok());
    std::string error;
    const auto picture = test_support::PngPicture::Read(folder.Path() / "frame.png", &error);
    ASSERT_TRUE(picture) << error;
    // The three columns lie in the left picture (0 to 32), in the uncovered part of the right one
    // (32 to 48), and under the rectangle (48 to 64).
    EXPECT_EQ(picture->At(16, 24), (test_support::PngPicture::Rgba{255, 0, 0, 255}));
    EXPECT_EQ(picture->At(40, 24), (test_support::PngPicture::Rgba{255, 0, 0, 255}));
    EXPECT_EQ(picture->At(56, 24), (test_support::PngPicture::Rgba{0, 0, 255, 255}));
}

// Panels round a window, scaled to the device, share their edges at a
// fraction of a pixel: no column stays undrawn between them and neither
// covers the other's pixels.
TEST_F(ArtFilesTest, PicturesSharingAnEdgeMeetWithoutAGap) {
    folder.Write("art/red.svg", SquareSvg(16, "#FF0000"));
    folder.Write("art/blue.svg", SquareSvg(16, "#0000FF"));
    ArtLibrary library(folder.Path() / "art");
    const ArtImage* red = library.Find("red");
    const ArtImage* blue = library.Find("blue");
    ASSERT_NE(red, nullptr);
    ASSERT_NE(blue, nullptr);
    auto created = CreateOffscreenRenderDevice(64, 48);
    ASSERT_TRUE(created.Ok()) << created.ErrorMessage();
    RenderDevice& device = *created.Value();
    // Positions across the frame in pixels: red reaches from the first to the shared edge, blue
    // from there to the last.
    struct Case {
        float from, edge, to;
    };
    // Three cases fall between pixels, one of them exactly halfway at 21.5; the last has whole
    // numbers throughout.
    for (const Case& c : {Case{0.5f, 11.2f, 30.0f}, Case{3.7f, 21.5f, 40.2f}, Case{2.6f, 30.3f, 63.9f}, Case{4, 20, 36}}) {
        device.BeginFrame({0.0f, 0.0f, 0.0f, 1.0f});
        device.DrawImage(*red, {{{c.from, 0}, {c.edge, 0}, {c.edge, 48}, {c.from, 48}}}, {1, 1, 1, 1}, ImageBlend::Normal);
        device.DrawImage(*blue, {{{c.edge, 0}, {c.to, 0}, {c.to, 48}, {c.edge, 48}}}, {1, 1, 1, 1}, ImageBlend::Normal);
        device.EndFrame();
        ASSERT_TRUE(device.SavePng(folder.Path() / "frame.png").Ok());
        std::string error;
        const auto picture = test_support::PngPicture::Read(folder.Path() / "frame.png", &error);
        ASSERT_TRUE(picture) << error;
        // An edge belongs to the nearest whole column, halves going up. For 0.5, 11.2 and 30.0,
        // columns 1 to 10 are red and 11 to 29 blue; for an edge at 21.5, blue starts at column
        // 22.
        const int edge = static_cast<int>(std::lround(c.edge));
        // The end is left out, so the largest case, 63.9, rounds to 64 and stops at column 63, the
        // last in the frame.
        for (int x = static_cast<int>(std::lround(c.from)); x < static_cast<int>(std::lround(c.to)); ++x) {
            EXPECT_EQ(picture->At(x, 24), x < edge ? (test_support::PngPicture::Rgba{255, 0, 0, 255})
                                                   : (test_support::PngPicture::Rgba{0, 0, 255, 255}))
                << c.from << " | " << c.edge << " | " << c.to << " column " << x;
        }
    }
}

// A map layer in a window 1080 pixels tall: twice its 1024 units, on a page
// of its own, drawn as a picture and not left to its shape.
TEST_F(ArtFilesTest, APictureWiderThanAPageIsDrawnFromItsOwnPage) {
    folder.Write("art/layer.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="1024" height="64">)"
                                  R"(<rect x="0" y="0" width="512" height="64" fill="#FF0000"/>)"
                                  R"(<rect x="512" y="0" width="512" height="64" fill="#0000FF"/></svg>)");
    ArtLibrary library(folder.Path() / "art");
    // Set before the look-up, as the size of the raster depends on it: 1024 units become 2048
    // pixels.
    library.SetScale(2.0f);
    const ArtImage* layer = library.Find("layer");
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->page->width, 2048);
    auto created = CreateOffscreenRenderDevice(64, 48);
    ASSERT_TRUE(created.Ok()) << created.ErrorMessage();
    RenderDevice& device = *created.Value();
    device.BeginFrame({0.0f, 0.0f, 0.0f, 1.0f});
    // The whole picture is squeezed into 64 columns, 32 of its pixels to each, so its red and blue
    // halves meet at column 32.
    device.DrawImage(*layer, {{{0, 0}, {64, 0}, {64, 48}, {0, 48}}}, {1, 1, 1, 1}, ImageBlend::Normal);
    device.EndFrame();
    ASSERT_TRUE(device.SavePng(folder.Path() / "frame.png").Ok());
    std::string error;
    const auto picture = test_support::PngPicture::Read(folder.Path() / "frame.png", &error);
    ASSERT_TRUE(picture) << error;
    // Columns 8 and 56 are far from that seam, where the two colours could mix. Finding blue on
    // the right shows that the picture was not cut off at the width of an ordinary page.
    EXPECT_EQ(picture->At(8, 24), (test_support::PngPicture::Rgba{255, 0, 0, 255}));
    EXPECT_EQ(picture->At(56, 24), (test_support::PngPicture::Rgba{0, 0, 255, 255}));
}

}  // namespace GAME_FILE_LOCAL
}  // namespace platform::render
