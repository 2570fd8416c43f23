/*
 * Teaches the component registry how to build interface components from template fields, and
 * measures label text ahead of use. The registrations follow one pattern: read and check the
 * fields, with fallbacks taken mostly from a default-made component, and only then add the
 * component and copy the values in, so a bad field throws before the object is changed. The widget
 * kinds share WidgetFields for their common part. The font functions read template labels through
 * the same ReadLabelFace as the label registration, so the face that is measured matches the one
 * made later.
 */
#include "platform/ui/UiComponents.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>
#include <utility>

#include <fmt/format.h>

#include "platform/Error.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/ComponentsInChildren.h"
#include "platform/engine/scene/ObjectTag.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/json/Json.h"
#include "platform/render/FontMetrics.h"
#include "platform/render/HexColor.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ModelView.h"
#include "platform/ui/Panel.h"
#include "platform/ui/PopupList.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/TouchArea.h"
#include "platform/ui/Typewriter.h"

namespace platform::ui {
namespace {

using engine::ComponentFields;
using engine::SceneObject;

// Looks the field's text up in a table of names and gives the value beside it. The match is exact,
// case included, so "left" is not "Left". An absent field gives the fallback, but a present one
// that matches nothing throws instead of falling back, so a misspelt name in a template does not
// pass unnoticed.
template <class E, std::size_t N>
E UiNamedField(const ComponentFields& fields, std::string_view key, const std::array<std::pair<std::string_view, E>, N>& names,
               E fallback) {
    if (!fields.Has(key)) return fallback;
    const std::string text = fields.String(key, "");
    for (const auto& [name, value] : names) {
        if (name == text) return value;
    }
    // Builds the list for the message, with a comma before every name but the first: the sorting
    // table gives "None, Alphabetic".
    std::string known;
    for (const auto& [name, value] : names) known += (known.empty() ? "" : ", ") + std::string(name);
    throw Error(fmt::format("Field '{0}' is '{1}': it is one of {2}", key, text, known));
}

// Works as UiNamedField does: an absent field means the fallback, while text that ParseHexColor
// turns down throws. The fallback is a colour and not text, so a component's default can be passed
// straight in.
engine::Color UiColorField(const ComponentFields& fields, std::string_view key, engine::Color fallback) {
    if (!fields.Has(key)) return fallback;
    const std::string text = fields.String(key, "");
    const auto color = render::ParseHexColor(text);
    if (!color) throw Error(fmt::format("Field '{0}' is '{1}': colours are written RRGGBB or RRGGBBAA", key, text));
    return *color;
}

// Shared by the common widget fields and the Table registration, so a pivot has the same names in
// both.
constexpr std::array<std::pair<std::string_view, Pivot>, 9> kPivotNames{{
    {"TopLeft", Pivot::TopLeft}, {"Top", Pivot::Top}, {"TopRight", Pivot::TopRight},
    {"Left", Pivot::Left}, {"Center", Pivot::Center}, {"Right", Pivot::Right},
    {"BottomLeft", Pivot::BottomLeft}, {"Bottom", Pivot::Bottom}, {"BottomRight", Pivot::BottomRight},
}};

// The fields every widget reads, set on a widget made afterwards.
struct WidgetFields {
    // Holds the values apart from any widget, because the registrations build this before they
    // call AddComponent. A field that throws here leaves the object without the new widget.
    explicit WidgetFields(const ComponentFields& fields) {
        // A default-made widget supplies the fallbacks, so the defaults stay written in one place,
        // in Widget.
        const Widget defaults;
        width = fields.Float("width", defaults.width);
        height = fields.Float("height", defaults.height);
        pivot = UiNamedField(fields, "pivot", kPivotNames, defaults.pivot);
        depth = fields.Int("depth", defaults.depth);
        alpha = fields.Float("alpha", defaults.alpha);
        color = UiColorField(fields, "color", defaults.color);
    }
    // Takes the base class, so one routine serves Widget, Label, Sprite, Texture and ModelView. A
    // field added to the struct has to be read above and copied here too, or it has no effect.
    void ApplyTo(Widget& widget) const {
        widget.width = width;
        widget.height = height;
        widget.pivot = pivot;
        widget.depth = depth;
        widget.alpha = alpha;
        widget.color = color;
    }

    // These have no initialisers: the constructor sets each of them.
    float width;
    float height;
    Pivot pivot;
    int depth;
    float alpha;
    engine::Color color;
};

// Used by both Table and Grid, so a sorting added here becomes valid for the two of them.
constexpr std::array<std::pair<std::string_view, Layout::Sorting>, 2> kSortingNames{{
    {"None", Layout::Sorting::None}, {"Alphabetic", Layout::Sorting::Alphabetic}}};
constexpr std::array<std::pair<std::string_view, ScrollBar::Direction>, 2> kScrollDirectionNames{{
    {"Horizontal", ScrollBar::Direction::Horizontal}, {"Vertical", ScrollBar::Direction::Vertical}}};

// Every printable ASCII character, space to tilde.
constexpr std::string_view kPrintableAscii =
    " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~";

// The fields a label's text and the face and size it is set in come from.
void ReadLabelFace(const ComponentFields& fields, Label& read) {
    // The text falls back to empty, the other three to what the label passed in already holds.
    // Both callers pass a fresh label, so that means the class defaults.
    read.text = fields.String("text", "");
    read.fontSize = fields.Int("fontSize", read.fontSize);
    read.bold = fields.Bool("bold", read.bold);
    read.italic = fields.Bool("italic", read.italic);
}

// Measures the label's text and every printable ASCII character (the text
// play gives it instead: a name, a number) in the label's style.
void PrepareFontsOfLabel(const Label& label, const render::FontMetrics& fonts) {
    // A size the label cannot be set at throws where the label is laid out,
    // as before.
    if (label.fontSize < 1) return;
    // Only the size written in the label is measured; if it is later set at another size, this
    // call has not prepared that one.
    const render::TextStyle style = label.Style(label.fontSize);
    fonts.Measure(label.Runs(), style);
    PrepareFontsFor(style, fonts);
}

// Walks the template depth first, a node's own components before its children, and makes no scene
// objects. Components of other types are skipped, so text that comes from elsewhere, such as a
// popup list's items, is not measured here.
void PrepareFontsOf(const engine::TemplateNode& node, const render::FontMetrics& fonts) {
    for (const engine::TemplateComponent& component : node.components) {
        if (component.type != "Label") continue;
        // Inside the loop, so one malformed label costs only its own measuring and the walk goes
        // on to the components and children after it.
        try {
            const ComponentFields fields(component.Fields());
            Label read;
            ReadLabelFace(fields, read);
            // Read here since ReadLabelFace leaves it out, and set before the runs are taken, so
            // the label measured has the same markup setting as the label made.
            read.supportMarkup = fields.Bool("supportMarkup", read.supportMarkup);
            PrepareFontsOfLabel(read, fonts);
        } catch (const std::exception&) {
            // A malformed label is reported where the template is made.
        }
    }
    for (const engine::TemplateNode& child : node.children) PrepareFontsOf(child, fonts);
}

// Reads into a Label that belongs to no object, then adds the real one. The scratch label provides
// the fallbacks and holds the checked values until no field is left that could throw.
void RegisterLabel(engine::ComponentRegistry& registry) {
    registry.Register("Label", [](SceneObject& object, const ComponentFields& fields) {
        const WidgetFields common(fields);
        Label read;
        ReadLabelFace(fields, read);
        read.horizontal = UiNamedField(fields, "alignment",
                                       std::array<std::pair<std::string_view, render::HorizontalAlignment>, 3>{{
                                           {"Left", render::HorizontalAlignment::Left},
                                           {"Center", render::HorizontalAlignment::Center},
                                           {"Right", render::HorizontalAlignment::Right}}},
                                       read.horizontal);
        read.vertical = UiNamedField(fields, "verticalAlignment",
                                     std::array<std::pair<std::string_view, render::VerticalAlignment>, 3>{{
                                         {"Top", render::VerticalAlignment::Top},
                                         {"Middle", render::VerticalAlignment::Middle},
                                         {"Bottom", render::VerticalAlignment::Bottom}}},
                                     read.vertical);
        read.overflow = UiNamedField(fields, "overflow",
                                     std::array<std::pair<std::string_view, Label::Overflow>, 4>{{
                                         {"ShrinkContent", Label::Overflow::ShrinkContent},
                                         {"ClampContent", Label::Overflow::ClampContent},
                                         {"ResizeFreely", Label::Overflow::ResizeFreely},
                                         {"ResizeHeight", Label::Overflow::ResizeHeight}}},
                                     read.overflow);
        read.outlineWidth = fields.Int("outlineWidth", read.outlineWidth);
        read.outlineColor = UiColorField(fields, "outlineColor", read.outlineColor);
        // Set only when the field is there, so a label without it keeps its default. The empty
        // colour is a fallback that is not reached, since the key is known to exist.
        if (fields.Has("gradientBottom")) read.gradientBottom = UiColorField(fields, "gradientBottom", {});
        read.maxLines = fields.Int("maxLines", read.maxLines);
        read.supportMarkup = fields.Bool("supportMarkup", read.supportMarkup);
        auto& label = object.AddComponent<Label>();
        // From here on the values are only copied. A new label field needs a line in both halves,
        // since one that is read but not copied is silently lost.
        common.ApplyTo(label);
        label.text = std::move(read.text);
        label.fontSize = read.fontSize;
        label.bold = read.bold;
        label.italic = read.italic;
        label.horizontal = read.horizontal;
        label.vertical = read.vertical;
        label.overflow = read.overflow;
        label.outlineWidth = read.outlineWidth;
        label.outlineColor = read.outlineColor;
        label.gradientBottom = read.gradientBottom;
        label.maxLines = read.maxLines;
        label.supportMarkup = read.supportMarkup;
    });
}

// The lambda keeps a reference to the library and runs later, whenever a sprite is made. The
// library therefore has to outlive the registry's use of it, and the sprites too, as each stores
// its address.
void RegisterSprite(engine::ComponentRegistry& registry, const AtlasLibrary& atlases) {
    registry.Register("Sprite", [&atlases](SceneObject& object, const ComponentFields& fields) {
        const WidgetFields common(fields);
        std::string spriteName = fields.String("sprite", "");
        std::shared_ptr<const Atlas> atlas;
        // There are two ways to the atlas: a named one is fetched by its name and nothing else is
        // tried, and without a name the library is searched for an atlas that holds the sprite.
        // Either way a failed search throws, so a sprite is not added without an atlas.
        if (fields.Has("atlas")) {
            const std::string atlasName = fields.String("atlas", "");
            atlas = atlases.Find(atlasName);
            if (atlas == nullptr) throw Error(fmt::format("No atlas is named '{0}'", atlasName));
        } else {
            atlas = atlases.FindHolding(spriteName);
            if (atlas == nullptr) throw Error(fmt::format("No atlas holds a sprite '{0}'", spriteName));
        }
        // Provides the fallbacks and holds the checked values; the atlas and the sprite name stay
        // in their own variables.
        Sprite read;
        read.type = UiNamedField(fields, "spriteType",
                                 std::array<std::pair<std::string_view, Sprite::Type>, 3>{{
                                     {"Simple", Sprite::Type::Simple},
                                     {"Sliced", Sprite::Type::Sliced},
                                     {"Filled", Sprite::Type::Filled}}},
                                 read.type);
        read.fillDirection = UiNamedField(fields, "fillDirection",
                                          std::array<std::pair<std::string_view, Sprite::FillDirection>, 2>{{
                                              {"Horizontal", Sprite::FillDirection::Horizontal},
                                              {"Vertical", Sprite::FillDirection::Vertical}}},
                                          read.fillDirection);
        read.fillAmount = fields.Float("fillAmount", read.fillAmount);
        read.invert = fields.Bool("invert", read.invert);
        read.flip = UiNamedField(fields, "flip",
                                 std::array<std::pair<std::string_view, Sprite::Flip>, 4>{{
                                     {"Nothing", Sprite::Flip::Nothing},
                                     {"Horizontally", Sprite::Flip::Horizontally},
                                     {"Vertically", Sprite::Flip::Vertically},
                                     {"Both", Sprite::Flip::Both}}},
                                 read.flip);
        read.grey = fields.Bool("grey", read.grey);
        auto& sprite = object.AddComponent<Sprite>();
        common.ApplyTo(sprite);
        // The sprite takes over this share in the atlas, which therefore lives at least as long as
        // the sprite keeps it.
        sprite.atlas = std::move(atlas);
        sprite.spriteName = std::move(spriteName);
        sprite.library = &atlases;
        sprite.type = read.type;
        sprite.fillDirection = read.fillDirection;
        sprite.fillAmount = read.fillAmount;
        sprite.invert = read.invert;
        sprite.flip = read.flip;
        sprite.grey = read.grey;
    });
}

void RegisterPanelAndTouch(engine::ComponentRegistry& registry) {
    registry.Register("Panel", [](SceneObject& object, const ComponentFields& fields) {
        const Panel defaults;
        // A panel reads its own depth and alpha instead of going through WidgetFields, so a change
        // to the common widget fields does not reach it.
        const int depth = fields.Int("depth", defaults.depth);
        const float alpha = fields.Float("alpha", defaults.alpha);
        const auto clipping = UiNamedField(fields, "clipping",
                                           std::array<std::pair<std::string_view, Panel::Clipping>, 3>{{
                                               {"None", Panel::Clipping::None},
                                               {"ConstrainButDontClip", Panel::Clipping::ConstrainButDontClip},
                                               {"SoftClip", Panel::Clipping::SoftClip}}},
                                           defaults.clipping);
        engine::Rect region = defaults.clipRegion;
        // Value gives null when the field is absent, and then the default region stays.
        if (const auto* value = fields.Value("clipRegion")) {
            // The order of the tests matters: the size and the elements are looked at only once
            // the value is known to be an array. [0, 0, 200, 100] passes, while [0, 0, 200] and
            // [0, 0, 200, "100"] throw.
            if (!value->is_array() || value->size() != 4 || !std::all_of(value->begin(), value->end(), [](const auto& n) {
                    return n.is_number();
                })) {
                throw Error("Field 'clipRegion' is written [x, y, width, height]");
            }
            region = {(*value)[0].get<float>(), (*value)[1].get<float>(), (*value)[2].get<float>(), (*value)[3].get<float>()};
        }
        auto& panel = object.AddComponent<Panel>();
        panel.depth = depth;
        panel.alpha = alpha;
        panel.clipping = clipping;
        panel.clipRegion = region;
    });
    registry.Register("TouchArea", [](SceneObject& object, const ComponentFields& fields) {
        const TouchArea defaults;
        const auto shape = UiNamedField(fields, "shape",
                                        std::array<std::pair<std::string_view, TouchArea::Shape>, 2>{{
                                            {"Box", TouchArea::Shape::Box}, {"Sphere", TouchArea::Shape::Sphere}}},
                                        defaults.shape);
        // Width and height fall back one by one: with only a width of 60 given, the size is 60 by
        // 100, as 100 is the class default.
        const engine::Vector2 size{fields.Float("width", defaults.size.x), fields.Float("height", defaults.size.y)};
        const engine::Vector2 center{fields.Float("centerX", defaults.center.x), fields.Float("centerY", defaults.center.y)};
        const bool resize = fields.Bool("resizeToWidget", defaults.ResizesToWidget());
        auto& area = object.AddComponent<TouchArea>();
        area.shape = shape;
        area.size = size;
        area.center = center;
        // Goes through the method because it also changes the area's idle state, which the late
        // update depends on.
        area.SetResizeToWidget(resize);
        // Takes the rectangle at once, without waiting for the first late update. This needs the
        // widget to be on the object already; with none, the size and centre read above stay until
        // a later update finds one.
        if (resize) area.ResizeToWidget();
    });
    registry.Register("Button", [](SceneObject& object, const ComponentFields& fields) {
        const Button defaults;
        const float pressedScale = fields.Float("pressedScale", defaults.pressedScale);
        const engine::Color normal = UiColorField(fields, "normalColor", defaults.normalColor);
        const engine::Color pressed = UiColorField(fields, "pressedColor", defaults.pressedColor);
        const engine::Color disabled = UiColorField(fields, "disabledColor", defaults.disabledColor);
        // Added only after the three colours have been read, as each of them can throw.
        auto& button = object.AddComponent<Button>();
        button.pressedScale = pressedScale;
        button.normalColor = normal;
        button.pressedColor = pressed;
        button.disabledColor = disabled;
    });
    registry.Register("EventListener",
                      [](SceneObject& object, const ComponentFields&) { object.AddComponent<EventListener>(); });
    registry.Register("InputField", [](SceneObject& object, const ComponentFields& fields) {
        const int limit = fields.Int("characterLimit", 0);
        std::string label = fields.String("label", "");
        auto& field = object.AddComponent<InputField>();
        field.characterLimit = limit;
        // Just the path is stored; it is not looked up here, so the label need not exist yet at
        // this point.
        field.labelPath = std::move(label);
    });
    registry.Register("PopupList", [](SceneObject& object, const ComponentFields& fields) {
        // Stays empty when the field is absent. A list that is given has to be all texts: a single
        // other item, such as a number, refuses the whole component.
        std::vector<std::string> items;
        if (const json::Json* listed = fields.Value("items")) {
            if (!listed->is_array()) throw Error("The field 'items' is not a list of texts");
            for (const json::Json& item : *listed) {
                if (!item.is_string()) throw Error("The field 'items' is not a list of texts");
                items.push_back(item.get<std::string>());
            }
        }
        // Has to come before the items are moved away below. With the items Low and High and no
        // value field the value is Low; with no items it is empty.
        std::string value = fields.String("value", items.empty() ? std::string() : items.front());
        auto& list = object.AddComponent<PopupList>();
        // The items go in before the value, so the list is filled by the time SetValue runs. The
        // value is not compared with the items here.
        list.SetItems(std::move(items));
        list.SetValue(value);
    });
    registry.Register("Toggle", [](SceneObject& object, const ComponentFields& fields) {
        const int group = fields.Int("group", 0);
        const bool value = fields.Bool("value", false);
        auto& toggle = object.AddComponent<Toggle>();
        // Set before the value: SetValue reads the group to turn the others off, and with the
        // group still 0 they would stay on. When several live toggles of one group are made with a
        // value of true, the last one made ends up on.
        toggle.group = group;
        // A value of false matches the toggle's initial state, so SetValue then returns at once
        // and raises nothing.
        toggle.SetValue(value);
    });
}

void RegisterBarsAndLayouts(engine::ComponentRegistry& registry) {
    registry.Register("ProgressBar", [](SceneObject& object, const ComponentFields& fields) {
        const float value = fields.Float("value", 1.0f);
        std::string foreground = fields.String("foreground", "");
        auto& bar = object.AddComponent<ProgressBar>();
        // The path is in place before SetValue runs, so the first value is set on a bar that
        // already has its foreground named.
        bar.foregroundPath = std::move(foreground);
        bar.SetValue(value);
    });
    registry.Register("ScrollBar", [](SceneObject& object, const ComponentFields& fields) {
        const ScrollBar defaults;
        const float value = fields.Float("value", 0.0f);
        const float barSize = fields.Float("barSize", defaults.barSize);
        std::string thumb = fields.String("thumb", "");
        const auto direction = UiNamedField(fields, "direction", kScrollDirectionNames, defaults.direction);
        auto& bar = object.AddComponent<ScrollBar>();
        bar.direction = direction;
        bar.thumbPath = std::move(thumb);
        bar.barSize = barSize;
        // Comes last, when the direction, the thumb path and the bar size are in place, so
        // SetValue does not run on a half-filled bar.
        bar.SetValue(value);
    });
    registry.Register("ScrollView", [](SceneObject& object, const ComponentFields& fields) {
        std::string bar = fields.String("verticalScrollBar", "");
        // The path is read on the line above, ahead of AddComponent, which keeps the order of
        // reading first and adding afterwards even for a single field.
        object.AddComponent<ScrollView>().verticalScrollBarPath = std::move(bar);
    });
    registry.Register("DragScrollView", [](SceneObject& object, const ComponentFields&) {
        object.AddComponent<DragScrollView>();
    });
    registry.Register("Table", [](SceneObject& object, const ComponentFields& fields) {
        const Table defaults;
        const int columns = fields.Int("columns", defaults.columns);
        // Padding falls back to the 0 written here and not to the class default, so changing the
        // default in Table does not change what templates get.
        const engine::Vector2 padding{fields.Float("paddingX", 0.0f), fields.Float("paddingY", 0.0f)};
        const bool hideInactive = fields.Bool("hideInactive", defaults.hideInactive);
        const auto sorting = UiNamedField(fields, "sorting", kSortingNames, defaults.sorting);
        // Uses the widgets' pivot names but falls back to the Table's own default.
        const Pivot pivot = UiNamedField(fields, "pivot", kPivotNames, defaults.pivot);
        auto& table = object.AddComponent<Table>();
        table.columns = columns;
        table.padding = padding;
        table.hideInactive = hideInactive;
        table.sorting = sorting;
        table.pivot = pivot;
    });
    registry.Register("Grid", [](SceneObject& object, const ComponentFields& fields) {
        // Shares no reading code with Table apart from the sorting names: hideInactive and sorting
        // are read in both, so a change to how either is read has to be made twice.
        const Grid defaults;
        const float cellWidth = fields.Float("cellWidth", defaults.cellWidth);
        const float cellHeight = fields.Float("cellHeight", defaults.cellHeight);
        const int maxPerLine = fields.Int("maxPerLine", defaults.maxPerLine);
        const auto arrangement = UiNamedField(fields, "arrangement",
                                              std::array<std::pair<std::string_view, Grid::Arrangement>, 2>{{
                                                  {"Horizontal", Grid::Arrangement::Horizontal},
                                                  {"Vertical", Grid::Arrangement::Vertical}}},
                                              defaults.arrangement);
        const bool hideInactive = fields.Bool("hideInactive", defaults.hideInactive);
        const auto sorting = UiNamedField(fields, "sorting", kSortingNames, defaults.sorting);
        auto& grid = object.AddComponent<Grid>();
        grid.cellWidth = cellWidth;
        grid.cellHeight = cellHeight;
        grid.maxPerLine = maxPerLine;
        grid.arrangement = arrangement;
        grid.hideInactive = hideInactive;
        grid.sorting = sorting;
    });
}

void RegisterTexture(engine::ComponentRegistry& registry) {
    registry.Register("Texture", [](SceneObject& object, const ComponentFields& fields) {
        // No picture field is read: the texture starts without one, and Texture::Draw paints
        // nothing until mainTexture is set.
        const WidgetFields common(fields);
        common.ApplyTo(object.AddComponent<Texture>());
    });
    registry.Register("ModelView", [](SceneObject& object, const ComponentFields& fields) {
        const WidgetFields common(fields);
        common.ApplyTo(object.AddComponent<ModelView>());
    });
}

}  // namespace

// Works from the template alone, so fonts can be made ready before its objects exist. Malformed
// labels are passed over silently.
void PrepareLabelFonts(const engine::SceneTemplate& from, const render::FontMetrics& fonts) {
    PrepareFontsOf(from.Root(), fonts);
}

void PrepareLabelFontsUnder(const engine::SceneObject& root, const render::FontMetrics& fonts) {
    // Uses labels that already exist, with the text they hold now. There is no catch here, unlike
    // in the template walk, so an exception from measuring reaches the caller.
    for (const auto& label : engine::ComponentsInChildren<Label>(root)) PrepareFontsOfLabel(*label, fonts);
}

void PrepareFontsFor(const render::TextStyle& style, const render::FontMetrics& fonts) {
    // The result is dropped, as the call is made for its effect on the fonts. It covers the given
    // style only, so another size or a bold face needs a call of its own.
    fonts.Measure(kPrintableAscii, style);
}

// Registers the type names that templates write. PrepareFontsOf compares against the same name
// "Label", so renaming that type here alone would stop labels from being prepared. Only the sprite
// registration uses the atlases.
void RegisterUiComponents(engine::ComponentRegistry& registry, const AtlasLibrary& atlases) {
    registry.Register("Widget", [](SceneObject& object, const ComponentFields& fields) {
        const WidgetFields common(fields);
        common.ApplyTo(object.AddComponent<Widget>());
    });
    RegisterLabel(registry);
    RegisterSprite(registry, atlases);
    RegisterPanelAndTouch(registry);
    RegisterBarsAndLayouts(registry);
    RegisterTexture(registry);
    registry.Register("Typewriter", [](SceneObject& object, const ComponentFields& fields) {
        const Typewriter defaults;
        // The right side of an assignment is evaluated before the left, so the field is read, and
        // can throw, before the component is added.
        object.AddComponent<Typewriter>().charsPerSecond = fields.Float("charsPerSecond", defaults.charsPerSecond);
    });
    registry.Register("Tag", [](SceneObject& object, const ComponentFields& fields) {
        // Keeps the same order as the typewriter above; without the field the tag is empty.
        object.AddComponent<engine::ObjectTag>().tag = fields.String("tag", "");
    });
}

}  // namespace platform::ui
