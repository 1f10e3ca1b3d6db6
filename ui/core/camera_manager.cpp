/*
 * Keeps the registered UI cameras in two views of the same set: a list sorted from front to back,
 * for hit tests and lookups by drawn layer, and a map by object layer, which admits one camera for
 * each. Registering and unregistering update both before raising their events. Requests are
 * tracked separately, as owner ids for the popup and message-box layers, and switch those cameras
 * on and off when the configuration asks for it.
 */
#include "ui/core/camera_manager.h"

#include "platform/containers/ordered_map.h"
#include "platform/engine/screen.h"
#include "ui/core/config.h"
#include "ui/core/layer_manager.h"

using namespace Platform;

namespace Quorvane::UI {
namespace {

struct State {
    std::vector<Ref<UICamera>> Cameras;  // highest depth first
    OrderedMap<int, Ref<UICamera>> UICameras;
    // These two keys are the only ones ever present, so requests for other layers are ignored.
    OrderedMap<int, std::vector<ObjectId>> CameraRenderRequest{{LayerManager::Popup(), {}},
                                                               {LayerManager::MessageBox(), {}}};
    RaycastType LastRaycastType = RaycastType::Physics3D;
};

Global<State> state;

// Does nothing unless the layer's setting is on and a camera is registered for it.
void SwitchOnDemandCamera(int layer, bool on) {
    const bool onDemand = (layer == LayerManager::Popup() && Config::DisableCameraWhenAllPopupsClosed()) ||
                          (layer == LayerManager::MessageBox() && Config::DisableCameraWhenAllMessageBoxClosed());
    const Ref<UICamera>* camera = state->UICameras.Find(layer);
    if (onDemand && camera) (*camera)->HostCamera()->SetEnabled(on);
}

}  // namespace

void CameraManager::RegisterCamera(UICamera& camera) {
    const int layer = camera.GetObject().Layer();
    // TryAdd comes before any other change, so a refused camera leaves the sorted list untouched
    // and raises no event.
    if (!state->UICameras.TryAdd(layer, &camera)) {
        throw std::invalid_argument(fmt::format("Layer {} already has a UI camera", layer));
    }
    const auto depthOf = [](const Ref<UICamera>& each) { return each->HostCamera()->Depth(); };
    // Inserts behind cameras of equal depth: with 10, 5, 1 in the list, a new 5 goes between 5 and
    // 1. The depth is read only here, so a later change of depth does not reorder the list.
    const auto place = std::ranges::upper_bound(state->Cameras, depthOf(&camera), std::greater{}, depthOf);
    state->Cameras.emplace(place, &camera);
    CameraAdded->Raise(*camera.HostCamera());
    // An on-demand camera starts switched off; the next AddCameraRequest for its layer turns it
    // on.
    SwitchOnDemandCamera(layer, false);
}

void CameraManager::UnRegisterCamera(UICamera& camera) {
    // Searched by camera and not by layer, so it is still found if its object has since changed
    // layers. An unregistered camera is ignored.
    const auto entry = std::ranges::find_if(state->UICameras, [&](const auto& each) { return each.second == &camera; });
    if (entry == state->UICameras.end()) return;
    // Passes a copy of the key, since the original lives in the entry being removed.
    state->UICameras.Remove(int{entry->first});
    std::erase(state->Cameras, Ref(&camera));
    if (camera.HostCamera()) CameraRemoved->Raise(*camera.HostCamera());
}

// The list runs from front to back, so when several cameras draw the layer the front-most is
// returned. Without a match the result is null.
Ref<UICamera> CameraManager::GetUiCamera(int layer, bool useObjectLayer) {
    for (const Ref<UICamera>& camera : state->Cameras) {
        const bool matches =
            useObjectLayer ? camera->GetObject().Layer() == layer : camera->HostCamera()->CullingMask().Contains(layer);
        if (matches) return camera;
    }
    return {};
}

Ref<Camera> CameraManager::GetCamera(int layer, bool useObjectLayer) {
    const Ref<UICamera> camera = GetUiCamera(layer, useObjectLayer);
    return camera ? camera->HostCamera() : nullptr;
}

Ref<Camera> CameraManager::GetCamera(const SceneObject& object, bool useObjectLayer) {
    return GetCamera(object.Layer(), useObjectLayer);
}

Ref<ToolkitCamera> CameraManager::GetToolkitCamera(int layer, bool useObjectLayer) {
    const Ref<UICamera> camera = GetUiCamera(layer, useObjectLayer);
    return camera ? camera->Camera() : nullptr;
}

Ref<ToolkitCamera> CameraManager::GetToolkitCamera(const SceneObject& object, bool useObjectLayer) {
    return GetToolkitCamera(object.Layer(), useObjectLayer);
}

RaycastResult CameraManager::Raycast(const Vector2& screenPosition) {
    for (const Ref<UICamera>& camera : state->Cameras) {
        RaycastResult result = camera->Raycast(screenPosition);
        if (!result.IsValid) continue;
        // Recorded only on a hit; a miss keeps the type of the previous one.
        state->LastRaycastType = camera->RaycastType();
        return result;
    }
    return RaycastResult::Empty();
}

Ref<Collider2D> CameraManager::FrontCollider(const Vector2& screenPosition) {
    for (const Ref<UICamera>& camera : state->Cameras) {
        // Each camera has its own view of the world, so the screen point is converted anew for
        // each one.
        const Vector2 point = XY(camera->HostCamera()->ScreenToWorldPoint(screenPosition));
        if (const Ref<Collider2D> collider = Physics2D::OverlapPoint(point, camera->FilteredMask())) {
            state->LastRaycastType = RaycastType::Physics2D;
            return collider;
        }
    }
    return {};
}

RaycastType CameraManager::LastRaycastType() { return state->LastRaycastType; }

// Some registered camera must draw the layer, because the lookup's result is dereferenced
// unchecked.
Vector3 CameraManager::GetWorldPosition(int layer, const Vector2& screenPosition) {
    return GetCamera(layer, false)->ScreenToWorldPoint(screenPosition);
}

// Doubles the world position of the screen's far corner, which gives the size for a camera centred
// on the origin: a corner at (8, 4.5) means 16 by 9.
Vector2 CameraManager::GetScreenSizeInWorldPoints(int layer) {
    return 2.0f * XY(GetWorldPosition(layer, Screen::Size()));
}

void CameraManager::AddCameraRequest(const Object& owner, int layer) {
    std::vector<ObjectId>* owners = state->CameraRenderRequest.Find(layer);
    if (!owners) return;
    // An owner counts once however often it asks, so a single removal ends its request.
    if (std::ranges::find(*owners, owner.Id()) == owners->end()) owners->push_back(owner.Id());
    SwitchOnDemandCamera(layer, true);
}

void CameraManager::RemoveCameraRequest(const Object& owner, int layer) {
    std::vector<ObjectId>* owners = state->CameraRenderRequest.Find(layer);
    if (!owners) return;
    std::erase(*owners, owner.Id());
    if (owners->empty()) SwitchOnDemandCamera(layer, false);
}

// These overloads read the layer at the time of the call, so an owner must be on the same layer
// when it adds and when it removes its request.
void CameraManager::AddCameraRequest(const Component& owner) { AddCameraRequest(owner, owner.GetObject().Layer()); }
void CameraManager::AddCameraRequest(const SceneObject& owner) { AddCameraRequest(owner, owner.Layer()); }
void CameraManager::RemoveCameraRequest(const Component& owner) {
    RemoveCameraRequest(owner, owner.GetObject().Layer());
}
void CameraManager::RemoveCameraRequest(const SceneObject& owner) { RemoveCameraRequest(owner, owner.Layer()); }

}  // namespace Quorvane::UI
