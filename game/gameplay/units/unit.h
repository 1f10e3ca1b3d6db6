#pragma once

#include "game/gameplay/combat/health.h"
#include "game/gameplay/feedback/hit_flash.h"
#include "game/gameplay/level/bonus_controller.h"
#include "game/gameplay/level/level.h"
#include "game/gameplay/units/character.h"
#include "game/gameplay/units/entity.h"
#include "game/gameplay/units/weapon.h"
#include "platform/animation/animator.h"
#include "platform/physics/physics.h"
#include "platform/platform.h"
#include "ui/lists/recycler.h"

class SuffocatingFog;
struct UnitData;

namespace Platform {
class BehaviourTree;
class Camera;
class NavAgent;
class ParticleSystem;
}  // namespace Platform

namespace Quorvane::UI {
class Text;
}

namespace Ravelmark::Gameplay {

class GameInstance;
class NearSensor;
class UnitEffects;

namespace UI {
class HealthBar;
}

/// The values of the animator's parameter "State".
enum class CharacterAnimationState { Idle, Attack, Die, Idle2, TakeDamage, Whirlwind, PowerAttack };

struct KillEventArgs {
    Platform::Ref<Unit> Victim;
    Platform::Ref<Unit> Killer;
};

/// A fighter of the arena: the player's hero, or a bot.
class Unit : public Entity,
             public IBuffReceiver,
             public IUnitBuffReceiver,
             public ICharacter,
             public IDamageable,
             public IDamager,
             public Quorvane::UI::IReleasable,
             public Platform::IAnimationListener {
public:
    /// A unit was killed by a unit. Raised in the midst of the death: the victim's skills still run.
    static inline Platform::Global<Platform::Event<const KillEventArgs&>> Killed;

    /// This unit took damage.
    Platform::Event<> Attacked;
    Platform::Event<const AllowSkillEventArgs&> AllowSkillAdded;
    Platform::Event<> DashActivated, GravityActivated, PowerAttackActivated, SuffocationActivated, WhirlwindActivated;
    /// The skill's cooldown began, and lasts that many seconds.
    Platform::Event<float> DashActiveCooldown, GravityActiveCooldown, PowerAttackActiveCooldown,
        SuffocationActiveCooldown, WhirlwindActiveCooldown;

    static void Describe(Platform::Fields<Unit>& fields);
    /// Along the ground; the largest float when either is missing.
    static float Distance(const Platform::Ref<Unit>& first, const Platform::Ref<Unit>& second);

    /// Makes the unit that character, at full health, and enters it in the match.
    void SetUnitData(const UnitData& data, GameInstance& gameInstance);
    void SetWeapon(const WeaponData& data) { _weapon->SetData(data); }
    void SetBacklightColor();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    bool IsPlayer() const { return _isPlayer; }
    void SetIsPlayer(bool isPlayer) { _isPlayer = isPlayer; }
    /// Units a second, with buffs.
    float Speed() const { return _currentSpeed; }
    void SetSpeed(float speed) { _currentSpeed = speed; }
    /// The body's, as of the last physics step.
    Platform::Vector3 Position() const { return _body->Position(); }

    Weapon& GetWeapon() const { return *_weapon; }
    Level& GetLevel() { return _level; }
    void SetLevel(Level level) { _level = std::move(level); }
    Platform::CapsuleCollider& GetCapsule() const { return *_capsule; }
    const Platform::Ref<PlayerController>& GetPlayerController() const { return _playerController; }
    const Platform::Ref<NearSensor>& GetNearSensor() const { return _nearSensor; }
    const Platform::Ref<Platform::NavAgent>& NavigationAgent() const { return _navigationAgent; }
    const Platform::Ref<Platform::Camera>& Cam();

    const Health& GetHealth() const { return _health; }
    /// Raises a dead unit first.
    void SetHealth(const Health& health);
    /// Back to life in place, at full health.
    void Resurrect();

    CharacterAnimationState State() const { return _state; }
    /// Ignores a request that the current state does not give way to.
    void SetState(CharacterAnimationState state);

    /// The brain is the player's input, or a bot's tree and agent. A dead unit's stays off unless forced.
    void EnableBrain(bool force);
    void DisableBrain();
    bool IsBrainActive() const { return _brainActive; }
    /// The outline that shows through scenery.
    void EnableHighlight();
    void DisableHighlight();

    void AllowSkill(SkillType skill);
    bool ContainsSkill(SkillType skill) const { return std::ranges::count(_allowedSkills, skill) > 0; }
    bool ContainsSkill(BonusType bonus) const {
        return BonusController::IsSkill(bonus) && ContainsSkill(BonusController::SkillOf(bonus));
    }
    int CountAllowedSkills() const { return static_cast<int>(_allowedSkills.size()); }
    /// One of the unlocked skills, or `None`.
    SkillType GetRandomSkill() const;
    /// Does nothing: each skill is fired by its own operation.
    void ActiveSkill(SkillType) {}
    float SkillCooldown() const { return _skillCooldown; }
    /// A skill is active from its firing to the end of its cooldown.
    bool IsDashSkillActive() const { return _dash.isActive; }
    bool IsGravitySkillActive() const { return _gravity.isActive; }
    bool IsPowerAttackSkillActive() const { return _powerAttack.isActive; }
    bool IsSuffocationSkillActive() const { return _suffocation.isActive; }
    bool IsWhirlwindSkillActive() const { return _whirlwind.isActive; }
    /// While the dash carries the unit.
    bool DashIsUsed() const { return _dash.action.IsRunning(); }

    void PlayerControllerAttached(PlayerController& controller) override;
    void PlayerControllerDeAttached(PlayerController&) override { _playerController = nullptr; }
    void SetMovementVector(const Platform::Vector2& movement) override;
    void SetAttack() override;
    void ActiveSuffocationSkill() override;
    void ActiveDashSkill() override;
    void ActiveWhirlwindSkill() override;
    void ActivePowerAttackSkill() override;
    void ActiveGravitySkill() override;

    void TakeDamage(const Damage& damage, bool byDeBuff) override;
    void OnCanceled(IDamageable&) override {}
    void OnSuccess(IDamageable&) override {}
    void OnKill(IDamageable&) override {}

    bool IsReject(const IBuff&) const override { return _health.IsDead(); }
    void OnReceive(const IBuff& buff) override;
    void OnRelease(const IBuff& buff) override;
    void OnReceive(const IUnitBuff& buff) override;
    void OnRelease(const IUnitBuff& buff) override;
    void OnTick(const IUnitTickableBuff& buff) override;
    void OnTickDeBuff(const IUnitTickableBuff& buff, Platform::Ref<IDamager> damager) override;

    void OnReleased() override;
    void OnAnimationEvent(std::string_view name) override;

protected:
    void OnWake() override;
    /// What a dead bot leaves behind.
    virtual void OnDie(const Platform::Vector3& position);

    Platform::Ref<Platform::SkinnedMeshRenderer> _modelRenderer;
    Platform::Ref<UI::HealthBar> _healthBar;

private:
    /// What a skill is doing: its action goes on until its timer, or the unit's death, ends the skill.
    struct SkillRun {
        bool isActive = false;
        Platform::RoutineHandle action;
        Platform::RoutineHandle timer;
        Platform::RoutineHandle cooldown;
    };

    void OnUpdate() override;
    void OnPhysicsStep() override;
    void FollowPlayerInput();
    void LevelOnChanged(const LevelEventArgs& args);
    void SetOutlineOpacity(float opacity);

    // unit_health.cpp
    void ShowBlow(const Damage& damage, const Platform::Vector3& hitDirection);
    Platform::Routine KnockBack(Platform::Vector3 hitDirection);
    Platform::Routine Regenerate();
    void Die(const Platform::Ref<IDamager>& damager);
    void LeaveRemains();
    void Revive();

    // unit_buffs.cpp
    void ShowBuffVisual(const IBuff& buff, bool isOn);

    // unit_skills.cpp
    bool CanFire(SkillType skill, const SkillRun& run) const;
    void BeginSkill(SkillRun& run, const Platform::Event<>& activated);
    void EndSkill(SkillRun& run, const Platform::Event<float>& cooldownStarted);
    Platform::Routine CoolDown(SkillRun* run, const Platform::Event<float>* started);
    Platform::Routine After(float seconds, void (Unit::*action)());
    void EndAllSkills();
    /// Hits the collider's owner for a multiple of the weapon's damage, unless it is this unit or among `alreadyHit`.
    void HitWithSkill(const Platform::Collider& collider, float factor, RefSet<IDamageable>* alreadyHit);
    std::span<const Platform::CastHit> CastBody(float radius, const Platform::Vector3& direction);
    std::span<const Platform::Ref<Platform::Collider>> FindAround(
        float radius, std::span<Platform::Ref<Platform::Collider>> buffer) const;
    Platform::Routine Dash();
    void EndDash();
    Platform::Routine Pull();
    Platform::Ref<Unit> AsGravityTarget(const Platform::Collider& collider) const;
    void EndGravity();
    void OnActivePowerAttackAnimationHandler();
    void OnDeActivePowerAttackAnimationHandler();
    Platform::Routine Slam();
    void CancelPendingPowerAttack();
    Platform::Routine DropFog();
    void OnFogElapsed(SuffocatingFog& fog);
    void EndSuffocation();
    Platform::Routine Whirl();
    Platform::Routine WindDown();
    void EndWhirlwind();

    Health _baseHealth;
    float _speed = 0.0f;  // without buffs
    Platform::Ref<Platform::RigidBody> _body;
    Platform::Ref<Platform::CapsuleCollider> _capsule;
    Platform::Ref<Platform::Animator> _animations;
    Platform::Ref<Weapon> _weapon;
    Platform::Ref<UnitEffects> _effects;
    Platform::Ref<Platform::Renderer> _backLight;
    Platform::Ref<NearSensor> _nearSensor;
    Platform::Ref<Quorvane::UI::Text> _nameText, _levelText;
    Platform::Ref<Platform::SceneObject> _crown;
    Platform::Ref<Platform::AudioSource> _runAudioSource, _damageAudio, _ghostAudio, _levelUpAudio;
    Platform::Ref<Platform::ParticleSystem> _levelUpFX;

    float _skillCooldown = 30.0f;
    Platform::LayerMask _dashHitLayerMask;  // what every skill can hit
    Platform::LayerMask _suffocationFogLayerMask;
    Platform::Ref<Platform::ParticleSystem> _dashFX, _gravitySkillFX, _powerAttackFX, _suffocationTrail, _whirlwindFX;
    Platform::Ref<Platform::AudioSource> _dashAudio, _gravityAudio, _attackSource, _suffocationFogAudio,
        _whirlwindAudio;

    std::string _name;
    bool _isPlayer = false;
    Health _health;
    float _currentSpeed = 0.0f;
    AppliedBuffs<IUnitBuff> _bodyBuffs;
    Level _level;
    CharacterAnimationState _state = CharacterAnimationState::Idle;
    bool _brainActive = true;
    Platform::Vector3 _movementVector;
    Platform::Ref<PlayerController> _playerController;
    Platform::Ref<Platform::Camera> _cam;
    Platform::Ref<Platform::BehaviourTree> _brainTree;
    Platform::Ref<Platform::NavAgent> _navigationAgent;
    HitFlash _hitFlash;
    Platform::RoutineHandle _hitReactionRoutine;
    Platform::RoutineHandle _regeneration;
    Platform::Tween _sinking;

    std::vector<SkillType> _allowedSkills;
    SkillRun _dash, _gravity, _powerAttack, _suffocation, _whirlwind;
    bool _isPowerAttackPending = false;  // fired, and its window has not opened yet
    RefSet<IDamageable> _dashDamageables, _powerAttacked;
    RefSet<Unit> _gravityPulled, _gravityDamaged;
    std::array<Platform::CastHit, 20> _dashRaycastHits, _suffocatingRaycastHits;
    std::array<Platform::Ref<Platform::Collider>, 20> _gravityHits;
    std::array<Platform::Ref<Platform::Collider>, 10> _hitColliders;
};

}  // namespace Ravelmark::Gameplay
