#pragma once

#include <span>

#include "platform/scene/component.h"

namespace Platform {

/// What a camera wipes before it draws.
enum class CameraClear { ColorAndDepth, Depth, Nothing };

/// Draws the layers of its mask over the whole screen, looking along its z axis. Cameras draw from the lowest depth up.
/// The z of a screen or viewport point is its distance in front of the camera; the viewport runs from 0 to 1.
class Camera final : public Component {
public:
    static void Describe(Fields<Camera>& fields);

    /// The enabled camera marked "main" that was enabled last; empty when there is none.
    static Ref<Camera> Main();

    /// The enabled cameras, in the order in which they were enabled.
    static std::span<Camera* const> Enabled();

    bool IsOrthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }

    /// Half the visible height.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }

    /// Vertical, in degrees.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }

    float NearClip() const { return _nearClip; }
    float FarClip() const { return _farClip; }
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    LayerMask CullingMask() const { return _cullingMask; }
    CameraClear Clears() const { return _clear; }
    const Color& Background() const { return _background; }

    /// Width over height: the screen's, unless another was set since the screen's size last changed.
    float Aspect() const;
    void SetAspect(float aspect);

    Vector3 ScreenToWorldPoint(const Vector3& point) const;
    Vector3 ScreenToWorldPoint(const Vector2& point) const { return ScreenToWorldPoint(WithZ(point, 0.0f)); }
    Vector3 WorldToScreenPoint(const Vector3& point) const;
    Vector3 ViewportToWorldPoint(const Vector3& point) const;
    Vector3 WorldToViewportPoint(const Vector3& point) const;

    /// Starts on the near plane.
    Ray ScreenPointToRay(const Vector2& point) const;

    /// From world space to clip space.
    Matrix4 ViewProjection() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Vector2 HalfSizeAt(float distance) const;

    bool _main = false;
    bool _orthographic = false;
    float _orthographicSize = 5.0f;
    float _fieldOfView = 60.0f;
    float _nearClip = 0.3f;
    float _farClip = 200.0f;
    float _depth = 0.0f;
    LayerMask _cullingMask = LayerMask::Everything();
    CameraClear _clear = CameraClear::ColorAndDepth;
    Color _background = Colors::Black;

    float _aspect = 1.0f;
    Vector2 _aspectScreenSize;  // the screen for which `_aspect` was set
};

}  // namespace Platform
