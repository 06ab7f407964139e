// One picture per thing the player meets, wherever it shows: the icons of
// every layout, of the premium upgrades in the scene and of the names the
// models pick, held against one table (docs/ui.md, "Icons").

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "agents/ParkingVisualModel.h"
#include "core/GeneratorStaticModel.h"
#include "economy/GeneratorModel.h"
#include "engine/AsciiCase.h"

namespace {

const std::filesystem::path kAssets = SHOPFRONT_ASSETS_DIR;

// Binary mode keeps the bytes exact, which matters because pictures are compared byte for byte. A
// file that cannot be opened gives an empty string.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// An empty string is not valid JSON, so a missing file ends the test with a parse exception
// instead of passing as an empty document.
nlohmann::json ReadJson(const std::filesystem::path& path) { return nlohmann::json::parse(ReadFile(path)); }

// The picture of a sprite: its file's bytes, empty when the atlas lacks it.
std::string Picture(const std::string& sprite) {
  const auto path = kAssets / "Sprites" / (sprite + ".png");
  return std::filesystem::exists(path) ? ReadFile(path) : std::string();
}

// The shops of the game data, each with its record, in file order.
std::vector<core::GeneratorStaticModel> Shops() {
  std::vector<core::GeneratorStaticModel> shops;
  const nlohmann::json data = ReadJson(kAssets / "GameData.json");
  for (const auto& [id, zone] : data.items()) {
    const auto& record = zone.at("GeneratorModelType");
    // Zones that are not shops are skipped before their other fields are read. The fields are read
    // with at(), which throws on a missing key, so a renamed field in the game data fails the
    // tests instead of leaving a default value behind.
    if (!record.at("_is_shop").get<bool>()) continue;
    core::GeneratorStaticModel shop;
    shop.id = record.at("_id").get<std::string>();
    shop.bonusAtLevel = record.at("_bonus_level").get<std::vector<int>>();
    shop.bonusParameter = record.at("_bonus_parameter").get<std::vector<float>>();
    shop.bonusStellar = record.at("_bonus_stellar").get<int>();
    shop.salaryPrice = record.at("_salary_price").get<std::vector<double>>();
    shop.salaryBonus = record.at("_salary_bonus").get<std::vector<float>>();
    shop.max_level = record.at("_max_level").get<int>();
    shops.push_back(shop);
  }
  return shops;
}

// The sprite names the models pick for a shop: its icon, its course and the
// course's bonus, the clerk it hires, and each product it can show.
struct ShopSprites {
  std::string id, icon, research, researchBonus, clerk;
  // Distinct names, in the order in which the product index first reaches them.
  std::vector<std::string> products;
};

// Asks the real models for the names instead of listing them here, so a change to how a model
// builds a sprite name is held against the table without editing this test.
std::vector<ShopSprites> ShopSpriteNames() {
  std::vector<ShopSprites> all;
  for (const core::GeneratorStaticModel& record : Shops()) {
    economy::GeneratorModel shop;
    shop.Init(record);
    ShopSprites names{record.id,
                      shop.IconName(),
                      shop.ResearchIconName(),
                      shop.ResearchBonusIconName(),
                      // as the selling point menu's hire row names it
                      "icon_add_" + engine::AsciiCase::Lower(shop.NameKey()) + "_clerk",
                      {}};
    // Several product indices may give the same icon. With the names a, a, b for the indices 0, 1,
    // 2, insert() succeeds for 0 and 2 only, and the products become a, b. Without this the second
    // a would become a concept of its own and fail as a duplicate picture.
    std::set<std::string> seen;
    for (int index = 0; index < static_cast<int>(record.bonusAtLevel.size()); ++index) {
      // The index has to be set before the icon name is asked for, since the name depends on it.
      // There is one index for each entry of the record's bonus levels.
      shop.ProductIndex = index;
      if (seen.insert(shop.ProductIconName()).second) names.products.push_back(shop.ProductIconName());
    }
    all.push_back(names);
  }
  return all;
}

// What a picture stands for, and the sprite names that draw it. A shop's
// first product may share its shop's picture (the fruit shop is its apple).
struct Concept {
  // The key of the table: find() below looks rows up by it, and the screen test compares it with
  // the thing a place should show, so renaming a row means changing those uses too.
  std::string name;
  // The first name is the reference: the other sprites must have the same bytes as its file.
  std::vector<std::string> sprites;
  std::string shop;  // for a shop and its products: the shop's id
};

// Builds the table in two steps: the fixed rows, shapes and queue pictures first, then whatever
// the models name. The order matters, because the model step appends to rows that must already
// exist.
std::vector<Concept> Concepts() {
  // The rows with no sprites, "training bonus" and "car park attendants", are filled from the
  // models further down. One that stayed empty would stop the picture test at its first assertion.
  std::vector<Concept> concepts = {
      {"office", {"icon_office"}, ""},
      {"first-run hint", {"icon_hint"}, ""},
      {"shops", {"icon_tab_buildings"}, ""},
      {"statistics", {"icon_tab_stats"}, ""},
      {"checkouts", {"icon_checkout"}, ""},
      {"staff", {"icon_staff"}, ""},
      {"car park", {"icon_parking"}, ""},
      {"training", {"icon_tab_researches"}, ""},
      {"training bonus", {}, ""},
      {"car park attendants", {}, ""},
      {"money", {"coin"}, ""},
      {"gems", {"icon_gem"}, ""},
      {"video", {"icon_video"}, ""},
      {"faster customers", {"icon_research_clients"}, ""},
      {"cheaper staff", {"icon_research_salary"}, ""},
      {"VIP reward", {"icon_research_vip"}, ""},
      {"tax", {"icon_research_tax"}, ""},
      {"marketing", {"icon_research_marketing"}, ""},
      {"cheaper checkouts", {"icon_research_cashier"}, ""},
      {"faster checkouts", {"icon_research_checkout"}, ""},
      {"settings", {"icon_settings"}, ""},
      {"music", {"icon_music"}, ""},
      {"sound effects", {"icon_sound"}, ""},
      {"language", {"icon_language"}, ""},
      {"version", {"icon_info"}, ""},
      {"bought", {"icon_done"}, ""},
      {"locked", {"icon_lock"}, ""},
      {"check box on", {"icon_control_on"}, ""},
      {"check box off", {"icon_control_off"}, ""},
      {"star won", {"icon_quality", "star"}, ""},
      {"star to win", {"icon_quality_base"}, ""},
  };
  // Shapes a layout tints or stretches, and the menu frame: one each.
  for (const char* shape :
       {"tile_round", "ring", "arrow_up", "panel_rounded", "bar", "white", "menus_background", "tab_main_menu_light",
        "tab_main_menu_dark", "tab_main_menu_inverse_light", "tab_main_menu_inverse_dark", "splash_logo"}) {
    // A shape has no meaning beyond itself, so its sprite name doubles as the concept's name.
    concepts.push_back({shape, {shape}, ""});
  }
  // Both ends count: lengths 0 to 5 give six concepts, from "queue of 0" drawn by queue_0 to
  // "queue of 5" drawn by queue_5.
  for (int length = 0; length <= 5; ++length) {
    concepts.push_back({"queue of " + std::to_string(length), {"queue_" + std::to_string(length)}, ""});
  }
  // The reference points into the vector, and a later push_back may move the elements, so use it
  // at once, as the calls below do, and never keep it across an addition. An unknown name throws,
  // which catches a row renamed in only one place.
  auto find = [&](const std::string& name) -> Concept& {
    for (Concept& c : concepts) {
      if (c.name == name) return c;
    }
    throw std::logic_error("no concept " + name);
  };
  for (const ShopSprites& shop : ShopSpriteNames()) {
    // Every shop adds its names to the same three shared rows, so all clerks must be drawn by the
    // staff picture, all courses by the training picture and all course bonuses by one bonus
    // picture.
    find("staff").sprites.push_back(shop.clerk);
    find("training").sprites.push_back(shop.research);
    find("training bonus").sprites.push_back(shop.researchBonus);
    const std::string lower = engine::AsciiCase::Lower(shop.id);
    // The shop goes in before its products, so that it is the first owner of its picture and a
    // product may then share it. It has two names, the model's and one made from the id: an id of
    // ABC would add icon_abc, and both files must hold the same picture.
    concepts.push_back({"shop " + shop.id, {shop.icon, "icon_" + lower}, shop.id});
    for (const std::string& product : shop.products) concepts.push_back({"product " + product, {product}, shop.id});
  }
  agents::ParkingVisualModel parking;
  parking.id = "PARKING";
  find("car park").sprites.push_back(parking.IconName());
  find("car park attendants").sprites.push_back(parking.ResearchIconName());
  // The car park's bonus joins the row the shops filled, so it must be the same picture as theirs.
  find("training bonus").sprites.push_back(parking.ResearchBonusIconName());
  return concepts;
}

// The first row naming the sprite wins, so a product whose sprite name is also its shop's icon is
// found as the shop, which was added earlier. The result points into the given vector and is good
// only while that vector lives unchanged; null means that no row names the sprite.
const Concept* ConceptOf(const std::vector<Concept>& concepts, const std::string& sprite) {
  for (const Concept& c : concepts) {
    for (const std::string& s : c.sprites) {
      if (s == sprite) return &c;
    }
  }
  return nullptr;
}

TEST(IconsTest, EachThingHasOnePictureAndNoPictureStandsForTwoThings) {
  const std::vector<Concept> concepts = Concepts();
  std::map<std::string, const Concept*> owner;  // picture -> the concept it stands for
  for (const Concept& c : concepts) {
    // An assertion and not an expectation, because front() on an empty list is undefined.
    ASSERT_FALSE(c.sprites.empty()) << c.name;
    const std::string picture = Picture(c.sprites.front());
    // The missing file is reported and the row left out, so the remaining rows are still checked.
    // Going on with the empty string would make two missing sprites look like one shared picture.
    if (picture.empty()) {
      ADD_FAILURE() << c.name << ": no sprite \"" << c.sprites.front() << "\" in assets/Sprites";
      continue;
    }
    for (const std::string& sprite : c.sprites) {
      // Compared inside EXPECT_TRUE so that a failure prints the sprite names and not the raw
      // bytes of two image files.
      EXPECT_TRUE(Picture(sprite) == picture) << c.name << " is drawn by \"" << c.sprites.front() << "\" and also by a "
                                              << "different picture in \"" << sprite << "\"";
    }
    // emplace() keeps an existing entry, so the iterator leads either to this concept or to the
    // earlier one with the same picture.
    auto [it, added] = owner.emplace(picture, &c);
    // Only the shop itself counts as a permitted earlier owner. A product of shop A may repeat A's
    // picture, but not shop B's, nor that of another product when it differs from the shop's.
    const bool productOfItsShop = !c.shop.empty() && it->second->name == "shop " + c.shop;
    EXPECT_TRUE(added || productOfItsShop) << "\"" << c.sprites.front() << "\" shows the same picture for " << c.name
                                           << " as \"" << it->second->sprites.front() << "\" for " << it->second->name;
  }
}

// Every sprite a layout names, with the object's path.
void CollectSprites(const nlohmann::json& object, const std::string& parent,
                    std::vector<std::pair<std::string, std::string>>& out) {
  // The root has no parent and starts the path without a slash; a child Hud of Game becomes
  // Game/Hud.
  const std::string path =
      parent.empty() ? object.at("name").get<std::string>() : parent + "/" + object.at("name").get<std::string>();
  if (object.contains("image") && object["image"].contains("sprite")) {
    out.emplace_back(path, object["image"]["sprite"].get<std::string>());
  }
  if (object.contains("statVisuals")) {
    // The third element of each range is the sprite it switches to. These names are collected as
    // well because the image's own sprite shows only one of the alternatives.
    for (const auto& range : object["statVisuals"].at("ranges")) out.emplace_back(path, range.at(2).get<std::string>());
  }
  for (const auto& child : object.value("children", nlohmann::json::array())) CollectSprites(child, path, out);
}

// The "icon" of every premium upgrade record in the scene.
void CollectIcons(const nlohmann::json& node, std::vector<std::string>& out) {
  // An object counts when it has a string icon and also an id, at whatever depth it lies. The
  // search goes on inside a match, so nested records are found too.
  if (node.is_object()) {
    if (node.contains("icon") && node["icon"].is_string() && node.contains("id")) {
      out.push_back(node["icon"].get<std::string>());
    }
    for (const auto& [key, value] : node.items()) CollectIcons(value, out);
  } else if (node.is_array()) {
    for (const auto& value : node) CollectIcons(value, out);
  }
}

// Takes the .json files directly in the ui folder, without its subfolders. The order is whatever
// the file system gives, so nothing should depend on it.
std::vector<std::filesystem::path> Layouts() {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(kAssets / "ui")) {
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  }
  return files;
}

TEST(IconsTest, EverySpriteALayoutTheSceneOrAModelNamesIsInTheTable) {
  const std::vector<Concept> concepts = Concepts();
  std::vector<std::pair<std::string, std::string>> uses;  // where, sprite
  for (const auto& file : Layouts()) {
    std::vector<std::pair<std::string, std::string>> inFile;
    CollectSprites(ReadJson(file).at("root"), "", inFile);
    // The file name is put in front because object paths start at each layout's own root and do
    // not say which file they come from.
    for (auto& [path, sprite] : inFile) uses.emplace_back(file.filename().string() + ": " + path, sprite);
  }
  std::vector<std::string> premium;
  CollectIcons(ReadJson(kAssets / "scenes" / "Game.json"), premium);
  // This and the count below guard against an empty pass: with nothing collected, the loop at the
  // end would have nothing to fail on.
  ASSERT_FALSE(premium.empty()) << "no premium upgrade icons in scenes/Game.json";
  for (const std::string& sprite : premium) uses.emplace_back("scenes/Game.json: a premium upgrade", sprite);
  ASSERT_GT(uses.size(), 50u) << "the layouts in " << (kAssets / "ui") << " were not read";
  for (const auto& [where, sprite] : uses) {
    EXPECT_NE(ConceptOf(concepts, sprite), nullptr)
        << where << " draws \"" << sprite << "\", which the icon table of docs/ui.md does not name";
  }
}

// Walks down by name, one part at a time. The first part must be the root's own name, so Game/Hud
// starts at Game and then looks for Hud among its children. Null comes back as soon as a part is
// not found. The result points into the given document, which must outlive it.
const nlohmann::json* FindPath(const nlohmann::json& root, const std::string& path) {
  const nlohmann::json* node = &root;
  std::stringstream parts(path);
  std::string part;
  std::getline(parts, part, '/');
  if (root.at("name") != part) return nullptr;
  while (std::getline(parts, part, '/')) {
    const nlohmann::json* next = nullptr;
    if (!node->contains("children")) return nullptr;
    for (const auto& child : node->at("children")) {
      // The loop does not stop at a match, so among siblings of the same name the last one is
      // taken.
      if (child.at("name") == part) next = &child;
    }
    if (!next) return nullptr;
    node = next;
  }
  return node;
}

// Where each thing shows, screen by screen: the same thing, the same picture.
TEST(IconsTest, EveryScreenDrawsAThingWithItsOwnPicture) {
  struct Place {
    // The layout is the file name without .json, and the thing must be spelled exactly like a
    // concept's name in the table.
    std::string layout, path, thing;
  };
  std::vector<Place> places = {
      {"game", "Game/Hud/TopBar/MoneyPill/Coin", "money"},
      {"game", "Game/Hud/TopBar/GemsPill/GemIcon", "gems"},
      {"game", "Game/Hud/MainMenu/BottomBar/Buttons/OfficeManagerMenu/Icon", "office"},
      {"game", "Game/Hud/MainMenu/BottomBar/Buttons/CheckoutsMenu/Icon", "checkouts"},
      {"game", "Game/Hud/MainMenu/BottomBar/Buttons/Boost/Icon", "video"},
      {"game", "Game/Hud/MainMenu/BottomBar/Buttons/Premium/Icon", "gems"},
      {"game", "Game/Hud/MainMenu/BottomBar/Buttons/Settings/Icon", "settings"},
      {"tutorial", "Tutorial/HintArea/TutorialPanel/Badge", "first-run hint"},
      {"menu_checkouts", "CheckoutsMenu/Summary/Tile/Picture", "checkouts"},
      {"menu_checkouts", "CheckoutsMenu/Rows/HireCheckoutSlot/Icon/Picture", "checkouts"},
      {"menu_office_manager", "OfficeManagerMenu/TabsArea/TabButtons/BuildingsTabButton/Icon", "shops"},
      {"menu_office_manager", "OfficeManagerMenu/TabsArea/TabButtons/StatsTabButton/Icon", "statistics"},
      {"menu_office_manager", "OfficeManagerMenu/TabsArea/TabButtons/ResearchesTabButton/Icon", "training"},
      {"menu_office_manager", "OfficeManagerMenu/TabsArea/StatsTab/ProductsList/Shops/Tile/Icon", "shops"},
      {"menu_office_manager", "OfficeManagerMenu/TabsArea/StatsTab/ProductsList/Employees/Tile/Icon", "staff"},
      {"menu_office_manager", "OfficeManagerMenu/TabsArea/StatsTab/ProductsList/Checkouts/Tile/Icon", "checkouts"},
      {"menu_office_manager", "OfficeManagerMenu/TabsArea/StatsTab/ProductsList/Parking/Tile/Icon", "car park"},
      {"menu_parking", "ParkingMenu/Blocks/CurrentLevel/Tile/Icon", "car park"},
      {"menu_parking", "ParkingMenu/Blocks/Research/Tile/Icon", "car park attendants"},
      {"menu_parking", "ParkingMenu/Blocks/Research/Bonus/Icon", "training bonus"},
      {"menu_selling_point", "SellingPointMenu/Blocks/Hire/Tile/Icon", "staff"},
      {"menu_selling_point", "SellingPointMenu/Blocks/Research/Tile/Icon", "training"},
      {"menu_premium", "PremiumResearchesMenu/Blocks/Intro/Gem", "gems"},
      {"widget_epic_research", "EpicResearch/Upgrade/Normal/Content/Gem", "gems"},
      {"widget_epic_research", "EpicResearch/Complete/Tick", "bought"},
      {"popup_free_gems", "FreeGemsPopup/Reward/Icon", "gems"},
      {"popup_free_gems", "FreeGemsPopup/Watch/Icon", "video"},
      {"popup_vip_video", "WatchVipVideoPopup/Reward/GemArea/Icon", "gems"},
      {"popup_vip_video", "WatchVipVideoPopup/Watch/Icon", "video"},
      {"menu_welcome_back", "WelcomeBackMenu/Blocks/Offers/VideoButton/Icon", "video"},
      {"menu_welcome_back", "WelcomeBackMenu/Blocks/Offers/PremiumButton/PriceRow/Gem", "gems"},
      {"menu_multiply_earnings", "Boost/Blocks/Info/Tile/Icon", "video"},
      {"menu_multiply_earnings", "Boost/Blocks/WatchBlock/WatchMore/Icon", "video"},
      {"menu_settings", "SettingsMenu/Blocks/Options/Music/Tile/Icon", "music"},
      {"menu_settings", "SettingsMenu/Blocks/Options/Sfx/Tile/Icon", "sound effects"},
  };
  // Each shop of the game data must have its own row in both lists, named Shop or Research
  // followed by its id. A shop added to the data therefore fails here until the layout has both
  // rows. The buildings row shows the shop's own picture, while the course row shows the shared
  // training one.
  for (const core::GeneratorStaticModel& shop : Shops()) {
    places.push_back({"menu_office_manager",
                      "OfficeManagerMenu/TabsArea/BuildingsTab/Scroll/Rows/Shop" + shop.id + "/Tile/Icon",
                      "shop " + shop.id});
    places.push_back({"menu_office_manager",
                      "OfficeManagerMenu/TabsArea/ResearchesTab/ResearchList/Rows/Research" + shop.id + "/Tile/Icon",
                      "training"});
  }
  const std::vector<Concept> concepts = Concepts();
  for (const Place& place : places) {
    // Kept in a named variable because the object found below is a pointer into it.
    const nlohmann::json layout = ReadJson(kAssets / "ui" / (place.layout + ".json"));
    const nlohmann::json* object = FindPath(layout.at("root"), place.path);
    // Stops the test at the first missing object, since the next line reads through the pointer.
    ASSERT_NE(object, nullptr) << place.layout << ".json has no object \"" << place.path << "\"";
    const std::string sprite = object->at("image").at("sprite").get<std::string>();
    const Concept* drawn = ConceptOf(concepts, sprite);
    // Compares what the sprite stands for and not its name, so any sprite listed for the thing
    // will do: a star won may be drawn by icon_quality or by star. A sprite outside the table
    // gives null and fails here as well.
    EXPECT_TRUE(drawn && drawn->name == place.thing)
        << place.layout << ".json: \"" << place.path << "\" shows " << place.thing << " with \"" << sprite
        << "\", the picture of " << (drawn ? drawn->name : "nothing in the table");
  }
}

}  // namespace
