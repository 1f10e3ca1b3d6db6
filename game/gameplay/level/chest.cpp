/*
 * Runs a chest from its first hit to its removal. TakeDamage lowers the health by a fixed step and
 * only flashes while some is left; the hit that uses it up rewards the breaker and starts CrackUp.
 */
#include "game/gameplay/level/chest.h"

#include "game/gameplay/match/game_instance.h"
#include "game/progression/catalogue/analytics_events.h"

using namespace Platform;
using namespace Ravelmark::Gameplay;

namespace {

constexpr int FullHealth = 100;
// Two hits empty the chest: 100, 50, 0.
constexpr float HealthPerHit = 50.0f;
constexpr Vector3 OpenCover{-84.43f, 0.0f, 0.0f};
constexpr float OpeningTime = 0.1f;
constexpr float VanishDelay = 0.3f;

}  // namespace

void Chest::Describe(Fields<Chest>& fields) {
    fields.Required("_healthBar", &Chest::_healthBar);
    fields.Required("ChestCover", &Chest::_chestCover);
    fields.Required("_meshRenderers", &Chest::_meshRenderers);
    fields.Required("_collider", &Chest::_collider);
    fields.Required("_obstacle", &Chest::_obstacle);
    fields.Required("_particleSystem", &Chest::_particleSystem);
    fields.Required("_chestOpeningAudio", &Chest::_chestOpeningAudio);
}

void Chest::OnStart() {
    SetHealth(Health(FullHealth));
    _healthBar->Init(Cam());
}

void Chest::SetHealth(const Health& health) {
    _health = health;
    _healthBar->SetValue(health);
}

const Ref<Camera>& Chest::Cam() {
    if (!_cam) _cam = Camera::Main();
    return _cam;
}

void Chest::TakeDamage(const Damage& damage, bool byDeBuff) {
    // A dead chest ignores further hits, so those that land while it opens bring no second reward
    // or CrackUp.
    if (_health.IsDead() || byDeBuff) return;
    SetHealth(_health - HealthPerHit);
    if (_health.IsAlive()) return _flash.Play(*this, _meshRenderers);

    // A damager that is not a unit still opens the chest, but nobody gets experience.
    if (const Ref<Unit> breaker = damage.Damager.As<Unit>()) {
        breaker->GetLevel().SetExperience(breaker->GetLevel().Experience() + 1);
        if (breaker->IsPlayer()) AnalyticsEvents::BattleChestOpened(GameInstance::BattleNumber());
    }
    StartRoutine(CrackUp());
}

Routine Chest::CrackUp() {
    _healthBar->Hide();
    co_await Tweens::LocalRotate(*_chestCover, OpenCover, OpeningTime).SetEase(Ease::OutFlash);

    // Detached first, so that the burst is not destroyed with the chest 0.3 seconds later.
    _particleSystem->GetTransform().SetParent(nullptr);
    _chestOpeningAudio->Play();
    _particleSystem->Play();
    // The chest stops blocking at once, though it stays in view until the delay ends.
    _collider->SetEnabled(false);
    _obstacle->SetEnabled(false);
    Destroy(&GetObject(), VanishDelay);
}
