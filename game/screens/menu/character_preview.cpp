/*
 * Dresses, places and animates the hero on its stage, and plays the sounds that belong to its
 * animations. OnStart makes the instance reachable, puts on the current character and weapon, and
 * subscribes to character changes; a change of weapon has to come through SetWeapon. PlayAttack
 * and PlayTaunt only start an animation, and the sound follows when OnAnimationEvent is called
 * with the matching name.
 */
#include "game/screens/menu/character_preview.h"

#include "foundation/engine_extensions/transform_extensions.h"
#include "foundation/sound/sound_manager.h"
#include "game/progression/catalogue/sounds.h"
#include "game/progression/characters/character_manager.h"
#include "game/progression/weapons/weapon_config.h"
#include "game/progression/weapons/weapon_manager.h"

using namespace Platform;
using Quorvane::SoundManager;

namespace {

constexpr float ForegroundDepth = 0.5f;  // the page camera's is 0
constexpr float BackgroundDepth = -0.5f;
constexpr Vector3 InitRotation{0.0f, 22.0f, 0.0f};
constexpr float TurnBackTime = 0.3f;
constexpr float BlendTime = 0.1f;

}  // namespace

void CharacterPreview::Describe(Fields<CharacterPreview>& fields) {
    fields.Required("_modelRenderer", &CharacterPreview::_modelRenderer);
    fields.Required("_weaponMeshFilter", &CharacterPreview::_weaponMeshFilter);
    fields.Required("_animation", &CharacterPreview::_animation);
    fields.Required("_characterCamera", &CharacterPreview::_characterCamera);
    fields.Required("_characterArea", &CharacterPreview::_characterArea);
}

void CharacterPreview::OnStart() {
    *_instance = this;
    UpdateModel(CharacterManager::CurrentCharacterData());
    SetWeapon(WeaponManager::Current());
    CharacterManager::CharacterChanged->Subscribe(this, &CharacterPreview::UpdateModel);
    // SetInitAreaPosition goes back to this, so it is of use only after the start.
    _initAreaPosX = _characterArea->LocalPosition().x;
}

void CharacterPreview::OnDestroy() {
    CharacterManager::CharacterChanged->Unsubscribe(this);
    // Another preview may have registered itself by now, and its entry must stay.
    if (Instance() == this) *_instance = {};
}

void CharacterPreview::UpdateModel(const UnitData& data) { SetSkin(data.BaseData->Skin); }

void CharacterPreview::SetSkin(Asset<Mesh> mesh) { _modelRenderer->SetSharedMesh(std::move(mesh)); }

void CharacterPreview::SetWeapon(WeaponType type) {
    const WeaponManager::WeaponData* weapon = WeaponManager::GetData(type);
    // A weapon without data or info leaves the former mesh in place.
    if (weapon && weapon->Info) _weaponMeshFilter->SetSharedMesh(weapon->Info->Skin);
}

void CharacterPreview::PlayTaunt() { _animation->Play("StandingTauntBattlecry", BlendTime); }

void CharacterPreview::PlayAttack() { _animation->Play("Attack", BlendTime); }

void CharacterPreview::SetInForeground(bool inForeground) {
    _characterCamera->SetDepth(inForeground ? ForegroundDepth : BackgroundDepth);
}

void CharacterPreview::SetCameraVisibility(bool visible) {
    // Nothing to do when the state stays the same; exchange stores the new value and gives the old
    // one to compare.
    if (std::exchange(_cameraVisibility, visible) == visible) return;
    _characterArea->GetObject().SetActive(visible);
    _characterCamera->SetEnabled(visible);
}

void CharacterPreview::SetInitRotation(bool isAnimated) {
    // A turn still running would go on writing its own rotation over the new one.
    _rotateAnimation.Kill();
    if (isAnimated) {
        _rotateAnimation = Tweens::LocalRotate(GetTransform(), InitRotation, TurnBackTime);
    } else {
        GetTransform().SetLocalEulerAngles(InitRotation);
    }
}

void CharacterPreview::SetAreaPosition(float x) {
    Quorvane::TransformExtensions::SetLocalPositionX(*_characterArea, x);
}

void CharacterPreview::OnAnimationEvent(std::string_view name) {
    // Other names pass without effect.
    if (name == "OnAttack") OnAttack();
    if (name == "OnTaunt") OnTaunt();
}

void CharacterPreview::OnAttack() {
    using namespace Sounds::Unit;
    if (WeaponManager::Current() == WeaponType::Goblin_Club_01) {
        SoundManager::PlaySound(Club_Swing());
    } else {
        SoundManager::PlayRandomSound(std::array{HeavySwordSwing1(), HeavySwordSwing2(), HeavySwordSwing6()});
    }
}

void CharacterPreview::OnTaunt() { SoundManager::PlaySound(Sounds::Unit::CharacterUpgrade()); }
