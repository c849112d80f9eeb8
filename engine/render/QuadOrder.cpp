/*
 * Rewrites a triangle list in place, six vertices at a time, so that a group forming a plain
 * axis-aligned rectangle is split from top left to bottom right. A group is rewritten only after
 * its corners, shape and attributes pass the checks; otherwise it stays exactly as it was. The
 * vertex count and the order of the groups do not change, so what is drawn over what stays the
 * same.
 */
#include "engine/render/QuadOrder.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

namespace
{
bool SamePosition(const SDL_Vertex& a, const SDL_Vertex& b)
{
    return a.position.x == b.position.x && a.position.y == b.position.y;
}

bool SameVertex(const SDL_Vertex& a, const SDL_Vertex& b)
{
    return SamePosition(a, b) && a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y &&
           a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b && a.color.a == b.color.a;
}

// tl + br == tr + bl: the attribute is linear across the rect.
bool Linear(const SDL_Vertex& tl, const SDL_Vertex& tr, const SDL_Vertex& br, const SDL_Vertex& bl)
{
    const auto near = [](float a, float b) { return std::fabs(a - b) <= 1e-5f; };
    // Channels are added as ints, so the test is exact: 0 + 200 matches 100 + 100 but not 100 +
    // 101.
    const auto colour = [&](auto pick) { return pick(tl) + pick(br) == pick(tr) + pick(bl); };
    return near(tl.tex_coord.x + br.tex_coord.x, tr.tex_coord.x + bl.tex_coord.x) &&
           near(tl.tex_coord.y + br.tex_coord.y, tr.tex_coord.y + bl.tex_coord.y) &&
           colour([](const SDL_Vertex& v) { return int{v.color.r}; }) &&
           colour([](const SDL_Vertex& v) { return int{v.color.g}; }) &&
           colour([](const SDL_Vertex& v) { return int{v.color.b}; }) &&
           colour([](const SDL_Vertex& v) { return int{v.color.a}; });
}

void NormalisePair(SDL_Vertex* v)
{
    // The four distinct corners of the two triangles.
    SDL_Vertex corners[4];
    int count = 0;
    int shared = 0;
    for (int i = 0; i < 6; ++i)
    {
        bool seen = false;
        for (int j = 0; j < count; ++j)
            if (SamePosition(corners[j], v[i]))
            {
                if (!SameVertex(corners[j], v[i]))
                    return; // same spot, different attributes: not a plain quad
                seen = true;
                ++shared;
            }
        if (!seen)
        {
            // A fifth distinct position means the six vertices are not one quad.
            if (count == 4)
                return;
            corners[count++] = v[i];
        }
    }
    // Two triangles with a common edge repeat two positions: 6 vertices less 2 repeats leave 4
    // corners.
    if (count != 4 || shared != 2)
        return;

    float left = corners[0].position.x, right = left, top = corners[0].position.y, bottom = top;
    for (const auto& c : corners)
    {
        left = std::min(left, c.position.x);
        right = std::max(right, c.position.x);
        top = std::min(top, c.position.y);
        bottom = std::max(bottom, c.position.y);
    }
    // Rejects zero width or height. Written as negations so that a NaN bound, which fails every
    // comparison, is rejected too.
    if (!(right > left) || !(bottom > top))
        return;
    const SDL_Vertex* tl = nullptr;
    const SDL_Vertex* tr = nullptr;
    const SDL_Vertex* bl = nullptr;
    const SDL_Vertex* br = nullptr;
    for (const auto& c : corners)
    {
        // Exact comparison works here because the bounds were copied from these same corners.
        const bool isLeft = c.position.x == left, isRight = c.position.x == right;
        const bool isTop = c.position.y == top, isBottom = c.position.y == bottom;
        if (isLeft && isTop)
            tl = &c;
        else if (isRight && isTop)
            tr = &c;
        else if (isLeft && isBottom)
            bl = &c;
        else if (isRight && isBottom)
            br = &c;
        else
            return; // not axis-aligned
    }
    if (!tl || !tr || !bl || !br || !Linear(*tl, *tr, *br, *bl))
        return;
    // The pointers refer to the local corners, not to v, so overwriting v cannot disturb the
    // source.
    const SDL_Vertex ordered[6] = {*tl, *tr, *br, *tl, *br, *bl};
    std::copy(std::begin(ordered), std::end(ordered), v);
}
} // namespace

void QuadOrder::Normalise(std::vector<SDL_Vertex>& vertices)
{
    // A trailing group of fewer than six is left alone: with 14 vertices, the last two stay
    // untouched.
    for (std::size_t i = 0; i + 6 <= vertices.size(); i += 6)
        NormalisePair(vertices.data() + i);
}

} // namespace Engine
