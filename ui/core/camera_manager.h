#pragma once

#include "platform/platform.h"
#include "ui/core/ui_camera.h"

namespace Quorvane::UI {

/// The UI cameras, one for each object layer, and the hit test through them from the front to the back.
class CameraManager {
public:
    static inline Platform::Global<Platform::Event<Platform::Camera&>> CameraAdded;
    static inline Platform::Global<Platform::Event<Platform::Camera&>> CameraRemoved;

    /// Throws, and changes nothing, when the camera's layer already has one.
    static void RegisterCamera(UICamera& camera);
    static void UnRegisterCamera(UICamera& camera);

    /// With `useObjectLayer`, the camera whose own object is on the layer; otherwise the first that draws the layer.
    static Platform::Ref<Platform::Camera> GetCamera(int layer, bool useObjectLayer);
    static Platform::Ref<Platform::Camera> GetCamera(const Platform::SceneObject& object, bool useObjectLayer);
    static Platform::Ref<Platform::ToolkitCamera> GetToolkitCamera(int layer, bool useObjectLayer);
    static Platform::Ref<Platform::ToolkitCamera> GetToolkitCamera(const Platform::SceneObject& object,
                                                                   bool useObjectLayer);

    /// The front-most camera with any collider under the point decides.
    static RaycastResult Raycast(const Platform::Vector2& screenPosition);

    /// The component of that type beside the front-most 2D collider under the point.
    template <class T>
    static Platform::Ref<T> Raycast2D(const Platform::Vector2& screenPosition) {
        const Platform::Ref<Platform::Collider2D> collider = FrontCollider(screenPosition);
        return collider ? collider->GetComponent<T>() : nullptr;
    }

    /// Of the camera behind the last hit.
    static RaycastType LastRaycastType();

    static Platform::Vector3 GetWorldPosition(int layer, const Platform::Vector2& screenPosition);
    static Platform::Vector2 GetScreenSizeInWorldPoints(int layer);

    /// If the settings say so, the popup and message-box cameras are on only while some owner asks for them.
    static void AddCameraRequest(const Platform::Object& owner, int layer);
    static void AddCameraRequest(const Platform::Component& owner);
    static void AddCameraRequest(const Platform::SceneObject& owner);
    static void RemoveCameraRequest(const Platform::Object& owner, int layer);
    static void RemoveCameraRequest(const Platform::Component& owner);
    static void RemoveCameraRequest(const Platform::SceneObject& owner);

private:
    static Platform::Ref<UICamera> GetUiCamera(int layer, bool useObjectLayer);
    static Platform::Ref<Platform::Collider2D> FrontCollider(const Platform::Vector2& screenPosition);
};

}  // namespace Quorvane::UI
