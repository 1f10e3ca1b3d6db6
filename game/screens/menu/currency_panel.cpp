/*
 * Keeps the coin and gem counters in step with the balances and opens the shop's resources from
 * both buttons. OnStart hands a Counter for each currency to Follow, which subscribes ShowChange
 * to later changes and draws the present balance. A change with a source plays a flight to the
 * icon first and updates the number afterwards; one without updates it at once.
 */
#include "game/screens/menu/currency_panel.h"

#include "foundation/sound/sound_manager.h"
#include "game/gameplay/feedback/flight_fx.h"
#include "game/progression/catalogue/effects.h"
#include "game/screens/menu/menu_navigation.h"

using namespace Platform;

namespace Quorvane::UI {

void CurrencyPanel::Describe(Fields<CurrencyPanel>& fields) {
    fields.Required("_coinsIcon", &CurrencyPanel::_coinsIcon);
    fields.Required("_gemsIcon", &CurrencyPanel::_gemsIcon);
    fields.Optional("_coinsText", &CurrencyPanel::_coinsText);
    fields.Optional("_crystalsText", &CurrencyPanel::_crystalsText);
    fields.Required("_coinButton", &CurrencyPanel::_coinButton);
    fields.Required("_gemsButton", &CurrencyPanel::_gemsButton);
    fields.Optional("_showPositionY", &CurrencyPanel::_showPositionY);
    fields.Optional("_hidePositionY", &CurrencyPanel::_hidePositionY);
}

Ref<CameraAnchor> CurrencyPanel::CameraAnchor() {
    if (!_cameraAnchor) _cameraAnchor = GetComponent<UI::CameraAnchor>();
    return _cameraAnchor;
}

void CurrencyPanel::OnWake() {
    *_instance = this;
    for (const Ref<Button>& button : {_coinButton, _gemsButton}) {
        button->Click.Subscribe([] { MenuNavigation::OpenShop(MenuNavigation::ShopSection::Resources); });
    }
}

void CurrencyPanel::OnStart() {
    Follow(*CurrencyManager::CoinsChanged,
           {_coinsText, _coinsIcon, CurrencyManager::Coins, Effects::Others::FlightCoins, SoundsNames::CoinsBuy,
            SoundsNames::AddCoins});
    Follow(*CurrencyManager::GemsChanged, {_crystalsText, _gemsIcon, CurrencyManager::Gems, Effects::Others::FlightGems,
                                           SoundsNames::GemsBuy, SoundsNames::AddGems});
}

void CurrencyPanel::Follow(CurrencyManager::ChangeEvent& changed, const Counter& counter) {
    // The texts are optional: a panel without one shows and plays nothing for that currency.
    if (!counter.text) return;
    changed.Subscribe(this,
                      [this, counter](int, int, CurrencyManager::Position source) { ShowChange(counter, source); });
    counter.Refresh();
}

// Takes the counter by value, as it is still needed after the wait.
Task<> CurrencyPanel::ShowChange(Counter counter, CurrencyManager::Position source) {
    SoundManager::PlaySound(Sounds::Get(source ? counter.flightSound : counter.changeSound));
    // With 100 coins, a gain of 50 in flight and then 10 without a source, the number goes to 160
    // at once and the landing writes 160 again.
    if (source) {
        co_await Ravelmark::Gameplay::FlightFx::Flight(std::string(counter.flightEffect), *source,
                                                       counter.icon->Position());
    }
    counter.Refresh();  // the balance of now: it may have changed again during the flight
}

}  // namespace Quorvane::UI
