/*
 * Applies buffs to a unit and takes them back. The general overloads pass a buff to the body, the
 * weapon or both, depending on its type, and switch its visuals; the body overloads change speed
 * and health. Ticks act on health, a debuff's going through TakeDamage so that its sender can
 * count as the killer.
 */
#include "foundation/sound/sound_manager.h"
#include "game/gameplay/buffs/buffs.h"
#include "game/gameplay/feedback/unit_effects.h"
#include "game/gameplay/match/game_instance.h"
#include "game/progression/catalogue/analytics_events.h"
#include "game/progression/catalogue/sounds.h"

namespace Ravelmark::Gameplay {

using namespace Platform;

namespace {

// Identity, not equality: a copy of a buff from Buffs would not match.
bool IsSame(const IBuff& first, const IBuff& second) { return &first == &second; }

}  // namespace

void Unit::OnReceive(const IBuff& buff) {
    // A buff's first tick comes before its receipt, and may have killed.
    if (_health.IsDead()) return;

    if (const auto* bodyBuff = dynamic_cast<const IUnitBuff*>(&buff)) OnReceive(*bodyBuff);
    if (const auto* weaponBuff = dynamic_cast<const IWeaponBuff*>(&buff)) _weapon->OnReceive(*weaponBuff);
    if (!_effects || buff.IsDeBuff()) return;

    _effects->PlayReceive();
    ShowBuffVisual(buff, true);
    if (_isPlayer && dynamic_cast<const IPickUpBuff*>(&buff)) {
        AnalyticsEvents::BattleBoosterPickedUp(TypeName(typeid(buff)), GameInstance::BattleNumber());
    }
}

void Unit::OnRelease(const IBuff& buff) {
    if (const auto* bodyBuff = dynamic_cast<const IUnitBuff*>(&buff)) OnRelease(*bodyBuff);
    if (const auto* weaponBuff = dynamic_cast<const IWeaponBuff*>(&buff)) _weapon->OnRelease(*weaponBuff);
    if (_effects) ShowBuffVisual(buff, false);
}

void Unit::ShowBuffVisual(const IBuff& buff, bool isOn) {
    if (IsSame(buff, Buffs::Heal)) _effects->SetHealEnabled(isOn);
    if (IsSame(buff, Buffs::MegaDamage)) _effects->SetMegaDamageEnabled(isOn);
    if (IsSame(buff, Buffs::FastRecharge)) _effects->SetFastRechargeEnabled(isOn);
}

void Unit::OnReceive(const IUnitBuff& buff) {
    if (_health.IsDead()) return;

    if (_crown && IsSame(buff, Buffs::Leader)) _crown->SetActive(true);
    if (!buff.IsDeBuff()) {
        if (_isPlayer) Quorvane::SoundManager::PlaySound(Sounds::Effects::Increase());
        if (_effects) _effects->PlayReceive();
        if (_effects && IsSame(buff, Buffs::SpeedUp)) _effects->SetSpeedUpEnabled(true);
    }

    // Shares are of the base speed and so do not compound: at base 4, two buffs of 0.25 give 4 + 1
    // + 1 = 6. A constant buff stays out of the list, so its release takes nothing back.
    _currentSpeed += _speed * buff.Speed();
    if (!buff.IsConstant()) _bodyBuffs.Add(buff);

    // The share is of the base, whatever the current health. With a base of 105 and a modifier of
    // 0.1, a bonus buff adds Health(10), the fraction cut off, and any other adds 10.5 points.
    const float points = buff.HealthModifier() * float(_baseHealth.Value());
    const bool raisesMaximum = dynamic_cast<const IBonusBuff*>(&buff) != nullptr;
    SetHealth(raisesMaximum ? _health + Health(static_cast<int>(points)) : _health + points);
}

void Unit::OnRelease(const IUnitBuff& buff) {
    if (_crown && IsSame(buff, Buffs::Leader)) _crown->SetActive(false);
    if (_effects && IsSame(buff, Buffs::SpeedUp)) _effects->SetSpeedUpEnabled(false);
    if (_bodyBuffs.Remove(buff)) _currentSpeed -= _speed * buff.Speed();
}

void Unit::OnTick(const IUnitTickableBuff& buff) {
    if (_health.IsDead()) return;
    SetHealth(_health + buff.HealthModifier() * float(_health.Max()));
    // Without a damager there is no killer, so Killed is not raised.
    if (_health.IsDead()) Die(nullptr);
}

void Unit::OnTickDeBuff(const IUnitTickableBuff& buff, Ref<IDamager> damager) {
    // A tick whose sender is gone does nothing. Otherwise it takes a share of the maximum, 10 of
    // 200 at 0.05, and causes no knock-back.
    if (damager) TakeDamage(Damage(buff.HealthModifier() * float(_health.Max()), damager), true);
}

}  // namespace Ravelmark::Gameplay
