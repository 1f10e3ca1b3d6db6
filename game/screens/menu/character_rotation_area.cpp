/*
 * Turns a transform by the sideways movement of a touch and treats a touch that ends where it
 * began as a tap. OnDown sets both starting points that the other two methods rely on.
 */
#include "game/screens/menu/character_rotation_area.h"

#include "foundation/engine_extensions/transform_extensions.h"
#include "game/screens/menu/character_preview.h"
#include "game/screens/menu/menu_navigation.h"

using namespace Platform;
using Quorvane::UI::InputPoint;

void CharacterRotationArea::OnDown(const InputPoint& point) {
    if (!_unit && CharacterPreview::Instance()) _unit = &CharacterPreview::Instance()->GetTransform();
    _prevPosX = point.Position.x;
    _positionStart = point.Position;
}

void CharacterRotationArea::OnHold(const InputPoint& point) {
    // Moving from 100 to 110 gives -10 degrees; each call measures from the one before.
    const float turn = std::exchange(_prevPosX, point.Position.x) - point.Position.x;  // a degree for each pixel
    if (_unit) Quorvane::TransformExtensions::SetLocalRotationY(*_unit, _unit->LocalEulerAngles().y + turn);
}

void CharacterRotationArea::OnRelease(const InputPoint& point) {
    if (point.Position == _positionStart) MenuNavigation::OpenShop(MenuNavigation::ShopSection::Characters);
}
