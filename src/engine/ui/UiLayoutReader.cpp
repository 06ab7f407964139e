/*
 * Builds a UI object tree from a JSON document under a given parent. Object() walks the document
 * top down: it creates the object, reads its rect, its built-in components and then the registered
 * ones, and recurses into the children. Objects and component blocks are read through Block, which
 * refuses unknown keys and checks types as values are fetched. Links may name objects that are not
 * built yet, so they are queued in `_references`, and ResolveReferences() binds them in queue
 * order after the walk. The first mistake throws a UiLayoutError and ends the read.
 */
#include "engine/ui/UiLayoutReader.h"

#include <functional>
#include <map>
#include <set>
#include <vector>

#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvasGroup.h"
#include "engine/ui/UiComponentReaders.h"
#include "engine/ui/UiContentSizeFitter.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLayoutElement.h"
#include "engine/ui/UiLayoutGroup.h"
#include "engine/ui/UiMask.h"
#include "engine/ui/UiObject.h"
#include "engine/ui/UiPanel.h"
#include "engine/ui/UiSafeArea.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiToggle.h"
#include "engine/ui/UiToggleGroup.h"

namespace engine::ui {
namespace {

using Json = nlohmann::json;

// Reads one document, keeping where it is for the error line.
class Reader {
 public:
  // `extra` may be null, which leaves just the built-in keys. It is not owned and has to outlive
  // the reader.
  Reader(std::string fileName, const UiComponentReaders* extra) : _file(std::move(fileName)), _extra(extra) {}

  UiObject& Object(const Json& json, UiObject& parent);
  void ResolveReferences();

 private:
  // Does not return, so callers go on as if the check had passed. A negative radius reads:
  // hud.json: object "Hud/Bar": key "panel.radius": expected a number of 0 or more.
  [[noreturn]] void Fail(const std::string& objectPath, const std::string& key, const std::string& what) const {
    throw UiLayoutError(_file + ": object \"" + objectPath + "\": key \"" + key + "\": " + what);
  }

  // One member of an object or of a component block, checked as it is read.
  struct Block {
    // A block refers to the reader and the JSON instead of copying them, so neither may go away
    // while it is in use.
    const Reader& reader;
    const Json& json;
    std::string path;    // object path
    std::string prefix;  // "text." for members of the text block
    std::set<std::string> allowed;

    std::string Key(const std::string& key) const { return prefix + key; }
    // A member written as null is still present: it gets past the absent check and then fails the
    // type check, so null is no way to ask for the fallback.
    const Json* Get(const std::string& key) const {
      auto it = json.find(key);
      return it == json.end() ? nullptr : &*it;
    }
    // Refusing unknown keys makes a misspelt member an error instead of a silent fallback. `json`
    // must be an object here; Object() and Sub() check that first.
    void CheckKeys() const {
      for (auto it = json.begin(); it != json.end(); ++it) {
        if (!allowed.count(it.key())) reader.Fail(path, Key(it.key()), "unknown key");
      }
    }
    float Number(const std::string& key, float fallback) const {
      const Json* v = Get(key);
      if (!v) return fallback;
      if (!v->is_number()) reader.Fail(path, Key(key), "expected a number");
      return v->get<float>();
    }
    // The fallback goes through the same check, so it must not be negative either.
    float NonNegative(const std::string& key, float fallback) const {
      const float n = Number(key, fallback);
      if (n < 0.0f) reader.Fail(path, Key(key), "expected a number of 0 or more");
      return n;
    }
    bool Bool(const std::string& key, bool fallback) const {
      const Json* v = Get(key);
      if (!v) return fallback;
      if (!v->is_boolean()) reader.Fail(path, Key(key), "expected true or false");
      return v->get<bool>();
    }
    std::string String(const std::string& key, const std::string& fallback) const {
      const Json* v = Get(key);
      if (!v) return fallback;
      if (!v->is_string()) reader.Fail(path, Key(key), "expected a text");
      return v->get<std::string>();
    }
    template <size_t N>
    glm::vec<N, float> Numbers(const std::string& key, glm::vec<N, float> fallback) const {
      const Json* v = Get(key);
      if (!v) return fallback;
      // The count has to match exactly; a shorter list is not filled up from the fallback.
      if (!v->is_array() || v->size() != N) reader.Fail(path, Key(key), "expected " + std::to_string(N) + " numbers");
      glm::vec<N, float> out;
      for (size_t i = 0; i < N; ++i) {
        if (!(*v)[i].is_number()) reader.Fail(path, Key(key), "expected " + std::to_string(N) + " numbers");
        out[static_cast<int>(i)] = (*v)[i].get<float>();
      }
      return out;
    }
    glm::vec4 Color(const std::string& key, glm::vec4 fallback) const {
      const Json* v = Get(key);
      if (!v) return fallback;
      // A value that is no string becomes an empty text, which fails the tests below and gets the
      // same message as a badly written colour.
      const std::string text = v->is_string() ? v->get<std::string>() : "";
      // The search starts at 1 to step over the '#'. Once this holds, the text is not empty and
      // std::stoi below meets hex digits alone, so it cannot throw.
      const bool hex = text.size() > 1 && text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
      if (!hex || text[0] != '#' || (text.size() != 7 && text.size() != 9)) {
        reader.Fail(path, Key(key), "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
      }
      // Starting from ones leaves alpha at 1 for the short form. "#FF8000" runs the loop for i =
      // 0, 1 and 2 and gives 255/255, 128/255 and 0; "#FF800080" adds a fourth turn for alpha,
      // 128/255.
      glm::vec4 out(1.0f);
      for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        out[static_cast<int>(i)] = static_cast<float>(std::stoi(text.substr(1 + i * 2, 2), nullptr, 16)) / 255.0f;
      }
      return out;
    }
    template <class E>
    E Choice(const std::string& key, const std::map<std::string, E>& choices, E fallback) const {
      const Json* v = Get(key);
      if (!v) return fallback;
      // Values that are not strings are treated like an unknown name, so both errors list the
      // accepted ones.
      auto it = v->is_string() ? choices.find(v->get<std::string>()) : choices.end();
      if (it == choices.end()) {
        std::string names;
        for (const auto& [name, value] : choices) names += (names.empty() ? "\"" : ", \"") + name + "\"";
        reader.Fail(path, Key(key), "expected one of " + names);
      }
      return it->second;
    }
    UiShadow Shadow(const std::string& key) const {
      const Json* v = Get(key);
      // No block means a default UiShadow, whose blur of 0 draws none. The faint black below
      // applies when a block is given without a colour.
      if (!v) return {};
      Block block = Sub(key, *v, {"offset", "blur", "color"});
      return {block.Numbers<2>("offset", glm::vec2(0.0f)), block.NonNegative("blur", 0.0f),
              block.Color("color", glm::vec4(0.0f, 0.0f, 0.0f, 0.18f))};
    }
    // The object path stays the same while the prefix grows, so the blur of a panel's shadow is
    // reported as "panel.shadow.blur". Keys are checked before the block is handed out, ahead of
    // any of its values.
    Block Sub(const std::string& key, const Json& value, std::set<std::string> keys) const {
      if (!value.is_object()) reader.Fail(path, Key(key), "expected an object");
      Block block{reader, value, path, Key(key) + ".", std::move(keys)};
      block.CheckKeys();
      return block;
    }
  };

  void ReadPanel(UiObject& object, const Block& block);
  void ReadImage(UiObject& object, const Block& block);
  void ReadText(UiObject& object, const Block& block);
  void ReadComponents(UiObject& object, const Block& block);
  void ReadRegistered(UiObject& object, const Block& block);
  class RegisteredBlock;

  // Names another object resolve once the whole tree is built.
  struct Reference {
    // Relative targets are looked up from here, and errors name this object's path.
    UiObject* from;
    std::string key;
    // Empty for a queued step that has no object to look up; `bind` then receives `from` itself.
    std::string target;
    bool anywhere;  // by name in the whole layout, else a path below `from`
    std::function<void(UiObject&)> bind;
  };

  std::string _file;
  const UiComponentReaders* _extra = nullptr;
  // The top object of this layout, not the parent it is built under, so lookups by name start
  // inside the layout.
  UiObject* _root = nullptr;
  std::vector<Reference> _references;
};

// Has to hold every key that Object() and ReadComponents() ask for: CheckKeys refuses a key
// missing here before its reader gets to see it.
const std::set<std::string> kObjectKeys = {
    "name",      "anchorMin", "anchorMax",   "pivot",  "position",      "size", "offsetMin",
    "offsetMax", "scale",     "rotation",    "active", "safeArea",      "mask", "panel",
    "image",     "text",      "canvasGroup", "layout", "layoutElement", "fit",  "scroll",
    "button",    "toggle",    "toggleGroup", "slider", "children"};

// Reads one object and everything below it. The order matters: the name comes first because errors
// need a path, and components come before children, so references queued by a parent are bound
// ahead of those of its descendants.
UiObject& Reader::Object(const Json& json, UiObject& parent) {
  // A parent that has no parent itself is the top of the tree and adds nothing to the path. The
  // "?" below stands in for an object whose name is not known yet.
  const std::string parentPath = parent.parent() ? parent.Path() + "/" : "";
  if (!json.is_object()) Fail(parentPath + "?", "children", "expected an object");
  auto nameIt = json.find("name");
  if (nameIt == json.end() || !nameIt->is_string() || nameIt->get<std::string>().empty()) {
    Fail(parentPath + "?", "name", "every object needs a name");
  }
  UiObject& object = parent.CreateChild(nameIt->get<std::string>());
  // The walk goes from parent to child, so the first object created is the layout's top one.
  if (!_root) _root = &object;
  // A copy for each object, because registered keys are added to it and the shared set is const.
  std::set<std::string> keys = kObjectKeys;
  if (_extra) {
    for (const auto& [key, entry] : _extra->entries()) keys.insert(key);
  }
  const Block block{*this, json, object.Path(), "", std::move(keys)};
  block.CheckKeys();

  RectTransform& rect = object.rect;
  // The fallbacks are the values the new object already has, so members left out keep
  // RectTransform's defaults.
  rect.anchorMin = block.Numbers<2>("anchorMin", rect.anchorMin);
  rect.anchorMax = block.Numbers<2>("anchorMax", rect.anchorMax);
  rect.pivot = block.Numbers<2>("pivot", rect.pivot);
  rect.anchoredPosition = block.Numbers<2>("position", rect.anchoredPosition);
  rect.sizeDelta = block.Numbers<2>("size", rect.sizeDelta);
  // Both forms describe the same rectangle, so mixing them is refused rather than letting one win.
  // If just one offset is given, the other counts as 0.
  if (block.Get("offsetMin") || block.Get("offsetMax")) {
    if (block.Get("position") || block.Get("size")) {
      Fail(object.Path(), block.Get("offsetMin") ? "offsetMin" : "offsetMax",
           "give either offsetMin/offsetMax or position/size, not both");
    }
    rect.SetOffsets(block.Numbers<2>("offsetMin", glm::vec2(0.0f)), block.Numbers<2>("offsetMax", glm::vec2(0.0f)));
  }
  rect.localScale = block.Numbers<2>("scale", rect.localScale);
  rect.rotation = block.Number("rotation", 0.0f);
  object.SetActive(block.Bool("active", true));
  if (block.Bool("safeArea", false)) object.AddComponent<UiSafeArea>();
  if (block.Bool("mask", false)) object.AddComponent<UiMask>();
  ReadComponents(object, block);
  ReadRegistered(object, block);

  if (const Json* children = block.Get("children")) {
    // An empty list is accepted and adds nothing.
    if (!children->is_array()) Fail(object.Path(), "children", "expected a list of objects");
    for (const Json& child : *children) Object(child, object);
  }
  return object;
}

// Colour, radius and rim colour keep a new UiPanel's values when left out; rim width, shadow and
// raycastTarget take the defaults given here.
void Reader::ReadPanel(UiObject& object, const Block& block) {
  auto& panel = object.AddComponent<UiPanel>();
  panel.color = block.Color("color", panel.color);
  panel.cornerRadius = block.NonNegative("radius", panel.cornerRadius);
  panel.rimWidth = block.NonNegative("rim", 0.0f);
  panel.rimColor = block.Color("rimColor", panel.rimColor);
  panel.shadow = block.Shadow("shadow");
  panel.raycastTarget = block.Bool("raycastTarget", true);
}

void Reader::ReadImage(UiObject& object, const Block& block) {
  auto& image = object.AddComponent<UiImage>();
  image.sprite = block.String("sprite", "");
  // A missing sprite falls back to an empty name, so one test catches both a missing and an empty
  // one.
  if (image.sprite.empty()) Fail(object.Path(), block.Key("sprite"), "an image needs a sprite name");
  image.tint = block.Color("tint", image.tint);
  image.border = block.Numbers<4>("border", image.border);
  image.fill = block.Choice<FillMethod>(
      "fill", {{"none", FillMethod::None}, {"horizontal", FillMethod::Horizontal}, {"radial", FillMethod::Radial360}},
      FillMethod::None);
  // Out of range is an error here, although UiImage::Draw clamps as well: the clamp covers values
  // set after loading, while this check points the layout's author to the mistake.
  image.fillAmount = block.Number("fillAmount", 1.0f);
  if (image.fillAmount < 0.0f || image.fillAmount > 1.0f)
    Fail(object.Path(), block.Key("fillAmount"), "expected 0 to 1");
  image.preserveAspect = block.Bool("preserveAspect", false);
  image.raycastTarget = block.Bool("raycastTarget", true);
}

void Reader::ReadText(UiObject& object, const Block& block) {
  auto& text = object.AddComponent<UiText>();
  text.text = block.String("text", "");
  text.face = block.Choice<FontFace>("face", {{"title", FontFace::Title}, {"body", FontFace::Body}}, FontFace::Body);
  text.fontSize = block.NonNegative("size", text.fontSize);
  // The member's presence switches best fit on, so the fallback of zeros is not reached. [20, 40]
  // and [24, 24] pass; [0, 40] and [40, 20] are refused.
  if (block.Get("bestFit")) {
    const glm::vec2 range = block.Numbers<2>("bestFit", glm::vec2(0.0f));
    if (range.x <= 0.0f || range.x > range.y)
      Fail(object.Path(), block.Key("bestFit"), "expected [MIN, MAX] with 0 < MIN <= MAX");
    text.bestFit = true;
    text.minSize = range.x;
    text.maxSize = range.y;
  }
  text.wrap = block.Bool("wrap", true);
  text.horizontalAlign = block.Choice<UiText::HorizontalAlign>("align",
                                                               {{"left", UiText::HorizontalAlign::Left},
                                                                {"center", UiText::HorizontalAlign::Center},
                                                                {"right", UiText::HorizontalAlign::Right}},
                                                               text.horizontalAlign);
  text.verticalAlign = block.Choice<UiText::VerticalAlign>("valign",
                                                           {{"top", UiText::VerticalAlign::Top},
                                                            {"middle", UiText::VerticalAlign::Middle},
                                                            {"bottom", UiText::VerticalAlign::Bottom}},
                                                           text.verticalAlign);
  text.color = block.Color("color", text.color);
  text.outlineWidth = block.NonNegative("outline", 0.0f);
  // Differs from the struct default: an outline given without a colour shows as translucent black.
  text.outlineColor = block.Color("outlineColor", glm::vec4(0.0f, 0.0f, 0.0f, 0.6f));
  text.shadow = block.Shadow("shadow");
}

// Adds the built-in components in a fixed order, whatever the order in the file. The panel has to
// come before the button, toggle and slider, whose colours start from it.
void Reader::ReadComponents(UiObject& object, const Block& block) {
  if (const Json* v = block.Get("panel")) {
    ReadPanel(object, block.Sub("panel", *v, {"color", "radius", "rim", "rimColor", "shadow", "raycastTarget"}));
  }
  if (const Json* v = block.Get("image")) {
    ReadImage(object, block.Sub("image", *v,
                                {"sprite", "tint", "border", "fill", "fillAmount", "preserveAspect", "raycastTarget"}));
  }
  if (const Json* v = block.Get("text")) {
    ReadText(object, block.Sub("text", *v,
                               {"text", "face", "size", "bestFit", "wrap", "align", "valign", "color", "outline",
                                "outlineColor", "shadow"}));
  }
  if (const Json* v = block.Get("canvasGroup")) {
    const Block b = block.Sub("canvasGroup", *v, {"alpha", "blocksRaycasts", "interactable"});
    auto& group = object.AddComponent<UiCanvasGroup>();
    group.alpha = b.Number("alpha", 1.0f);
    // Refused rather than clamped, like an image's fillAmount.
    if (group.alpha < 0.0f || group.alpha > 1.0f) Fail(object.Path(), b.Key("alpha"), "expected 0 to 1");
    group.blocksRaycasts = b.Bool("blocksRaycasts", true);
    group.interactable = b.Bool("interactable", true);
  }
  if (const Json* v = block.Get("layout")) {
    const Block b = block.Sub("layout", *v, {"axis", "padding", "spacing", "align", "controlCrossSize"});
    auto& layout = object.AddComponent<UiLayoutGroup>();
    layout.axis = b.Choice<UiLayoutGroup::Axis>(
        "axis", {{"horizontal", UiLayoutGroup::Axis::Horizontal}, {"vertical", UiLayoutGroup::Axis::Vertical}},
        UiLayoutGroup::Axis::Vertical);
    layout.padding = b.Numbers<4>("padding", glm::vec4(0.0f));
    layout.spacing = b.NonNegative("spacing", 0.0f);
    layout.childAlignment = b.Choice<UiLayoutGroup::Alignment>("align",
                                                               {{"start", UiLayoutGroup::Alignment::Start},
                                                                {"center", UiLayoutGroup::Alignment::Center},
                                                                {"end", UiLayoutGroup::Alignment::End}},
                                                               UiLayoutGroup::Alignment::Start);
    layout.controlCrossSize = b.Bool("controlCrossSize", true);
  }
  if (const Json* v = block.Get("layoutElement")) {
    const Block b = block.Sub("layoutElement", *v, {"width", "height", "flexibleWidth", "flexibleHeight", "ignore"});
    auto& element = object.AddComponent<UiLayoutElement>();
    // Absent: the object's content or its own size decides.
    if (b.Get("width")) element.preferredWidth = b.NonNegative("width", 0.0f);
    if (b.Get("height")) element.preferredHeight = b.NonNegative("height", 0.0f);
    element.flexibleWidth = b.NonNegative("flexibleWidth", 0.0f);
    element.flexibleHeight = b.NonNegative("flexibleHeight", 0.0f);
    element.ignoreLayout = b.Bool("ignore", false);
  }
  if (const Json* v = block.Get("fit")) {
    const Block b = block.Sub("fit", *v, {"width", "height"});
    auto& fitter = object.AddComponent<UiContentSizeFitter>();
    fitter.fitWidth = b.Bool("width", false);
    // The component itself defaults to fitting the height, but a "fit" block turns on just the
    // axes it names.
    fitter.fitHeight = b.Bool("height", false);
  }
  if (const Json* v = block.Get("scroll")) {
    const Block b = block.Sub(
        "scroll", *v, {"content", "horizontal", "vertical", "movement", "elasticity", "inertia", "deceleration"});
    auto& scroll = object.AddComponent<UiScrollView>();
    scroll.horizontal = b.Bool("horizontal", false);
    scroll.vertical = b.Bool("vertical", true);
    scroll.movementType =
        b.Choice<UiScrollView::MovementType>("movement",
                                             {{"unrestricted", UiScrollView::MovementType::Unrestricted},
                                              {"elastic", UiScrollView::MovementType::Elastic},
                                              {"clamped", UiScrollView::MovementType::Clamped}},
                                             UiScrollView::MovementType::Elastic);
    scroll.elasticity = b.NonNegative("elasticity", scroll.elasticity);
    scroll.inertia = b.Bool("inertia", true);
    scroll.decelerationRate = b.NonNegative("deceleration", scroll.decelerationRate);
    const std::string content = b.String("content", "");
    if (content.empty()) Fail(object.Path(), b.Key("content"), "a scroll view names its content child");
    // The content is a descendant, and children are read after components, so it does not exist
    // yet. The lambda keeps a reference to the component, which therefore must stay on its object
    // until ResolveReferences() has run.
    _references.push_back({&object, b.Key("content"), content, false, [&scroll](UiObject& o) { scroll.content = &o; }});
  }
  // Shared by button, toggle and slider, whose blocks all list these four members among their
  // allowed keys.
  auto readColors = [&](UiSelectable& selectable, const Block& b) {
    selectable.interactable = b.Bool("interactable", true);
    // Null when the object has no "panel" block; the base colour is then white.
    selectable.targetPanel = object.GetComponent<UiPanel>();
    const glm::vec4 base = selectable.targetPanel ? selectable.targetPanel->color : glm::vec4(1.0f);
    // Starting from the panel's own colour means a button without "color" keeps the look its panel
    // was given.
    selectable.colors.normal = b.Color("color", base);
    // Highlighted and selected follow the normal colour, and a layout has no key to set them
    // apart.
    selectable.colors.highlighted = selectable.colors.normal;
    selectable.colors.selected = selectable.colors.normal;
    // Darkens the colour but not the alpha: (0.8, 0.6, 0.4, 1) becomes (0.68, 0.51, 0.34, 1).
    const glm::vec4 darker(glm::vec3(selectable.colors.normal) * 0.85f, selectable.colors.normal.a);
    selectable.colors.pressed = b.Color("pressedColor", darker);
    selectable.colors.disabled = b.Color("disabledColor", selectable.colors.disabled);
  };
  if (const Json* v = block.Get("button")) {
    const Block b =
        block.Sub("button", *v, {"interactable", "color", "pressedColor", "disabledColor", "repeatWhileHeld"});
    auto& button = object.AddComponent<UiButton>();
    readColors(button, b);
    button.repeatWhileHeld = b.Bool("repeatWhileHeld", false);
  }
  if (const Json* v = block.Get("toggle")) {
    const Block b = block.Sub("toggle", *v,
                              {"interactable", "color", "pressedColor", "disabledColor", "isOn", "checkmark", "group"});
    auto& toggle = object.AddComponent<UiToggle>();
    readColors(toggle, b);
    const bool on = b.Bool("isOn", false);
    if (const std::string check = b.String("checkmark", ""); !check.empty()) {
      // The state is applied again here because the direct call below runs before a checkmark is
      // bound. `on` is captured by value, since the local is gone by the time this runs.
      _references.push_back({&object, b.Key("checkmark"), check, false, [&toggle, on](UiObject& o) {
                               toggle.checkmark = &o;
                               toggle.SetIsOnWithoutNotify(on);
                             }});
    }
    // Needed for toggles without a checkmark, for which nothing is queued to set the state later.
    toggle.SetIsOnWithoutNotify(on);
    if (const std::string group = b.String("group", ""); !group.empty()) {
      // Looked up by name in the whole layout, as a group need not lie below its toggles.
      // Capturing `this` works because the reader itself runs the queue.
      _references.push_back({&object, b.Key("group"), group, true, [&toggle, this, &object](UiObject& o) {
                               // Whether the named object has a group can be told only at this
                               // point: it may come later in the file than the toggle.
                               auto* g = o.GetComponent<UiToggleGroup>();
                               if (!g) Fail(object.Path(), "toggle.group", "\"" + o.name + "\" has no toggleGroup");
                               toggle.SetGroup(g);
                             }});
    }
  }
  if (const Json* v = block.Get("toggleGroup")) {
    const Block b = block.Sub("toggleGroup", *v, {"allowSwitchOff"});
    object.AddComponent<UiToggleGroup>().allowSwitchOff = b.Bool("allowSwitchOff", false);
  }
  if (const Json* v = block.Get("slider")) {
    const Block b = block.Sub("slider", *v,
                              {"interactable", "color", "pressedColor", "disabledColor", "min", "max", "value",
                               "wholeNumbers", "fill", "handle"});
    auto& slider = object.AddComponent<UiSlider>();
    readColors(slider, b);
    slider.minValue = b.Number("min", 0.0f);
    slider.maxValue = b.Number("max", 1.0f);
    // Equal bounds are refused too, so a slider always starts with a range above zero.
    if (slider.maxValue <= slider.minValue) Fail(object.Path(), b.Key("max"), "expected more than min");
    slider.wholeNumbers = b.Bool("wholeNumbers", false);
    // Comes after min, max and wholeNumbers, so SetValue meets the final settings. Without "value"
    // the slider starts at its minimum, not at 0.
    slider.SetValue(b.Number("value", slider.minValue));
    // Fill and handle are optional: an absent or empty name queues nothing and leaves the pointer
    // as the slider made it.
    if (const std::string fill = b.String("fill", ""); !fill.empty()) {
      _references.push_back({&object, b.Key("fill"), fill, false, [&slider](UiObject& o) { slider.fill = &o; }});
    }
    if (const std::string handle = b.String("handle", ""); !handle.empty()) {
      _references.push_back({&object, b.Key("handle"), handle, false, [&slider](UiObject& o) { slider.handle = &o; }});
    }
  }
}

// A registered component's block, read through the same checks.
class Reader::RegisteredBlock final : public UiLayoutBlock {
 public:
  // Lives just for the call of the registered reader. Functions handed to Reference() or Later()
  // run after that, so they must not hold on to this block.
  RegisteredBlock(Reader& reader, UiObject& object, Block block)
      : _reader(reader), _object(object), _block(std::move(block)) {}

  UiObject& object() const override { return _object; }
  bool Has(const std::string& member) const override { return _block.Get(member) != nullptr; }
  // Points into the document being read. It is still valid while queued functions run, but must
  // not be kept beyond the read: Read() drops its document on return.
  const Json* Raw(const std::string& member) const override { return _block.Get(member); }
  float Number(const std::string& member, float fallback) const override { return _block.Number(member, fallback); }
  bool Bool(const std::string& member, bool fallback) const override { return _block.Bool(member, fallback); }
  std::string String(const std::string& member, const std::string& fallback) const override {
    return _block.String(member, fallback);
  }
  glm::vec2 Numbers2(const std::string& member, glm::vec2 fallback) const override {
    return _block.Numbers<2>(member, fallback);
  }
  glm::vec4 Color(const std::string& member, glm::vec4 fallback) const override {
    return _block.Color(member, fallback);
  }
  std::string Choice(const std::string& member, const std::set<std::string>& choices,
                     const std::string& fallback) const override {
    // Maps each name to itself so that the built-in Choice does the check and the error text. The
    // fallback is returned as it is, without being looked up in `choices`.
    std::map<std::string, std::string> named;
    for (const std::string& choice : choices) named[choice] = choice;
    return _block.Choice<std::string>(member, named, fallback);
  }
  [[noreturn]] void Fail(const std::string& member, const std::string& what) const override {
    _reader.Fail(_block.path, _block.Key(member), what);
  }
  void Reference(const std::string& member, const std::string& path,
                 std::function<void(UiObject&)> bind) const override {
    // An empty target marks a step from Later(), so letting an empty path through would bind this
    // object itself instead of reporting an error.
    if (path.empty()) Fail(member, "expected the path of an object below this one");
    _reader._references.push_back({&_object, _block.Key(member), path, false, std::move(bind)});
  }
  // Steps share the queue with references and run at their place in it, after everything queued
  // earlier.
  void Later(std::function<void()> run) const override {
    // An empty target: nothing to look up, only the step to run in order.
    _reader._references.push_back({&_object, "", "", false, [run = std::move(run)](UiObject&) { run(); }});
  }

 private:
  Reader& _reader;
  UiObject& _object;
  Block _block;
};

// Goes through the registered keys in the map's sorted order, not the file's. Sub() checks the
// members against the entry's list before the reader is called.
void Reader::ReadRegistered(UiObject& object, const Block& block) {
  if (!_extra) return;
  for (const auto& [key, entry] : _extra->entries()) {
    const Json* v = block.Get(key);
    if (!v) continue;
    entry.reader(RegisteredBlock(*this, object, block.Sub(key, *v, entry.members)));
  }
}

// Binds in the order queued and stops at the first name that is not found. A bound function must
// not queue anything more, because the loop walks the vector it would grow.
void Reader::ResolveReferences() {
  for (const Reference& reference : _references) {
    if (reference.target.empty()) {
      reference.bind(*reference.from);
      continue;
    }
    UiObject* target =
        reference.anywhere ? _root->FindDescendant(reference.target) : reference.from->Find(reference.target);
    if (!target) {
      Fail(reference.from->Path(), reference.key,
           "no object \"" + reference.target + "\"" + (reference.anywhere ? " in this layout" : " below this one"));
    }
    reference.bind(*target);
  }
}

}  // namespace

UiObject& UiLayoutReader::Read(const std::string& jsonText, const std::string& fileName, UiObject& parent,
                               const UiComponentReaders* extra) {
  Json document;
  try {
    // Just syntax errors are turned into a UiLayoutError here; mistakes in the content already
    // arrive as one from ReadDocument.
    document = Json::parse(jsonText);
  } catch (const Json::parse_error& e) {
    // nlohmann's message carries the line and column.
    throw UiLayoutError(fileName + ": not valid JSON: " + e.what());
  }
  return ReadDocument(document, fileName, parent, extra);
}

// For a document that is already parsed. It must stay alive during the call, since blocks and raw
// values refer into it. Members beside "root" are not looked at.
UiObject& UiLayoutReader::ReadDocument(const Json& document, const std::string& fileName, UiObject& parent,
                                       const UiComponentReaders* extra) {
  if (!document.is_object() || !document.contains("root")) {
    throw UiLayoutError(fileName + ": object \"\": key \"root\": a layout file holds {\"root\": {...}}");
  }
  Reader reader(fileName, extra);
  UiObject& root = reader.Object(document["root"], parent);
  // Has to follow the complete walk: a reference may name an object anywhere in the tree,
  // including one created last.
  reader.ResolveReferences();
  return root;
}

}  // namespace engine::ui
