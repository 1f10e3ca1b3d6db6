#pragma once

#include "ui/lists/linear_list_view.h"

/// A vertical list whose elements stand in centred rows.
class VerticalGridView : public Quorvane::UI::VerticalListView {
public:
    /// Places the element that is about to be appended to `Items`.
    void SetItemInRow(Platform::Ref<Quorvane::UI::ListElement> element, int elementInRow);

    /// The same after a given element; the first row lies at y = 0.
    void SetPosition(Platform::Ref<Quorvane::UI::ListElement> current,
                     Platform::Ref<Quorvane::UI::ListElement> previous, int elementIndex, int elementInRow);
    using VerticalListView::SetPosition;

protected:
    /// The container stays as its template has it.
    void OnStart() override {}

private:
    void Place(Quorvane::UI::ListElement& element, Platform::Ref<Quorvane::UI::ListElement> previous, int index,
               int elementInRow, float firstRowY);
};
