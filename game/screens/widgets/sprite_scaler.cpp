/*
 * Compares the drawn size of a sprite with what the camera shows, and rescales the object to
 * match. If several flags are set, `_byWidth` wins over `_onlyWidth`, and that over `_onlyHeight`.
 */
#include "game/screens/widgets/sprite_scaler.h"

#include "platform/sprites/sprite_renderer.h"
#include "platform/sprites/toolkit_camera.h"

using namespace Platform;

void SpriteScaler::Describe(Fields<SpriteScaler>& fields) {
    fields.Optional("_byWidth", &SpriteScaler::_byWidth);
    fields.Optional("_onlyWidth", &SpriteScaler::_onlyWidth);
    fields.Optional("_onlyHeight", &SpriteScaler::_onlyHeight);
}

void SpriteScaler::Fit() {
    const Ref<ToolkitCamera> camera = FindCamera();
    if (!camera) return;
    camera->UpdateCameraMatrix();

    const Vector2 drawn = XY(GetComponent<SpriteRenderer>()->WorldBounds().size);
    // An empty sprite would lead to a division by zero below.
    if (drawn.x <= 0.0f || drawn.y <= 0.0f) return;

    Transform& transform = GetTransform();
    const Vector2 current = XY(transform.LocalScale());
    // The drawn size already contains the current scale, so fitting again gives the same result.
    // At scale 2, a sprite drawn 8 wide on a screen 12 wide needs 2 * 12 / 8 = 3.
    const Vector2 fitted = current * camera->ScreenExtents().Size() / drawn;
    if (_byWidth) {
        transform.SetLocalScale({fitted.x, fitted.x, 1.0f});
    } else if (_onlyWidth) {
        transform.SetLocalScale({fitted.x, current.y, 1.0f});
    } else if (_onlyHeight) {
        transform.SetLocalScale({current.x, fitted.y, 1.0f});
    } else {
        // The larger factor covers both directions; the sprite may stick out in the other one.
        transform.SetLocalScale(Vector3(std::max(fitted.x, fitted.y)));
    }
}
