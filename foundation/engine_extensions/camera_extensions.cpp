/*
 * Spans a world box between two safe-area corners, the lower left taken at the near plane and the
 * upper right at the far one.
 */
#include "foundation/engine_extensions/camera_extensions.h"

#include "foundation/engine_extensions/screen_utility.h"
#include "platform/render/camera.h"

namespace Quorvane::CameraExtensions {

using namespace Platform;

Bounds GetBoundsWithSafeArea(const Camera& camera) {
    const Corners corners = ScreenUtility::SafeAreaCorners();
    // The corners come with z = 0, so the clip distance is put in as their depth.
    return Bounds::FromMinMax(camera.ViewportToWorldPoint(WithZ(XY(corners.BottomLeft), camera.NearClip())),
                              camera.ViewportToWorldPoint(WithZ(XY(corners.UpperRight), camera.FarClip())));
}

}  // namespace Quorvane::CameraExtensions
