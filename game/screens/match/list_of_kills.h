#pragma once

#include "game/gameplay/units/unit.h"
#include "text/text.h"
#include "ui/lists/linear_list_view.h"

/// A row of the kill feed, which fades after a while.
class KillListElement final : public Quorvane::UI::ListElementOf<Ravelmark::Gameplay::KillEventArgs> {
public:
    Platform::Event<KillListElement&> Faded;

    static void Describe(Platform::Fields<KillListElement>& fields);

private:
    void OnSetData(const Ravelmark::Gameplay::KillEventArgs& kill, bool asFloating) override;

    Platform::Ref<Quorvane::UI::Text> _text;
};

/// The kill feed: the latest kills, newest on top.
class ListOfKills final : public Quorvane::UI::VerticalListView {
public:
    void InsertInHead(const Ravelmark::Gameplay::KillEventArgs& kill);

    using VerticalListView::Add;
    void Add(Platform::Ref<Quorvane::UI::ListElement> element) override;

private:
    void RemoveOnceFaded(Platform::Ref<KillListElement> row);
};
