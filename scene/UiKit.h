#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

#include <string>
#include <vector>

namespace Engine
{
class Button;
class Image;
class LayoutElement;
class RectTransform;
class Text;
} // namespace Engine

namespace Corvanta
{

// The recurring pieces of the game's screens, in the dark theme built from the game's text colours. Every piece is
// made to sit in a vertical list (its parent's layout group sizes it): it carries a layout element with its
// preferred height, and fills the list's width.
class UiKit
{
public:
    // Palette.
    static const Engine::Color Background; // behind everything
    static const Engine::Color Bar;        // the timeline bar and the tab bar
    static const Engine::Color CardFace;   // rows, cards and foldout headers
    static const Engine::Color ButtonFace;
    static const Engine::Color SelectedFace; // the open tab's button
    static const Engine::Color TextColour;   // #CCCCCC, the game's neutral text
    static const Engine::Color Muted;        // #A5A5A5, units
    static const Engine::Color Green;        // #98C560, values
    static const Engine::Color Orange;       // #C69B60, scaled values
    static const Engine::Color Red;          // #C56260, unaffordable or stopped

    // Sizes in canvas units (1080 x 1920 reference), chosen for a phone held in one hand.
    static constexpr float TitleSize = 50;
    static constexpr float HeadingSize = 42;
    static constexpr float BodySize = 36;
    static constexpr float SmallSize = 30;
    static constexpr float RowHeight = 120;
    static constexpr float ButtonHeight = 96;
    static constexpr float InfoButtonSize = 72; // the square arrow button that opens a row's information
    static constexpr float Spacing = 16;
    static constexpr float LineSpacing = 6; // between the lines of a row or a card
    static constexpr float BuyButtonWidth = 260;
    static constexpr float OwnedWidth = 440; // a producer's count at the end of its name line
    static constexpr float Padding = 24;
    static constexpr int Radius = 18;
    // The fixed strips of the game screen.
    static constexpr float TimelineBarHeight = 400;
    static constexpr float GoalLineHeight = 84;
    // One wheel notch in the layer view: about three lines of body text.
    static constexpr float WheelStep = 110;
    static constexpr float TabBarHeight = 176;

    static Engine::RectTransform& RectOf(Engine::GameObject& object);
    // The object's layout element (added when missing) with the sizes given; a value below 0 leaves that size.
    static Engine::LayoutElement& Size(Engine::GameObject& object, float preferredWidth, float preferredHeight,
                                       float flexibleWidth = -1);
    // A height the object never goes below, taller when its content asks for more.
    static Engine::LayoutElement& MinHeight(Engine::GameObject& object, float height);

    // A column or a row whose children are laid out by it. Both grow with their children: a row's height is the
    // least it takes, so a label that wraps makes it taller and moves what follows down.
    static Engine::GameObject& MakeColumn(Engine::GameObject& parent, std::string name, float spacing = Spacing,
                                          Engine::RectOffset padding = {});
    static Engine::GameObject& MakeRow(Engine::GameObject& parent, std::string name, float minHeight,
                                       float spacing = Spacing, Engine::RectOffset padding = {});
    // A rounded background on the object itself.
    static Engine::Image& AddBackground(Engine::GameObject& object, Engine::Color colour, int radius = Radius);

    // A text (rich text on) whose height follows its content when it sits in a column.
    static Engine::Text& MakeText(Engine::GameObject& parent, std::string name, std::string text,
                                  float fontSize = BodySize,
                                  Engine::TextAnchor alignment = Engine::TextAnchor::MiddleLeft,
                                  Engine::Color colour = TextColour);
    // A small muted text: what a realm or a control does, or a producer's lore.
    static Engine::Text& MakeNote(Engine::GameObject& parent, std::string text, std::string name = "Note");
    // A button with a centred label; width below 0 lets a row or column size it.
    static Engine::Button& MakeButton(Engine::GameObject& parent, std::string name, std::string label,
                                      float width = 300, float height = ButtonHeight, float fontSize = BodySize);
    static Engine::Text& LabelOf(Engine::Button& button);

    // A text the game rewrites while it runs (a count, a rate, a cost). It keeps room for that many lines, so a
    // number that changes its digits lays nothing out again; a longer text makes its row taller. A width below 0
    // takes the room its row leaves.
    static Engine::Text& MakeSteadyText(Engine::GameObject& parent, std::string name, float lines, float fontSize,
                                        float width = -1, Engine::TextAnchor alignment = Engine::TextAnchor::UpperLeft);
    // A square button showing only an arrow, the expander of a row's information; closed at first (pointing down).
    static Engine::Button& MakeArrowButton(Engine::GameObject& parent, std::string name, Engine::Image*& arrow,
                                           float size = InfoButtonSize);
    // A rounded track with a fill from the left, empty at first; returns the fill.
    static Engine::Image& MakeBar(Engine::GameObject& parent, std::string name, float height, Engine::Color fill,
                                  Engine::Color track = Bar, int radius = 10);

    // A header button with a title and an arrow, above a content column that the header opens and closes (wire it
    // with a foldout manager, or toggle `content` yourself).
    struct Foldout
    {
        Engine::GameObject* root = nullptr;
        Engine::Button* header = nullptr;
        Engine::Text* title = nullptr;
        Engine::Image* arrow = nullptr;
        Engine::GameObject* content = nullptr;
    };
    static Foldout MakeFoldout(Engine::GameObject& parent, std::string name, std::string title);
    // A realm's own opening behaviour (its FoldoutButton, FoldoutPanel and expandedImage) on the foldout, wired.
    template <class Behaviour> static Behaviour& AddFoldoutBehaviour(const Foldout& foldout)
    {
        auto& behaviour = foldout.root->AddComponent<Behaviour>();
        behaviour.FoldoutButton = foldout.header;
        behaviour.FoldoutPanel = foldout.content;
        behaviour.expandedImage = foldout.arrow;
        return behaviour;
    }

    // A rounded card with a heading and a body column.
    struct Card
    {
        Engine::GameObject* root = nullptr;
        Engine::Text* title = nullptr;
        Engine::GameObject* body = nullptr;
    };
    static Card MakeCard(Engine::GameObject& parent, std::string name, std::string title);
    // The card at the top of a realm's panel: its name and a note on how the realm works.
    static Card MakeIntroCard(Engine::GameObject& parent, std::string title, std::string note);
};

} // namespace Corvanta
