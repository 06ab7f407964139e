// The scene templates the market loads by resource path, checked against
// the catalogue and the scene data: every path exists, every level holds
// what the logic looks up, footprints never overlap, customers can reach
// every queue place, and the parking lot keeps its lanes and slots as it
// grows. The templates are written by scripts/generate_templates.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "core/DataJsonSystem.h"
#include "engine/DurableFile.h"
#include "engine/Engine.h"
#include "engine/ManualClock.h"
#include "engine/NavigationGrid.h"
#include "engine/Resources.h"
#include "engine/TemplateNode.h"

namespace {

using engine::TemplateNode;

// Stands and queue heads are both numbered from 1 to this value, as "employee_1" to "employee_5"
// and "Customer_1" to "Customer_5". It is also the upper limit for the gifted employees of a shop.
constexpr int kEmployeeStands = 5;
// The slack works in opposite directions: Overlaps and StrictlyContains shrink by it, Contains
// grows by it. Two rectangles that share an edge therefore do not overlap, and a rectangle
// contains another one of the same size.
constexpr float kEpsilon = 1e-3f;

// ------------------------------------------------------------- content --

// Everything the market reads to choose its templates: the catalogue and
// the scene data of the game scene.
struct Content {
  // The tests keep references from Load while they load further templates, so a node handed out
  // here has to stay valid for the whole run.
  engine::Resources resources{SHOPFRONT_ASSETS_DIR};
  core::DataJsonSystem::Catalogue catalogue;
  // The order carries meaning: a building of level n houses the first n entries, so moving a shop
  // in this list changes which anchors each building template must have.
  std::vector<std::string> shopOrder;  // _shopNameList
  std::vector<std::string> checkoutIds;
  std::string carTemplate;
  glm::vec3 marketPosition{0.0f};
  glm::vec3 parkingPosition{0.0f};

  // Reads the scene file first, because it names the models the catalogue is loaded with, and
  // fills checkoutIds last, from the finished catalogue. A missing file or key throws, which fails
  // the test whose fixture asked for the content.
  Content() {
    const auto text = engine::DurableFile::Read(std::string(SHOPFRONT_ASSETS_DIR) + "/scenes/Game.json");
    if (!text) throw std::runtime_error("assets/scenes/Game.json is missing");
    const auto scene = nlohmann::json::parse(*text);
    // at() throws on an absent key, so the spelling here has to match the scene file letter by
    // letter.
    const auto ids = scene.at("GamePlaySytem").at("modelIDList").get<std::vector<std::string>>();
    core::DataJsonSystem().LoadData(resources, ids, catalogue);
    shopOrder = scene.at("MarketView").at("_shopNameList").get<std::vector<std::string>>();
    carTemplate = scene.at("MarketSystem").at("_carTemplate").get<std::string>();
    marketPosition = ReadPosition(scene.at("MarketView").at("marketPosition"));
    parkingPosition = ReadPosition(scene.at("MarketView").at("parkingPosition"));
    for (const auto& [id, record] : catalogue) {
      if (record.is_checkout) checkoutIds.push_back(id);
    }
  }

  static glm::vec3 ReadPosition(const nlohmann::json& transform) {
    return TemplateNode::ReadVec3(transform.at("position"), "Game.json");
  }

  const core::GeneratorStaticModel& Record(const std::string& id) const { return catalogue.At(id); }
  // A record without bonuses still has one product template, so an empty bonusAtLevel gives 1 and
  // a list of four gives 4. Products are numbered from 1 up to and including this count.
  int ProductCount(const std::string& id) const {
    return std::max<int>(1, static_cast<int>(Record(id).bonusAtLevel.size()));
  }
  int ParkingLevels() const { return Record("PARKING").max_level; }
  // There is one building level per shop, since each level adds the next entry of shopOrder.
  int BuildingLevels() const { return static_cast<int>(shopOrder.size()); }

  // Joins the record's prefix and a number counted from 1: a prefix "shops/a" with n = 2 gives
  // "supermarket/shops/a_2". For PARKING the number is the level, for the other records it is the
  // product.
  std::string ZonePath(const std::string& id, int n) const {
    return "supermarket/" + Record(id)._visualLevelPrefab + "_" + std::to_string(n);
  }
  std::string BuildingPath(int level) const { return "supermarket/market/market_lvl_" + std::to_string(level); }
  std::string ParkingPath(int level) const { return ZonePath("PARKING", level); }

  // Throws instead of returning null, so callers can use the reference at once. A test that wants
  // to report several missing templates in one run has to call LoadTemplate itself.
  const TemplateNode& Load(const std::string& path) {
    const TemplateNode* node = resources.LoadTemplate(path);
    if (!node) throw std::runtime_error(resources.lastError());
    return *node;
  }
};

// Built on the first call and then shared by all tests in the process, so the catalogue is read
// once. A test must not change it, or the result of later tests would depend on the order they run
// in.
Content& TheContent() {
  static Content content;
  return content;
}

// --------------------------------------------------------------- nodes --

const TemplateNode* Child(const TemplateNode& node, const std::string& path) {
  // Walks one path segment per round, so "EntryPath/entry_0" first finds EntryPath among the
  // direct children and then entry_0 among the children of that node. A segment that is not found
  // leaves null, which ends the loop and becomes the result.
  const TemplateNode* at = &node;
  size_t start = 0;
  while (at && start <= path.size()) {
    const size_t slash = path.find('/', start);
    const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    const TemplateNode* next = nullptr;
    // Only direct children are compared, and the first of several with the same name wins.
    for (const auto& child : at->children) {
      if (child.name == name) {
        next = &child;
        break;
      }
    }
    at = next;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return at;
}

// A node without a role yields an empty string, so it matches no named role; a role that is not a
// string makes value() throw.
std::string Role(const TemplateNode& node) { return node.props.value("role", std::string()); }

// Looks at direct children only and keeps their order in the template. Shape relies on that order,
// since lanes and slots are compared between levels by index.
std::vector<const TemplateNode*> ChildrenWithRole(const TemplateNode& node, const std::string& role) {
  std::vector<const TemplateNode*> result;
  for (const auto& child : node.children) {
    if (Role(child) == role) result.push_back(&child);
  }
  return result;
}

// Only a JSON true counts. An absent key, a 1 or the string "true" all read as not set.
bool Flag(const TemplateNode& node, const char* key) {
  auto it = node.props.find(key);
  return it != node.props.end() && it->is_boolean() && it->get<bool>();
}

bool HasTextLook(const TemplateNode& node) {
  return std::any_of(node.looks.begin(), node.looks.end(),
                     [](const engine::Look& look) { return look.shape == engine::Look::Shape::Text; });
}

// Throws when the property is absent, which is why tests assert that the key exists before they
// ask for a queue step.
glm::vec3 PropVec3(const TemplateNode& node, const char* key) {
  return TemplateNode::ReadVec3(node.props.at(key), node.name + "." + key);
}

// Every object of a template with its position relative to the root; the
// templates place objects by translation only, which the walk checks.
struct Placed {
  const TemplateNode* node;
  std::string path;
  glm::vec3 position;
};

// Visits a parent before its children and adds up translations: a node at x = 2 with a child at x
// = 3 puts the child at 5. That sum is right only while nothing is rotated or scaled, so both are
// checked at each node, the root included. The check does not stop the walk.
void Collect(const TemplateNode& node, const std::string& path, glm::vec3 at, std::vector<Placed>& out) {
  out.push_back({&node, path, at});
  EXPECT_EQ(node.rotation, glm::vec3(0.0f)) << path << ": placed objects are not rotated";
  EXPECT_EQ(node.scale, glm::vec3(1.0f)) << path << ": placed objects are not scaled";
  for (const auto& child : node.children) Collect(child, path + "/" + child.name, at + child.position, out);
}

std::vector<Placed> Flatten(const TemplateNode& root) {
  std::vector<Placed> out;
  // The walk starts at zero, not at the root's own position, so the results are offsets that can
  // be added to any place the root is put at.
  Collect(root, root.name, glm::vec3(0.0f), out);
  out.front().position = glm::vec3(0.0f);  // the market places the root itself
  return out;
}

// ---------------------------------------------------------- rectangles --

struct Rect {
  // Both corners lie on the ground plane: their x is the scene's x, and their y is the scene's z.
  // Height is not kept.
  glm::vec2 min;
  glm::vec2 max;

  // True only if the ranges cross on both axes by more than the slack. Ranges 0 to 2 and 2 to 4
  // merely touch: 2 < 2 - 0.001 is false, so neighbours may stand wall to wall.
  bool Overlaps(const Rect& other) const {
    return min.x < other.max.x - kEpsilon && other.min.x < max.x - kEpsilon && min.y < other.max.y - kEpsilon &&
           other.min.y < max.y - kEpsilon;
  }
  bool Contains(const Rect& other) const {
    return other.min.x >= min.x - kEpsilon && other.min.y >= min.y - kEpsilon && other.max.x <= max.x + kEpsilon &&
           other.max.y <= max.y + kEpsilon;
  }
  // Tests x and z and ignores the height of the point. Points on the edge count as inside, which
  // makes this the strict choice when the rectangle is an obstacle.
  bool Contains(const glm::vec3& p) const {
    return p.x >= min.x - kEpsilon && p.x <= max.x + kEpsilon && p.z >= min.y - kEpsilon && p.z <= max.y + kEpsilon;
  }
  // Points on the edge count as outside here, which makes this the strict choice when the
  // rectangle is the area a point must stay in.
  bool StrictlyContains(const glm::vec3& p) const {
    return p.x > min.x + kEpsilon && p.x < max.x - kEpsilon && p.z > min.y + kEpsilon && p.z < max.y - kEpsilon;
  }
  float Area() const { return (max.x - min.x) * (max.y - min.y); }
};

std::ostream& operator<<(std::ostream& out, const Rect& r) {
  return out << "[" << r.min.x << ", " << r.min.y << " .. " << r.max.x << ", " << r.max.y << "]";
}

// The collider's ground rectangle of an object standing at `at`.
Rect FootprintAt(const TemplateNode& node, const glm::vec3& at) {
  // The node must have a collider; callers check that first. The size is the full extent, so a
  // centre at x = 1 with a size of 4 covers -1 to 3. The node's own position is not added, so the
  // caller has to include it in the place passed in.
  const glm::vec3 c = at + node.collider->center;
  const glm::vec3 h = node.collider->size * 0.5f;
  return {{c.x - h.x, c.z - h.z}, {c.x + h.x, c.z + h.z}};
}

// The flag alone is not enough: a marked object without a collider has no footprint and is left
// out. Positions are relative to the template's root, and origin moves them to where that root
// stands.
std::vector<Rect> MarkedFootprints(const std::vector<Placed>& placed, const char* flag, const glm::vec3& origin) {
  std::vector<Rect> result;
  for (const auto& p : placed) {
    if (Flag(*p.node, flag) && p.node->collider) result.push_back(FootprintAt(*p.node, origin + p.position));
  }
  return result;
}

// ------------------------------------------------------- queue places --

// Where the customers of a shop queue stand: head + offetQueuePos * k, for
// every place the catalogue lets a queue reach (max_queue + 1).
std::vector<glm::vec3> ShopQueuePlaces(const TemplateNode& shop, int maxQueue) {
  // With maxQueue = 2, a head at z = 3 and a step of -1 along z, k runs from 0 to 2 and gives
  // places at z = 3, 2 and 1. Places are relative to the shop's root. A missing head is skipped
  // here, since the shop test reports missing children by name.
  std::vector<glm::vec3> places;
  const glm::vec3 step = PropVec3(shop, "offetQueuePos");
  for (int q = 1; q <= kEmployeeStands; ++q) {
    const TemplateNode* head = Child(shop, "Customer_" + std::to_string(q));
    if (!head) continue;
    for (int k = 0; k <= maxQueue; ++k) places.push_back(head->position + step * static_cast<float>(k));
  }
  return places;
}

// A lane places index k at startQueue - offsetQueuePos * k, below max_queue.
std::vector<glm::vec3> LaneQueuePlaces(const TemplateNode& lane, int maxQueue) {
  // Unlike the shop queue, the step is subtracted and k stops before maxQueue: with maxQueue = 3,
  // a head at z = 4 and a step of 1, the places are z = 4, 3 and 2. Without a startQueue the list
  // stays empty, so a caller has to check its size before relying on a loop over it.
  std::vector<glm::vec3> places;
  const TemplateNode* head = Child(lane, "startQueue");
  if (!head) return places;
  const glm::vec3 step = PropVec3(lane, "offsetQueuePos");
  for (int k = 0; k < maxQueue; ++k) places.push_back(head->position - step * static_cast<float>(k));
  return places;
}

// Base of the fixtures for buildings and parking as well. Each test gets a new fixture object, but
// all of them refer to the same shared content.
class TemplatesTest : public ::testing::Test {
 protected:
  Content& content = TheContent();

  std::vector<std::string> ShopIds() const { return content.shopOrder; }
  const TemplateNode& Load(const std::string& path) { return content.Load(path); }

  // Checks the three things a tappable root needs together: the layer, a collider and the type.
  // The checks are expectations, so one wrong value does not hide the others.
  void ExpectSelectable(const TemplateNode& root, const std::string& type, const std::string& path) {
    EXPECT_EQ(root.layer, "Gameplay") << path;
    EXPECT_TRUE(root.collider.has_value()) << path << " needs a collider for the selection ray";
    EXPECT_EQ(root.props.value("type", std::string()), type) << path;
  }
};

// ------------------------------------------------------------- paths --

TEST_F(TemplatesTest, EveryTemplateTheMarketCanAskForExistsAndParses) {
  std::vector<std::string> paths = {"MarketView", content.carTemplate, "supermarket/car_vip",
                                    "supermarket/money_feedback"};
  for (const auto& [id, record] : content.catalogue) {
    // Parking templates are numbered by level up to max_level, while other records are numbered by
    // product, so the two need different counts.
    if (id == "PARKING") {
      for (int level = 1; level <= content.ParkingLevels(); ++level) paths.push_back(content.ParkingPath(level));
    } else {
      for (int n = 1; n <= content.ProductCount(id); ++n) paths.push_back(content.ZonePath(id, n));
    }
  }
  for (int level = 1; level <= content.BuildingLevels(); ++level) paths.push_back(content.BuildingPath(level));
  // Four paths are fixed above. More than four shows that the catalogue or the shop list added
  // some, so the loop below does not pass on the fixed ones alone.
  ASSERT_GT(paths.size(), 4u);

  for (const auto& path : paths) {
    // Asks for the template directly because content.Load would throw at the first missing one;
    // this way each missing path is listed in the same run.
    const TemplateNode* node = content.resources.LoadTemplate(path);
    EXPECT_NE(node, nullptr) << content.resources.lastError();
  }
  const TemplateNode* car = content.resources.LoadTemplate(content.carTemplate);
  ASSERT_NE(car, nullptr);
  const std::string customer = car->props.value("peopleTemplate", std::string());
  EXPECT_NE(content.resources.LoadTemplate(customer), nullptr) << "the car's customer template \"" << customer << "\"";
}

// ------------------------------------------------------- shops, lanes --

TEST_F(TemplatesTest, EveryShopProductHasTheStandsQueueHeadsAndPointsOfItsModel) {
  std::vector<std::string> required = {"manager_pos", "FX_BoosterCashier"};
  for (int i = 1; i <= kEmployeeStands; ++i) {
    required.push_back("employee_" + std::to_string(i));
    required.push_back("Customer_" + std::to_string(i));
  }
  for (const auto& id : ShopIds()) {
    const int maxQueue = content.Record(id).max_queue;
    // Starts empty for each shop and takes the footprint of product 1, which the later products of
    // that shop are measured against.
    std::optional<Rect> firstFootprint;
    for (int n = 1; n <= content.ProductCount(id); ++n) {
      const std::string path = content.ZonePath(id, n);
      SCOPED_TRACE(path);
      const TemplateNode& shop = Load(path);
      ExpectSelectable(shop, "ZONE", path);
      EXPECT_EQ(shop.props.value("zone", std::string()), id);
      for (const auto& name : required) EXPECT_NE(Child(shop, name), nullptr) << "missing child " << name;
      for (int i = 1; i <= kEmployeeStands; ++i) {
        const TemplateNode* stand = Child(shop, "employee_" + std::to_string(i));
        if (stand) {
          EXPECT_FALSE(stand->children.empty()) << "a stand's first child is where the employee stands";
        }
      }
      // The order of the two conditions matters: reading an absent key of a const JSON object with
      // [] is undefined, so contains has to come first. As an assertion it also keeps the
      // conversion below from running on a value that is not an integer.
      ASSERT_TRUE(shop.props.contains("EmployeesGifted") && shop.props["EmployeesGifted"].is_number_integer());
      const int gifted = shop.props["EmployeesGifted"].get<int>();
      EXPECT_GE(gifted, 1);
      EXPECT_LE(gifted, kEmployeeStands);
      ASSERT_TRUE(shop.props.contains("offetQueuePos"));
      // The sign is free, so a queue may grow either way along z, but a step of 0.1 or less would
      // leave the order of its places unclear.
      EXPECT_GT(std::abs(PropVec3(shop, "offetQueuePos").z), 0.1f) << "queue order is measured along z";

      ASSERT_TRUE(shop.collider.has_value());
      const Rect footprint = FootprintAt(shop, glm::vec3(0.0f));
      if (!firstFootprint) firstFootprint = footprint;
      // Containment in both directions means the rectangles are equal within the slack. Layout
      // depends on this rule, because it measures every shop by its first product only.
      EXPECT_TRUE(footprint.Contains(*firstFootprint) && firstFootprint->Contains(footprint))
          << "a new product must not change the shop's footprint: " << footprint << " vs " << *firstFootprint;
      // Only what the template itself marks as an obstacle is tested here, in the shop's own
      // coordinates; walls and neighbours come into play in the building tests.
      const auto obstacles = MarkedFootprints(Flatten(shop), "obstacle", glm::vec3(0.0f));
      for (const auto& place : ShopQueuePlaces(shop, maxQueue)) {
        EXPECT_TRUE(footprint.StrictlyContains(place)) << "queue place " << place.x << ", " << place.z;
        for (const auto& obstacle : obstacles) {
          EXPECT_FALSE(obstacle.Contains(place)) << "queue place " << place.x << ", " << place.z << " in " << obstacle;
        }
      }
    }
  }
}

TEST_F(TemplatesTest, EveryCheckoutTemplateHasItsCashierQueueHeadAndStep) {
  // Takes the largest values over all lanes, because the templates checked below are shared: each
  // one has to hold the longest queue that a lane may have.
  int maxQueue = 0, products = 1;
  for (const auto& id : content.checkoutIds) {
    maxQueue = std::max(maxQueue, content.Record(id).max_queue);
    products = std::max(products, content.ProductCount(id));
  }
  ASSERT_FALSE(content.checkoutIds.empty());
  // Opening a lane always builds its first template; later products may follow.
  for (int n = 1; n <= std::max(products, 3); ++n) {
    // At least three templates are checked even if the catalogue lists fewer products: with
    // products = 1 the loop runs to 3, with 5 it runs to 5. The path prefix of the first lane
    // stands for all lanes.
    const std::string path = content.ZonePath(content.checkoutIds.front(), n);
    SCOPED_TRACE(path);
    const TemplateNode& lane = Load(path);
    ExpectSelectable(lane, "CHECKOUT", path);
    for (const char* name : {"cashier", "startQueue", "FX_BoosterCashier"}) {
      EXPECT_NE(Child(lane, name), nullptr) << "missing child " << name;
    }
    const TemplateNode* cashier = Child(lane, "cashier");
    if (cashier) {
      EXPECT_FALSE(cashier->children.empty());
    }
    ASSERT_TRUE(lane.props.contains("offsetQueuePos"));
    EXPECT_GT(std::abs(PropVec3(lane, "offsetQueuePos").z), 0.1f);
    ASSERT_TRUE(lane.collider.has_value());
    const Rect footprint = FootprintAt(lane, glm::vec3(0.0f));
    const auto obstacles = MarkedFootprints(Flatten(lane), "obstacle", glm::vec3(0.0f));
    const auto places = LaneQueuePlaces(lane, maxQueue);
    // A lane without a startQueue yields no places, and the loop below would then pass without
    // checking one. The count makes that case fail.
    EXPECT_EQ(static_cast<int>(places.size()), maxQueue);
    for (const auto& place : places) {
      EXPECT_TRUE(footprint.StrictlyContains(place)) << "queue place " << place.x << ", " << place.z;
      for (const auto& obstacle : obstacles) EXPECT_FALSE(obstacle.Contains(place)) << "queue place in " << obstacle;
    }
  }
}

// ---------------------------------------------------------- buildings --

struct BuildingLayout {
  // All rectangles of a layout are in the building's own coordinates, so they can be compared with
  // each other without the market's position.
  Rect interior;
  std::vector<std::pair<std::string, Rect>> footprints;  // shops, lanes, office
  std::vector<std::pair<std::string, Rect>> obstacles;   // the building's own
};

class BuildingTest : public TemplatesTest {
 protected:
  // Collects what stands in the building at one level. Shops and lanes come from their own
  // templates, placed at the anchors of the same name. A missing anchor is skipped, so callers
  // that need a complete layout have to compare the number of footprints.
  BuildingLayout Layout(int level) {
    const std::string path = content.BuildingPath(level);
    const TemplateNode& building = Load(path);
    BuildingLayout layout;
    const TemplateNode* floor = Child(building, "floor");
    EXPECT_TRUE(floor && floor->collider && Flag(*floor, "walkable")) << path << " needs a walkable floor";
    if (floor && floor->collider) layout.interior = FootprintAt(*floor, floor->position);
    // Only the first shops of the order are open: level 3 takes entries 0, 1 and 2.
    for (int k = 0; k < level; ++k) {
      const std::string& id = content.shopOrder[k];
      const TemplateNode* anchor = Child(building, id);
      if (!anchor) continue;
      layout.footprints.push_back({id, FootprintAt(Load(content.ZonePath(id, 1)), anchor->position)});
    }
    for (const auto& id : content.checkoutIds) {
      const TemplateNode* anchor = Child(building, id);
      if (!anchor) continue;
      layout.footprints.push_back({id, FootprintAt(Load(content.ZonePath(id, 1)), anchor->position)});
    }
    for (const auto& p : Flatten(building)) {
      if (!p.node->collider) continue;
      const Rect rect = FootprintAt(*p.node, p.position);
      // The office is sorted by name before the obstacle flag is looked at. If it were in both
      // lists, it would be compared with itself and reported as an overlap.
      if (p.node->name == "office") {
        layout.footprints.push_back({"office", rect});
      } else if (Flag(*p.node, "obstacle")) {
        layout.obstacles.push_back({p.path, rect});
      }
    }
    return layout;
  }
};

TEST_F(BuildingTest, EveryLevelHasTheAnchorsOfItsShopsAndLanesAndTheEntrance) {
  ASSERT_EQ(content.BuildingLevels(), static_cast<int>(content.shopOrder.size()));
  for (int level = 1; level <= content.BuildingLevels(); ++level) {
    const std::string path = content.BuildingPath(level);
    SCOPED_TRACE(path);
    const TemplateNode& building = Load(path);
    EXPECT_EQ(Role(building), "MarketVisualModel");
    // A later shop's anchor may already exist at a lower level; this asks only for the anchors of
    // the shops open at this level.
    for (int k = 0; k < level; ++k) EXPECT_NE(Child(building, content.shopOrder[k]), nullptr) << content.shopOrder[k];
    for (const auto& id : content.checkoutIds) EXPECT_NE(Child(building, id), nullptr) << id;
    for (const char* name : {"exit", "entrance", "openingView", "office", "generalManager", "waitZone",
                             "checkoutWaitZone", "pointsVIPGems", "pointsVIPShops"}) {
      EXPECT_NE(Child(building, name), nullptr) << "missing child " << name;
    }
    const TemplateNode* office = Child(building, "office");
    if (office) ExpectSelectable(*office, "OFFICE", path + "/office");
  }
}

TEST_F(BuildingTest, ShopsLanesAndOfficeStayInsideTheWallsWithoutOverlapping) {
  for (int level = 1; level <= content.BuildingLevels(); ++level) {
    SCOPED_TRACE(content.BuildingPath(level));
    const BuildingLayout layout = Layout(level);
    // One footprint per open shop and per lane, plus the office: level 3 with two lanes must give
    // 6. Since Layout skips missing anchors, a lower count means that something would go unchecked
    // below.
    ASSERT_EQ(layout.footprints.size(), level + content.checkoutIds.size() + 1);
    for (size_t i = 0; i < layout.footprints.size(); ++i) {
      const auto& [name, rect] = layout.footprints[i];
      EXPECT_TRUE(layout.interior.Contains(rect)) << name << " " << rect << " leaves the floor " << layout.interior;
      // Starting after i compares each pair once and keeps a footprint from being compared with
      // itself.
      for (size_t j = i + 1; j < layout.footprints.size(); ++j) {
        EXPECT_FALSE(rect.Overlaps(layout.footprints[j].second))
            << name << " " << rect << " overlaps " << layout.footprints[j].first << " " << layout.footprints[j].second;
      }
      for (const auto& [obstacle, blocked] : layout.obstacles) {
        EXPECT_FALSE(rect.Overlaps(blocked)) << name << " " << rect << " overlaps " << obstacle << " " << blocked;
      }
    }
  }
}

TEST_F(BuildingTest, BuildingsGrowAndShopsKeepTheirPlace) {
  // Holds the position where each anchor was first seen, at whichever level that was; all later
  // levels are compared with that one.
  std::map<std::string, glm::vec3> anchors;
  Rect previous{};
  for (int level = 1; level <= content.BuildingLevels(); ++level) {
    SCOPED_TRACE(content.BuildingPath(level));
    const TemplateNode& building = Load(content.BuildingPath(level));
    const Rect interior = Layout(level).interior;
    if (level > 1) {
      EXPECT_TRUE(interior.Contains(previous)) << interior << " must hold " << previous;
      // Contains also accepts an equal rectangle, so the area is needed to show that the building
      // has really grown.
      EXPECT_GT(interior.Area(), previous.Area() + kEpsilon);
    }
    previous = interior;
    for (const auto& child : building.children) {
      // Only children named after a catalogue record must stay in place. Walls, the exit and other
      // points may move as the building grows.
      const bool zone = content.catalogue.Contains(child.name);
      if (!zone) continue;
      // emplace does not replace an existing entry, so "first" is true only when the anchor is
      // new, and the stored position stays the one seen first. The comparison is exact, with no
      // slack.
      auto [it, first] = anchors.emplace(child.name, child.position);
      if (!first) {
        EXPECT_EQ(it->second, child.position) << child.name << " moved";
      }
    }
  }
}

// Customers walk straight from the lot's walkways to the entrance point and
// are routed on the walkable grid from there: every queue place must be
// reachable from it, at every building level, with every lane open.
TEST_F(BuildingTest, CustomersCanReachEveryQueuePlaceFromTheEntrance) {
  for (int level = 1; level <= content.BuildingLevels(); ++level) {
    SCOPED_TRACE(content.BuildingPath(level));
    // A new clock and engine per level keep objects of the previous level out of the grid. The
    // engine is given a pointer to the clock, so the clock is declared first and is destroyed
    // last.
    engine::ManualClock clock;
    engine::Engine engine{engine::EngineConfig{.assetsFolder = SHOPFRONT_ASSETS_DIR, .clock = &clock}};
    engine::Scene& scene = engine.scene();
    // This constructor takes w first, so these values mean no rotation.
    const glm::quat identity(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::vec3 origin = content.marketPosition;
    engine::SceneObject* building = scene.Instantiate(content.BuildingPath(level), origin, identity);
    ASSERT_NE(building, nullptr);
    // The lot may have fewer levels than the building: with four parking levels, building level 6
    // is tested with lot 4.
    const int parkingLevel = std::min(level, content.ParkingLevels());
    ASSERT_NE(scene.Instantiate(content.ParkingPath(parkingLevel), content.parkingPosition, identity), nullptr);

    // Points in mustReach need a connected route from the start. Points in mustStandOn only need a
    // free cell under them, even if that cell is cut off from the customers' floor.
    std::vector<std::pair<std::string, glm::vec3>> mustReach, mustStandOn;
    auto at = [&](const std::string& name) { return building->transform.Find(name)->position(); };
    mustReach.push_back({"generalManager", at("generalManager")});
    for (int k = 0; k < level; ++k) {
      const std::string& id = content.shopOrder[k];
      // A shop is placed with its last product, while the lanes below are placed with their first.
      const std::string path = content.ZonePath(id, content.ProductCount(id));
      const glm::vec3 anchor = at(id);
      // The object has to be in the scene, not just loaded, for its colliders to block cells. The
      // template loaded afterwards only supplies the local positions of places and stands.
      ASSERT_NE(scene.Instantiate(path, anchor, identity), nullptr);
      const TemplateNode& shop = Load(path);
      for (const auto& place : ShopQueuePlaces(shop, content.Record(id).max_queue)) {
        mustReach.push_back({id + " queue", anchor + place});
      }
      for (int i = 1; i <= kEmployeeStands; ++i) {
        mustStandOn.push_back(
            {id + " employee_" + std::to_string(i), anchor + Child(shop, "employee_" + std::to_string(i))->position});
      }
      mustStandOn.push_back({id + " manager_pos", anchor + Child(shop, "manager_pos")->position});
    }
    for (const auto& id : content.checkoutIds) {
      const std::string path = content.ZonePath(id, 1);
      const glm::vec3 anchor = at(id);
      ASSERT_NE(scene.Instantiate(path, anchor, identity), nullptr);
      const TemplateNode& lane = Load(path);
      for (const auto& place : LaneQueuePlaces(lane, content.Record(id).max_queue)) {
        mustReach.push_back({id + " queue", anchor + place});
      }
      mustStandOn.push_back({id + " cashier", anchor + Child(lane, "cashier")->position});
    }
    const TemplateNode& parking = Load(content.ParkingPath(parkingLevel));
    for (const TemplateNode* lane : ChildrenWithRole(parking, "ParkingLane")) {
      const TemplateNode* walkway = Child(*lane, "walkway");
      ASSERT_NE(walkway, nullptr);
      for (const auto& p : walkway->children) {
        mustReach.push_back({lane->name + " " + p.name, content.parkingPosition + lane->position + p.position});
      }
    }

    // Obstacles grown a little beyond what the game asks, so a change of the
    // path-finder's settings does not cut a route.
    engine::NavigationGrid grid(engine::NavigationGrid::Settings{.cellSize = 0.25f, .clearance = 0.2f});
    // The grid is built once everything is placed; an object added later would be absent from it
    // and block nothing.
    grid.Build(scene);
    ASSERT_FALSE(grid.empty());
    // The search starts at the child named "exit", and that is the point the messages call the
    // entrance.
    const auto start = grid.CellAt(at("exit"));
    ASSERT_TRUE(grid.IsWalkable(start)) << "the entrance point is not on the floor";
    // One flag per cell, row by row: the cell at x, z has the index z * width + x. In a grid 40
    // cells wide, x = 5 and z = 2 give 85.
    std::vector<char> reached(static_cast<size_t>(grid.width()) * grid.depth(), 0);
    std::deque<engine::NavigationGrid::Cell> open{start};
    reached[start.z * grid.width() + start.x] = 1;
    while (!open.empty()) {
      const auto cell = open.front();
      open.pop_front();
      // Only the four straight neighbours are tried, so two free areas that touch at a corner do
      // not count as connected.
      for (const auto& [dx, dz] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
        const engine::NavigationGrid::Cell next{cell.x + dx, cell.z + dz};
        // The walkable test has to come first. At the border a neighbour can have a coordinate of
        // -1, and the test ends the condition before such a cell is used as an index.
        if (!grid.IsWalkable(next) || reached[next.z * grid.width() + next.x]) continue;
        // Cells are marked when they are queued, not when they are taken out, so a cell enters the
        // queue once even if several neighbours lead to it.
        reached[next.z * grid.width() + next.x] = 1;
        open.push_back(next);
      }
    }
    for (const auto& [name, point] : mustReach) {
      const auto cell = grid.CellAt(point);
      // Again the walkable test guards the index, as a point from a template may lie outside the
      // grid.
      EXPECT_TRUE(grid.IsWalkable(cell) && reached[cell.z * grid.width() + cell.x])
          << name << " at " << point.x << ", " << point.z << " cannot be reached from the entrance";
    }
    for (const auto& [name, point] : mustStandOn) {
      EXPECT_TRUE(grid.IsWalkable(grid.CellAt(point)))
          << name << " at " << point.x << ", " << point.z << " is not on free floor";
    }
  }
}

// ------------------------------------------------------------- parking --

struct ParkingShape {
  // The innermost order is that of kSlotPoints. The points are relative to the lot's root, so a
  // lane that moves shows up even if its slots stay put within it.
  std::vector<std::vector<std::vector<glm::vec3>>> slotPoints;  // lane, slot, {IN, PARKED, OUT, WalkPoint}
  int capacity = 0;
};

class ParkingTest : public TemplatesTest {
 protected:
  static constexpr const char* kSlotPoints[] = {"IN", "PARKED", "OUT", "WalkPoint"};

  ParkingShape Shape(const TemplateNode& parking) {
    ParkingShape shape;
    // The index of a lane or slot is its place among the siblings with that role. Other children
    // in between do not shift it.
    for (const TemplateNode* lane : ChildrenWithRole(parking, "ParkingLane")) {
      auto& lanePoints = shape.slotPoints.emplace_back();
      for (const TemplateNode* slot : ChildrenWithRole(*lane, "ParkingSlot")) {
        auto& points = lanePoints.emplace_back();
        for (const char* name : kSlotPoints) {
          const TemplateNode* p = Child(*slot, name);
          // A missing point becomes NaN, which is not equal even to itself. Comparing two levels
          // therefore fails when the point is missing in both, instead of passing as unchanged.
          points.push_back(p ? lane->position + slot->position + p->position : glm::vec3(NAN));
        }
        ++shape.capacity;
      }
    }
    return shape;
  }
};

TEST_F(ParkingTest, EveryLevelHasThePointsCarsAndCustomersUse) {
  for (int level = 1; level <= content.ParkingLevels(); ++level) {
    const std::string path = content.ParkingPath(level);
    SCOPED_TRACE(path);
    const TemplateNode& parking = Load(path);
    ExpectSelectable(parking, "PARKING", path);
    for (const char* name : {"CarSpawnPoint", "EntryPath/entry_0", "EntryPath/entry_1", "ExitPath/exit_0",
                             "ExitPath/exit_1", "VipPoint", "UsageDisplayer", "QueueSlots"}) {
      EXPECT_NE(Child(parking, name), nullptr) << "missing " << name;
    }
    const TemplateNode* display = Child(parking, "UsageDisplayer");
    if (display) {
      EXPECT_TRUE(HasTextLook(*display)) << "the usage display shows its count in a text look";
    }
    const TemplateNode* queue = Child(parking, "QueueSlots");
    ASSERT_NE(queue, nullptr);
    EXPECT_FALSE(queue->children.empty());
    // A place's index is its position among its siblings.
    EXPECT_EQ(ChildrenWithRole(*queue, "ParkingQueueSlot").size(), queue->children.size());

    const auto lanes = ChildrenWithRole(parking, "ParkingLane");
    ASSERT_FALSE(lanes.empty());
    for (const TemplateNode* lane : lanes) {
      SCOPED_TRACE(lane->name);
      EXPECT_NE(Child(*lane, "IN"), nullptr);
      EXPECT_NE(Child(*lane, "OUT"), nullptr);
      const TemplateNode* walkway = Child(*lane, "walkway");
      // An assertion, because the lines below read the walkway's children.
      ASSERT_NE(walkway, nullptr);
      EXPECT_EQ(Role(*walkway), "ParkingLaneWalkway");
      EXPECT_GE(walkway->children.size(), 3u) << "customers walk walkway points 2, 1 and 0";
      const auto slots = ChildrenWithRole(*lane, "ParkingSlot");
      EXPECT_FALSE(slots.empty());
      for (const TemplateNode* slot : slots) {
        for (const char* name : kSlotPoints) EXPECT_NE(Child(*slot, name), nullptr) << slot->name << "/" << name;
        const TemplateNode* in = Child(*slot, "IN");
        const TemplateNode* parked = Child(*slot, "PARKED");
        // A forced park turns the car to one side by comparing these x.
        if (in && parked) {
          // Either side is fine, but the distance must be clear: IN at x = 0 and PARKED at x = -3
          // pass with 3, while PARKED at x = 0.5 fails.
          EXPECT_GT(std::abs(parked->position.x - in->position.x), 1.0f) << slot->name;
        }
      }
    }
  }
}

// Compares each level with the one just below it, which carries the rule through all levels. New
// lanes and slots have to come after the existing ones, because an insertion in front shifts every
// index behind it.
TEST_F(ParkingTest, EachLevelHoldsMoreCarsAndKeepsEveryLaneAndSlotOfTheLevelBefore) {
  ParkingShape previous;
  for (int level = 1; level <= content.ParkingLevels(); ++level) {
    const std::string path = content.ParkingPath(level);
    SCOPED_TRACE(path);
    const ParkingShape shape = Shape(Load(path));
    if (level > 1) {
      EXPECT_GT(shape.capacity, previous.capacity);
      // These sizes are asserted because the loops below index the new level with the old level's
      // counts.
      ASSERT_GE(shape.slotPoints.size(), previous.slotPoints.size());
      for (size_t lane = 0; lane < previous.slotPoints.size(); ++lane) {
        ASSERT_GE(shape.slotPoints[lane].size(), previous.slotPoints[lane].size()) << "lane " << lane;
        for (size_t slot = 0; slot < previous.slotPoints[lane].size(); ++slot) {
          // Compares all four points of the slot exactly, without slack, so even a tiny shift is
          // reported.
          EXPECT_EQ(shape.slotPoints[lane][slot], previous.slotPoints[lane][slot])
              << "lane " << lane << " slot " << slot << " moved: parked cars are carried over by index";
        }
      }
    }
    previous = shape;
  }
}

// A parked car as the camera sees it: it stands sideways (its length along
// x), and the orthographic camera, tilted down from the south, shows each
// point at height y shifted north by y / tan(pitch), so a row must hold the
// car's width plus the lean of its roof, or the next row's car covers it.
struct ParkedCarLook {
  float length = 0;  // along x, bumper to bumper
  float width = 0;   // along z, on the ground
  // Along z from the car's centre: the ground the camera sees it cover.
  float seenSouth = 0, seenNorth = 0;
  // Larger than the width when the car is tall: the roof leans north in the picture while the
  // south edge stays close to the ground line.
  float SeenDepth() const { return seenNorth - seenSouth; }
};

// Takes the extent over the box corners of every look of the given parts. Body and wheels are
// passed together, since either may stick out further. The pointers must not be null.
ParkedCarLook LookOfParkedCar(const std::vector<const TemplateNode*>& parts, float leanPerHeight) {
  // Each range starts inverted, with the smallest value at plus infinity and the largest at minus
  // infinity, so the first corner sets both ends.
  glm::vec2 along{INFINITY, -INFINITY}, across{INFINITY, -INFINITY}, seen{INFINITY, -INFINITY};
  for (const TemplateNode* part : parts) {
    for (const engine::Look& look : part->looks) {
      const glm::quat turn(glm::radians(look.rotation));
      // Each bit of the number picks the sign of one axis: corner 5 is binary 101, which gives +x,
      // -y and +z. Counting from 0 to 7 covers all eight corners.
      for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        // The half size is turned first and then moved, so a look rotates about its own centre and
        // not about the car's.
        const glm::vec3 p = part->position + look.offset + turn * (sign * look.size * 0.5f);
        // Sideways: the car's own z runs along the lot's x, its x along z.
        along = {std::min(along.x, p.z), std::max(along.y, p.z)};
        across = {std::min(across.x, p.x), std::max(across.y, p.x)};
        // With a lean of 0.5 per unit of height, a roof corner at height 1.5 appears 0.75 further
        // north than the ground below it. Heights below zero count as ground, so they cannot shift
        // a point south.
        const float shown = p.x + std::max(p.y, 0.0f) * leanPerHeight;
        seen = {std::min(seen.x, shown), std::max(seen.y, shown)};
      }
    }
  }
  return {along.y - along.x, across.y - across.x, seen.x, seen.y};
}

TEST_F(ParkingTest, EverySlotHoldsEveryCarWithAStripOfAsphaltToItsNeighbours) {
  constexpr float kGap = 0.15f;
  const TemplateNode& decoration = Load("MarketView");
  const TemplateNode* bound = Child(decoration, "cameraBound1");
  ASSERT_NE(bound, nullptr);
  // The vector from the point looked at to the camera. Its height is asserted to be positive
  // because the next step divides by it.
  const glm::vec3 cameraOffset = bound->position - PropVec3(*bound, "lookAt");
  ASSERT_GT(cameraOffset.y, 0.0f);
  // An offset of 10 up and 5 along z gives 0.5, the shift per unit of height. The sign of z is
  // dropped, as only the steepness matters here.
  const float leanPerHeight = std::abs(cameraOffset.z) / cameraOffset.y;

  const TemplateNode& car = Load(content.carTemplate);
  const TemplateNode* wheels = Child(car, "wheels");
  const TemplateNode* bodies = Child(car, "bodyCarList");
  ASSERT_TRUE(wheels && bodies);
  std::vector<std::pair<std::string, ParkedCarLook>> cars;
  // Each body is measured with the same wheels, giving one entry per look a car can have. The name
  // is kept for the messages.
  for (const auto& body : bodies->children)
    cars.emplace_back(body.name, LookOfParkedCar({&body, wheels}, leanPerHeight));

  const TemplateNode& vipCar = Load("supermarket/car_vip");
  const ParkedCarLook vip = LookOfParkedCar({Child(vipCar, "body"), Child(vipCar, "wheels")}, leanPerHeight);

  for (int level = 1; level <= content.ParkingLevels(); ++level) {
    const std::string path = content.ParkingPath(level);
    SCOPED_TRACE(path);
    const TemplateNode& parking = Load(path);
    // The VIP car waits across the aisle from the first row, facing along x.
    const TemplateNode* vipPoint = Child(parking, "VipPoint");
    ASSERT_NE(vipPoint, nullptr);
    const glm::vec3 vipStop = vipPoint->position - glm::vec3(3.6f, 0.0f, 2.2f);
    for (const TemplateNode* lane : ChildrenWithRole(parking, "ParkingLane")) {
      // Each side of the lane's aisle is a column of slots, north to south.
      std::map<float, std::vector<const TemplateNode*>> columns;
      for (const TemplateNode* slot : ChildrenWithRole(*lane, "ParkingSlot")) {
        columns[slot->position.x].push_back(slot);
        // The first flat look of the slot is taken as its painted bay, so a second plane in the
        // same slot is not measured.
        const auto bay = std::find_if(slot->looks.begin(), slot->looks.end(), [](const engine::Look& look) {
          return look.shape == engine::Look::Shape::Plane;
        });
        ASSERT_NE(bay, slot->looks.end()) << lane->name << "/" << slot->name << " paints no bay";
        const glm::vec3 parked = lane->position + slot->position;
        // Two cars overlap along x when their centres are closer than half the sum of their
        // lengths: lengths 4 and 5 meet below 4.5. The first body's length stands for all bodies
        // here.
        const bool besideTheVipCar = std::abs(parked.x - vipStop.x) < (cars.front().second.length + vip.length) / 2;
        for (const auto& [name, look] : cars) {
          if (besideTheVipCar) {
            // The northern edge of the parked car as seen, plus the gap, must stay south of the
            // VIP car's southern edge. With parked.z = 0 and seenNorth = 1.5 the left side is
            // 1.65, which passes if the VIP car begins at z = 2.
            EXPECT_LE(parked.z + look.seenNorth + kGap, vipStop.z + vip.seenSouth)
                << "a " << name << " in " << lane->name << "/" << slot->name << " covers the waiting VIP car";
          }
          EXPECT_GE(bay->size.x, look.length + kGap) << lane->name << "/" << slot->name << " is shorter than " << name;
          EXPECT_GE(bay->size.z, look.width + kGap) << lane->name << "/" << slot->name << " is narrower than " << name;
        }
      }
      for (auto& [x, column] : columns) {
        // North is the larger z, so this sorts from the largest down, and the difference to the
        // next slot in the loop is never negative.
        std::sort(column.begin(), column.end(),
                  [](const TemplateNode* a, const TemplateNode* b) { return a->position.z > b->position.z; });
        for (size_t k = 1; k < column.size(); ++k) {
          // Slots at z = 6 and z = 3.5 have a pitch of 2.5. A car with a seen depth of 2.2 needs
          // 2.35 with the gap and fits. The check uses the same body for both slots.
          const float pitch = column[k - 1]->position.z - column[k]->position.z;
          for (const auto& [name, look] : cars) {
            EXPECT_GE(pitch, look.SeenDepth() + kGap)
                << "a " << name << " parked in " << lane->name << "/" << column[k]->name << " covers the one in "
                << column[k - 1]->name;
          }
        }
      }
    }
  }
}

TEST_F(ParkingTest, CarsComeAndGoOnTheRoadAndTheLotKeepsClearOfTheMarket) {
  const TemplateNode& decoration = Load("MarketView");
  const TemplateNode* road = Child(decoration, "road");
  ASSERT_TRUE(road && road->collider);
  // The road's position is used as a scene position as it stands, so this assumes the decoration's
  // root is placed at the origin.
  const Rect roadRect = FootprintAt(*road, road->position);
  // Only the largest building is compared, since another test requires each level's floor to
  // contain the floor before it.
  const TemplateNode& building = Load(content.BuildingPath(content.BuildingLevels()));
  std::vector<Rect> market;
  for (const auto& p : Flatten(building)) {
    if (p.node->collider && (Flag(*p.node, "walkable") || Flag(*p.node, "obstacle"))) {
      market.push_back(FootprintAt(*p.node, content.marketPosition + p.position));
    }
  }
  for (int level = 1; level <= content.ParkingLevels(); ++level) {
    const std::string path = content.ParkingPath(level);
    SCOPED_TRACE(path);
    const TemplateNode& parking = Load(path);
    const glm::vec3 origin = content.parkingPosition;
    // Only the points where cars arrive, wait and leave are listed. The inner points entry_1 and
    // exit_0 may lie off the road.
    std::vector<std::string> onRoad = {"CarSpawnPoint", "EntryPath/entry_0", "ExitPath/exit_1"};
    for (const auto& place : Child(parking, "QueueSlots")->children) onRoad.push_back("QueueSlots/" + place.name);
    for (const auto& name : onRoad) {
      const TemplateNode* p = Child(parking, name);
      ASSERT_NE(p, nullptr) << name;
      // A node's position is relative to its parent, so for "EntryPath/entry_0" the position of
      // EntryPath is added too. This covers one parent level; a deeper path would need the
      // positions of all its parents.
      const glm::vec3 world =
          origin +
          (name.find('/') != std::string::npos ? Child(parking, name.substr(0, name.find('/')))->position
                                               : glm::vec3(0.0f)) +
          p->position;
      EXPECT_TRUE(roadRect.Contains(world)) << name << " at " << world.x << ", " << world.z << " is off the road";
    }
    const Rect lot = FootprintAt(parking, origin);
    for (const auto& rect : market) EXPECT_FALSE(lot.Overlaps(rect)) << "the lot " << lot << " overlaps " << rect;
  }
}

// ----------------------------------------------------- scene and agents --

TEST_F(TemplatesTest, TheDecorationHoldsTheCameraBounds) {
  const TemplateNode& decoration = Load("MarketView");
  const TemplateNode* lower = Child(decoration, "cameraBound1");
  const TemplateNode* upper = Child(decoration, "cameraBound2");
  ASSERT_NE(lower, nullptr);
  ASSERT_NE(upper, nullptr);
  // The first bound must be the smaller one on both axes, so that the pair spans a real area along
  // x and z.
  EXPECT_LT(lower->position.x, upper->position.x);
  EXPECT_LT(lower->position.z, upper->position.z);
}

TEST_F(TemplatesTest, OnlyTappableObjectsAreOnTheGameplayLayer) {
  // A tap ray stops at the first "Gameplay" collider, so nothing else may
  // carry that layer or it would hide the building behind it.
  struct Case {
    // An entry with an empty set demands that the template has nothing on the layer at all. Other
    // paths start with the root's name, just as Collect writes them.
    std::string path;
    std::set<std::string> tappable;  // paths from the root
  };
  std::vector<Case> cases = {{"MarketView", {}},
                             {content.carTemplate, {}},
                             {"supermarket/customer", {}},
                             {"supermarket/money_feedback", {}},
                             {"supermarket/car_vip", {"car_vip"}}};
  for (const auto& id : ShopIds()) {
    for (int n = 1; n <= content.ProductCount(id); ++n) {
      const std::string path = content.ZonePath(id, n);
      // Keeps the part after the last slash: "supermarket/shops/a_2" gives "a_2". The root must
      // thus be named like its file, and it must be the only tappable object of the shop.
      cases.push_back({path, {path.substr(path.rfind('/') + 1)}});
    }
  }
  cases.push_back({content.ZonePath(content.checkoutIds.front(), 1), {"checkout_1"}});
  for (int level = 1; level <= content.ParkingLevels(); ++level) {
    cases.push_back({content.ParkingPath(level), {"parking_" + std::to_string(level)}});
  }
  for (int level = 1; level <= content.BuildingLevels(); ++level) {
    cases.push_back({content.BuildingPath(level), {"market_lvl_" + std::to_string(level) + "/office"}});
  }
  for (const auto& c : cases) {
    std::set<std::string> found;
    std::vector<Placed> placed;
    // Collects from the root's name, so the found paths have the same form as the expected ones.
    // The positions are not needed here.
    Collect(Load(c.path), Load(c.path).name, glm::vec3(0.0f), placed);
    for (const auto& p : placed) {
      if (p.node->layer != "Gameplay") continue;
      found.insert(p.path);
      EXPECT_TRUE(p.node->collider.has_value()) << c.path << ": " << p.path;
    }
    // Comparing whole sets catches both directions: an extra object on the layer and a tappable
    // one that has lost it.
    EXPECT_EQ(found, c.tappable) << c.path;
  }
}

TEST_F(TemplatesTest, AgentsHaveTheirLooksEffectsAndSpeeds) {
  const TemplateNode& car = Load(content.carTemplate);
  EXPECT_NE(Child(car, "body"), nullptr);
  const TemplateNode* bodies = Child(car, "bodyCarList");
  ASSERT_NE(bodies, nullptr);
  EXPECT_GE(bodies->children.size(), 2u) << "a car picks one of several bodies";
  for (const auto& body : bodies->children) EXPECT_FALSE(body.looks.empty()) << body.name;

  // Uses the customer template the car names, and the standard one only if the car names none, so
  // the looks checked are those the car really brings.
  const TemplateNode& customer = Load(car.props.value("peopleTemplate", std::string("supermarket/customer")));
  const TemplateNode* looks = Child(customer, "peopleMesh");
  ASSERT_NE(looks, nullptr);
  EXPECT_GE(looks->children.size(), 2u);
  // All looks must start inactive; one left active in the template would be shown together with
  // the one chosen.
  for (const auto& look : looks->children) EXPECT_FALSE(look.active) << "one look is switched on at creation";
  // A missing effect gives an empty role, so it fails the comparison without a null node being
  // read.
  for (const char* fx : {"FX_Pay", "FX_Angry"})
    EXPECT_EQ(Child(customer, fx) ? Role(*Child(customer, fx)) : "", "ParticleEffect") << fx;

  const TemplateNode& vip = Load("supermarket/car_vip");
  EXPECT_NE(Child(vip, "FX_Glow"), nullptr);

  for (const TemplateNode* agent : {&car, &customer, &vip}) {
    // An absent speed reads as 0 and fails just like a speed of zero.
    EXPECT_GT(agent->props.value("speed", 0.0), 0.0) << agent->name << " needs a speed for its path follower";
  }

  const TemplateNode& feedback = Load("supermarket/money_feedback");
  const TemplateNode* label = Child(feedback, "label");
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(HasTextLook(*label));
  // Only the presence of the offset is checked, not its value.
  EXPECT_TRUE(feedback.props.contains("_offset"));
}

}  // namespace
