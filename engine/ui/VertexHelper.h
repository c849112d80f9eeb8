#pragma once

// Collects the vertices and triangles of a graphic's mesh while it is being filled
// (Graphic::OnPopulateMesh). Positions are in the graphic's local space (y up), texture coordinates
// have (0,0) at the texture's bottom-left.

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/ui/DrawList.h"

#include <array>
#include <vector>

namespace Engine
{

struct UIVertex
{
    Vector3 position;
    Color color;
    Vector2 uv;
};

class VertexHelper
{
public:
    void Clear()
    {
        vertices.clear();
        indices.clear();
    }
    int CurrentVertCount() const { return static_cast<int>(vertices.size()); }
    int CurrentIndexCount() const { return static_cast<int>(indices.size()); }

    void AddVert(Vector3 position, Color color, Vector2 uv) { vertices.push_back({position, color, uv}); }
    void AddVert(const UIVertex& vertex) { vertices.push_back(vertex); }
    // Indices refer to vertices added so far; a triangle naming one that does not exist is dropped.
    void AddTriangle(int index0, int index1, int index2);
    // Four corners in order; adds the triangles (0, 1, 2) and (2, 3, 0).
    void AddUIVertexQuad(const std::array<UIVertex, 4>& quad);

    UIVertex GetUIVertex(int index) const { return vertices.at(static_cast<size_t>(index)); }
    void SetUIVertex(const UIVertex& vertex, int index) { vertices.at(static_cast<size_t>(index)) = vertex; }

    const std::vector<UIVertex>& Vertices() const { return vertices; }
    const std::vector<int>& Indices() const { return indices; }

private:
    std::vector<UIVertex> vertices;
    std::vector<int> indices;
};

} // namespace Engine
