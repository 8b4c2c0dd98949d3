// A texture drawn through a grid of movable, coloured nodes.
#include "platform/hgeDistortionMesh.h"

#include <algorithm>

// Keeps a grid of vertices and draws each cell as a quad. SetTextureRect derives the cell size, on
// which node positions, displacement origins and texture coordinates depend; it starts at 0, so a
// fresh mesh has its nodes on one point. SetTexture and SetTextureRect both end in
// UpdateTexCoords, which leaves positions alone, so a displaced node carries its piece of the
// picture with it. Setters ignore a node outside the grid. Render adds the draw position to copies
// of the nodes.
hgeDistortionMesh::hgeDistortionMesh(int cols_, int rows_)
    : hge(hgeCreate(HGE_VERSION)), rows(std::max(rows_, 2)), cols(std::max(cols_, 2)) {
  nodes.resize(static_cast<std::size_t>(rows * cols));
  Clear(0xFFFFFFFF, 0.5f);
}

// Takes a reference of its own through hgeCreate, because each destructor releases one. The
// texture handle is copied as it is, so both meshes name the same texture.
hgeDistortionMesh::hgeDistortionMesh(const hgeDistortionMesh& other)
    : hge(hgeCreate(HGE_VERSION)), nodes(other.nodes), rows(other.rows), cols(other.cols),
      cellWidth(other.cellWidth), cellHeight(other.cellHeight), texX(other.texX), texY(other.texY),
      texWidth(other.texWidth), texHeight(other.texHeight), texture(other.texture), blendMode(other.blendMode) {}

hgeDistortionMesh::~hgeDistortionMesh() {
  if (hge) hge->Release();
}

void hgeDistortionMesh::Clear(DWORD col, float z) {
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < cols; ++i) {
      hgeVertex& v = nodes[static_cast<std::size_t>(Index(i, j))];
      v.x = i * cellWidth;
      v.y = j * cellHeight;
      v.col = col;
      v.z = z;
    }
  UpdateTexCoords();
}

void hgeDistortionMesh::SetTexture(HTEXTURE tex) {
  texture = tex;
  UpdateTexCoords();
}

// Puts the nodes back on the new grid, which discards displacements but keeps colours and z.
void hgeDistortionMesh::SetTextureRect(float x, float y, float w, float h) {
  texX = x;
  texY = y;
  texWidth = w;
  texHeight = h;
  // The constructor forces at least 2 columns and rows, so the divisor is at least 1. With 5
  // columns and w = 64 a cell is 16 wide.
  cellWidth = w / static_cast<float>(cols - 1);
  cellHeight = h / static_cast<float>(rows - 1);
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < cols; ++i) {
      hgeVertex& v = nodes[static_cast<std::size_t>(Index(i, j))];
      v.x = i * cellWidth;
      v.y = j * cellHeight;
    }
  UpdateTexCoords();
}

// Texture coordinates follow the grid, not the displaced nodes: the picture stretches with the mesh.
void hgeDistortionMesh::UpdateTexCoords() {
  // Without a texture the size counts as 1, so the coordinates stay in texels until SetTexture
  // recomputes them.
  float tw = 1.f, th = 1.f;
  if (texture && hge) {
    tw = static_cast<float>(hge->Texture_GetWidth(texture));
    th = static_cast<float>(hge->Texture_GetHeight(texture));
    if (tw <= 0.f) tw = 1.f;
    if (th <= 0.f) th = 1.f;
  }
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < cols; ++i) {
      hgeVertex& v = nodes[static_cast<std::size_t>(Index(i, j))];
      // With texX = 32, cells 16 wide and a 128-texel texture, column 2 gets (32 + 32) / 128 =
      // 0.5.
      v.tx = (texX + i * cellWidth) / tw;
      v.ty = (texY + j * cellHeight) / th;
    }
}

void hgeDistortionMesh::SetZ(int col, int row, float z) {
  if (Inside(col, row)) nodes[static_cast<std::size_t>(Index(col, row))].z = z;
}

void hgeDistortionMesh::SetColor(int col, int row, DWORD color) {
  if (Inside(col, row)) nodes[static_cast<std::size_t>(Index(col, row))].col = color;
}

void hgeDistortionMesh::Origin(int col, int row, int ref, float* ox, float* oy) const {
  switch (ref) {
  case HGEDISP_NODE:
    *ox = col * cellWidth;
    *oy = row * cellHeight;
    break;
  case HGEDISP_CENTER:
    *ox = (cols - 1) * cellWidth / 2;
    *oy = (rows - 1) * cellHeight / 2;
    break;
  // HGEDISP_TOPLEFT lands here, as does an unknown reference.
  default:
    *ox = 0.f;
    *oy = 0.f;
    break;
  }
}

void hgeDistortionMesh::SetDisplacement(int col, int row, float dx, float dy, int ref) {
  if (!Inside(col, row)) return;
  float ox, oy;
  Origin(col, row, ref, &ox, &oy);
  hgeVertex& v = nodes[static_cast<std::size_t>(Index(col, row))];
  // Replaces the position instead of adding to it, so repeating a call changes nothing further.
  v.x = ox + dx;
  v.y = oy + dy;
}

void hgeDistortionMesh::GetTextureRect(float* x, float* y, float* w, float* h) const {
  *x = texX;
  *y = texY;
  *w = texWidth;
  *h = texHeight;
}

float hgeDistortionMesh::GetZ(int col, int row) const {
  return Inside(col, row) ? nodes[static_cast<std::size_t>(Index(col, row))].z : 0.f;
}

DWORD hgeDistortionMesh::GetColor(int col, int row) const {
  return Inside(col, row) ? nodes[static_cast<std::size_t>(Index(col, row))].col : 0;
}

void hgeDistortionMesh::GetDisplacement(int col, int row, float* dx, float* dy, int ref) const {
  if (!Inside(col, row)) {
    *dx = *dy = 0.f;
    return;
  }
  float ox, oy;
  Origin(col, row, ref, &ox, &oy);
  const hgeVertex& v = nodes[static_cast<std::size_t>(Index(col, row))];
  *dx = v.x - ox;
  *dy = v.y - oy;
}

void hgeDistortionMesh::Render(float x, float y) {
  if (!hge) return;
  hgeQuad quad;
  quad.tex = texture;
  quad.blend = blendMode;
  // Corners clockwise from the top left: (i, j), (i + 1, j), (i + 1, j + 1), (i, j + 1).
  const int corner[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (int j = 0; j < rows - 1; ++j)
    for (int i = 0; i < cols - 1; ++i) {
      for (int k = 0; k < 4; ++k) {
        quad.v[k] = nodes[static_cast<std::size_t>(Index(i + corner[k][0], j + corner[k][1]))];
        quad.v[k].x += x;
        quad.v[k].y += y;
      }
      hge->Gfx_RenderQuad(&quad);
    }
}
