#pragma once

// The roles a component can play in the layout passes. Every layout rebuild runs four passes over
// a layout root, always in this order: horizontal input (children first), horizontal set (parents
// first), vertical input, vertical set. So widths are settled before any height is computed, and a
// text that wraps to its new width reports the height it then needs.

namespace Engine
{

// Reports the sizes it wants. A value below 0 means "no opinion"; among the elements of one object
// the highest priority with an opinion wins, ties taking the larger value.
class ILayoutElement
{
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinWidth() const { return -1; }
    virtual float PreferredWidth() const { return -1; }
    virtual float FlexibleWidth() const { return -1; }
    virtual float MinHeight() const { return -1; }
    virtual float PreferredHeight() const { return -1; }
    virtual float FlexibleHeight() const { return -1; }
    virtual int LayoutPriority() const { return 0; }
};

// Sets rect sizes and positions in the set passes.
class ILayoutController
{
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// Drives its children; a chain of groups forms one layout root.
class ILayoutGroup : public ILayoutController
{
};

// Drives its own rect (content size fitter); runs before the object's groups.
class ILayoutSelfController : public ILayoutController
{
};

// A child that its group leaves alone.
class ILayoutIgnorer
{
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool IgnoreLayout() const = 0;
};

} // namespace Engine
