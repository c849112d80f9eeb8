/*
 * Holds the sprites and fill settings of a bar-like image and exposes them to the layout, drawing
 * and raycast systems. Settings go through setters that mark the graphic for rebuilding, and the
 * mesh and hit test both read the result. Static members let one atlas subscription serve every
 * image waiting for a texture.
 */
#pragma once

#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/MaskableGraphic.h"
#include "engine/ui/Sprite.h"

#include <array>
#include <memory>
#include <vector>

namespace Engine
{
class SpriteAtlas;
} // namespace Engine

namespace Corvanta::Utilities
{

// A nine-sliced image filled to a fraction in one direction: the fill runs across the whole sliced grid, so the
// corners and edges keep their shape while a bar grows.
class SlicedFilledImage : public Engine::Cloneable<SlicedFilledImage, Engine::MaskableGraphic>,
                          public Engine::ILayoutElement,
                          public Engine::ICanvasRaycastFilter
{
public:
    // Names the way the fill grows, so Left starts at the right edge and Down at the top.
    enum class FillDirection
    {
        Right = 0,
        Left = 1,
        Up = 2,
        Down = 3,
    };

    SlicedFilledImage() = default;
    SlicedFilledImage(const SlicedFilledImage& other);
    ~SlicedFilledImage() override;

    const std::shared_ptr<Engine::Sprite>& sprite() const { return m_Sprite; }
    void SetSprite(std::shared_ptr<Engine::Sprite> value);
    const std::shared_ptr<Engine::Sprite>& overrideSprite() const { return m_OverrideSprite; }
    void SetOverrideSprite(std::shared_ptr<Engine::Sprite> value);
    // The override wins while it is set. The pointer is borrowed from the shared pointers here, so
    // it must not be kept past a sprite change.
    Engine::Sprite* activeSprite() const { return m_OverrideSprite ? m_OverrideSprite.get() : m_Sprite.get(); }

    FillDirection fillDirection() const { return m_FillDirection; }
    void SetFillDirection(FillDirection value);
    float fillAmount() const { return m_FillAmount; }
    void SetFillAmount(float value);
    bool fillCenter() const { return m_FillCenter; }
    void SetFillCenter(bool value);
    float pixelsPerUnitMultiplier() const { return m_PixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float value);
    float pixelsPerUnit() const;
    bool hasBorder() const;
    bool IsTracked() const { return m_Tracked; }

    // Read afresh by each hit test, so changing it needs no rebuild.
    float alphaHitTestMinimumThreshold = 0;

    const Engine::TextureData* MainTexture() const override;

    float MinWidth() const override { return 0; }
    float PreferredWidth() const override;
    float FlexibleWidth() const override { return -1; }
    float MinHeight() const override { return 0; }
    float PreferredHeight() const override;
    float FlexibleHeight() const override { return -1; }
    int LayoutPriority() const override { return 0; }

    bool IsRaycastLocationValid(Engine::Vector2 screenPoint) const override;

    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnPopulateMesh(Engine::VertexHelper& vh) override;

private:
    // The sliced grid: four lines per axis (x in [0..3], y in [4..7]) with their texture coordinates.
    struct Grid
    {
        // Cell i lies between lines i and i + 1; x pairs with u, and y with v.
        std::array<float, 4> x, y, u, v;
    };
    Grid SlicedGrid(const Engine::Rect& rect) const;
    void GenerateSimple(Engine::VertexHelper& vh) const;
    void GenerateSliced(Engine::VertexHelper& vh) const;
    void AddFilledQuad(Engine::VertexHelper& vh, std::array<float, 4> position, std::array<float, 4> uv,
                       float fill) const;
    // The fill fraction at a local point measured from the grid's start in the fill direction.
    float FillFractionAt(const Grid& grid, Engine::Vector2 local) const;

    void TrackImage();
    void UnTrackImage();
    static void OnAtlasRegistered(Engine::SpriteAtlas& atlas);
    static std::vector<SlicedFilledImage*>& TrackedImages();
    // Shared by all images and never reset, so the subscription happens once.
    static inline bool s_Initialized = false;

    std::shared_ptr<Engine::Sprite> m_Sprite;
    std::shared_ptr<Engine::Sprite> m_OverrideSprite;
    FillDirection m_FillDirection = FillDirection::Right;
    // SetFillAmount keeps it within 0 to 1.
    float m_FillAmount = 1;
    bool m_FillCenter = true;
    // The setter keeps it at 0.01 or more, as sizes are divided by it.
    float m_PixelsPerUnitMultiplier = 1;
    // True exactly while this image is in the waiting list; change both together.
    bool m_Tracked = false;
};

} // namespace Corvanta::Utilities
