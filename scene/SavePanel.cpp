/*
 * Offers the save actions as a column of buttons with a status line, either as a box in the
 * screen's corner or inside an existing list. Both builders walk the same table, which links each
 * button to its label, its color, the SavePanel method it calls and the field that keeps it.
 * Resetting preferences and exporting run at once, while importing and wiping first store an
 * action and open a dialog; Confirm runs that action and Cancel drops it. The work itself is done
 * by the Oracle, looked up at the moment it is needed.
 */
#include "scene/SavePanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteFactory.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "src/Oracle.h"

namespace Corvanta
{

namespace
{

using Engine::Button;
using Engine::Color;
using Engine::GameObject;
using Engine::Image;
using Engine::RectTransform;
using Engine::Scene;
using Engine::Text;
using Engine::Vector2;

const Color PanelColor = Color::FromRgba8(22, 26, 38, 235);
const Color ButtonColor = Color::FromRgba8(58, 70, 98);
const Color DangerColor = Color::FromRgba8(120, 52, 52);
// Black at an alpha of 160 out of 255, about 63 percent, so the screen behind the dialog is
// darkened but still visible.
const Color DimColor = Color::FromRgba8(0, 0, 0, 160);
// Opaque: the question must not show the settings through it.
const Color DialogColor = Color::FromRgba8(22, 26, 38);
const Color LabelColor = Color::FromRgba8(0xCC, 0xCC, 0xCC);

constexpr float Padding = 24;
constexpr float ButtonHeight = 100;
constexpr float Spacing = 16;
constexpr float PanelWidth = 460;
constexpr float StatusHeight = 90;
constexpr float DialogWidth = 860;
constexpr float DialogPadding = 56;
constexpr float MessageHeight = 220;
constexpr float DialogButtonWidth = 340;
constexpr float DialogButtonGap = 60;

// Valid only for objects created with a RectTransform, as those in this code are: static_cast does
// not check the type.
RectTransform& RectOf(GameObject& object)
{
    return static_cast<RectTransform&>(object.GetTransform());
}

// A rect placed by its top-left corner inside the parent's top edge.
void PlaceFromTop(GameObject& object, float top, float height, float inset)
{
    RectTransform& rect = RectOf(object);
    // The anchors span the parent's whole top edge, so the width follows the parent. The y axis
    // points up, which is why a distance down from the top is a negative position.
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetAnchoredPosition({0, -top});
    // With stretched anchors the x value is added to the parent's width, so a negative one shrinks
    // it. In a 460 wide panel with an inset of 24 the child is 460 - 48 = 412 wide.
    rect.SetSizeDelta({-2 * inset, height});
}

Image& AddBackground(GameObject& object, Color color, int radius)
{
    Image& image = object.AddComponent<Image>();
    image.SetSprite(radius > 0 ? Engine::SpriteFactory::RoundedRect(radius) : Engine::SpriteFactory::White());
    // Slicing keeps the rounded corners at their own size while the middle stretches. The plain
    // white sprite used for radius 0 has no corners to preserve.
    image.SetType(radius > 0 ? Image::Type::Sliced : Image::Type::Simple);
    image.SetColor(color);
    return image;
}

Text& AddLabel(Scene& scene, GameObject& parent, const std::string& text, float size)
{
    GameObject& object = scene.CreateObject<RectTransform>("Label", &parent);
    RectOf(object).FillParent();
    // Takes 32 off the filled width so that long text does not touch the edges.
    RectOf(object).SetSizeDelta({-2 * Spacing, 0});
    Text& label = object.AddComponent<Text>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetAlignment(Engine::TextAnchor::MiddleCenter);
    label.SetColor(LabelColor);
    // Pointer events pass through the text to the graphic beneath it; otherwise the label would
    // catch them in front of its button.
    label.SetRaycastTarget(false);
    return label;
}

// Makes the button, its face and its label, but sets neither size nor position: the caller must
// place it, by anchors or by a layout element.
Button& AddButton(Scene& scene, GameObject& parent, const std::string& name, const std::string& label, Color color)
{
    GameObject& object = scene.CreateObject<RectTransform>(name, &parent);
    Image& background = AddBackground(object, color, 16);
    Button& button = object.AddComponent<Button>();
    button.SetTargetGraphic(&background);
    AddLabel(scene, object, label, 38);
    return button;
}

} // namespace

namespace
{

// Holds pointers to members rather than bound callbacks, so one constant table can serve any
// SavePanel instance.
struct Entry
{
    const char* name;
    const char* label;
    Color color;
    void (SavePanel::*action)();
    Engine::Ref<Button> SavePanel::*field;
};

// The table's order is the order on screen. Its colors are copied while the file's globals are
// initialized, which runs from top to bottom, so the color constants must stay above it.
const Entry Entries[] = {
    {"WipePreferencesButton", "Reset preferences", ButtonColor, &SavePanel::WipePreferences,
     &SavePanel::wipePreferencesButton},
    {"ExportButton", "Export save", ButtonColor, &SavePanel::Export, &SavePanel::exportButton},
    {"ImportButton", "Import save", ButtonColor, &SavePanel::AskImport, &SavePanel::importButton},
    {"WipeAllDataButton", "Wipe all data", DangerColor, &SavePanel::AskWipeAllData, &SavePanel::wipeAllDataButton},
};

// The dialog covers the whole screen so nothing behind it can be pressed while it asks.
void BuildConfirmDialog(Scene& scene, GameObject& root, SavePanel& panel)
{
    GameObject& dialog = scene.CreateObject<RectTransform>("ConfirmDialog", &root);
    RectOf(dialog).FillParent();
    AddBackground(dialog, DimColor, 0);
    GameObject& question = scene.CreateObject<RectTransform>("Question", &dialog);
    RectTransform& questionRect = RectOf(question);
    questionRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // The buttons keep the same padding from the box's edges as the message does from its top.
    questionRect.SetSizeDelta({DialogWidth, 2 * DialogPadding + MessageHeight + DialogButtonGap + ButtonHeight});
    AddBackground(question, DialogColor, 24);
    GameObject& message = scene.CreateObject<RectTransform>("Message", &question);
    PlaceFromTop(message, DialogPadding, MessageHeight, DialogPadding);
    panel.confirmText = &AddLabel(scene, message, "", 40);
    Button& yes = AddButton(scene, question, "YesButton", "Yes", DangerColor);
    Button& no = AddButton(scene, question, "NoButton", "No", ButtonColor);
    // Half of a button plus half of the gap: (340 + 60) / 2 = 200. The buttons are centered at
    // -200 and 200, so they cover -370 to -30 and 30 to 370, with 60 between them.
    const float offset = (DialogButtonWidth + DialogButtonGap) / 2;
    for (auto [button, x] : {std::pair{&yes, -offset}, std::pair{&no, offset}})
    {
        RectTransform& rect = RectOf(button->GetGameObject());
        rect.SetAnchors({0.5f, 0}, {0.5f, 0});
        rect.SetPivot({0.5f, 0});
        rect.SetAnchoredPosition({x, DialogPadding});
        rect.SetSizeDelta({DialogButtonWidth, ButtonHeight});
    }
    yes.onClick.AddPersistentListener(&panel, &SavePanel::Confirm);
    no.onClick.AddPersistentListener(&panel, &SavePanel::Cancel);
    panel.confirmYesButton = &yes;
    panel.confirmNoButton = &no;
    panel.confirmDialog = &dialog;
    // Starts hidden; AskToConfirm shows it, and Confirm and Cancel hide it again.
    dialog.SetActive(false);
}

// A root canvas above the game's screens, so the dialog covers everything.
GameObject& OverlayCanvas(Scene& scene, const char* name)
{
    // Created without a parent, so no other screen's layout or clipping applies to it.
    GameObject& root = scene.CreateObject<RectTransform>(name);
    Engine::Canvas& canvas = root.AddComponent<Engine::Canvas>();
    canvas.SetScaleMode(Engine::Canvas::ScaleMode::ScaleWithScreenSize);
    canvas.SetSortingOrder(100);
    return root;
}

} // namespace

// The free-standing form, with a canvas of its own and each rect placed by hand. The component
// sits on the canvas root, above both the box and the dialog.
SavePanel& SavePanel::Build(Scene& scene)
{
    GameObject& root = OverlayCanvas(scene, "SavePanel");
    SavePanel& panel = root.AddComponent<SavePanel>();

    GameObject& box = scene.CreateObject<RectTransform>("Panel", &root);
    const float height = 2 * Padding + 4 * ButtonHeight + 3 * Spacing + StatusHeight;
    RectTransform& boxRect = RectOf(box);
    // Both anchors and the pivot are the bottom-left corner, so the box stays there at a fixed
    // size, Padding away from both edges.
    boxRect.SetAnchors({0, 0}, {0, 0});
    boxRect.SetPivot({0, 0});
    boxRect.SetAnchoredPosition({Padding, Padding});
    boxRect.SetSizeDelta({PanelWidth, height});
    AddBackground(box, PanelColor, 24);

    float top = Padding;
    for (const Entry& entry : Entries)
    {
        Button& button = AddButton(scene, box, entry.name, entry.label, entry.color);
        PlaceFromTop(button.GetGameObject(), top, ButtonHeight, Padding);
        button.onClick.AddPersistentListener(&panel, entry.action);
        panel.*entry.field = &button;
        // Each step is 100 + 16 = 116, so the four buttons start at 24, 140, 256 and 372 below the
        // top of the box.
        top += ButtonHeight + Spacing;
    }
    GameObject& status = scene.CreateObject<RectTransform>("Status", &box);
    PlaceFromTop(status, top, StatusHeight, Padding);
    panel.statusText = &AddLabel(scene, status, "", 30);

    // Built after the box so that the dialog is the later sibling and is drawn over it.
    BuildConfirmDialog(scene, root, panel);
    return panel;
}

// The embedded form: a vertical layout group places the buttons, so they get layout elements where
// Build sets positions. The component lives on the box inside the list.
SavePanel& SavePanel::BuildInto(GameObject& list)
{
    Scene& scene = list.OwnerScene();
    GameObject& box = scene.CreateObject<RectTransform>("SavePanel", &list);
    auto& column = box.AddComponent<Engine::VerticalLayoutGroup>();
    column.SetSpacing(Spacing);
    column.SetChildForceExpandHeight(false);
    SavePanel& panel = box.AddComponent<SavePanel>();

    for (const Entry& entry : Entries)
    {
        Button& button = AddButton(scene, box, entry.name, entry.label, entry.color);
        auto& size = button.GetGameObject().AddComponent<Engine::LayoutElement>();
        // Equal minimum and preferred heights keep the button at 100 even when the list is short
        // of room.
        size.SetMinHeight(ButtonHeight);
        size.SetPreferredHeight(ButtonHeight);
        button.onClick.AddPersistentListener(&panel, entry.action);
        panel.*entry.field = &button;
    }
    GameObject& status = scene.CreateObject<RectTransform>("Status", &box);
    auto& size = status.AddComponent<Engine::LayoutElement>();
    size.SetMinHeight(StatusHeight);
    size.SetPreferredHeight(StatusHeight);
    panel.statusText = &AddLabel(scene, status, "", 30);

    // The dialog gets a root canvas of its own. As a child of the box it would become one more
    // entry in the column instead of covering the screen.
    BuildConfirmDialog(scene, OverlayCanvas(scene, "SaveDialog"), panel);
    return panel;
}

// Does nothing when the status text is not set or no longer exists, so callers need not check.
void SavePanel::SetStatus(const std::string& text)
{
    if (Text* status = statusText.Get())
        status->SetText(text);
}

void SavePanel::WipePreferences()
{
    // Without an Oracle nothing happens and the status line keeps its text, so a success message
    // never appears for work that was not attempted.
    if (Oracle* root = Oracle::oracle.Get())
    {
        root->WipePreferences();
        SetStatus("Preferences reset.");
    }
}

void SavePanel::AskWipeAllData()
{
    // The Oracle is looked up when the player confirms, not when the question is asked, so the
    // action does not hold on to an instance that may be gone by then.
    AskToConfirm("Wipe all data?\nYour whole game starts over; this cannot be undone.",
                 []
                 {
                     if (Oracle* root = Oracle::oracle.Get())
                         root->WipeAllData();
                 });
}

void SavePanel::Export()
{
    if (Oracle* root = Oracle::oracle.Get())
    {
        root->SaveToClipboard();
        SetStatus("Save copied to the clipboard.");
    }
}

void SavePanel::AskImport()
{
    // Capturing this is tied to the panel's lifetime, since the action is stored in the panel's
    // own pendingAction. A false result from LoadFromClipboard selects the message about an
    // invalid save.
    AskToConfirm("Import the save on the clipboard?\nIt replaces your current game.",
                 [this]
                 {
                     if (Oracle* root = Oracle::oracle.Get())
                         SetStatus(root->LoadFromClipboard() ? "Save imported."
                                                             : "The clipboard holds no valid save; nothing changed.");
                 });
}

// Only one question can be pending: a second call replaces both the action and the text of the
// first. The action is stored before the dialog opens, so Yes finds the one that belongs to the
// question shown.
void SavePanel::AskToConfirm(const std::string& question, std::function<void()> action)
{
    pendingAction = std::move(action);
    if (Text* text = confirmText.Get())
        text->SetText(question);
    if (GameObject* dialog = confirmDialog.Get())
    {
        dialog->SetActive(true);
        // Moves the dialog in front of siblings that were added after it was built.
        dialog->SetAsLastSibling();
    }
}

void SavePanel::Confirm()
{
    // The action is taken out and the dialog closed before it runs. An action could therefore ask
    // a new question without having it cleared or hidden afterwards, and a repeated Confirm finds
    // nothing to run. The explicit nullptr is needed because a moved-from std::function is not
    // guaranteed to be empty.
    std::function<void()> action = std::move(pendingAction);
    pendingAction = nullptr;
    if (GameObject* dialog = confirmDialog.Get())
        dialog->SetActive(false);
    if (action)
        action();
}

// Drops the stored action as well as hiding the dialog, so a later Confirm cannot run something
// the player declined.
void SavePanel::Cancel()
{
    pendingAction = nullptr;
    if (GameObject* dialog = confirmDialog.Get())
        dialog->SetActive(false);
}

} // namespace Corvanta
