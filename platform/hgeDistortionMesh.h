// A texture drawn through a grid of movable, coloured nodes: each cell of the grid is one quad.
#pragma once

#include "platform/HGE.h"

#include <vector>

// How SetDisplacement places a node.
enum : int {
  HGEDISP_NODE = 0,    // relative to the node's own place in the undistorted grid
  HGEDISP_TOPLEFT = 1, // relative to the mesh's top-left corner
  HGEDISP_CENTER = 2,  // relative to the mesh's centre
};

class hgeDistortionMesh {
public:
  // A grid of cols x rows nodes (at least 2 x 2), so (cols - 1) x (rows - 1) quads.
  hgeDistortionMesh(int cols, int rows);
  hgeDistortionMesh(const hgeDistortionMesh& other);
  hgeDistortionMesh& operator=(const hgeDistortionMesh&) = delete;
  ~hgeDistortionMesh();

  void Render(float x, float y);
  // Every node back to its place in the grid, with this colour and z.
  void Clear(DWORD col = 0xFFFFFFFF, float z = 0.5f);

  void SetTexture(HTEXTURE tex);
  // The part of the texture the mesh shows, in texels; it also sets the size of the undistorted grid.
  void SetTextureRect(float x, float y, float w, float h);
  void SetBlendMode(int blend) { blendMode = blend; }
  void SetZ(int col, int row, float z);
  void SetColor(int col, int row, DWORD color);
  void SetDisplacement(int col, int row, float dx, float dy, int ref);

  HTEXTURE GetTexture() const { return texture; }
  void GetTextureRect(float* x, float* y, float* w, float* h) const;
  int GetBlendMode() const { return blendMode; }
  float GetZ(int col, int row) const;
  DWORD GetColor(int col, int row) const;
  // The node's place relative to the reference; (0, 0) for a node outside the grid.
  void GetDisplacement(int col, int row, float* dx, float* dy, int ref) const;
  int GetRows() const { return rows; }
  int GetCols() const { return cols; }

private:
  bool Inside(int col, int row) const { return col >= 0 && col < cols && row >= 0 && row < rows; }
  int Index(int col, int row) const { return row * cols + col; }
  // Where the reference puts (0, 0) for this node, relative to the top-left corner.
  void Origin(int col, int row, int ref, float* ox, float* oy) const;
  void UpdateTexCoords();

  HGE* hge;
  std::vector<hgeVertex> nodes; // row by row; x and y relative to the top-left corner
  int rows, cols;
  float cellWidth = 0.f, cellHeight = 0.f;
  float texX = 0.f, texY = 0.f, texWidth = 0.f, texHeight = 0.f;
  HTEXTURE texture = 0;
  int blendMode = BLEND_COLORMUL | BLEND_ALPHABLEND | BLEND_ZWRITE;
};
