#pragma once

namespace platform::engine {
class ComponentRegistry;
class SceneObject;
class SceneTemplate;
}  // namespace platform::engine
namespace platform::render {
class FontMetrics;
struct TextStyle;
}  // namespace platform::render

namespace platform::ui {

class AtlasLibrary;

// Lets templates name the kit's components. Every widget reads "width",
// "height", "pivot" (TopLeft ... BottomRight), "depth", "alpha", "color"
// (RRGGBB or RRGGBBAA):
// - "Widget": nothing more;
// - "Label": "text", "fontSize", "bold", "italic", "alignment" (Left,
//   Center, Right), "verticalAlignment" (Top, Middle, Bottom), "overflow"
//   (ShrinkContent, ClampContent, ResizeFreely, ResizeHeight),
//   "outlineWidth", "outlineColor", "gradientBottom", "maxLines",
//   "supportMarkup";
// - "Sprite": "atlas", "sprite" (an atlas holding it is found when "atlas"
//   is left out), "spriteType" (Simple, Sliced, Filled), "fillDirection"
//   (Horizontal, Vertical), "fillAmount", "invert", "flip" (Nothing,
//   Horizontally, Vertically, Both), "grey";
// - "Panel": "depth", "alpha", "clipping" (None, ConstrainButDontClip,
//   SoftClip), "clipRegion" [x, y, width, height];
// - "TouchArea": "shape" (Box, Sphere), "width", "height", "centerX",
//   "centerY", "resizeToWidget" (true: the widget's rectangle);
// - "Button": "pressedScale", "normalColor", "pressedColor", "disabledColor";
// - "EventListener": nothing;
// - "Toggle": "group" (0: none), "value";
// - "InputField": "characterLimit" (UTF-16 units, 0: none), "label" (a path
//   below the field);
// - "Texture": nothing more (its picture is set by code);
// - "ProgressBar": "value", "foreground" (a path below the bar);
// - "ScrollBar": "value", "barSize", "thumb" (a path below the bar),
//   "direction" (Horizontal, Vertical);
// - "ScrollView" (on the object of a soft-clipping panel):
//   "verticalScrollBar" (a path below the view's parent); "DragScrollView"
//   (forwards its object's drags to the scroll view above): nothing;
// - "Table": "columns", "paddingX", "paddingY", "hideInactive", "sorting"
//   (None, Alphabetic), "pivot" (the point of the laid-out block on the
//   object, named as a widget's; TopLeft by default); "Grid": "cellWidth", "cellHeight", "maxPerLine",
//   "arrangement" (Horizontal, Vertical), "hideInactive", "sorting".
// An atlas not loaded fails the template, as does a sprite no atlas holds
// when the atlas is left out; a sprite its named atlas lacks draws magenta.
// The atlases must outlive the registry.
void RegisterUiComponents(engine::ComponentRegistry& registry, const AtlasLibrary& atlases);

// Measures, for every label of the template at any depth, its text as its
// fields set it and every printable ASCII character (what play writes there
// instead) in the label's style, so that the fonts open every face and size
// those labels are set in, and load those glyphs, before an object made from
// the template is first laid out (what a layout measures does not depend on
// when a font was opened or a glyph loaded). A label whose fields cannot be
// read, or whose size is below 1, is left to the making and laying out of
// the object, which report it.
void PrepareLabelFonts(const engine::SceneTemplate& from, const render::FontMetrics& fonts);
// The same for the labels of objects made already, at any depth under the
// object and the object's own, shown or hidden: a screen made at a load
// whose hidden parts (a boss's bar) or changing texts (a health percentage)
// are first laid out in play.
void PrepareLabelFontsUnder(const engine::SceneObject& root, const render::FontMetrics& fonts);
// The same for a text set in the style by code: its faces opened and every
// printable ASCII character measured.
void PrepareFontsFor(const render::TextStyle& style, const render::FontMetrics& fonts);

}  // namespace platform::ui
