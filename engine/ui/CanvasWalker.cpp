#include "engine/ui/CanvasWalker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <vector>

namespace Engine
{
namespace
{

// What a walk of the tree meets, in its order, written down once per shape of the hierarchy (which objects are
// active, which behaviours exist and are enabled, in which order). What may change without a change of shape (a
// group's alpha, whether a mask shows its graphic, rects) is read when the steps are replayed.
struct Step
{
    enum class Kind : unsigned char
    {
        Canvas,  // a batch starts: canvas
        Open,    // an object with a group or a mask: group, mask, rectMask, rect
        Graphic, // graphic, rect (mask: the object's mask, which may hide it)
        Clip,    // the open object's subtree starts: clipped when its mask or rect mask is on
        Close,   // the open object's subtree ends
    };
    Kind kind = Kind::Graphic;
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    Mask* mask = nullptr;
    RectMask2D* rectMask = nullptr;
    RectTransform* rect = nullptr;
    Graphic* graphic = nullptr;
};

void Record(GameObject& object, const Canvas& batch, std::vector<Step>& steps)
{
    if (!object.ActiveSelf() || !object.IsAlive())
    {
        return;
    }
    // One pass over the object's behaviours finds what the walk needs: the first of each kind, every graphic.
    const auto behaviours = object.ComponentsOf<UIBehaviour>();
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    Mask* mask = nullptr;
    RectMask2D* rectMask = nullptr;
    bool hasGraphics = false;
    for (UIBehaviour* behaviour : behaviours)
    {
        switch (behaviour->Role())
        {
        case UIBehaviour::WalkRole::Canvas:
            canvas = canvas ? canvas : static_cast<Canvas*>(behaviour);
            break;
        case UIBehaviour::WalkRole::CanvasGroup:
            group = group ? group : static_cast<CanvasGroup*>(behaviour);
            break;
        case UIBehaviour::WalkRole::Mask:
            mask = mask ? mask : static_cast<Mask*>(behaviour);
            break;
        case UIBehaviour::WalkRole::RectMask:
            rectMask = rectMask ? rectMask : static_cast<RectMask2D*>(behaviour);
            break;
        case UIBehaviour::WalkRole::Graphic:
            hasGraphics = true;
            break;
        case UIBehaviour::WalkRole::None:
            break;
        }
    }
    if (canvas && canvas != &batch && canvas->Enabled() && canvas->DrawsSeparately())
    {
        return; // drawn in its own batch
    }
    const bool opens = group || mask || rectMask;
    if (opens)
    {
        Step open;
        open.kind = Step::Kind::Open;
        open.group = group;
        open.mask = mask;
        open.rectMask = rectMask;
        open.rect = RectTransform::Of(object.GetTransform());
        steps.push_back(open);
    }
    if (hasGraphics)
    {
        for (UIBehaviour* behaviour : behaviours)
        {
            if (behaviour->Role() == UIBehaviour::WalkRole::Graphic && behaviour->Enabled())
            {
                Step step;
                step.graphic = static_cast<Graphic*>(behaviour);
                step.mask = mask;
                step.rect = RectTransform::Of(object.GetTransform());
                steps.push_back(step);
            }
        }
    }
    if (opens)
    {
        Step clip;
        clip.kind = Step::Kind::Clip;
        steps.push_back(clip);
    }
    for (int i = 0; i < object.ChildCount(); ++i)
    {
        Record(object.ChildAt(i), batch, steps);
    }
    if (opens)
    {
        Step close;
        close.kind = Step::Kind::Close;
        steps.push_back(close);
    }
}

// What one batch's canvas tree looked like when it was last walked; written again only when the canvas says its
// tree changed since (CanvasRegistry tells it where the hierarchy changes).
struct Recording
{
    Canvas* canvas = nullptr; // identity only: a canvas that is gone is never in the batches compared with
    std::uint64_t version = 0;
    std::vector<Step> steps;
};

struct Recordings
{
    const Scene* scene = nullptr;
    std::vector<Recording> batches; // in drawing order
};

// One recording per batch of the scene, in drawing order; each one brought up to date.
const std::vector<Recording>& Steps(Scene& scene)
{
    static Recordings recordings;
    const std::vector<Canvas*>& batches = CanvasRegistry::Batches(scene);
    std::vector<Recording>& kept = recordings.batches;
    bool same = recordings.scene == &scene && kept.size() == batches.size();
    for (std::size_t i = 0; same && i < batches.size(); ++i)
    {
        same = kept[i].canvas == batches[i];
    }
    if (!same)
    {
        // The batches changed: keep what each still-present canvas had (its tree version tells whether it holds).
        std::vector<Recording> next(batches.size());
        for (std::size_t i = 0; i < batches.size(); ++i)
        {
            next[i].canvas = batches[i];
            if (recordings.scene != &scene)
            {
                continue;
            }
            for (Recording& old : kept)
            {
                if (old.canvas == batches[i])
                {
                    next[i].version = old.version;
                    next[i].steps = std::move(old.steps);
                }
            }
        }
        kept = std::move(next);
        recordings.scene = &scene;
    }
    for (Recording& recording : kept)
    {
        if (recording.version != recording.canvas->TreeVersion() || recording.steps.empty())
        {
            recording.steps.clear();
            Step begin;
            begin.kind = Step::Kind::Canvas;
            begin.canvas = recording.canvas;
            recording.steps.push_back(begin);
            Record(recording.canvas->GetGameObject(), *recording.canvas, recording.steps);
            recording.version = recording.canvas->TreeVersion();
        }
    }
    return kept;
}

// What an open object set for its subtree, to put back when it closes.
struct Frame
{
    float alpha = 1;      // the alpha in force before it
    bool masking = false; // its mask is on
    bool clipped = false; // it pushed a clip
    const Step* open = nullptr;
};

std::vector<Frame>& FrameStack()
{
    static std::vector<Frame> frames;
    return frames;
}

} // namespace

void CanvasWalker::Walk(Scene& scene, Visitor& visitor)
{
    std::vector<Frame>& frames = FrameStack();
    frames.clear();
    Canvas* batch = nullptr;
    float alpha = 1;
    for (const Recording& recording : Steps(scene))
    {
        for (const Step& step : recording.steps)
        {
            switch (step.kind)
            {
            case Step::Kind::Canvas:
            {
                if (batch)
                {
                    visitor.EndCanvas(*batch);
                }
                batch = step.canvas;
                GameObject& object = batch->GetGameObject();
                alpha = object.Parent() ? CanvasGroup::CombinedAlpha(*object.Parent()) : 1.0f;
                visitor.BeginCanvas(*batch);
                break;
            }
            case Step::Kind::Open:
            {
                Frame frame;
                frame.alpha = alpha;
                frame.open = &step;
                frame.masking = step.mask && step.mask->MaskEnabled();
                if (step.group && step.group->Enabled())
                {
                    alpha = step.group->IgnoreParentGroups() ? step.group->Alpha() : alpha * step.group->Alpha();
                }
                frames.push_back(frame);
                break;
            }
            case Step::Kind::Graphic:
            {
                const bool masking = step.mask && !frames.empty() && frames.back().masking;
                const bool hidden =
                    masking && !step.mask->ShowMaskGraphic() && step.graphic == step.mask->MaskGraphic();
                assert(step.graphic->IsActiveAndEnabled() && "a change of activity reached no canvas");
                visitor.VisitGraphic(*step.graphic, step.rect, alpha, !hidden);
                break;
            }
            case Step::Kind::Clip:
            {
                Frame& frame = frames.back();
                const Step& open = *frame.open;
                frame.clipped = open.rect && (frame.masking || (open.rectMask && open.rectMask->Enabled()));
                if (frame.clipped)
                {
                    visitor.PushClip(open.rect->WorldRect());
                }
                break;
            }
            case Step::Kind::Close:
            {
                const Frame frame = frames.back();
                frames.pop_back();
                if (frame.clipped)
                {
                    visitor.PopClip();
                }
                alpha = frame.alpha;
                break;
            }
            }
        }
    }
    if (batch)
    {
        visitor.EndCanvas(*batch);
    }
}

} // namespace Engine
