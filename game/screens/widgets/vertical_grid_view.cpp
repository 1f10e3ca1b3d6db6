/*
 * Places list elements in rows of a fixed number of columns, each row centred in the list's width.
 * Both public methods parent the element first, since `Place` sets local positions, and then
 * differ in where the first row lies.
 */
#include "game/screens/widgets/vertical_grid_view.h"

using namespace Platform;
using Quorvane::UI::ListElement;

void VerticalGridView::SetItemInRow(Ref<ListElement> element, int elementInRow) {
    element->SetParent(Container);
    // `Count()` serves as the index of the new element, so this must run before it is appended.
    Place(*element, LastElement(), Count(), elementInRow, MaxY() - TopIndent() - element->Height() / 2.0f);
}

void VerticalGridView::SetPosition(Ref<ListElement> current, Ref<ListElement> previous, int elementIndex,
                                   int elementInRow) {
    current->SetParent(Container);
    Place(*current, previous, elementIndex, elementInRow, 0.0f);
}

void VerticalGridView::Place(ListElement& element, Ref<ListElement> previous, int index, int elementInRow,
                             float firstRowY) {
    // Keeps the modulo below from dividing by zero.
    const int columns = std::max(elementInRow, 1);
    const Vector2 size = element.Size();
    const float rowWidth = (size.x + Space) * static_cast<float>(columns) - Space;
    // The centre of the first column. Three columns of width 2 with a space of 0.5 make a row of
    // 7; in a width of 10 starting at -5, that gives -5 + (10 - 7 + 2) / 2 = -2.5.
    const float firstColumnX = MinX() + (Width() - rowWidth + size.x) / 2.0f;

    // The first element does not touch `previous`, which may then be empty.
    if (index <= 0) {
        element.SetLocalPosition({firstColumnX, firstRowY, 0.0f});
    } else if (index % columns == 0) {
        element.SetLocalPosition({firstColumnX, previous->LocalPosition().y - size.y - Space, 0.0f});
    } else {
        element.SetLocalPosition({previous->MaxX() + Space + size.x / 2.0f, previous->LocalPosition().y, 0.0f});
    }
}
