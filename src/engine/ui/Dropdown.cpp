/*
 * Builds the list anew from plain UI objects at each opening and destroys it at closing, so rows
 * show the options and looks of that moment. `Open` makes a canvas with its own sorting order,
 * then a backdrop, then a scrolling window with one button for each option. A tap on a row closes
 * the list and goes through `SetValue`, which alone raises `onValueChanged`; a tap on the backdrop
 * only closes. `m_list` doubles as the mark that the list is open.
 */
#include "engine/ui/Dropdown.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selection.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace Stage {
namespace {

constexpr int listSortingOrder = 30000;
constexpr Color chosenRowTint{0.85f, 0.85f, 0.85f};

RectTransform& AddStretchedChild(const Object& parent, std::string name) {
    RectTransform& child = RectTransform::Of(*Object::Create(std::move(name), &parent.GetTransform()));
    child.GetObject().SetLayer(parent.GetLayer());
    child.StretchOverParent();
    return child;
}

// The root canvas's rectangle, in an element's own space.
Rect CanvasAround(const Component& element) {
    // The element must have a canvas on or above it. Corners 0 and 2 lie diagonally across from
    // each other.
    const std::array<Vec3, 4> corners = element.GetComponentInParents<Canvas>()->Root().Rectangle().WorldCorners();
    const Transform& space = element.GetTransform();
    return Rect::FromCorners(space.PointToLocal(corners[0]), space.PointToLocal(corners[2]));
}

}  // namespace

void Dropdown::Describe(Type<Dropdown>& type) {
    type.Base<Selectable>()
        .Field("options", &Dropdown::m_options)
        .Field("value", &Dropdown::m_value)
        .Field("caption", &Dropdown::caption)
        .Field("onValueChanged", &Dropdown::onValueChanged)
        .Operation("SetValue", &Dropdown::SetValue);
}

void Dropdown::SetValue(int value) {
    const int allowed = Allowed(value);
    // The new value is stored before any handler runs; choosing the present one again raises
    // nothing.
    if (std::exchange(m_value, allowed) == allowed) return;
    ShowValue();
    onValueChanged.Raise(m_value);
}

void Dropdown::OnPointerClick(const PointerEvent& event) {
    if (Accepts(event)) Open();
}

void Dropdown::OnCreate() {
    Selectable::OnCreate();
    if (!caption) caption = GetComponentInChildren<Text>();
    ShowValue();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The component can be switched off while its object stays active, and the list would then
    // remain open.
    Destroy(m_list);
}

int Dropdown::Allowed(int value) const {
    // With three options 7 becomes 2; with none, the inner `max` lifts the upper bound from -1 to
    // 0.
    return Clamp(value, 0, std::max(static_cast<int>(m_options.size()) - 1, 0));
}

void Dropdown::ShowValue() {
    if (caption && !m_options.empty()) caption->SetContent(m_options[m_value]);
}

void Dropdown::Open() {
    if (m_list || m_options.empty()) return;
    m_list = &AddStretchedChild(GetObject(), "List").GetObject();
    m_list->AddComponent<Canvas>([this](Canvas& canvas) {
        canvas.overrideSorting = true;
        canvas.sortingLayer = GetComponentInParents<Canvas>()->Root().sortingLayer;
        canvas.sortingOrder = listSortingOrder;
    });
    // Comes before the rows, so that it is drawn under them and hit only where they are not.
    AddBackdrop();
    Object& rows = AddRows();
    for (int option = 0; option < std::ssize(m_options); ++option) {
        Selectable& row = AddRow(rows, option);
        if (option == m_value && Selection::Get().IsShown()) row.Select();
    }
}

void Dropdown::Close() {
    // Takes the selection back from the row before that row is destroyed.
    if (Selection::Get().IsShown()) Select();
    DestroyNow(m_list);
}

// Unseen and as large as the canvas: a tap beside the list closes it.
void Dropdown::AddBackdrop() {
    RectTransform& backdrop = AddStretchedChild(*m_list, "Backdrop");
    const Rect canvas = CanvasAround(backdrop);
    backdrop.SetSize(canvas.Size());
    backdrop.SetAnchoredPosition(canvas.Center());
    // A clear graphic is not drawn but can still be hit, which the button relies on.
    backdrop.GetObject().AddComponent<UiImage>()->color = Colors::clear;
    const Ref<Button> button = backdrop.GetObject().AddComponent<Button>();
    button->navigation = Navigation::None;
    button->onClick.Join(this, &Dropdown::Close);
}

// Under the dropdown, unless they fit better above it; they scroll when they fit in neither place.
Object& Dropdown::AddRows() {
    const Rect own = RectTransform::Of(GetObject()).LocalRect();
    const Rect canvas = CanvasAround(*this);
    const float wanted = own.height * static_cast<float>(m_options.size());
    const float below = own.Min().y - canvas.Min().y;
    const float above = canvas.Max().y - own.Max().y;
    // Ten rows of 30 want 300. With 200 below and 400 above they open upwards in full; with 200
    // below and 150 above they stay below, in a window of 200 that scrolls.
    const bool upwards = below < wanted && above > below;
    const float height = std::min(wanted, upwards ? above : below);

    RectTransform& window = AddStretchedChild(*m_list, "Window");
    // Vertical spans count down from the top edge of the dropdown, which the list covers.
    window.SetSpan(Vertical, upwards ? -height : own.height, height);
    window.SetSpan(Horizontal, 0, own.width);
    RectTransform& rows = AddStretchedChild(window.GetObject(), "Rows");
    // Starts scrolled just far enough to show the chosen row: with ten rows of 30 in a window of
    // 200, option 7 ends at 240, so the rows move up by 40. Option 2 ends at 90 and needs no move.
    rows.SetSpan(Vertical, -Clamp(own.height * static_cast<float>(m_value + 1) - height, 0, wanted - height), wanted);
    rows.SetSpan(Horizontal, 0, own.width);
    window.GetObject().AddComponent<RectMask>();
    window.GetObject().AddComponent<ScrollView>()->content = &rows;
    return rows.GetObject();
}

Selectable& Dropdown::AddRow(Object& rows, int option) {
    const Vec2 size = RectTransform::Of(GetObject()).Size();
    RectTransform& row = AddStretchedChild(rows, m_options[option]);
    row.SetSpan(Vertical, size.y * static_cast<float>(option), size.y);
    row.SetSpan(Horizontal, 0, size.x);

    const Ref<UiImage> image = row.GetObject().AddComponent<UiImage>();
    if (const Ref<UiImage> model = targetGraphic.As<UiImage>()) {
        image->SetSprite(model->GetSprite());
        image->drawMode = model->drawMode;
        image->color = model->color;
    }
    RectTransform& labelBox = AddStretchedChild(row.GetObject(), "Label");
    labelBox.SetWidth(caption->Rectangle().Width());
    const Ref<Text> label = labelBox.GetObject().AddComponent<Text>();
    label->SetFormat(caption->Format());
    label->SetContent(m_options[option]);
    label->color = caption->color;

    const Ref<Button> button = row.GetObject().AddComponent<Button>();
    button->colors = colors;
    if (option == m_value) button->colors.normal = colors.normal * chosenRowTint;
    button->onClick.Join(this, [this, option] {
        Close();
        SetValue(option);
    });
    return *button;
}

}  // namespace Stage
