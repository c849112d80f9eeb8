/*
 * Builds the mesh of a partly filled sprite and answers pointer hits against the same fill.
 * Setters mark the graphic dirty; the mesh pass then draws one quad, or a grid of up to nine when
 * the sprite has a border, and cuts each at the fill edge. Hit tests turn the screen point into a
 * fill fraction and a texture coordinate, then compare the sprite's alpha there. An image whose
 * sprite has no texture yet waits in a shared static list until an atlas that can bind to the
 * sprite is registered.
 */
#include "src/Utilities/SlicedFilledImage.h"

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/SpriteAtlasManager.h"

#include <algorithm>
#include <cmath>

namespace Corvanta::Utilities
{

using Engine::Rect;
using Engine::Vector2;

namespace
{

bool Finite(float value)
{
    return std::isfinite(value);
}

} // namespace

// The tracked flag is left at false: the list holds addresses, and the copy's own address is not
// in it. Copying the flag would stop the copy from ever joining.
SlicedFilledImage::SlicedFilledImage(const SlicedFilledImage& other)
    : Cloneable(other), ILayoutElement(other), ICanvasRaycastFilter(other),
      alphaHitTestMinimumThreshold(other.alphaHitTestMinimumThreshold), m_Sprite(other.m_Sprite),
      m_OverrideSprite(other.m_OverrideSprite), m_FillDirection(other.m_FillDirection),
      m_FillAmount(other.m_FillAmount), m_FillCenter(other.m_FillCenter),
      m_PixelsPerUnitMultiplier(other.m_PixelsPerUnitMultiplier)
{
}

// The list holds raw pointers, so an image must leave it before its memory goes.
SlicedFilledImage::~SlicedFilledImage()
{
    UnTrackImage();
}

void SlicedFilledImage::SetSprite(std::shared_ptr<Engine::Sprite> value)
{
    if (m_Sprite == value)
        return;
    m_Sprite = std::move(value);
    SetAllDirty();
    // Comes after the assignment because tracking looks at the sprite now active, which is still
    // the override if one is set.
    TrackImage();
}

void SlicedFilledImage::SetOverrideSprite(std::shared_ptr<Engine::Sprite> value)
{
    if (m_OverrideSprite == value)
        return;
    m_OverrideSprite = std::move(value);
    SetAllDirty();
    TrackImage();
}

void SlicedFilledImage::SetFillDirection(FillDirection value)
{
    if (m_FillDirection == value)
        return;
    m_FillDirection = value;
    SetVerticesDirty();
}

void SlicedFilledImage::SetFillAmount(float value)
{
    // Clamped before the comparison, so setting 1.5 on a full image counts as no change and
    // rebuilds nothing.
    value = Engine::Mathf::Clamp01(value);
    if (m_FillAmount == value)
        return;
    m_FillAmount = value;
    SetVerticesDirty();
}

void SlicedFilledImage::SetFillCenter(bool value)
{
    if (m_FillCenter == value)
        return;
    m_FillCenter = value;
    SetVerticesDirty();
}

void SlicedFilledImage::SetPixelsPerUnitMultiplier(float value)
{
    // The floor keeps later divisions by this scale from blowing up. Not-a-number also ends as
    // 0.01, since std::max keeps its first argument when the comparison is false.
    m_PixelsPerUnitMultiplier = std::max(0.01f, value);
    SetAllDirty();
}

// Sprite pixels that fit in one canvas unit: a 200 pixel-per-unit sprite on a 100 reference gives
// 2, so a 20 pixel border takes 10 units. Without a sprite or canvas, 100 stands in for its
// figure.
float SlicedFilledImage::pixelsPerUnit() const
{
    const Engine::Sprite* active = activeSprite();
    const float spritePixels = active ? active->PixelsPerUnit() : 100;
    const Engine::Canvas* canvas = HasGameObject() ? GetCanvas() : nullptr;
    const float reference = canvas ? canvas->ReferencePixelsPerUnit() : 100;
    const float value = spritePixels / reference * m_PixelsPerUnitMultiplier;
    // A sprite or canvas authored with 0 pixels per unit would put infinities into the mesh.
    return Finite(value) && value > 0 ? value : 1;
}

bool SlicedFilledImage::hasBorder() const
{
    const Engine::Sprite* active = activeSprite();
    return active && !active->Border().IsZero();
}

const Engine::TextureData* SlicedFilledImage::MainTexture() const
{
    const Engine::Sprite* active = activeSprite();
    return active && active->TextureHandle() ? &active->Texture() : nullptr;
}

float SlicedFilledImage::PreferredWidth() const
{
    const Engine::Sprite* active = activeSprite();
    return active ? active->MinSize().x / pixelsPerUnit() : 0;
}

float SlicedFilledImage::PreferredHeight() const
{
    const Engine::Sprite* active = activeSprite();
    return active ? active->MinSize().y / pixelsPerUnit() : 0;
}

// With no active sprite the base graphic draws, and the fill amount has no effect on it.
void SlicedFilledImage::OnPopulateMesh(Engine::VertexHelper& vh)
{
    if (!activeSprite())
    {
        Graphic::OnPopulateMesh(vh);
        return;
    }
    // Cleared before the early return, so an empty fill or a missing texture leaves no old quads
    // behind.
    vh.Clear();
    // A sprite still waiting for its texture has no coordinates to draw with yet.
    if (m_FillAmount < 0.001f || !activeSprite()->TextureHandle())
        return;
    if (hasBorder())
        GenerateSliced(vh);
    else
        GenerateSimple(vh);
    // A rect that is itself not a number (a broken layout) draws nothing rather than garbage.
    for (const Engine::UIVertex& vertex : vh.Vertices())
        if (!Finite(vertex.position.x) || !Finite(vertex.position.y) || !Finite(vertex.uv.x) || !Finite(vertex.uv.y))
        {
            vh.Clear();
            return;
        }
}

// Draws one quad inset by the sprite's padding, scaled to the rect. With a sprite 100 wide, left
// padding 10 and a rect 200 wide, the quad starts 20 in from the left. The fill is measured across
// this inset quad, not the whole rect.
void SlicedFilledImage::GenerateSimple(Engine::VertexHelper& vh) const
{
    const Engine::Sprite& active = *activeSprite();
    const Rect rect = GetPixelAdjustedRect();
    const Engine::SpriteBorder& padding = active.Padding();
    const float spriteWidth = std::round(active.GetRect().width);
    const float spriteHeight = std::round(active.GetRect().height);
    // A sprite less than half a pixel wide has no padding to measure.
    const float left = spriteWidth > 0 ? padding.left / spriteWidth : 0;
    const float right = spriteWidth > 0 ? (spriteWidth - padding.right) / spriteWidth : 1;
    const float bottom = spriteHeight > 0 ? padding.bottom / spriteHeight : 0;
    const float top = spriteHeight > 0 ? (spriteHeight - padding.top) / spriteHeight : 1;
    const Rect outer = active.OuterUV();
    AddFilledQuad(vh,
                  {rect.x + rect.width * left, rect.y + rect.height * bottom, rect.x + rect.width * right,
                   rect.y + rect.height * top},
                  {outer.XMin(), outer.YMin(), outer.XMax(), outer.YMax()}, m_FillAmount);
}

// Works out the lines that cut the rect into nine cells, with matching texture coordinates. Both
// the mesh and the hit test use it, so they agree on where each cell lies. An active sprite is
// required.
SlicedFilledImage::Grid SlicedFilledImage::SlicedGrid(const Rect& rect) const
{
    const Engine::Sprite& active = *activeSprite();
    const float ppu = pixelsPerUnit();
    Engine::SpriteBorder border = active.Border();
    border = {border.left / ppu, border.bottom / ppu, border.right / ppu, border.top / ppu};
    const float horizontal = border.left + border.right;
    if (horizontal > 0 && rect.width < horizontal)
    {
        // Borders too wide for the rect shrink in proportion so the inner lines meet instead of
        // crossing: 30 and 10 in a width of 20 become 15 and 5. A negative width counts as 0.
        const float ratio = std::max(0.0f, rect.width) / horizontal;
        border.left *= ratio;
        border.right *= ratio;
    }
    const float vertical = border.bottom + border.top;
    if (vertical > 0 && rect.height < vertical)
    {
        const float ratio = std::max(0.0f, rect.height) / vertical;
        border.bottom *= ratio;
        border.top *= ratio;
    }
    const Engine::SpriteBorder& padding = active.Padding();
    const Rect outer = active.OuterUV();
    const Rect inner = active.InnerUV();
    // The outer lines are inset by the padding and the inner ones by the border, both from the
    // rect's edges.
    return {{rect.x + padding.left / ppu, rect.x + border.left, rect.XMax() - border.right,
             rect.XMax() - padding.right / ppu},
            {rect.y + padding.bottom / ppu, rect.y + border.bottom, rect.YMax() - border.top,
             rect.YMax() - padding.top / ppu},
            {outer.XMin(), inner.XMin(), inner.XMax(), outer.XMax()},
            {outer.YMin(), inner.YMin(), inner.YMax(), outer.YMax()}};
}

void SlicedFilledImage::GenerateSliced(Engine::VertexHelper& vh) const
{
    const Grid grid = SlicedGrid(GetPixelAdjustedRect());
    const bool horizontal = m_FillDirection == FillDirection::Right || m_FillDirection == FillDirection::Left;
    const std::array<float, 4>& lines = horizontal ? grid.x : grid.y;
    const float start = lines[0];
    const float total = lines[3] - lines[0];
    // A grid of no extent would divide by zero; with 1 here its cells simply get a span of 0.
    const float overTotal = total > 0 ? 1 / total : 1;
    const bool fromFarSide = m_FillDirection == FillDirection::Left || m_FillDirection == FillDirection::Down;
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y)
        {
            if (!m_FillCenter && x == 1 && y == 1)
                continue;
            const int cell = horizontal ? x : y;
            float sliceStart = (lines[cell] - start) * overTotal;
            float sliceEnd = (lines[cell + 1] - start) * overTotal;
            if (fromFarSide)
            {
                // Measures from the opposite edge, so 0 to 0.1 becomes 0.9 to 1. The old start is
                // saved first because the next line overwrites it.
                const float nearEnd = 1 - sliceStart;
                sliceStart = 1 - sliceEnd;
                sliceEnd = nearEnd;
            }
            // Equality skips too, so a cell that begins exactly at the fill edge adds no empty
            // quad.
            if (sliceStart >= m_FillAmount)
                continue;
            // A cell of no extent along the fill is drawn whole: dividing by its width would give no number.
            const float span = sliceEnd - sliceStart;
            // This can exceed 1 for cells the fill has passed; AddFilledQuad draws those whole.
            const float fill = span > 0 ? (m_FillAmount - sliceStart) / span : 1;
            AddFilledQuad(vh, {grid.x[x], grid.y[y], grid.x[x + 1], grid.y[y + 1]},
                          {grid.u[x], grid.v[y], grid.u[x + 1], grid.v[y + 1]}, fill);
        }
}

// Adds one rectangle, cut to its fill. Position and texture are cut by the same share, so the
// picture is cropped rather than squeezed. The fill must not be negative, or the quad would turn
// inside out.
void SlicedFilledImage::AddFilledQuad(Engine::VertexHelper& vh, std::array<float, 4> position, std::array<float, 4> uv,
                                      float fill) const
{
    // position and uv: x min, y min, x max, y max.
    if (fill < 1)
    {
        const float width = position[2] - position[0], uvWidth = uv[2] - uv[0];
        const float height = position[3] - position[1], uvHeight = uv[3] - uv[1];
        switch (m_FillDirection)
        {
        case FillDirection::Right:
            position[2] = position[0] + width * fill;
            uv[2] = uv[0] + uvWidth * fill;
            break;
        // Left keeps the right edge and moves the left one: from 0 to 100 at a fill of 0.25, the
        // quad runs from 75 to 100.
        case FillDirection::Left:
            position[0] = position[2] - width * fill;
            uv[0] = uv[2] - uvWidth * fill;
            break;
        case FillDirection::Up:
            position[3] = position[1] + height * fill;
            uv[3] = uv[1] + uvHeight * fill;
            break;
        case FillDirection::Down:
            position[1] = position[3] - height * fill;
            uv[1] = uv[3] - uvHeight * fill;
            break;
        }
    }
    // Cells share one mesh, so indices count from the vertices already there.
    const int first = vh.CurrentVertCount();
    vh.AddVert({position[0], position[1], 0}, color, {uv[0], uv[1]});
    vh.AddVert({position[0], position[3], 0}, color, {uv[0], uv[3]});
    vh.AddVert({position[2], position[3], 0}, color, {uv[2], uv[3]});
    vh.AddVert({position[2], position[1], 0}, color, {uv[2], uv[1]});
    vh.AddTriangle(first, first + 1, first + 2);
    vh.AddTriangle(first + 2, first + 3, first);
}

// Not clamped: points before the grid's start give less than 0 and points beyond its end more than
// 1. A grid of no extent gives 0, or 1 for Left and Down.
float SlicedFilledImage::FillFractionAt(const Grid& grid, Vector2 local) const
{
    const bool horizontal = m_FillDirection == FillDirection::Right || m_FillDirection == FillDirection::Left;
    const std::array<float, 4>& lines = horizontal ? grid.x : grid.y;
    const float total = lines[3] - lines[0];
    const float along = total > 0 ? ((horizontal ? local.x : local.y) - lines[0]) / total : 0;
    return m_FillDirection == FillDirection::Left || m_FillDirection == FillDirection::Down ? 1 - along : along;
}

// Checks run from cheap to costly. A threshold of 0 or less accepts every point and one above 1
// rejects every point. Without a sprite, rect or texture there is no alpha to test, so the point
// is accepted.
bool SlicedFilledImage::IsRaycastLocationValid(Vector2 screenPoint) const
{
    if (alphaHitTestMinimumThreshold <= 0)
        return true;
    if (alphaHitTestMinimumThreshold > 1)
        return false;
    const Engine::Sprite* active = activeSprite();
    const Engine::RectTransform* rectTransform = GetRectTransform();
    if (!active || !rectTransform || !active->TextureHandle())
        return true;
    Vector2 local;
    if (!Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rectTransform, screenPoint, nullptr, local))
        return false;
    const Rect rect = GetPixelAdjustedRect();
    // Through the grid to texture coordinates: each cell maps onto its slice of the sprite.
    Grid grid = hasBorder() ? SlicedGrid(rect)
                            : Grid{{rect.XMin(), rect.XMin(), rect.XMax(), rect.XMax()},
                                   {rect.YMin(), rect.YMin(), rect.YMax(), rect.YMax()},
                                   {active->OuterUV().XMin(), active->OuterUV().XMin(), active->OuterUV().XMax(),
                                    active->OuterUV().XMax()},
                                   {active->OuterUV().YMin(), active->OuterUV().YMin(), active->OuterUV().YMax(),
                                    active->OuterUV().YMax()}};
    // The unfilled part takes no hits, whatever the sprite's alpha is there.
    if (FillFractionAt(grid, local) > m_FillAmount)
        return false;
    auto map = [](float at, const std::array<float, 4>& lines, const std::array<float, 4>& coords)
    {
        for (int i = 0; i < 3; ++i)
            if (at <= lines[i + 1] || i == 2)
            {
                const float span = lines[i + 1] - lines[i];
                const float t = span > 0 ? Engine::Mathf::Clamp01((at - lines[i]) / span) : 0;
                return coords[i] + (coords[i + 1] - coords[i]) * t;
            }
        return coords[3];
    };
    const Vector2 uv{map(local.x, grid.x, grid.u), map(local.y, grid.y, grid.v)};
    if (!active->IsReadable())
    {
        Engine::Log::Error("Using alphaHitTestMinimumThreshold greater than 0 on Image whose sprite texture cannot be "
                           "read. The texture has no pixels in memory. Also make sure to disable sprite packing for "
                           "this sprite.",
                           this);
        // Without pixels the filled part behaves as solid, so the control still responds.
        return true;
    }
    return active->AlphaAtUV(uv) >= alphaHitTestMinimumThreshold;
}

std::vector<SlicedFilledImage*>& SlicedFilledImage::TrackedImages()
{
    // Created on first use, so it does not depend on the order in which other statics are set up.
    static std::vector<SlicedFilledImage*> images;
    return images;
}

void SlicedFilledImage::OnEnable()
{
    MaskableGraphic::OnEnable();
    TrackImage();
}

void SlicedFilledImage::OnDisable()
{
    MaskableGraphic::OnDisable();
    UnTrackImage();
}

// Joins the waiting list only if the active sprite lacks its texture. The flag keeps an image from
// being listed twice, and the atlas event is subscribed to once for all images.
void SlicedFilledImage::TrackImage()
{
    const Engine::Sprite* active = activeSprite();
    if (!active || active->TextureHandle() || m_Tracked)
        return;
    if (!s_Initialized)
    {
        Engine::SpriteAtlasManager::atlasRegistered.Subscribe(&SlicedFilledImage::OnAtlasRegistered);
        s_Initialized = true;
    }
    TrackedImages().push_back(this);
    m_Tracked = true;
}

// Safe to call repeatedly: the flag turns calls for an unlisted image into no-ops.
void SlicedFilledImage::UnTrackImage()
{
    if (!m_Tracked)
        return;
    std::vector<SlicedFilledImage*>& images = TrackedImages();
    images.erase(std::remove(images.begin(), images.end(), this), images.end());
    m_Tracked = false;
}

void SlicedFilledImage::OnAtlasRegistered(Engine::SpriteAtlas& atlas)
{
    // Iterates over a copy because UnTrackImage erases from the real list during the loop.
    std::vector<SlicedFilledImage*> waiting = TrackedImages();
    for (SlicedFilledImage* image : waiting)
        if (atlas.CanBindTo(image->activeSprite()))
        {
            // The texture can now be bound, so the mesh left empty earlier must be rebuilt. Images
            // the atlas cannot serve keep waiting.
            image->SetAllDirty();
            image->UnTrackImage();
        }
}

} // namespace Corvanta::Utilities
