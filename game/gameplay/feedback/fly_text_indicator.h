#pragma once

#include "game/progression/weapons/damage.h"
#include "text/text.h"

namespace Ravelmark::Gameplay::UI {

/// A damage number that pops up, drops and fades, and then goes back to its pool.
class FlyTextIndicator final : public Platform::Component {
public:
    static void Describe(Platform::Fields<FlyTextIndicator>& fields) {
        fields.Optional("_text", &FlyTextIndicator::_text);
    }

    void Show(const Platform::Vector3& position, const Platform::Quaternion& rotation, const Damage& damage);

private:
    Platform::Ref<Quorvane::UI::Text> _text;  // the object's own unless set
};

}  // namespace Ravelmark::Gameplay::UI
