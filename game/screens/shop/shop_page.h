#pragma once

#include "game/screens/bases/page.h"
#include "game/screens/menu/menu_navigation.h"
#include "game/screens/widgets/button.h"
#include "platform/tween/tween.h"
#include "ui/widgets/tabs.h"

/// The menu page that sells characters, weapons and coins. It opens on the tab that its "shopTab" parameter names.
class ShopPage final : public Quorvane::UI::Page {
public:
    static constexpr int CharactersTab = static_cast<int>(MenuNavigation::ShopSection::Characters);
    static constexpr int WeaponsTab = static_cast<int>(MenuNavigation::ShopSection::Weapons);
    static constexpr int ResourcesTab = static_cast<int>(MenuNavigation::ShopSection::Resources);

    /// Raised with the index of each newly selected tab.
    static inline Platform::Global<Platform::Event<int>> TabSelected;

    static void Describe(Platform::Fields<ShopPage>& fields);

    void SelectTab(int index);

private:
    static constexpr int NoTab = -1;

    void OnCreate() override;
    void OnOpenStart(const Quorvane::UI::ViewParam* param) override;
    void OnCloseStart() override;

    Button& ButtonOf(int index) const;
    void MoveSelector(int index);
    void BackButtonOnClick();

    Platform::Ref<Button> _backButton;
    Platform::Ref<Button> _characterButton;
    Platform::Ref<Button> _weaponButton;
    Platform::Ref<Button> _shopButton;
    Platform::Ref<Platform::Transform> _selectedItem;
    Platform::Ref<Quorvane::UI::TabView> _tabView;
    Platform::Vector3 _sizeSelectedItem{1.15f, 1.15f, 1.0f};

    int _selectedIndex = NoTab;
    Platform::Tween _tweener;   // grows the selected tab's button
    Platform::Tween _tweener2;  // shrinks the one before
};
