#pragma once

#include "game/progression/characters/unit_data.h"
#include "game/progression/weapons/weapon_type.h"
#include "platform/animation/animator.h"
#include "platform/platform.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/skinned_mesh_renderer.h"

/// The hero who stands in the menu, drawn by a camera of its own so that it can be in front of the pages.
class CharacterPreview final : public Platform::Component, public Platform::IAnimationListener {
public:
    static void Describe(Platform::Fields<CharacterPreview>& fields);

    /// Empty until the menu scene has loaded and started, and during a match.
    static Platform::Ref<CharacterPreview> Instance() { return *_instance; }

    Platform::Ref<Platform::Animator> Animation() const { return _animation; }

    void UpdateModel(const UnitData& data);
    void SetSkin(Platform::Asset<Platform::Mesh> mesh);
    void SetWeapon(WeaponType type);

    void PlayTaunt();
    void PlayAttack();

    /// In front of the pages, or behind them.
    void SetInForeground(bool inForeground);
    void SetCameraVisibility(bool visible);
    void SetInitRotation(bool isAnimated);

    /// Slides the hero and its stage sideways.
    void SetAreaPosition(float x);
    void SetInitAreaPosition() { SetAreaPosition(_initAreaPosX); }

    void OnAnimationEvent(std::string_view name) override;
    void OnAttack();
    void OnTaunt();

private:
    void OnStart() override;
    void OnDestroy() override;

    static inline Platform::Global<Platform::Ref<CharacterPreview>> _instance;

    Platform::Ref<Platform::SkinnedMeshRenderer> _modelRenderer;
    Platform::Ref<Platform::MeshFilter> _weaponMeshFilter;
    Platform::Ref<Platform::Animator> _animation;
    Platform::Ref<Platform::Camera> _characterCamera;
    Platform::Ref<Platform::Transform> _characterArea;

    Platform::Tween _rotateAnimation;
    float _initAreaPosX = 0.0f;
    bool _cameraVisibility = true;  // each load of the menu scene starts visible, so this is not kept across loads
};
