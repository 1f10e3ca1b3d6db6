/*
 * Brings a fighter into the match and drives it from frame to frame. SetUnitData gives it a
 * character, full health and a base speed; after that the physics step turns a player's stored
 * input into velocity, while a bot moves by its navigation agent. OnUpdate passes state and speed
 * to the animator, whose events come back through OnAnimationEvent. Health, the animation state
 * and the brain flag tie these together: death stops movement, SetState decides which state may
 * follow which, and switching the brain off halts player and bot alike.
 */
#include "game/gameplay/units/unit.h"

#include "game/gameplay/bots/near_sensor.h"
#include "game/gameplay/feedback/health_bar.h"
#include "game/gameplay/feedback/play_sound.h"
#include "game/gameplay/feedback/unit_effects.h"
#include "game/gameplay/match/game_instance.h"
#include "game/gameplay/units/animation_parameters.h"
#include "game/progression/characters/characters_config.h"
#include "game/progression/characters/unit_data.h"
#include "game/progression/profile/player_data.h"
#include "platform/behaviour/behaviour_tree.h"
#include "platform/core/unicode.h"
#include "platform/input/haptics.h"
#include "platform/navigation/nav_agent.h"
#include "platform/particles/particle_system.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "text/text.h"

namespace Ravelmark::Gameplay {

using namespace Platform;

namespace {

constexpr float SlowestBaseSpeed = 4.0f;
constexpr float FastestBaseSpeed = 5.0f;
constexpr float BacklightAlpha = 0.5f;
constexpr ShaderProperty SeeThroughOpacity{"_SeeThroughOpacity"};
constexpr std::size_t OutlineMaterial = 1;
constexpr float OutlineOpacity = 0.5f;

}  // namespace

void Unit::Describe(Fields<Unit>& fields) {
    fields.Required("_modelRenderer", &Unit::_modelRenderer);
    fields.Required("_baseHealth", &Unit::_baseHealth);
    fields.Required("_speed", &Unit::_speed);
    fields.Required("Body", &Unit::_body);
    fields.Required("Collider", &Unit::_capsule);
    fields.Required("Animations", &Unit::_animations);
    fields.Required("HealthBar", &Unit::_healthBar);
    fields.Required("_weapon", &Unit::_weapon);
    // Optional fields can be empty, so _effects and _crown are tested before use and the run sound
    // goes through PlayIfSet; required ones such as _weapon are used unchecked.
    fields.Optional("_effects", &Unit::_effects);
    fields.Required("_backLight", &Unit::_backLight);
    fields.Optional("NearSensor", &Unit::_nearSensor);
    fields.Required("_nameText", &Unit::_nameText);
    fields.Required("_levelText", &Unit::_levelText);
    fields.Optional("_crown", &Unit::_crown);
    fields.Optional("_runAudioSource", &Unit::_runAudioSource);
    fields.Required("_damageAudio", &Unit::_damageAudio);
    fields.Optional("_ghostAudio", &Unit::_ghostAudio);
    fields.Optional("_levelUpAudio", &Unit::_levelUpAudio);
    fields.Required("_levelUpFX", &Unit::_levelUpFX);

    fields.Optional("SkillCooldown", &Unit::_skillCooldown);
    fields.Required("_dashHitLayerMask", &Unit::_dashHitLayerMask);
    fields.Required("_suffocationFogLayerMask", &Unit::_suffocationFogLayerMask);
    fields.Required("_dashFX", &Unit::_dashFX);
    fields.Required("_gravitySkillFX", &Unit::_gravitySkillFX);
    fields.Required("_powerAttackFX", &Unit::_powerAttackFX);
    fields.Required("_suffocationTrail", &Unit::_suffocationTrail);
    fields.Required("_whirlwindFX", &Unit::_whirlwindFX);
    fields.Optional("_dashAudio", &Unit::_dashAudio);
    fields.Optional("_gravityAudio", &Unit::_gravityAudio);
    fields.Optional("_attackSource", &Unit::_attackSource);
    fields.Optional("_suffocationFogAudio", &Unit::_suffocationFogAudio);
    fields.Optional("_whirlwindAudio", &Unit::_whirlwindAudio);
}

void Unit::OnWake() {
    _brainTree = GetComponent<BehaviourTree>();
    _navigationAgent = GetComponent<NavAgent>();
    if (_crown) _crown->SetActive(false);
    _currentSpeed = _speed;
    SetHealth(_baseHealth);
    _healthBar->Init(Cam());
    _level.Updated.Subscribe(this, &Unit::LevelOnChanged);
}

float Unit::Distance(const Ref<Unit>& first, const Ref<Unit>& second) {
    return first && second ? Length(Flat(first->Position() - second->Position())) : std::numeric_limits<float>::max();
}

const Ref<Platform::Camera>& Unit::Cam() {
    if (!_cam) _cam = Platform::Camera::Main();
    return _cam;
}

// The player flag must be set before this call, since it decides which name is used. Registration
// comes last, when name, health and speed are ready.
void Unit::SetUnitData(const UnitData& data, GameInstance& gameInstance) {
    _name = Unicode::ToUpper(_isPlayer ? PlayerData::Name() : data.Name);
    _nameText->SetValue(_name);
    _modelRenderer->SetSharedMesh(data.BaseData->Skin);

    // Both speeds start equal, between 4 and 5. Writing _currentSpeed afresh drops what buffs had
    // added, so the list is cleared with it: a buff released later is not found and takes nothing
    // off the new speed.
    _currentSpeed = _speed = Random::Range(SlowestBaseSpeed, FastestBaseSpeed);
    _bodyBuffs.Clear();
    _weapon->ForgetBuffs();

    _baseHealth = Health(data.Health);
    SetHealth(_baseHealth);
    _healthBar->Init(Cam());
    _healthBar->Show();
    gameInstance.RegisterUnit(*this);
}

void Unit::SetBacklightColor() {
    const Color color{Random::Value(), Random::Value(), Random::Value(), BacklightAlpha};
    _backLight->OwnMaterial().SetColor(Material::TintColor, color);
}

void Unit::PlayerControllerAttached(PlayerController& controller) { _playerController = &controller; }

void Unit::SetMovementVector(const Vector2& movement) {
    // Screen up becomes forward: (0, 1) is stored as (0, 0, 1). Ignoring input while dead keeps
    // the zero vector that Die left, so a revived unit does not walk off by itself.
    if (_health.IsAlive()) _movementVector = {movement.x, 0.0f, movement.y};
}

void Unit::SetAttack() {
    if (_health.IsDead() || _weapon->IsRecharged()) return;
    _weapon->AttackPrepare();
    SetState(CharacterAnimationState::Attack);
    if (_isPlayer) Haptics::Pulse(Haptics::Impact::Light);
}

void Unit::OnPhysicsStep() {
    if (_health.IsDead()) {
        _body->SetVelocity({});
    } else if (_playerController) {
        FollowPlayerInput();
    }
}

void Unit::FollowPlayerInput() {
    // Input written here would overwrite the velocity that a running knock-back has set.
    if (DashIsUsed() || _hitReactionRoutine.IsRunning() || !_brainActive) return;

    const float yaw = Cam() ? Cam()->GetTransform().EulerAngles().y : 0.0f;
    const bool isRooted = _state == CharacterAnimationState::PowerAttack;
    // Normalizing makes a diagonal (1, 1) no faster than (1, 0), and a half push (0.5, 0) just as
    // fast. A power attack replaces the input with zero, which stops the unit and keeps its
    // facing.
    const Vector3 direction = isRooted ? Vector3() : Normalized(AngleAxis(yaw, Axis::Up) * _movementVector);
    _body->SetVelocity(direction * _currentSpeed);
    if (direction != Vector3()) GetTransform().SetRotation(LookRotation(direction));
}

void Unit::OnUpdate() {
    _animations->SetInteger(AnimationParameters::State, static_cast<int>(_state));
    if (_state == CharacterAnimationState::Die) return;

    Vector3 velocity;
    if (_isPlayer) {
        // With the brain off the speed stays 0, so a knock-back is not reported to the animator as
        // movement.
        if (_brainActive) velocity = _body->Velocity();
    } else if (_navigationAgent) {
        velocity = _navigationAgent->Velocity();
    }
    _animations->SetFloat(AnimationParameters::Speed, SquaredLength(velocity));
    // At base speed 4 with 2 gained from buffs the factor is 6 / 4 = 1.5. A base of 0 gives 1
    // instead of a division by zero.
    _animations->SetFloat(AnimationParameters::MovementSpeedFactor, _speed > 0.0f ? _currentSpeed / _speed : 1.0f);
}

void Unit::SetState(CharacterAnimationState state) {
    using enum CharacterAnimationState;
    // Nothing follows Die here; Revive gets out of it by writing _state itself. A flinch is taken
    // only from Idle, so hits do not break off an attack, and neither kind of attack replaces the
    // other. An accepted change to a state other than PowerAttack also calls off a power attack
    // still waiting for its window.
    const bool isRefused = _state == Die || (state == TakeDamage && _state != Idle) ||
                           (state == Attack && _state == PowerAttack) ||
                           (state == PowerAttack && (_state == Attack || _state == TakeDamage));
    if (isRefused) return;
    if (state != PowerAttack) CancelPendingPowerAttack();
    _state = state;
}

void Unit::OnAnimationEvent(std::string_view name) {
    // Events are matched by text, so renaming a handler method does not change the name expected
    // here. Other names are ignored.
    if (name == "OnRun") {
        PlayIfSet(_runAudioSource);
    } else if (name == "OnActivePowerAttackAnimationHandler") {
        OnActivePowerAttackAnimationHandler();
    } else if (name == "OnDeActivePowerAttackAnimationHandler") {
        OnDeActivePowerAttackAnimationHandler();
    }
}

void Unit::EnableBrain(bool force) {
    _body->SetVelocity({});
    // Revive needs the force, because it runs while _health is still dead. The end of a knock-back
    // passes false, so a unit killed in the meantime stays off.
    if (_health.IsDead() && !force) return;
    _brainActive = true;
    if (_isPlayer) return;
    if (_navigationAgent) {
        _navigationAgent->SetEnabled(true);
        _navigationAgent->SetStopped(false);
    }
    if (_brainTree) _brainTree->SetEnabled(true);
}

void Unit::DisableBrain() {
    if (!_isPlayer && _brainTree) _brainTree->SetEnabled(false);
    if (!_isPlayer && _navigationAgent) {
        // The agent is halted while still enabled, and only if it stands on the mesh. EnableBrain
        // goes the other way round, enabling it before lifting the halt.
        if (_navigationAgent->IsOnMesh()) _navigationAgent->SetStopped(true);
        _navigationAgent->SetEnabled(false);
    }
    _brainActive = false;
    _body->SetVelocity({});
}

void Unit::EnableHighlight() { SetOutlineOpacity(OutlineOpacity); }

void Unit::DisableHighlight() { SetOutlineOpacity(0.0f); }

void Unit::SetOutlineOpacity(float opacity) {
    // The model and the weapon must both carry the outline as their second material, index 1.
    _modelRenderer->OwnMaterial(OutlineMaterial).SetFloat(SeeThroughOpacity, opacity);
    _weapon->GetMeshRenderer()->OwnMaterial(OutlineMaterial).SetFloat(SeeThroughOpacity, opacity);
}

void Unit::LevelOnChanged(const LevelEventArgs& args) {
    if (!args.IsNewLevel) return;
    PlayIfSet(_levelUpAudio);
    _levelUpFX->Play();
    _levelText->SetValue(std::to_string(args.Level));
    if (_isPlayer) return;

    // A bot takes one of its offers at random straight away; for the player no bonus is applied
    // here.
    const std::vector<BonusType> offers = BonusController::GetRandom(*this);
    BonusController::Apply(*this, Random::Pick(offers));
}

void Unit::OnReleased() {
    _healthBar->Show();
    EnableHighlight();
}

}  // namespace Ravelmark::Gameplay
