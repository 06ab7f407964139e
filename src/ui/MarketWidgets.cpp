/*
 * Turns the widget blocks of a UI layout into components on the block's object. The constructor
 * registers one reader function per widget name, and each reader adds its component, fills it from
 * the block's keys and reports bad input through Fail. Parts named by a key, such as a label or an
 * icon, are bound in callbacks handed to Reference, so state that needs them is applied there or
 * in Later. Widgets reach time, sound, money and texts through the WidgetServices held by
 * MarketWidgets, which ServicesFor builds on top of the engine and the installed market.
 */
#include "ui/MarketWidgets.h"

#include <nlohmann/json.hpp>

#include "audio/AudioSystem.h"
#include "economy/MarketHost.h"
#include "economy/MarketView.h"
#include "engine/Engine.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLayoutElement.h"
#include "engine/ui/UiObject.h"
#include "engine/ui/UiPanel.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiToggle.h"
#include "format/ExtensionsUtil.h"
#include "ui/ButtonPriceReactive.h"
#include "ui/CheckboxButton.h"
#include "ui/MarketRepeatableButton.h"
#include "ui/MarketSlider.h"
#include "ui/MarketToggleButton.h"
#include "ui/StatVisualsImage.h"
#include "ui/TextLocalize.h"

namespace ui {
namespace {

using Block = engine::ui::UiLayoutBlock;

// Finds a component that has to be on the object before the reader runs. The result is
// dereferenced straight after the check, so this counts on Fail not returning; `key` only tells
// Fail which entry to blame.
template <class T>
T& Require(const Block& block, const char* key, const std::string& what) {
  T* found = block.object().GetComponent<T>();
  if (!found) block.Fail(key, what);
  return *found;
}

// Adds either the repeating or the plain market button, then does the shared wiring through the
// `button` pointer, so both kinds get the same background, underlying button and disabled colour.
void ReadButton(const Block& b, const WidgetServices& services) {
  auto& panel = Require<engine::ui::UiPanel>(b, "repeat", "a market button needs a \"panel\" on its object to press");
  MarketButton* button = nullptr;
  if (b.Bool("repeat", false)) {
    auto& repeatable = b.object().AddComponent<MarketRepeatableButton>(services);
    repeatable._secondClickDelay = b.Number("secondClickDelay", repeatable._secondClickDelay);
    repeatable._startClicksDelay = b.Number("startClicksDelay", repeatable._startClicksDelay);
    repeatable._finalClicksDelay = b.Number("finalClicksDelay", repeatable._finalClicksDelay);
    // The cast drops the fraction before the check below: 1.9 counts as 1, while 0.9 becomes 0 and
    // is rejected. Without the key the count is 25, whereas the three delays fall back to the
    // component's own values.
    repeatable._clicksForFinalDelay = static_cast<int>(b.Number("clicksForFinalDelay", 25.0f));
    if (repeatable._clicksForFinalDelay < 1) b.Fail("clicksForFinalDelay", "expected 1 or more");
    button = &repeatable;
  } else {
    // A plain button has no use for the timing keys, so one given without "repeat" is reported
    // instead of being silently ignored.
    for (const char* key : {"secondClickDelay", "startClicksDelay", "finalClicksDelay", "clicksForFinalDelay"}) {
      if (b.Has(key)) b.Fail(key, "only a repeating button (\"repeat\": true) has this");
    }
    button = &b.object().AddComponent<MarketButton>(services);
  }
  // The underlying button holds the interactable flag; the market button
  // animates the panel itself, so the button's own tints stay off it.
  auto* underlying = b.object().GetComponent<engine::ui::UiButton>();
  // A button already on the object is reused, and its current interactable flag is the fallback
  // below, so a block without that key leaves the flag as it was.
  if (!underlying) underlying = &b.object().AddComponent<engine::ui::UiButton>();
  underlying->targetPanel = nullptr;
  underlying->interactable = b.Bool("interactable", underlying->interactable);
  button->_button = underlying;
  button->_background = &panel;
  button->_disabledColor = b.Color("disabledColor", button->_disabledColor);
}

// The market button is looked up on the same object, so it must have been added before this reader
// runs. Price and state are set last, once the label and the areas are bound.
void ReadPrice(const Block& b, const WidgetServices& services) {
  auto& button = Require<MarketButton>(b, "price", "a price button needs a \"marketButton\" on its object");
  auto& price = b.object().AddComponent<ButtonPriceReactive>(services);
  price.button = &button;
  price._currency = b.Choice("currency", {"normal", "premium"}, "normal") == "premium"
                        ? ButtonPriceReactive::Currency::Premium
                        : ButtonPriceReactive::Currency::Normal;
  const double amount = b.Number("price", 0.0f);
  if (amount < 0.0) b.Fail("price", "expected a number of 0 or more");
  const bool maxReached = b.Bool("maxReached", false);
  // The callbacks can run after this function has returned, so they capture the component's
  // address by value; the component has to stay at that address until then.
  ButtonPriceReactive* reactive = &price;
  // Without a "label" key the object named "Price" is used. The look is remembered as soon as the
  // text is bound, before the final callback shows a state.
  b.Reference("label", b.String("label", "Price"), [reactive](engine::ui::UiObject& o) {
    reactive->_textPrice = o.GetComponent<engine::ui::UiText>();
    reactive->RememberLabelLook();
  });
  price._unaffordableTextColor = b.Color("unaffordableTextColor", price._unaffordableTextColor);
  // The two areas are optional: without its key, an area's pointer keeps the component's initial
  // value and no reference is requested.
  if (b.Has("normal")) {
    b.Reference("normal", b.String("normal", ""), [reactive](engine::ui::UiObject& o) { reactive->_normalArea = &o; });
  }
  if (b.Has("max")) {
    b.Reference("max", b.String("max", ""), [reactive](engine::ui::UiObject& o) { reactive->_maxArea = &o; });
  }
  // References bind in the order given: the last one shows the state.
  b.Later([reactive, amount, maxReached] {
    reactive->requiredPrice(amount);
    if (maxReached) {
      reactive->ShowAsMaxReached();
    } else {
      reactive->ShowAsNormal();
    }
  });
}

// Sizes and radii fall back to the component's own values, colours to the tab's present look. The
// layout element and the panel are looked up without being required, so either pointer may be null
// afterwards.
void ReadToggle(const Block& b) {
  auto& toggle = Require<engine::ui::UiToggle>(b, "normalSize", "a market toggle needs a \"toggle\" on its object");
  // The tab animates its own panel: the toggle's tints stay off it.
  toggle.targetPanel = nullptr;
  auto& market = b.object().AddComponent<MarketToggleButton>();
  market._element = b.object().GetComponent<engine::ui::UiLayoutElement>();
  market._background = b.object().GetComponent<engine::ui::UiPanel>();
  market._normalSize = b.Numbers2("normalSize", market._normalSize);
  market._expandedSize = b.Numbers2("expandedSize", market._expandedSize);
  // A tab that names no background colours takes its panel's colour for both states, so expanding
  // it causes no colour change; white stands in when there is no panel.
  const glm::vec4 base = market._background ? market._background->color : glm::vec4(1.0f);
  market._normalBackgroundColor = b.Color("normalColor", base);
  market._expandedBackgroundColor = b.Color("expandedColor", base);
  market._normalIconColor = b.Color("normalIconColor", glm::vec4(1.0f));
  market._expandedIconColor = b.Color("expandedIconColor", glm::vec4(1.0f));
  market._normalRadius = b.Number("normalRadius", market._normalRadius);
  market._expandedRadius = b.Number("expandedRadius", market._expandedRadius);
  MarketToggleButton* target = &market;
  if (b.Has("icon")) {
    b.Reference("icon", b.String("icon", ""),
                [target](engine::ui::UiObject& o) { target->_icon = o.GetComponent<engine::ui::UiImage>(); });
  }
  if (b.Has("name")) {
    b.Reference("name", b.String("name", ""), [target](engine::ui::UiObject& o) {
      target->_nameGroup = o.GetComponent<engine::ui::UiCanvasGroup>();
      // The group is added when the name object lacks one, so the pointer is set once this
      // reference is bound.
      if (!target->_nameGroup) target->_nameGroup = &o.AddComponent<engine::ui::UiCanvasGroup>();
    });
  }
}

void ReadSlider(const Block& b) {
  auto& slider = Require<engine::ui::UiSlider>(b, "fill", "a market slider needs a \"slider\" on its object");
  auto& market = b.object().AddComponent<MarketSlider>();
  market._slider = &slider;
  MarketSlider* target = &market;
  if (b.Has("fill")) {
    b.Reference("fill", b.String("fill", ""),
                [target](engine::ui::UiObject& o) { target->_fill = o.GetComponent<engine::ui::UiPanel>(); });
  }
}

// The starting state needs the icon, so it is applied inside the reference callback rather than
// here. Both cases are set explicitly, so an unselected box is put through Deselect as well.
void ReadCheckbox(const Block& b) {
  auto& box = b.object().AddComponent<CheckboxButton>();
  CheckboxButton* target = &box;
  const bool selected = b.Bool("selected", false);
  b.Reference("icon", b.String("icon", "Icon"), [target, selected](engine::ui::UiObject& o) {
    target->icon = o.GetComponent<engine::ui::UiImage>();
    target->Show();
    if (selected) {
      target->Select();
    } else {
      target->Deselect();
    }
  });
}

// Builds the table of value ranges and their sprites, then shows the starting value. An entry such
// as [0, 10, "low"] becomes the range 0 to 10 with the sprite "low"; entries keep the order of the
// list.
void ReadStatVisuals(const Block& b) {
  auto& image = Require<engine::ui::UiImage>(b, "ranges", "stat visuals need an \"image\" on their object");
  auto& visuals = b.object().AddComponent<StatVisualsImage>();
  visuals.image = &image;
  const nlohmann::json* ranges = b.Raw("ranges");
  const char* form = "expected a list of [MIN, MAX, \"sprite\"]";
  // A missing key, something other than a list and an empty list all fail here, so the loop below
  // can dereference the pointer.
  if (!ranges || !ranges->is_array() || ranges->empty()) b.Fail("ranges", form);
  for (const nlohmann::json& range : *ranges) {
    // The size is tested before the elements are indexed, since reading past the end of a const
    // JSON array is undefined.
    if (!range.is_array() || range.size() != 3 || !range[0].is_number() || !range[1].is_number() ||
        !range[2].is_string()) {
      b.Fail("ranges", form);
    }
    visuals.visuals.push_back({{range[0].get<float>(), range[1].get<float>()}, range[2].get<std::string>()});
  }
  // The value goes in after the table is complete, because the sprite is chosen from it; without
  // the key it is 0.
  visuals.SetValue(b.Number("value", 0.0f));
}

// The lookup function keeps a reference to the services, not a copy, so the MarketWidgets that
// owns them must outlive the labels made here. Key and sheet are set before Localize, which uses
// them.
void ReadLocalize(const Block& b, const WidgetServices& services) {
  auto& label = Require<engine::ui::UiText>(b, "key", "a localised label needs a \"text\" on its object");
  auto& localize = b.object().AddComponent<TextLocalize>(
      &label, [&services](const std::string& key, const std::string& sheet) { return services.Text(key, sheet); });
  localize.key = b.String("key", "");
  localize.sheet = b.String("sheet", "");
  localize.Localize();
}

std::string PriceText(engine::Engine& engine, double price, bool premium) {
  if (!premium) return format::ExtensionsUtil::ToShortUnitWithUnits(price, engine.localization(), engine.culture());
  std::string unit;
  // The call fills `unit` as it formats the number, so the two are joined in a separate statement,
  // after the call has finished.
  const std::string number =
      format::ExtensionsUtil::ToShortNoDecimalsUnit(price, unit, engine.localization(), engine.culture());
  return number + unit;
}

// Looks the host up afresh on each call, so a market installed after the services were made is
// still found. Null when there is no host or the host has no view.
const economy::MarketView* View() {
  const economy::MarketHost* host = economy::MarketHost::Installed();
  return host ? host->View() : nullptr;
}

}  // namespace

// The readers capture a pointer to this object's own _services, so the object must stay in place
// while its readers are in use. Each key list matches what its reader looks up: a new key has to
// be added in both places.
MarketWidgets::MarketWidgets(WidgetServices services) : _services(std::move(services)) {
  const WidgetServices* s = &_services;
  _readers.Add("marketButton",
               {"repeat", "interactable", "disabledColor", "secondClickDelay", "startClicksDelay", "finalClicksDelay",
                "clicksForFinalDelay"},
               [s](const Block& b) { ReadButton(b, *s); });
  _readers.Add("priceButton", {"price", "currency", "label", "normal", "max", "maxReached", "unaffordableTextColor"},
               [s](const Block& b) { ReadPrice(b, *s); });
  _readers.Add("marketToggle",
               {"normalSize", "expandedSize", "normalColor", "expandedColor", "normalIconColor", "expandedIconColor",
                "normalRadius", "expandedRadius", "icon", "name"},
               [](const Block& b) { ReadToggle(b); });
  _readers.Add("marketSlider", {"fill"}, [](const Block& b) { ReadSlider(b); });
  _readers.Add("checkbox", {"icon", "selected"}, [](const Block& b) { ReadCheckbox(b); });
  _readers.Add("statVisuals", {"ranges", "value"}, [](const Block& b) { ReadStatVisuals(b); });
  _readers.Add("localize", {"key", "sheet"}, [s](const Block& b) { ReadLocalize(b, *s); });
}

// The functions returned here capture the engine by reference, so it must outlive them. Nothing is
// read at this point: time, balances and texts are fetched whenever a widget asks.
WidgetServices MarketWidgets::ServicesFor(engine::Engine& engine) {
  WidgetServices services;
  services.gameTime = [&engine] { return engine.time(); };
  services.playSound = [](const std::string& sound) {
    // The audio system is checked at the moment of the click, so without one the widgets work
    // silently.
    if (audio::AudioSystem::_instance) audio::AudioSystem::_instance->Play(sound);
  };
  services.money = [] {
    const economy::MarketView* view = View();
    // Without a market the balance reads as 0, and the gems below do the same.
    return view ? view->money : 0.0;
  };
  services.gems = [] {
    const economy::MarketView* view = View();
    return view ? static_cast<double>(view->gems) : 0.0;
  };
  services.priceText = [&engine](double price, bool premium) { return PriceText(engine, price, premium); };
  services.text = [&engine](const std::string& key, const std::string& sheet) {
    // An empty sheet name selects the lookup that takes the key alone, instead of asking for a
    // sheet with no name.
    return sheet.empty() ? engine.localization().GetText(key) : engine.localization().GetText(key, sheet);
  };
  return services;
}

}  // namespace ui
