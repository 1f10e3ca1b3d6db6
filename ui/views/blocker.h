#pragma once

#include "ui/lists/recycler.h"

namespace Quorvane::UI {

/// A screen-filling collider that takes every touch on its layer. It comes from the recycler.
class Blocker final : public Element, public IRecyclable {
public:
    /// Puts it in front of everything that the layer's camera sees.
    void Show(int layer);

    /// Gives it back to the recycler.
    void Hide() { Recycler::Release(this); }
};

}  // namespace Quorvane::UI
