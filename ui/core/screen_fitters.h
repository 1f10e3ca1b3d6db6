#pragma once

#include "platform/platform.h"
#include "platform/sprites/toolkit_camera.h"
#include "ui/core/anchor.h"

namespace Quorvane::UI {

/// A component that fits something to the screen, again in each frame in which the screen's size has changed.
class ScreenFitter : public Platform::Component {
protected:
    virtual void Fit() = 0;

    /// The toolkit camera that draws this object's layer; empty while there is none.
    Platform::Ref<Platform::ToolkitCamera> FindCamera();

private:
    void OnUpdate() override;

    Platform::Ref<Platform::ToolkitCamera> _camera;
    int _screenWidth = 0;
    int _screenHeight = 0;
};

/// Scales its object so that the sprite fills the screen.
class SpriteResizer final : public ScreenFitter {
public:
    static void Describe(Platform::Fields<SpriteResizer>& fields);

private:
    void OnEnable() override { Fit(); }
    void Fit() override;

    Axes _axes = Axes::Horizontal | Axes::Vertical;
    bool _keepAspect = false;
    bool _minAspect = false;    // fit inside the screen, instead of covering it
    Platform::Vector2 _offset;  // added to the scale
};

/// Sizes its object's box collider to the screen.
class BoxColliderScaler final : public ScreenFitter {
public:
    static void Describe(Platform::Fields<BoxColliderScaler>& fields);

    void UpdateSize();

    Quorvane::Axes Axes = Axes::Horizontal | Axes::Vertical;

private:
    void OnWake() override { UpdateSize(); }
    void OnEnable() override { UpdateSize(); }
    void Fit() override { UpdateSize(); }
};

}  // namespace Quorvane::UI
