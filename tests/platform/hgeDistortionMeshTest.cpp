// The distortion mesh: its quads, texture coordinates, displacements by reference, colours and bounds.
#include "platform/hgeDistortionMesh.h"
#include "tests/support/FakeHGE.h"

#include <gtest/gtest.h>

namespace {

// Each test sets up a mesh over a fake engine and checks it through its getters or through the
// quads that Render leaves in the fake's draw calls. The constructor takes counts of nodes, not
// cells, so a mesh of c by r nodes draws (c - 1) x (r - 1) quads, row by row. The fake is declared
// first so that it outlives the mesh.
TEST(hgeDistortionMesh, DrawsOneQuadPerCellOverTheTextureRect) {
  FakeHGE hge;
  hge.AddTexture("t", 512, 256);
  const HTEXTURE tex = hge.Texture_Load("t");
  hgeDistortionMesh mesh(3, 2); // 2 x 1 cells
  mesh.SetTexture(tex);
  mesh.SetTextureRect(64, 32, 200, 100);
  mesh.SetBlendMode(7);
  mesh.Clear(0xFF000000, 0.25f);
  mesh.Render(10, 20);

  ASSERT_EQ(hge.drawCalls.size(), 2u);
  const hgeQuad& q = hge.drawCalls[1].quad; // the right cell
  EXPECT_EQ(q.tex, tex);
  EXPECT_EQ(q.blend, 7);
  // The 200 x 100 rect gives cells of 100 x 100, so the right one starts at 10 + 100. Corners run
  // clockwise from the top left.
  const float xs[4] = {110, 210, 210, 110}, ys[4] = {20, 20, 120, 120};
  // Texture coordinates are pixels over the texture's size: the rect's left edge 64 plus one cell
  // is 164, out of 512.
  const float us[4] = {164.f / 512, 264.f / 512, 264.f / 512, 164.f / 512};
  const float vs[4] = {32.f / 256, 32.f / 256, 132.f / 256, 132.f / 256};
  for (int k = 0; k < 4; ++k) {
    EXPECT_FLOAT_EQ(q.v[k].x, xs[k]) << k;
    EXPECT_FLOAT_EQ(q.v[k].y, ys[k]) << k;
    EXPECT_FLOAT_EQ(q.v[k].tx, us[k]) << k;
    EXPECT_FLOAT_EQ(q.v[k].ty, vs[k]) << k;
    EXPECT_EQ(q.v[k].col, 0xFF000000u);
    EXPECT_FLOAT_EQ(q.v[k].z, 0.25f);
  }
}

TEST(hgeDistortionMesh, PlacesNodesByEachReferenceAndClearPutsThemBack) {
  FakeHGE hge;
  hgeDistortionMesh mesh(3, 3); // cells of 50 x 40 over a 100 x 80 rect
  // With no texture set, the texture coordinates stay in pixels.
  mesh.SetTextureRect(0, 0, 100, 80);
  struct Case {
    int ref;
    float x, y; // where (5, 6) puts node (1, 2)
  } cases[] = {{HGEDISP_NODE, 55, 86}, {HGEDISP_TOPLEFT, 5, 6}, {HGEDISP_CENTER, 55, 46}};
  // Node (1, 2) rests at (50, 80) and the rect's centre is (50, 40), which gives 50 + 5 and 80 + 6
  // by node, 40 + 6 down by centre. Each call replaces the last displacement rather than adding to
  // it.
  for (const Case& c : cases) {
    mesh.SetDisplacement(1, 2, 5, 6, c.ref);
    float x, y;
    mesh.GetDisplacement(1, 2, &x, &y, HGEDISP_TOPLEFT);
    EXPECT_FLOAT_EQ(x, c.x) << c.ref;
    EXPECT_FLOAT_EQ(y, c.y) << c.ref;
    mesh.GetDisplacement(1, 2, &x, &y, c.ref);
    EXPECT_FLOAT_EQ(x, 5);
    EXPECT_FLOAT_EQ(y, 6);
  }
  hge.drawCalls.clear();
  mesh.Render(0, 0);
  // The last case, by centre, is the one drawn: the node stands at (55, 46).
  ASSERT_EQ(hge.drawCalls.size(), 4u);
  // Node (1, 2) is the bottom-right corner of cell (0, 1) and the bottom-left of cell (1, 1).
  EXPECT_FLOAT_EQ(hge.drawCalls[2].quad.v[2].x, 55);
  EXPECT_FLOAT_EQ(hge.drawCalls[3].quad.v[3].y, 46);
  // The picture stays on the grid: the moved node keeps its texture coordinates.
  EXPECT_FLOAT_EQ(hge.drawCalls[3].quad.v[3].tx, 50.f);

  mesh.SetColor(1, 2, 0x80FF0000);
  mesh.Clear(0xFFFFFFFF, 0.5f);
  float x, y;
  mesh.GetDisplacement(1, 2, &x, &y, HGEDISP_NODE);
  EXPECT_FLOAT_EQ(x, 0);
  EXPECT_FLOAT_EQ(y, 0);
  EXPECT_EQ(mesh.GetColor(1, 2), 0xFFFFFFFFu);
}

TEST(hgeDistortionMesh, IgnoresNodesOutsideTheGrid) {
  FakeHGE hge;
  hgeDistortionMesh mesh(2, 2);
  mesh.SetTextureRect(0, 0, 10, 10);
  // Column 2 is just past the row's end; in an array stored row by row it would land on node (0,
  // 1), so column and row need separate checks.
  mesh.SetDisplacement(2, 0, 99, 99, HGEDISP_TOPLEFT);
  mesh.SetDisplacement(0, -1, 99, 99, HGEDISP_TOPLEFT);
  mesh.SetColor(5, 5, 0);
  // Starting from 1 shows that the getter writes a zero for a node outside the grid instead of
  // leaving the output untouched.
  float x = 1, y = 1;
  mesh.GetDisplacement(-1, 0, &x, &y, HGEDISP_NODE);
  EXPECT_FLOAT_EQ(x, 0);
  EXPECT_EQ(mesh.GetColor(5, 5), 0u);
  mesh.Render(0, 0);
  ASSERT_EQ(hge.drawCalls.size(), 1u);
  EXPECT_FLOAT_EQ(hge.drawCalls[0].quad.v[2].x, 10);
}

} // namespace
