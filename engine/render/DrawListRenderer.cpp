/*
 * Replays a list of draw commands, in order, through an SDL renderer. Clip commands change a stack
 * that is mirrored into SDL's clip rect, and fills and text are culled against its top entry
 * before anything is sent. Text is shaped, looked up in the glyph atlas and sent as one batch of
 * quads per atlas page. Uploaded textures stay cached by id across frames, while the scratch
 * vectors are refilled on each use and carry no meaning between draws.
 */
#include "engine/render/DrawListRenderer.h"

#include "engine/render/ColorConversion.h"
#include "engine/render/QuadOrder.h"
#include "engine/render/RoundedRectSpans.h"
#include "engine/render/ShakeJitter.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace Engine
{

namespace
{
// 32-bit FNV-1a hash. It gives a shaking run a seed that depends only on its text, so the same
// string shakes the same way each time it is drawn.
std::uint32_t Fnv1a(std::string_view text)
{
    std::uint32_t h = 2166136261u;
    for (const char c : text)
    {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return h;
}

SDL_Rect ToSdl(const ClipStack::Rect& r)
{
    return {r.x, r.y, r.width, r.height};
}
} // namespace

DrawListRenderer::DrawListRenderer(SDL_Renderer* renderer, FontLibrary& fonts)
    : renderer(renderer), fonts(fonts), atlas(renderer, fonts)
{
}

DrawListRenderer::~DrawListRenderer()
{
    // The SDL renderer must still be alive here, since destroying it also frees the textures made
    // from it.
    for (auto& [id, uploaded] : textures)
        SDL_DestroyTexture(uploaded.texture);
}

void DrawListRenderer::Draw(const DrawList& list, float time)
{
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    // Starting from the full output each time means a push left unmatched by the previous list
    // cannot clip this one.
    clips.Reset({0, 0, width, height});
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);

    for (const DrawCommand& command : list.Commands())
    {
        switch (command.type)
        {
        case DrawCommandType::PushClip:
            clips.Push(command.rect);
            ApplyClip();
            continue;
        case DrawCommandType::PopClip:
            clips.Pop();
            ApplyClip();
            continue;
        default:
            break;
        }
        // An empty clip must skip the draw: SDL reads a zero-sized clip rect as "no clipping".
        if (clips.Empty())
            continue;
        switch (command.type)
        {
        case DrawCommandType::FillRect:
            FillRect(command.rect, command.color);
            break;
        case DrawCommandType::RoundedRect:
            RoundedRect(command.rect, command.cornerRadius, command.color);
            break;
        case DrawCommandType::Triangles:
            Triangles(command);
            break;
        case DrawCommandType::Text:
            Text(command.text, time);
            break;
        default:
            break;
        }
    }
    // Leaves SDL unclipped even when the list ended inside a clip, so whatever the caller draws
    // next is not cut off.
    SDL_RenderSetClipRect(renderer, nullptr);
}

void DrawListRenderer::ApplyClip()
{
    // With nothing pushed, SDL's clip is switched off. It is also off for an empty clip, where
    // Draw skips the drawing commands instead, so both halves are needed.
    if (clips.Clipping() && !clips.Empty())
    {
        const SDL_Rect rect = ToSdl(clips.Current());
        SDL_RenderSetClipRect(renderer, &rect);
    }
    else
        SDL_RenderSetClipRect(renderer, nullptr);
}

bool DrawListRenderer::Visible(const ClipStack::Rect& bounds) const
{
    const auto overlap = ClipStack::Intersect(bounds, clips.Current());
    return overlap.width > 0 && overlap.height > 0;
}

void DrawListRenderer::FillRect(const ScreenRect& rect, const Color& color)
{
    const SDL_Color c = ColorConversion::ToSdl(color);
    const ClipStack::Rect box = ClipStack::ToPixels(rect);
    // The test uses the rounded box that is actually filled, so a rect thinner than half a pixel
    // can round to zero width and is skipped.
    if (c.a == 0 || !Visible(box))
        return;
    const SDL_Rect r = ToSdl(box);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(renderer, &r);
}

void DrawListRenderer::RoundedRect(const ScreenRect& rect, float radius, const Color& color)
{
    const SDL_Color c = ColorConversion::ToSdl(color);
    if (c.a == 0 || !Visible(ClipStack::ToPixels(rect)))
        return;
    // The shape is broken into plain rects and filled in one call. The shared span vector is
    // handed over for reuse, so its storage survives from one panel to the next.
    RoundedRectSpans::Build(rect, radius, spans);
    sdlRects.clear();
    for (const auto& span : spans)
        sdlRects.push_back(ToSdl(span));
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    SDL_RenderFillRects(renderer, sdlRects.data(), static_cast<int>(sdlRects.size()));
}

void DrawListRenderer::Triangles(const DrawCommand& command)
{
    // Drops a trailing partial triangle: 8 vertices give 8 / 3 * 3 = 6.
    const std::size_t count = command.vertices.size() / 3 * 3;
    if (count == 0)
        return;
    SDL_Texture* texture = nullptr;
    // Id 0 means untextured. A null texture, from here or from a failed upload, makes SDL fill the
    // triangles with their vertex colours alone.
    if (command.texture && command.texture->id != 0)
        texture = TextureFor(*command.texture);
    vertices.clear();
    for (std::size_t i = 0; i < count; ++i)
    {
        const Vertex& v = command.vertices[i];
        // One NaN or infinite position discards the whole command, not just its triangle; nothing
        // has been sent to SDL yet at this point.
        if (!std::isfinite(v.x) || !std::isfinite(v.y))
            return;
        vertices.push_back({{v.x, v.y}, ColorConversion::ToSdl(v.color), {v.u, v.v}});
    }
    QuadOrder::Normalise(vertices);
    SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

// Returns the cached upload for this id, or creates one. The match is on id and size only, so
// changed pixels under the same id and size keep showing the old upload; new content needs a new
// id.
SDL_Texture* DrawListRenderer::TextureFor(const TextureData& data)
{
    auto found = textures.find(data.id);
    if (found != textures.end() && found->second.width == data.width && found->second.height == data.height)
        return found->second.texture;
    // Rejects sizes outside 1 to 8192 and buffers shorter than width * height * 4 bytes, which the
    // upload below would read past. The product is taken in size_t so it cannot overflow int. An
    // earlier upload under this id is left in place.
    if (data.width <= 0 || data.height <= 0 || data.width > 8192 || data.height > 8192 ||
        data.rgba.size() < static_cast<std::size_t>(data.width) * static_cast<std::size_t>(data.height) * 4)
        return nullptr;
    // Same id but a new size: the old texture has to be destroyed before its map entry goes, as
    // the entry holds the only pointer to it.
    if (found != textures.end())
    {
        SDL_DestroyTexture(found->second.texture);
        textures.erase(found);
    }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, data.width, data.height);
    if (!texture)
        return nullptr;
    SDL_UpdateTexture(texture, nullptr, data.rgba.data(), data.width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    textures.emplace(data.id, UploadedTexture{texture, data.width, data.height});
    return texture;
}

// Draws one line of text: reject by height, shape, fetch atlas entries, then build quads. The
// batches are sent before returning, so text keeps its place in the draw order relative to
// neighbouring commands.
void DrawListRenderer::Text(const TextRun& run, float time)
{
    const SDL_Color c = ColorConversion::ToSdl(run.color);
    if (c.a == 0 || run.utf8.empty() || !std::isfinite(run.x) || !std::isfinite(run.baseline))
        return;
    const int size = FontLibrary::PixelSize(run.fontSize);
    const bool bold = FontLibrary::UsesBold(run.bold, run.fontWeight);

    // Cheap reject of runs wholly above or below the clip (long scrolled lists).
    const int ascent = fonts.Ascent(bold, size);
    const int lineSkip = fonts.LineSkip(bold, size);
    const float shake = std::isfinite(run.shakeAmplitude) ? std::max(0.0f, run.shakeAmplitude) : 0.0f;
    // Highest pixel the line may reach, shake included. With baseline 100, ascent 15 and shake 2
    // this is 83; a line skip of 19 then puts the lower bound at 83 + 19 + 4 = 106.
    const int top = static_cast<int>(std::floor(run.baseline - ascent - shake));
    const auto& clip = clips.Current();
    if (top > clip.y + clip.height || top + lineSkip + static_cast<int>(std::ceil(shake * 2)) < clip.y)
        return;

    TextShaper::Shape(fonts, run.utf8, size, bold, run.monospaceAdvance, &placed);

    // Look every glyph up first: if the atlas starts over midway, earlier entries are stale.
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        // An unchanged generation after the loop shows that no lookup reset the atlas. If one did,
        // the whole run is looked up again against the new pages.
        const std::uint64_t generation = atlas.Generation();
        glyphEntries.clear();
        for (const auto& glyph : placed)
            glyphEntries.push_back(atlas.Find(bold, size, glyph.codepoint));
        if (atlas.Generation() == generation)
            break;
    }

    // This vector grows but never shrinks, so after an atlas reset it can hold more slots than
    // there are pages.
    if (pageVertices.size() < static_cast<std::size_t>(atlas.PageCount()))
        pageVertices.resize(static_cast<std::size_t>(atlas.PageCount()));
    for (auto& page : pageVertices)
        page.clear();

    const float texel = 1.0f / static_cast<float>(atlas.PageSize());
    const std::uint32_t seed = shake > 0.0f ? Fnv1a(run.utf8) : 0;
    for (std::size_t i = 0; i < placed.size(); ++i)
    {
        const GlyphAtlas::Entry& entry = glyphEntries[i];
        // Entries without a page have no image to draw, but the pen positions from shaping already
        // include their advance.
        if (entry.page < 0 || entry.page >= atlas.PageCount())
            continue;
        ShakeJitter::Offset jitter;
        if (shake > 0.0f)
            jitter = ShakeJitter::At(time, placed[i].index, seed, shake);
        // Whole-pixel placement keeps glyphs as crisp as they were rasterised.
        const float x = std::round(run.x + placed[i].penX + jitter.x) + static_cast<float>(entry.offsetX);
        const float y = std::round(run.baseline + jitter.y) + static_cast<float>(entry.offsetY);
        const float w = static_cast<float>(entry.source.w);
        const float h = static_cast<float>(entry.source.h);
        // Culls single glyphs, which saves vertices on long runs that cross the side of the clip.
        // Glyphs partly inside are kept and cut by SDL's clip rect.
        if (x > clip.x + clip.width || x + w < clip.x || y > clip.y + clip.height || y + h < clip.y)
            continue;
        const float u0 = static_cast<float>(entry.source.x) * texel;
        const float v0 = static_cast<float>(entry.source.y) * texel;
        const float u1 = static_cast<float>(entry.source.x + entry.source.w) * texel;
        const float v1 = static_cast<float>(entry.source.y + entry.source.h) * texel;
        auto& out = pageVertices[static_cast<std::size_t>(entry.page)];
        const SDL_Vertex topLeft{{x, y}, c, {u0, v0}};
        const SDL_Vertex topRight{{x + w, y}, c, {u1, v0}};
        const SDL_Vertex bottomLeft{{x, y + h}, c, {u0, v1}};
        const SDL_Vertex bottomRight{{x + w, y + h}, c, {u1, v1}};
        // Split along the top-left to bottom-right diagonal (see QuadOrder).
        out.insert(out.end(), {topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft});
    }
    // Both bounds are needed because the vector can be longer than the current page list.
    for (std::size_t page = 0; page < pageVertices.size() && page < static_cast<std::size_t>(atlas.PageCount()); ++page)
        if (!pageVertices[page].empty())
            SDL_RenderGeometry(renderer, atlas.Page(static_cast<int>(page)), pageVertices[page].data(),
                               static_cast<int>(pageVertices[page].size()), nullptr, 0);
}

} // namespace Engine
