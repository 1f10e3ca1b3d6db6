#pragma once

#include "platform/scene/component.h"

namespace Platform {

/// The player's ears. The one enabled last hears; with none enabled all is silent.
class AudioListener final : public Component {
public:
    /// Where positional sounds are heard from. For a listener that looks down on the ground from above, as a camera
    /// does, that is the spot that it looks at.
    Vector3 EarPosition() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Platform
