/*
 * Gives typed access to an action asset whose contents are looked up by name. ControlActions owns
 * the asset, and Character() hands out a light view that finds the map and its actions anew at
 * each call. A user either passes a receiver to SetCallbacks or subscribes to single actions, then
 * calls Enable. The calls that reach the asset go through GetAsset, so after Dispose they throw
 * std::bad_optional_access.
 */
#pragma once

#include "platform/input/action_asset.h"

namespace Ravelmark::Gameplay {

/// Hears every notification of the character's actions.
class ICharacterActions {
public:
    using Context = Platform::InputAction::Context;

    virtual void OnMovement(const Context& context) = 0;
    virtual void OnAttack(const Context& context) = 0;
    virtual void OnActiveSkillSuffocation(const Context& context) = 0;
    virtual void OnActiveSkillDash(const Context& context) = 0;
    virtual void OnActiveSkillWhirlwind(const Context& context) = 0;
    virtual void OnActiveSkillPowerAttack(const Context& context) = 0;
    virtual void OnActiveSkillGravity(const Context& context) = 0;

protected:
    // Protected and not virtual, so a receiver cannot be deleted through this interface; whoever
    // made it keeps its ownership.
    ~ICharacterActions() = default;
};

/// The game's one action map, "Character": movement, the attack and the five skills.
class ControlActions {
public:
    /// A view of the map.
    class CharacterActions {
    public:
        // Keeps a reference, so the view must not outlive the ControlActions it came from.
        explicit CharacterActions(ControlActions& owner) : _owner(owner) {}

        // The name must match the map's name in the JSON text in control_actions.cpp.
        Platform::ActionMap& Get() const { return _owner.GetAsset().FindMap("Character"); }
        Platform::InputAction& Movement() const { return Get().Find("Movement"); }
        Platform::InputAction& Attack() const { return Get().Find("Attack"); }
        Platform::InputAction& ActiveSkillSuffocation() const { return Get().Find("Active Skill Suffocation"); }
        Platform::InputAction& ActiveSkillDash() const { return Get().Find("Active Skill Dash"); }
        Platform::InputAction& ActiveSkillWhirlwind() const { return Get().Find("Active Skill Whirlwind"); }
        Platform::InputAction& ActiveSkillPowerAttack() const { return Get().Find("Active Skill Power Attack"); }
        Platform::InputAction& ActiveSkillGravity() const { return Get().Find("Active Skill Gravity"); }

        void Enable() const { Get().Enable(); }
        void Disable() const { Get().Disable(); }
        bool IsEnabled() const { return Get().IsEnabled(); }

        /// Takes the place of the receiver before it; null for none. It must outlast its subscription.
        void SetCallbacks(ICharacterActions* receiver) const;

    private:
        ControlActions& _owner;
    };

    ControlActions();

    CharacterActions Character() { return CharacterActions(*this); }
    /// Throws once the actions are disposed of.
    Platform::ActionAsset& GetAsset() { return _asset.value(); }

    const std::optional<std::string>& BindingMask() { return GetAsset().BindingMask(); }
    // Takes the group by value and moves it on, so a caller's temporary string is not copied
    // again.
    void SetBindingMask(std::optional<std::string> group) { GetAsset().SetBindingMask(std::move(group)); }
    const std::optional<std::vector<Platform::DeviceKind>>& Devices() { return GetAsset().Devices(); }
    void SetDevices(std::optional<std::vector<Platform::DeviceKind>> devices) {
        GetAsset().SetDevices(std::move(devices));
    }
    const std::vector<std::string>& ControlSchemes() { return GetAsset().ControlSchemes(); }
    bool Contains(const Platform::InputAction& action) { return GetAsset().Contains(action); }
    std::vector<Platform::Ref<Platform::InputAction>> Actions() { return GetAsset().Actions(); }

    void Enable() { GetAsset().Enable(); }
    void Disable() { GetAsset().Disable(); }
    // Final, as no method here fills the optional again.
    void Dispose() { _asset.reset(); }

private:
    std::optional<Platform::ActionAsset> _asset;
    // Declared after the asset and so destroyed before it, which ends the subscriptions while the
    // actions still exist, unless Dispose has already emptied the asset.
    std::optional<Platform::Object> _callbackOwner;  // the receiver's subscriptions end with it
};

}  // namespace Ravelmark::Gameplay
