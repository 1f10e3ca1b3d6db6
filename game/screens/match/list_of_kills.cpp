/*
 * Writes a kill as a line of text that fades out by itself, and drops the row from the list
 * afterwards. OnSetData starts the delayed fade, its end raises Faded, and the handler from
 * RemoveOnceFaded takes the row out.
 */
#include "game/screens/match/list_of_kills.h"

#include "ui/extensions/text_extensions.h"
#include "ui/extensions/tween_extensions.h"

using namespace Platform;
using Ravelmark::Gameplay::KillEventArgs;

namespace {
constexpr float ReadingTime = 5.0f;  // seconds
constexpr float FadeTime = 0.3f;
}  // namespace

void KillListElement::Describe(Fields<KillListElement>& fields) {
    fields.Inherit<ListElement>();
    fields.Required("_text", &KillListElement::_text);
}

void KillListElement::OnSetData(const KillEventArgs& kill, bool) {
    // Units carry their names in upper case.
    const std::string& name = kill.Killer->Name();
    const std::string killer = kill.Killer->IsPlayer() ? fmt::format("<c=red>{}</c>", name) : name;
    // A row that has been through a fade ended at 0 and would stay invisible.
    TextExtensions::SetAlpha(*_text, 1.0f);
    _text->SetValue(fmt::format("{}   <s=1.2><q=kill></s>   {}", killer, kill.Victim->Name()));
    UITweenExtensions::DOFade(*_text, 0.0f, FadeTime).SetDelay(ReadingTime).OnComplete([this] { Faded.Raise(*this); });
}

void ListOfKills::InsertInHead(const KillEventArgs& kill) { RemoveOnceFaded(Insert<KillListElement>(0, kill)); }

void ListOfKills::Add(Ref<Quorvane::UI::ListElement> element) {
    VerticalListView::Add(element);
    RemoveOnceFaded(element.As<KillListElement>());
}

void ListOfKills::RemoveOnceFaded(Ref<KillListElement> row) {
    if (!row) return;
    row->Faded.Subscribe(this, [this](KillListElement& faded) {
        faded.Faded.Unsubscribe(this);
        // Looked up only now, as newer kills push rows down: a row inserted at 0 is at 2 after two
        // more.
        Remove(static_cast<int>(std::find(Items.begin(), Items.end(), &faded) - Items.begin()));
    });
}
