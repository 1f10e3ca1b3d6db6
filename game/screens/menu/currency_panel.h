#pragma once

#include "game/progression/catalogue/sounds.h"
#include "game/progression/profile/currency_manager.h"
#include "game/screens/widgets/button.h"
#include "ui/core/camera_anchor.h"

namespace Quorvane::UI {

/// The bar with the coins and the gems at the top of the menus. Money that comes from somewhere flies into it.
class CurrencyPanel final : public Platform::Component {
public:
    static void Describe(Platform::Fields<CurrencyPanel>& fields);

    /// Empty until the scene "Main" has loaded.
    static Platform::Ref<CurrencyPanel> Instance() { return *_instance; }

    Platform::Ref<UI::CameraAnchor> CameraAnchor();
    void SetVisible(bool visible) { CameraAnchor()->SetOffsetY(visible ? _showPositionY : _hidePositionY); }

private:
    /// How one currency is shown.
    struct Counter {
        Platform::Ref<Text> text;
        Platform::Ref<Platform::Transform> icon;
        int (*balance)();
        std::string_view flightEffect;
        SoundsNames flightSound;
        SoundsNames changeSound;

        void Refresh() const { text->SetValue(std::to_string(balance())); }
    };

    void OnWake() override;
    void OnStart() override;

    void Follow(CurrencyManager::ChangeEvent& changed, const Counter& counter);
    Platform::Task<> ShowChange(Counter counter, CurrencyManager::Position source);

    static inline Platform::Global<Platform::Ref<CurrencyPanel>> _instance;

    Platform::Ref<Platform::Transform> _coinsIcon;
    Platform::Ref<Platform::Transform> _gemsIcon;
    Platform::Ref<Text> _coinsText;
    Platform::Ref<Text> _crystalsText;
    Platform::Ref<Button> _coinButton;
    Platform::Ref<Button> _gemsButton;
    float _showPositionY = -62.4f;  // pixels from the top of the screen
    float _hidePositionY = 400.0f;

    Platform::Ref<UI::CameraAnchor> _cameraAnchor;
};

}  // namespace Quorvane::UI
