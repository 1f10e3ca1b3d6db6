/*
 * Runs a shop tab in which the player selects, buys and upgrades the items of a collection. The
 * derived class supplies cards and offers; this class keeps the selected card and fills the stats,
 * level and price from its `Offer`. An offer is a snapshot, so it is fetched anew after a
 * purchase. A click on a card leads through `Select` to `ShowStats`, while the buy button spends
 * coins first and then either buys or upgrades.
 */
#include "game/screens/shop/collection_tab_content.h"

#include "game/progression/catalogue/analytics_events.h"
#include "game/progression/profile/currency_manager.h"
#include "game/screens/menu/monolog.h"
#include "platform/platform.h"

using namespace Platform;
using namespace Quorvane::UI;

namespace {

constexpr Vector3 LevelPunch{0.5f};
constexpr float LevelPunchTime = 0.3f;

}  // namespace

void CollectionTabContent::Describe(Fields<CollectionTabContent>& fields) {
    fields.Required("_items", &CollectionTabContent::_items);
    fields.Required("_cardSize", &CollectionTabContent::_cardSize);
    fields.Required("_selectionFrame", &CollectionTabContent::_selectionFrame);
    fields.Optional("_ornateFrameDrop", &CollectionTabContent::_ornateFrameDrop);
    fields.Required("_speed", &CollectionTabContent::_speed);
    fields.Required("_nameText", &CollectionTabContent::_nameText);
    fields.Required("_unlockInfoText", &CollectionTabContent::_unlockInfoText);
    fields.Required("_upgradeLevelText", &CollectionTabContent::_upgradeLevelText);
    fields.Required("_buyButton", &CollectionTabContent::_buyButton);
}

// The stats are initialised before `RefreshCards`, which selects the equipped card and thereby
// already shows them. The grid must be filled by then too.
void CollectionTabContent::OnInit() {
    _buyButton->Click.Subscribe(this, &CollectionTabContent::OnBuyClick);
    _mainStat->Init();
    _speed->Init();
    FillGrid();
    RefreshCards();
}

// Returns the card so that the derived class can set its icon.
CharacterUpdateElement& CollectionTabContent::AddCard(CollectionItem item, Rarity rarity) {
    const Ref<CharacterUpdateElement> card = CharacterUpdateElement::Take(item, rarity);
    card->SetSize(_cardSize);
    card->Click.Subscribe(this, &CollectionTabContent::OnCardClick);
    _items->Add(card);
    return *card;
}

void CollectionTabContent::RefreshCards() {
    for (const Ref<ListElement>& element : _items->Items) {
        CharacterUpdateElement& card = *element.As<CharacterUpdateElement>();
        RefreshCard(card);
        // Selecting the equipped card also gives the buy button an item to work on.
        if (card.Type == Equipped()) Select(card);
    }
}

void CollectionTabContent::RefreshCard(CharacterUpdateElement& card) {
    switch (const Offer offer = OfferOf(card.Type); offer.availability) {
        case Availability::ComingSoon: card.SetComingSoon(); break;
        case Availability::Locked: card.SetUnlockLevel(offer.unlockLevel); break;
        case Availability::ForSale: card.SetPrice(offer.price); break;
        case Availability::Owned: card.SetUnlocked(); break;
    }
}

void CollectionTabContent::Select(CharacterUpdateElement& card) {
    _selectedItem = &card;
    const bool isOrnate = card.Rarity == Rarity::Epic || card.Rarity == Rarity::Legendary;
    // Epic and legendary cards have the frame lowered by the drop: a card at height 1 with a drop
    // of 0.25 puts it at 0.75.
    const Vector2 place = card.LocalPosition2D() - Vector2(0.0f, isOrnate ? _ornateFrameDrop : 0.0f);
    Transform& frame = _selectionFrame->GetTransform();
    frame.SetLocalPosition(WithZ(place, frame.LocalPosition().z));

    const Offer offer = OfferOf(card.Type);
    ShowStats(offer);
    // Choosing an owned item equips it at once; one not owned is only previewed.
    if (offer.availability == Availability::Owned) Equip(card.Type);
    Preview(card.Type);
}

// The click is reported here and not in `Select`, which also runs without a click when the cards
// are refreshed.
void CollectionTabContent::OnCardClick(CharacterUpdateElement& card) {
    Select(card);
    ReportClick(card.Type);
}

void CollectionTabContent::OnBuyClick() {
    if (!_selectedItem) return;
    const CollectionItem item = _selectedItem->Type;
    // Taken before anything changes, because it holds the price to pay and the stats from which
    // the upgrade animation starts.
    const Offer before = OfferOf(item);
    // The coins go first; if they do not suffice, the item stays as it was and a message opens.
    if (!CurrencyManager::SpendCoins(before.price)) {
        AnalyticsEvents::ShopNotEnoghCoins();
        MessageBoxManager::Open<Monolog>(ViewParam("message", "Not enough coins!"));
        return;
    }

    if (before.availability == Availability::Owned) {
        Upgrade(item);
        ShowStats(before);  // the last upgrade's animation may not have got there yet
        AnimateUpgrade(OfferOf(item));
    } else {
        // The button is visible only for owned items and those for sale, so this one is for sale.
        // The offer read after buying is an owned one and turns the button to upgrading.
        Buy(item);
        ShowStats(OfferOf(item));
    }
    RefreshCard(*_selectedItem);
}

void CollectionTabContent::ShowStats(const Offer& offer) {
    // A running upgrade animation would otherwise go on to write the former item's numbers over
    // these. The level text's scale is reset because the punch may have been cut off midway.
    _animationSequence.Kill();
    _upgradeLevelText->GetTransform().SetLocalScale(Vector3(1.0f));

    _nameText->SetValue(offer.name);
    _mainStat->Set(offer.mainStat.value, offer.mainStat.Gain());
    _speed->Set(offer.speed.value, offer.speed.Gain());
    ShowLevelAndPrice(offer);
}

void CollectionTabContent::ShowLevelAndPrice(const Offer& offer) {
    std::string obstacle;
    if (offer.availability == Availability::ComingSoon) obstacle = "Coming soon";
    if (offer.availability == Availability::Locked)
        obstacle = fmt::format("Opens at lvl <s=2.2>{}</s>", offer.unlockLevel);
    // An empty obstacle means that the item can be bought or upgraded; otherwise the text replaces
    // level and button.
    const bool isOpen = obstacle.empty();
    const std::string_view verb = offer.availability == Availability::Owned ? "UPGRADE" : "BUY";

    _unlockInfoText->SetValue(obstacle);
    _upgradeLevelText->SetValue(isOpen && offer.level ? fmt::format("Lvl <s=2.2>{}</s>", *offer.level) : "");
    _buyButton->SetVisible(isOpen);
    _buyButton->SetText(fmt::format("{}   {}   <q=coins>", verb, offer.price));
}

// Both stats absorb their gains side by side, and one without an upgraded value is left out. Level
// and price change only afterwards, followed by the punch.
void CollectionTabContent::AnimateUpgrade(const Offer& offer) {
    Sequence sequence(*this);
    if (offer.mainStat.upgraded) sequence.Join(_mainStat->Absorb(offer.mainStat.value, offer.mainStat.Gain()));
    if (offer.speed.upgraded) sequence.Join(_speed->Absorb(offer.speed.value, offer.speed.Gain()));
    // The offer is captured by value, as the callback runs after this method has returned.
    sequence.AppendCallback([this, offer] { ShowLevelAndPrice(offer); });
    sequence.Append(Tweens::PunchScale(_upgradeLevelText->GetTransform(), LevelPunch, LevelPunchTime, 0));
    // Kept so that `ShowStats` can stop it when another item is selected.
    _animationSequence = sequence;
}
