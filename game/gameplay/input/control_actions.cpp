/*
 * Holds the "Character" action map as JSON text and connects its actions to a receiver. The
 * constructor builds the asset from the text, and from then on the actions are found by the names
 * written there. SetCallbacks subscribes one receiver to the seven actions under a single owner
 * object, and discards that object to end those subscriptions before another receiver takes over.
 */
#include "game/gameplay/input/control_actions.h"

namespace Ravelmark::Gameplay {
namespace {

// An action's name is a key that is used twice more, by the "action" entry of its bindings and by
// the Find call in CharacterActions, so a rename has to change all of them. A composite binding
// stands directly before its up, down, left and right parts, and only that order shows which
// composite a part belongs to. Movement has two composites, the WSAD keys and the gamepad's left
// stick, which is the control BaseScreenStick names in its ControlPath. The other six actions have
// one key each.
constexpr std::string_view Definition = R"actions({
  "name": "ControlActions",
  "maps": [{
    "name": "Character",
    "id": "e2192b09-447a-4df6-8062-a64ce8dda655",
    "actions": [
      {"name": "Movement", "type": "Value", "id": "396ed582-d8fe-4d61-9daa-2eb78440bc9e",
       "expectedControlType": "Vector2", "processors": "", "interactions": ""},
      {"name": "Attack", "type": "Button", "id": "7666d7b5-5172-4e76-8af5-9681a0e2b44c",
       "expectedControlType": "Button", "processors": "", "interactions": ""},
      {"name": "Active Skill Suffocation", "type": "Button", "id": "1d039901-8147-4047-bab3-3adc23bd0aab",
       "expectedControlType": "", "processors": "", "interactions": ""},
      {"name": "Active Skill Dash", "type": "Button", "id": "1e6c9dde-370f-478d-b3f9-12d6f6eeb38f",
       "expectedControlType": "", "processors": "", "interactions": ""},
      {"name": "Active Skill Whirlwind", "type": "Button", "id": "3653f6e0-d323-4eed-9467-d1b2671863ee",
       "expectedControlType": "", "processors": "", "interactions": ""},
      {"name": "Active Skill Power Attack", "type": "Button", "id": "695a462b-e7be-4906-8209-34f1da4fe1b4",
       "expectedControlType": "", "processors": "", "interactions": ""},
      {"name": "Active Skill Gravity", "type": "Button", "id": "77453571-c10e-4aee-8293-e63e49875d96",
       "expectedControlType": "", "processors": "", "interactions": ""}],
    "bindings": [
      {"name": "WSAD", "id": "c61da599-1897-4b4a-b0af-6e983334e4e8", "path": "2DVector",
       "action": "Movement", "isComposite": true, "isPartOfComposite": false,
       "interactions": "", "processors": "", "groups": ""},
      {"name": "up", "id": "02eb016f-2e61-4658-bb48-5aaa3ad382df", "path": "<Keyboard>/w",
       "action": "Movement", "isComposite": false, "isPartOfComposite": true,
       "interactions": "", "processors": "", "groups": ""},
      {"name": "down", "id": "9efd1964-3918-4ba3-a180-4233d01dc4f9", "path": "<Keyboard>/s",
       "action": "Movement", "isComposite": false, "isPartOfComposite": true,
       "interactions": "", "processors": "", "groups": ""},
      {"name": "left", "id": "5ef1156b-a494-4aab-a087-07911de94a15", "path": "<Keyboard>/a",
       "action": "Movement", "isComposite": false, "isPartOfComposite": true,
       "interactions": "", "processors": "", "groups": ""},
      {"name": "right", "id": "3d7ba675-0bb2-4a81-a8a9-9d5fd6c5164a", "path": "<Keyboard>/d",
       "action": "Movement", "isComposite": false, "isPartOfComposite": true,
       "interactions": "", "processors": "", "groups": ""},
      {"name": "Left Stick", "id": "721315fd-0d6c-40e8-8951-98124fbb4901", "path": "2DVector(mode=2)",
       "action": "Movement", "isComposite": true, "isPartOfComposite": false,
       "interactions": "", "processors": "", "groups": ""},
      {"name": "up", "id": "9e57e5fa-e087-4be9-8097-1d3f42dd7463", "path": "<Gamepad>/leftStick/up",
       "action": "Movement", "isComposite": false, "isPartOfComposite": true,
       "interactions": "", "processors": "", "groups": ""},
      {"name": "down", "id": "6fe150f9-d6a8-44da-b467-bc8951d7c1bf", "path": "<Gamepad>/leftStick/down",
       "action": "Movement", "isComposite": false, "isPartOfComposite": true,
       "interactions": "", "processors": "", "groups": ""},
      {"name": "left", "id": "088c23d1-e411-4930-9acc-b4408a45c6fe", "path": "<Gamepad>/leftStick/left",
       "action": "Movement", "isComposite": false, "isPartOfComposite": true,
       "interactions": "", "processors": "", "groups": ""},
      {"name": "right", "id": "065597c7-acbc-4404-be50-a8a09d3edcd2", "path": "<Gamepad>/leftStick/right",
       "action": "Movement", "isComposite": false, "isPartOfComposite": true,
       "interactions": "", "processors": "", "groups": ""},
      {"name": "", "id": "fc7b325a-2bbb-4ac3-bb06-26c2f20e5344", "path": "<Keyboard>/space",
       "action": "Attack", "isComposite": false, "isPartOfComposite": false,
       "interactions": "", "processors": "", "groups": ""},
      {"name": "", "id": "86467f02-a67e-4675-a487-5b077435d5b8", "path": "<Keyboard>/q",
       "action": "Active Skill Suffocation", "isComposite": false, "isPartOfComposite": false,
       "interactions": "", "processors": "", "groups": ""},
      {"name": "", "id": "4a50eb9e-c127-4062-819d-99c853731af9", "path": "<Keyboard>/leftShift",
       "action": "Active Skill Dash", "isComposite": false, "isPartOfComposite": false,
       "interactions": "", "processors": "", "groups": ""},
      {"name": "", "id": "d96724c4-d3be-42be-b156-bb7d46924819", "path": "<Keyboard>/r",
       "action": "Active Skill Whirlwind", "isComposite": false, "isPartOfComposite": false,
       "interactions": "", "processors": "", "groups": ""},
      {"name": "", "id": "2a089345-50bf-40c4-bdcf-12ec52dac701", "path": "<Keyboard>/f",
       "action": "Active Skill Power Attack", "isComposite": false, "isPartOfComposite": false,
       "interactions": "", "processors": "", "groups": ""},
      {"name": "", "id": "ab5ce62f-a2a8-4235-916c-f9f307f672cb", "path": "<Keyboard>/g",
       "action": "Active Skill Gravity", "isComposite": false, "isPartOfComposite": false,
       "interactions": "", "processors": "", "groups": ""}]}],
  "controlSchemes": []
})actions";

}  // namespace

// Builds the asset in place inside the optional, so GetAsset works from construction until
// Dispose.
ControlActions::ControlActions() : _asset(std::in_place, Definition) {}

// The receiver hears Started, Performed and Cancelled through the same method, so seven actions
// make 21 subscriptions, and a receiver that wants just one of the three must tell them apart
// itself. Subscriptions made directly on the actions, as PlayerController makes them, do not hang
// on this owner and stay in place.
void ControlActions::CharacterActions::SetCallbacks(ICharacterActions* receiver) const {
    // Comes before the null test, so that null also ends the old receiver's subscriptions.
    _owner._callbackOwner.reset();
    if (!receiver) return;

    using Context = ICharacterActions::Context;
    // Each receiver gets a new owner object. It lives in ControlActions rather than in this view,
    // because Character() returns the view by value and it may be gone by the end of the
    // statement.
    const Platform::Object& owner = _owner._callbackOwner.emplace();
    // May capture by reference, since it runs only within this call. The member pointer picks the
    // receiver's method for the action.
    const auto forward = [&](Platform::InputAction& action, void (ICharacterActions::*method)(const Context&)) {
        for (auto* notification : {&action.Started, &action.Performed, &action.Cancelled}) {
            // Copies the two pointers, because the handler runs after SetCallbacks has returned,
            // when references to its parameters would dangle. The receiver itself is not copied.
            notification->Subscribe(&owner, [=](const Context& context) { (receiver->*method)(context); });
        }
    };
    // The pairs are matched by hand: the seven methods share one type, so the compiler would
    // accept an action paired with the wrong one.
    forward(Movement(), &ICharacterActions::OnMovement);
    forward(Attack(), &ICharacterActions::OnAttack);
    forward(ActiveSkillSuffocation(), &ICharacterActions::OnActiveSkillSuffocation);
    forward(ActiveSkillDash(), &ICharacterActions::OnActiveSkillDash);
    forward(ActiveSkillWhirlwind(), &ICharacterActions::OnActiveSkillWhirlwind);
    forward(ActiveSkillPowerAttack(), &ICharacterActions::OnActiveSkillPowerAttack);
    forward(ActiveSkillGravity(), &ICharacterActions::OnActiveSkillGravity);
}

}  // namespace Ravelmark::Gameplay
