/*
 * Runs the shop's three tabs and the character preview beside them. Opening, and each click on a
 * tab button, go through SelectTab, which reports the tab, raises TabSelected, moves the highlight
 * and shows the content. The selected index ties these steps together: it guards against selecting
 * a tab twice, names the button to shrink, and goes back to NoTab on closing.
 */
#include "game/screens/shop/shop_page.h"

#include "game/progression/catalogue/analytics_events.h"
#include "game/progression/characters/character_manager.h"
#include "game/progression/weapons/weapon_manager.h"
#include "game/screens/menu/character_preview.h"
#include "game/screens/menu/ui_camera_manager.h"
#include "platform/platform.h"

using namespace Platform;
using namespace Quorvane::UI;
using Ravelmark::UICameraManager;

namespace {

constexpr Vector3 CameraPosition{7.3f, 2.5f, 0.4f};
constexpr float CameraYaw = 223.0f;

constexpr Vector3 RestingSize{1.0f};
constexpr float ResizeTime = 0.2f;

void ReportOpening(int index) {
    switch (index) {
        case ShopPage::CharactersTab: AnalyticsEvents::ShopCharactersOpened(); break;
        case ShopPage::WeaponsTab: AnalyticsEvents::ShopWeaponOpened(); break;
        case ShopPage::ResourcesTab: AnalyticsEvents::ShopResourcesOpened(); break;
    }
}

}  // namespace

void ShopPage::Describe(Fields<ShopPage>& fields) {
    fields.Inherit<View>();
    fields.Required("_backButton", &ShopPage::_backButton);
    fields.Required("_characterButton", &ShopPage::_characterButton);
    fields.Required("_weaponButton", &ShopPage::_weaponButton);
    fields.Required("_shopButton", &ShopPage::_shopButton);
    fields.Required("_selectedItem", &ShopPage::_selectedItem);
    fields.Required("_tabView", &ShopPage::_tabView);
    fields.Optional("_sizeSelectedItem", &ShopPage::_sizeSelectedItem);
}

void ShopPage::OnCreate() {
    _backButton->Click.Subscribe(this, &ShopPage::BackButtonOnClick);
    for (const int index : {CharactersTab, WeaponsTab, ResourcesTab}) {
        ButtonOf(index).Click.Subscribe(this, [this, index] { SelectTab(index); });
    }
}

void ShopPage::OnOpenStart(const ViewParam* param) {
    if (!param) throw std::invalid_argument("The shop needs the view parameter \"shopTab\"");
    CharacterPreview::Instance()->SetInForeground(false);
    UICameraManager::Instance()->Move(CameraPosition, CameraYaw);
    CharacterPreview::Instance()->SetInitRotation(true);
    SelectTab(param->Get<int>("shopTab"));
}

// Completing the growth first stops it from overwriting the resting scale set next. Going back to
// NoTab lets the page reopen on the same tab: with the old index kept, SelectTab would return at
// once.
void ShopPage::OnCloseStart() {
    _tweener.Complete();
    ButtonOf(std::exchange(_selectedIndex, NoTab)).SetScale(RestingSize);
    UICameraManager::Instance()->SetInitialValuesCamera();
    CharacterPreview::Instance()->SetInitRotation(true);
    CharacterPreview::Instance()->SetCameraVisibility(true);
}

// Handlers of TabSelected run while _selectedIndex still holds the previous tab, because
// MoveSelector updates it afterwards.
void ShopPage::SelectTab(int index) {
    if (index == _selectedIndex) return;
    ReportOpening(index);
    TabSelected->Raise(index);
    MoveSelector(index);
    _tabView->Show(index, true);
    CharacterPreview::Instance()->SetCameraVisibility(index != ResourcesTab);
}

Button& ShopPage::ButtonOf(int index) const {
    switch (index) {
        case WeaponsTab: return *_weaponButton;
        case ResourcesTab: return *_shopButton;
        default: return *_characterButton;
    }
}

// Going quickly from characters to weapons to resources, the second call stops the weapon button's
// growth, finishes the character button's shrinking, then shrinks the weapon button from the size
// it had reached while the resources button grows.
void ShopPage::MoveSelector(int index) {
    _tweener.Kill();
    _tweener2.Complete();  // stopped half way, that button would stay enlarged
    // ButtonOf answers NoTab with the character button, so without this test a first opening on
    // that tab would shrink and grow one button at once.
    if (_selectedIndex != NoTab) {
        _tweener2 = Tweens::Scale(ButtonOf(_selectedIndex).GetTransform(), RestingSize, ResizeTime);
    }
    Button& button = ButtonOf(index);
    _tweener = Tweens::Scale(button.GetTransform(), _sizeSelectedItem, ResizeTime);
    // The marker jumps to the button but keeps its own z, so its depth does not change.
    _selectedItem->SetLocalPosition(WithZ(button.LocalPosition2D(), _selectedItem->LocalPosition().z));
    _selectedIndex = index;
}

// A card can be previewed without being owned, so the model and weapon in use are put back before
// the page closes.
void ShopPage::BackButtonOnClick() {
    CharacterPreview::Instance()->UpdateModel(CharacterManager::CurrentCharacterData());
    CharacterPreview::Instance()->SetWeapon(WeaponManager::Current());
    Close();
}
