/*
 * Adds cards to a grid whose row width is a described field, so the code that adds a card need not
 * know the width.
 */
#pragma once

#include "game/screens/widgets/vertical_grid_view.h"

/// The grid of cards in a collection tab.
class WeaponList final : public VerticalGridView {
public:
    static void Describe(Platform::Fields<WeaponList>& fields) {
        fields.Inherit<VerticalGridView>();
        fields.Required("_elementInRow", &WeaponList::_elementInRow);
    }

    void Add(Platform::Ref<Quorvane::UI::ListElement> element) override {
        SetItemInRow(element, _elementInRow);
        Items.Add(element);
    }

private:
    int _elementInRow = 1;
};
