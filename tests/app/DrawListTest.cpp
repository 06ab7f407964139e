/*
 * Builds small scenes, runs Collect over them and checks the lists of solids, see-through solids,
 * shadow casters, outlines, texts and backdrop that come out. Collect reads the scene as it
 * stands, so a test first creates objects and, where it needs them, sets the culling view or
 * covering panels, and then collects. Those settings stay in the DrawList between calls, while the
 * lists are built afresh each time. The fixtures share one pattern: a manual clock, an engine on
 * top of it, the engine's scene and one DrawList. The last fixture loads real assets to follow
 * sign texts through language changes.
 */
#include "app/DrawList.h"
#include "app/EffectSprites.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Engine.h"
#include "engine/ManualClock.h"
#include "engine/ParticleEffect.h"
#include "engine/TextLabel.h"

namespace {

using app::DrawList;
using engine::Look;

// Member order matters here: the engine is given the clock's address, and scene refers into the
// engine. Members are destroyed in reverse order, so the engine goes before the clock it points
// to.
class DrawListTest : public ::testing::Test {
 protected:
  // Leaves size and offset at the defaults of Look. Several tests count on that default being a
  // solid of size 1, for example where an outline is expected to measure 1 plus two rims.
  engine::Look Solid(Look::Shape shape, glm::vec4 color = glm::vec4(1)) {
    Look look;
    look.shape = shape;
    look.color = color;
    return look;
  }

  engine::ManualClock clock;
  engine::Engine engine{engine::EngineConfig{.clock = &clock}};
  engine::Scene& scene = engine.scene();
  DrawList list;
};

TEST_F(DrawListTest, GroupsLooksByShapeAndSkipsWhatIsHidden) {
  auto& shop = scene.CreateObject("shop");
  shop.looks = {Solid(Look::Shape::Box), Solid(Look::Shape::Cylinder), Solid(Look::Shape::Box)};
  auto& hiddenParent = scene.CreateObject("hidden");
  // The child below stays active itself, so its sphere can be missing only because the state of
  // the parent is taken into account.
  hiddenParent.SetActive(false);
  scene.CreateObject("child", &hiddenParent.transform).looks = {Solid(Look::Shape::Sphere)};
  auto& gone = scene.CreateObject("gone");
  gone.looks = {Solid(Look::Shape::Cone)};
  scene.Destroy(&gone);  // still listed until the frame ends
  scene.CreateObject("ghost").looks = {Solid(Look::Shape::Plane, {1, 1, 1, 0})};

  list.Collect(scene, nullptr);
  EXPECT_EQ(list.opaque()[DrawList::MeshIndex(Look::Shape::Box)].size(), 2u);
  EXPECT_EQ(list.opaque()[DrawList::MeshIndex(Look::Shape::Cylinder)].size(), 1u);
  EXPECT_TRUE(list.opaque()[DrawList::MeshIndex(Look::Shape::Sphere)].empty()) << "inactive parent";
  EXPECT_TRUE(list.opaque()[DrawList::MeshIndex(Look::Shape::Cone)].empty()) << "destroyed";
  // Two boxes and one cylinder make 3. The sphere, the cone and the plane with alpha 0 add
  // nothing.
  EXPECT_EQ(list.solidCount(), 3u) << "a fully transparent look is not drawn";
}

TEST_F(DrawListTest, ALookSitsAtItsOffsetWithItsSizeInTheObjectsFrame) {
  auto& parent = scene.CreateObject("parent");
  parent.transform.SetPosition({10, 0, 0});
  parent.transform.SetEulerAngles({0, 90, 0});
  auto& child = scene.CreateObject("child", &parent.transform);
  // The scale sits on the child and the turn on the parent, so the model matrix has to combine
  // offset, size and both transforms in the right order. A mix-up would move the centre or stretch
  // the wrong edge.
  child.transform.SetLocalScale(glm::vec3(2));
  Look look = Solid(Look::Shape::Box);
  look.size = {1, 2, 3};
  look.offset = {0, 1, 0};
  child.looks = {look};

  list.Collect(scene, nullptr);
  // Batch 0 is the box batch. at(0) throws if nothing was collected, where plain indexing would
  // read past the end.
  const glm::mat4 model = list.opaque()[0].at(0).model;
  // Centre: the offset scaled by the child's scale, on top of the parent.
  const glm::vec3 centre = glm::vec3(model * glm::vec4(0, 0, 0, 1));
  EXPECT_NEAR(centre.x, 10, 1e-4);
  EXPECT_NEAR(centre.y, 2, 1e-4);
  // The unit cube's x edge becomes the look's width times the child's scale,
  // turned by the parent's quarter turn onto the world's z axis.
  const glm::vec3 xEdge = glm::vec3(model * glm::vec4(1, 0, 0, 0));
  // The absolute value leaves open which way the quarter turn goes; the length is the width 1
  // times the scale 2.
  EXPECT_NEAR(std::abs(xEdge.z), 2, 1e-4);
  EXPECT_NEAR(xEdge.x, 0, 1e-4);
  // The w of 0 drops the translation, so this is the pure z edge: depth 3 times scale 2 gives 6.
  EXPECT_NEAR(glm::length(glm::vec3(model * glm::vec4(0, 0, 1, 0))), 6, 1e-4);
}

TEST_F(DrawListTest, SeeThroughLooksAreDrawnApart) {
  // Both boxes belong to one object, which shows that the split is made for each look by its alpha
  // and not for the object as a whole.
  scene.CreateObject("glass").looks = {Solid(Look::Shape::Box, {1, 1, 1, 0.5f}), Solid(Look::Shape::Box, {1, 0, 0, 1})};
  list.Collect(scene, nullptr);
  EXPECT_EQ(list.opaque()[0].size(), 1u);
  ASSERT_EQ(list.transparent()[0].size(), 1u);
  EXPECT_FLOAT_EQ(list.transparent()[0][0].color.a, 0.5f);
}

TEST_F(DrawListTest, OnlyTheHighlightedBuildingAndItsPartsGetAnOutline) {
  auto& shop = scene.CreateObject("shop");
  shop.looks = {Solid(Look::Shape::Box)};
  scene.CreateObject("counter", &shop.transform).looks = {Solid(Look::Shape::Cylinder)};
  scene.CreateObject("other").looks = {Solid(Look::Shape::Box)};

  // The counter is a child of the shop and gets its outline through it, while the other box shares
  // only the shape. One box in the outline list therefore means the unrelated one was passed over.
  list.Collect(scene, &shop);
  EXPECT_EQ(list.outline()[DrawList::MeshIndex(Look::Shape::Box)].size(), 1u);
  EXPECT_EQ(list.outline()[DrawList::MeshIndex(Look::Shape::Cylinder)].size(), 1u);
  // The stencil mark is the solid as drawn; the outline the same solid
  // grown by the rim on every side.
  ASSERT_EQ(list.highlighted()[0].size(), 1u);
  EXPECT_EQ(list.highlighted()[0][0].model, list.opaque()[0][0].model);
  const glm::mat4 grown = list.outline()[0][0].model;
  // Column 0 of the matrix is the solid's x edge. The box is 1 wide and the rim is added on both
  // sides, hence 1 + 2 * kOutlineWidth.
  EXPECT_NEAR(glm::length(glm::vec3(grown[0])), 1 + 2 * DrawList::kOutlineWidth, 1e-4);

  // Collecting again without a highlighted object must clear the outlines of the call before, as
  // the same list is used for frame after frame.
  list.Collect(scene, nullptr);
  EXPECT_TRUE(list.outline()[0].empty());
}

TEST_F(DrawListTest, TextLooksAndLabelsBecomeWorldTexts) {
  auto& sign = scene.CreateObject("sign");
  sign.transform.SetPosition({1, 2, 3});
  Look text = Solid(Look::Shape::Text);
  text.text = "7/12";
  text.size = {1, 0.8f, 1};
  text.offset = {0, 1, 0};
  sign.looks = {text};
  auto& money = scene.CreateObject("money");
  auto& label = money.AddComponent<engine::TextLabel>("+12");
  label.size = 0.6f;
  auto& faded = scene.CreateObject("faded");
  // Alpha 0 drops a label just as it drops a solid, which leaves two texts from the three objects.
  faded.AddComponent<engine::TextLabel>("+1").color.a = 0;

  list.Collect(scene, nullptr);
  ASSERT_EQ(list.texts().size(), 2u);
  EXPECT_EQ(list.texts()[0].text, "7/12");
  // The object stands at y = 2 and the look's offset adds 1, giving 3. The letter height is taken
  // from the y of the look's size, while a label brings its own size.
  EXPECT_FLOAT_EQ(list.texts()[0].position.y, 3);
  EXPECT_FLOAT_EQ(list.texts()[0].height, 0.8f);
  EXPECT_EQ(list.texts()[1].text, "+12");
  EXPECT_FLOAT_EQ(list.texts()[1].height, 0.6f);
  // Texts are kept apart from the solids, so a scene of nothing but texts counts none.
  EXPECT_EQ(list.solidCount(), 0u);
}

TEST_F(DrawListTest, AOneShotEffectShowsOncePerPlayAndALoopWhileItPlays) {
  auto& customer = scene.CreateObject("customer");
  auto& pay = scene.CreateObject("FX_Pay", &customer.transform).AddComponent<engine::ParticleEffect>("pay");
  auto& booster = scene.CreateObject("FX_Booster").AddComponent<engine::ParticleEffect>("booster");
  // The time goes to Collect by hand and the manual clock is never moved. Play is given no time,
  // so an effect's start has to be taken from the first Collect that sees it playing.
  const auto shown = [&](double time) {
    list.Collect(scene, nullptr, time);
    return list.solidCount();
  };

  EXPECT_EQ(shown(0), 0u) << "nothing plays yet";
  pay.Play();
  const size_t coins = shown(10.0);
  EXPECT_GT(coins, 0u);
  // Half a second into the burst the count is unchanged. This needs kOneShotSeconds to be longer
  // than 0.5.
  EXPECT_EQ(shown(10.5), coins) << "still flying";
  EXPECT_EQ(shown(10.0 + app::EffectSprites::kOneShotSeconds + 0.1), 0u) << "a one-shot ends by itself";
  // The first play ran out without a Stop, so a second Play alone must be enough to start a new
  // burst.
  pay.Play();  // the next customer pays
  EXPECT_EQ(shown(20.0), coins);
  // Stop ends a burst early: 0.1 seconds after its start it would otherwise still be flying.
  pay.Stop();
  EXPECT_EQ(shown(20.1), 0u);

  booster.Play();
  const size_t sparks = shown(30.0);
  EXPECT_GT(sparks, 0u);
  // 60 seconds after its start the loop still shows the same number of sparks, where a one-shot
  // would be long over.
  EXPECT_EQ(shown(90.0), sparks) << "a loop lasts as long as it plays";
  customer.SetActive(false);
  booster.Stop();
  EXPECT_EQ(shown(91.0), 0u);
}

TEST_F(DrawListTest, SmallRoundLooksUseTheCoarseMeshesAndTinyOnesCastNoShadow) {
  Look fruit = Solid(Look::Shape::Sphere);
  fruit.size = glm::vec3(0.2f);
  // Fruit and ball hang at the same height, so size alone decides which mesh they get and whether
  // they cast a shadow.
  fruit.offset = {0, 1, 0};
  Look ball = Solid(Look::Shape::Sphere);
  ball.offset = {0, 1, 0};
  Look floor = Solid(Look::Shape::Box);
  floor.size = {10, 0.04f, 10};
  // Half the thickness of 0.04 puts the underside of the floor exactly at height 0. It is wide but
  // flat, so it must not count as a caster in spite of its size.
  floor.offset = {0, 0.02f, 0};
  scene.CreateObject("stand").looks = {fruit, ball, floor, Solid(Look::Shape::Plane)};

  list.Collect(scene, nullptr);
  EXPECT_EQ(list.opaque()[DrawList::kSmallSphere].size(), 1u);
  EXPECT_EQ(list.opaque()[DrawList::kSphere].size(), 1u);
  // Only the ball stands up and is big enough; its shadow uses the coarse mesh.
  EXPECT_EQ(list.shadowCasters()[DrawList::kSmallSphere].size(), 1u);
  // The sum runs over the batches of every shape, so a shadow from the floor or the plane would be
  // noticed too.
  size_t casters = 0;
  for (const auto& batch : list.shadowCasters()) casters += batch.size();
  EXPECT_EQ(casters, 1u);
}

TEST_F(DrawListTest, CullingDropsWhatIsOffScreenButKeepsShadowsThatReachIn) {
  // A view of the square -10 .. 10 on the x-z ground, seen from above.
  const glm::mat4 view = glm::lookAt(glm::vec3(0, 50, 0), glm::vec3(0), glm::vec3(0, 0, 1));
  const glm::mat4 projection = glm::ortho(-10.0f, 10.0f, -10.0f, 10.0f, 1.0f, 100.0f);
  // Sizes go into the look and positions into the transform, so culling has to work out the bounds
  // from both.
  auto place = [&](const char* name, glm::vec3 at, glm::vec3 size) {
    Look look = Solid(Look::Shape::Box);
    look.size = size;
    auto& object = scene.CreateObject(name);
    object.transform.SetPosition(at);
    object.looks = {look};
  };
  place("inside", {0, 0.5f, 0}, glm::vec3(1));
  // The box spans x 9.9 to 10.9, so its centre is outside the view but its edge is inside. A test
  // of the centre alone would drop it.
  place("straddling", {10.4f, 0.5f, 0}, glm::vec3(1));
  place("far", {40, 0.5f, 0}, glm::vec3(1));
  place("tall beside", {16, 4, 0}, {1, 8, 1});  // off screen, its shadow may not be

  // The matrix leads from world to clip space, projection after view. It has to be set before
  // Collect, which is where the solids are sorted out.
  list.CullTo(projection * view);
  list.Collect(scene, nullptr);
  EXPECT_EQ(list.opaque()[DrawList::kBox].size(), 2u);
  // The two visible boxes cast, and so does the tall one at x = 16, which is itself not drawn. The
  // one at x = 40 is too far off and is in neither list.
  EXPECT_EQ(list.shadowCasters()[DrawList::kBox].size(), 3u);

  // The view set by CullTo stays in force until this call; after it the same scene yields its four
  // boxes.
  list.StopCulling();
  list.Collect(scene, nullptr);
  EXPECT_EQ(list.opaque()[DrawList::kBox].size(), 4u);
}

class DrawListBackdropTest : public DrawListTest {
 protected:
  // A view of the square -10 .. 10 on the x-z ground, seen from above.
  glm::mat4 View() const {
    const glm::mat4 view = glm::lookAt(glm::vec3(0, 50, 0), glm::vec3(0), glm::vec3(0, 0, 1));
    return glm::ortho(-10.0f, 10.0f, -10.0f, 10.0f, 1.0f, 100.0f) * view;
  }
  // Returns the new object so that a test can still turn it, as the tilted ground needs.
  engine::SceneObject& Place(const char* name, Look::Shape shape, glm::vec3 at, glm::vec3 size,
                             glm::vec4 color = glm::vec4(1)) {
    Look look = Solid(shape, color);
    look.size = size;
    auto& object = scene.CreateObject(name);
    object.transform.SetPosition(at);
    object.looks = {look};
    return object;
  }
};

// The grass reaches from -15 to 15, beyond the view's -10 to 10, and lies at -0.02, under the
// floor at 0 and the underside of the shelf at 0. Such a ground can be shown by clearing the
// screen to its colour.
TEST_F(DrawListBackdropTest, AGroundThatFillsTheViewBecomesTheBackdrop) {
  Place("grass", Look::Shape::Plane, {0, -0.02f, 0}, {30, 1, 30}, {0.5f, 0.8f, 0.3f, 1});
  Place("floor", Look::Shape::Plane, {0, 0, 0}, {8, 1, 8});
  Place("shelf", Look::Shape::Box, {0, 0.5f, 0}, glm::vec3(1));
  list.CullTo(View());
  list.Collect(scene, nullptr);
  ASSERT_TRUE(list.backdrop().has_value());
  EXPECT_FLOAT_EQ(list.backdrop()->color.g, 0.8f);
  ASSERT_EQ(list.opaque()[DrawList::kPlane].size(), 1u) << "the ground is not drawn as well";
  // Column 3 of the matrix holds the position. Height 0 proves that the remaining plane is the
  // floor and not the grass.
  EXPECT_FLOAT_EQ(list.opaque()[DrawList::kPlane][0].model[3].y, 0.0f);
}

TEST_F(DrawListBackdropTest, TheGroundIsDrawnWhenItCannotStandForTheClear) {
  struct Case {
    const char* what;
    glm::vec3 groundSize;
    float groundAngle;  // about x: a tilted ground is no level floor
    Look::Shape other;  // one more solid of size 1
    glm::vec3 otherAt;
    bool culling;
  };
  // Each row breaks one condition of the backdrop and keeps the others. A ground of 15 ends at
  // 7.5, short of the view's 10. A box of size 1 centred at 0.4 reaches down to -0.1, below the
  // ground at -0.02. A plane at -0.02 would compete with the ground for the same height.
  const Case cases[] = {
      {"the ground ends inside the view", {15, 1, 15}, 0, Look::Shape::Box, {0, 0.5f, 0}, true},
      {"something reaches below the ground", {30, 1, 30}, 0, Look::Shape::Box, {0, 0.4f, 0}, true},
      {"a floor lies level with the ground", {30, 1, 30}, 0, Look::Shape::Plane, {0, -0.02f, 0}, true},
      {"the ground is tilted", {30, 1, 30}, 10, Look::Shape::Box, {0, 0.5f, 0}, true},
      {"no view to fill", {30, 1, 30}, 0, Look::Shape::Box, {0, 0.5f, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one scene, so what the case before placed is destroyed first. Otherwise an
    // old ground could become the backdrop or add to the plane count.
    for (engine::SceneObject* object : scene.AllObjects()) scene.Destroy(object);
    auto& ground = Place("ground", Look::Shape::Plane, {0, -0.02f, 0}, c.groundSize);
    ground.transform.SetEulerAngles({c.groundAngle, 0, 0});
    Place("other", c.other, c.otherAt, glm::vec3(1));
    if (c.culling) {
      list.CullTo(View());
    } else {
      list.StopCulling();
    }
    list.Collect(scene, nullptr);
    EXPECT_FALSE(list.backdrop().has_value());
    // The ground must be back among the drawn planes, together with the other solid if that is a
    // plane as well.
    size_t planes = c.other == Look::Shape::Plane ? 2u : 1u;
    EXPECT_EQ(list.opaque()[DrawList::kPlane].size(), planes);
  }
}

// The red values serve as name tags. Sorted by height the floors run 0.02, 0.01, 0.01, 0.00, so
// the tags read 0.2, 0.3, 0.4, 0.1. The two at 0.01 keep the order in which they were placed,
// which calls for a stable sort.
TEST_F(DrawListBackdropTest, HigherFloorsComeFirstAndFloorsAtOneHeightKeepTheirOrder) {
  Place("low", Look::Shape::Plane, {0, 0.00f, 0}, {2, 1, 2}, {0.1f, 0, 0, 1});
  Place("high", Look::Shape::Plane, {0, 0.02f, 0}, {2, 1, 2}, {0.2f, 0, 0, 1});
  Place("mid a", Look::Shape::Plane, {0, 0.01f, 0}, {2, 1, 2}, {0.3f, 0, 0, 1});
  Place("mid b", Look::Shape::Plane, {0, 0.01f, 0}, {2, 1, 2}, {0.4f, 0, 0, 1});
  list.Collect(scene, nullptr);
  std::vector<float> reds;
  for (const DrawList::Instance& plane : list.opaque()[DrawList::kPlane]) reds.push_back(plane.color.r);
  EXPECT_EQ(reds, (std::vector<float>{0.2f, 0.3f, 0.4f, 0.1f}));
}

TEST_F(DrawListBackdropTest, SolidsAndShadowsWhollyUnderAnOpaquePanelAreLeftOut) {
  // The view spans x -10 .. 10 over 200 pixels, 10 pixels a unit; seen from
  // above with z up the screen, +x lies on the left: x = 5 at pixel 50. A
  // panel covers pixels 0 .. 100 across, the whole height.
  Place("under", Look::Shape::Box, {5, 0.5f, 0}, glm::vec3(1));
  // Spans x -0.5 to 0.5, which is pixels 95 to 105, so it sticks out past the panel's edge at 100
  // and must stay.
  Place("astride", Look::Shape::Box, {0, 0.5f, 0}, glm::vec3(1));
  Place("tall under", Look::Shape::Box, {7, 3, 0}, {1, 6, 1});  // its shadow may reach out: drawn
  Place("beside", Look::Shape::Box, {-5, 0.5f, 0}, glm::vec3(1));
  list.CullTo(View());
  // The second argument is the screen size, needed to compare projected solids with pixels. The
  // box at x = 5 covers pixels 45 to 55 and is the one solid dropped, from the drawn boxes and
  // from the casters.
  list.HideUnder({{0, 0, 100, 200}}, {200, 200});
  list.Collect(scene, nullptr);
  std::vector<float> drawn, casting;
  for (const DrawList::Instance& box : list.opaque()[DrawList::kBox]) drawn.push_back(box.model[3].x);
  for (const DrawList::Instance& box : list.shadowCasters()[DrawList::kBox]) casting.push_back(box.model[3].x);
  EXPECT_EQ(drawn, (std::vector<float>{0, 7, -5}));
  EXPECT_EQ(casting, (std::vector<float>{0, 7, -5}));

  // An empty panel list takes back the hiding and leaves the culling view on, in which the four
  // boxes lie.
  list.HideUnder({}, {200, 200});
  list.Collect(scene, nullptr);
  EXPECT_EQ(list.opaque()[DrawList::kBox].size(), 4u) << "no panel, nothing hidden";
}

}  // namespace

// The signs of a real template, read with the game's own texts.
class DrawListSignTest : public ::testing::Test {
 protected:
  // Sorts the texts, so that the tests do not depend on the order in which the template lists its
  // signs.
  std::vector<std::string> Shown() {
    list.Collect(scene, nullptr);
    std::vector<std::string> texts;
    for (const DrawList::Text& text : list.texts()) texts.push_back(text.text);
    std::sort(texts.begin(), texts.end());
    return texts;
  }

  engine::ManualClock clock;
  engine::Engine engine{engine::EngineConfig{.assetsFolder = SHOPFRONT_ASSETS_DIR, .clock = &clock, .language = "de"}};
  engine::Scene& scene = engine.scene();
  DrawList list;
};

TEST_F(DrawListSignTest, SignsFollowTheLanguageAndNumbersStayAsWritten) {
  // The badge reads level 1 until the game writes the shop's level.
  ASSERT_NE(scene.Instantiate("supermarket/fragance_6"), nullptr);
  // The engine already runs in German, yet the list has been given no texts, so the sign shows
  // what the template holds.
  EXPECT_EQ(Shown(), (std::vector<std::string>{"1", "PERFUME"})) << "without texts, signs show as written";

  // Called once, before the language changes. The later switches show up without another call, so
  // the texts must be looked up anew at each Collect and not be kept from the first.
  list.TranslateSignsWith(&engine.localization());
  EXPECT_EQ(Shown(), (std::vector<std::string>{"1", "PARFÜM"}));
  // As the settings menu switches it, while the shop stands.
  engine.SetLanguage("en");
  EXPECT_EQ(Shown(), (std::vector<std::string>{"1", "PERFUME"}));
  engine.SetLanguage("de");
  EXPECT_EQ(Shown(), (std::vector<std::string>{"1", "PARFÜM"}));
  EXPECT_TRUE(engine.localization().missingKeys().empty()) << "a number is no missing text";
}
