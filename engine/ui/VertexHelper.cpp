/*
 * Adds triangles to a mesh by vertex index, and quads as four new vertices joined by two
 * triangles.
 */
#include "engine/ui/VertexHelper.h"

namespace Engine
{

void VertexHelper::AddTriangle(int index0, int index1, int index2)
{
    const int count = CurrentVertCount();
    for (int index : {index0, index1, index2})
    {
        // All three are checked before any is stored, so the index list stays in whole triples.
        if (index < 0 || index >= count)
        {
            return;
        }
    }
    indices.push_back(index0);
    indices.push_back(index1);
    indices.push_back(index2);
}

void VertexHelper::AddUIVertexQuad(const std::array<UIVertex, 4>& quad)
{
    const int start = CurrentVertCount();
    for (const UIVertex& vertex : quad)
    {
        AddVert(vertex);
    }
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

} // namespace Engine
