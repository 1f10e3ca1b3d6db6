/*
 * Announces the player's kills. UnitOnKilled sorts each kill into first, series or common by the
 * time since the previous one, and Show flies a random phrase of that kind on a recycled element.
 * Init must come before any kill is handled, because it creates the timer and subscribes; Dispose
 * undoes both. One flag keeps a second phrase away until the first has finished.
 */
#include "game/gameplay/match/phrase_controller.h"

#include "game/gameplay/match/flying_phrase.h"
#include "game/gameplay/units/unit.h"
#include "ui/lists/recycler.h"

namespace Ravelmark::Gameplay {

using namespace Platform;
using Quorvane::UI::Recycler;

namespace {

// Relative to the parent given to Init.
constexpr Vector3 PhrasePosition{0.0f, 10.0f, 0.0f};

/// Words between two copies of an inline sprite.
struct Phrase {
    // Views are enough here, as the tables below hold string literals, which live as long as the
    // program.
    std::string_view sprite;
    std::string_view words;
};

constexpr Phrase FirstKillPhrases[] = {{"drop-of-blood", "FIRST BLOOD"}};
constexpr Phrase KillSeriesPhrases[] = {{"dizzy-face", "DOUBLE KILL"},
                                        {"skull-and-crossbones", "TRIPLE KILL"},
                                        {"coffin", "QUADRA KILL"},
                                        {"skull", "PENTA KILL"}};
constexpr Phrase CommonKillPhrases[] = {{"fire", "INSANE"},
                                        {"fire", "OMG"},
                                        {"crossed-swords", "UNSTOPPABLE"},
                                        {"high-voltage-sign", "KILLING MACHINE"},
                                        {"shield", "GLADIATOR"},
                                        {"face-stuck", "NICE"},
                                        {"thumbs-up-sign", "GOOD"},
                                        {"firecracker", "GREAT"},
                                        {"face-open-mouth", "WOW"}};

const Phrase& PickPhrase(AttackType kind) {
    switch (kind) {
        case AttackType::FirstKill: return Random::Pick(FirstKillPhrases);
        case AttackType::KillSeries: return Random::Pick(KillSeriesPhrases);
        case AttackType::CommonKill: return Random::Pick(CommonKillPhrases);
    }
    // Reached only by a value outside the enum's three, for instance one added without a case
    // above.
    throw std::out_of_range("kind: " + EnumName(kind));
}

}  // namespace

void PhraseController::Init(Component& routineHost, Transform& parent) {
    _parent = &parent;
    _timer.emplace(routineHost);
    Unit::Killed->Subscribe(this, &PhraseController::UnitOnKilled);
}

void PhraseController::Dispose() {
    // The timer exists only after Init, hence the test.
    if (_timer) _timer->Stop();
    Unit::Killed->Unsubscribe(this);
}

void PhraseController::UnitOnKilled(const KillEventArgs& args) {
    if (!args.Killer->IsPlayer()) return;
    // Must be read before Stop, which sets the duration back to zero.
    const std::chrono::seconds gap = _timer->Duration();
    _timer->Stop();
    // The timer stays stopped at zero here, so the player's next kill does not continue a series.
    if (args.Killer->GetHealth().IsDead()) return;

    // The flag turns true at the first kill that gets here, and exchange returns what it was
    // before, so this branch runs once per announcer.
    if (!std::exchange(_isFirstKill, true)) {
        Show(AttackType::FirstKill);
    } else {
        // The timer counts whole seconds, so a gap of 5.9 reads as 5 and still makes a series,
        // while 6 makes a common kill. A stopped timer reads 0, which also means common.
        Show(gap.count() > 0 && gap <= TimeBetweenKills ? AttackType::KillSeries : AttackType::CommonKill);
    }
    // Works because of the Stop above: Start refuses while a count is running.
    _timer->Start();
}

void PhraseController::Show(AttackType kind) {
    if (_isDisplayed) return;
    const Phrase& phrase = PickPhrase(kind);
    const Ref<FlyingPhrase> flying = Recycler::Get<FlyingPhrase>();
    // Leaves before the flag is set; otherwise, with no animation to clear it, later phrases would
    // be blocked.
    if (!flying) return;

    _isDisplayed = true;
    flying->GetTransform().SetParent(_parent);
    flying->GetTransform().SetLocalPosition(PhrasePosition);
    // The sprite is used twice through its index, giving fire, OMG, fire.
    flying->SetValue(fmt::format("<q={0}>{1}<q={0}>", phrase.sprite, phrase.words));
    // The announcer may be gone when the animation ends, so it is held by a reference that is
    // tested; the element is released either way.
    flying->ShowAnimation([announcer = Ref(this), flying] {
        if (announcer) announcer->_isDisplayed = false;
        Recycler::Release(flying);
    });
}

}  // namespace Ravelmark::Gameplay
