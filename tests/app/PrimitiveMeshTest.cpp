#include "app/PrimitiveMesh.h"

#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>
#include <tuple>

namespace {

using app::PrimitiveMesh;
using engine::Look;

class ClosedSolid : public ::testing::TestWithParam<std::tuple<Look::Shape, int>> {};

TEST_P(ClosedSolid, FacesPointOutwardsAndFitTheUnitCube) {
  const auto mesh = PrimitiveMesh::Build(std::get<0>(GetParam()), std::get<1>(GetParam()));
  ASSERT_FALSE(mesh.empty());
  ASSERT_EQ(mesh.size() % 3, 0u);
  glm::vec3 low(1e9f), high(-1e9f);
  for (size_t i = 0; i < mesh.size(); i += 3) {
    const glm::vec3 centre = (mesh[i].position + mesh[i + 1].position + mesh[i + 2].position) / 3.0f;
    const glm::vec3 normal = mesh[i].normal;
    // A collapsed triangle would be lit by a noise normal.
    EXPECT_NE(mesh[i].position, mesh[i + 1].position) << "triangle " << i / 3;
    EXPECT_NE(mesh[i + 1].position, mesh[i + 2].position) << "triangle " << i / 3;
    EXPECT_NE(mesh[i + 2].position, mesh[i].position) << "triangle " << i / 3;
    EXPECT_NEAR(glm::length(normal), 1.0f, 1e-5);
    // Every face of these convex solids faces away from the middle.
    EXPECT_GT(glm::dot(normal, centre), 0.0f) << "triangle " << i / 3;
    // The winding agrees with the normal, which the renderer's culling relies on.
    const glm::vec3 wound =
        glm::cross(mesh[i + 1].position - mesh[i].position, mesh[i + 2].position - mesh[i].position);
    EXPECT_GT(glm::dot(wound, normal), 0.0f);
    for (int k = 0; k < 3; ++k) {
      low = glm::min(low, mesh[i + k].position);
      high = glm::max(high, mesh[i + k].position);
    }
  }
  // Round solids touch the cube at their widest; a size is a full extent.
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(low[axis], -0.5f, 1e-5) << axis;
    EXPECT_NEAR(high[axis], 0.5f, 1e-5) << axis;
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ClosedSolid,
                         ::testing::Combine(::testing::Values(Look::Shape::Box, Look::Shape::Cylinder,
                                                              Look::Shape::Sphere, Look::Shape::Cone),
                                            ::testing::Values(PrimitiveMesh::kRoundSides,
                                                              PrimitiveMesh::kSmallRoundSides)));

TEST(PrimitiveMeshTest, SmallRoundSolidsHaveFewerTriangles) {
  for (Look::Shape shape : {Look::Shape::Cylinder, Look::Shape::Sphere, Look::Shape::Cone}) {
    EXPECT_LT(PrimitiveMesh::Build(shape, PrimitiveMesh::kSmallRoundSides).size() * 2,
              PrimitiveMesh::Build(shape, PrimitiveMesh::kRoundSides).size() + 1);
  }
}

TEST(PrimitiveMeshTest, ASphereDropsTheCollapsedTrianglesAtBothPoles) {
  // Two triangles per side and band, less one per side at each pole, on
  // every CPU whether or not it fuses multiply-adds.
  struct Case {
    int sides;
    size_t triangles;
  };
  for (const Case& c : {Case{8, 48}, Case{16, 224}}) {
    EXPECT_EQ(PrimitiveMesh::Sphere(c.sides).size(), c.triangles * 3) << c.sides << " sides";
  }
}

TEST(PrimitiveMeshTest, APlaneIsFlatAndSeenFromBothSides) {
  const auto mesh = PrimitiveMesh::Plane();
  int up = 0, down = 0;
  for (const auto& v : mesh) {
    EXPECT_FLOAT_EQ(v.position.y, 0.0f);
    if (v.normal.y > 0.99f) ++up;
    if (v.normal.y < -0.99f) ++down;
  }
  EXPECT_EQ(up, 6);
  EXPECT_EQ(down, 6);
  EXPECT_TRUE(PrimitiveMesh::Build(Look::Shape::Text).empty());
}

}  // namespace
