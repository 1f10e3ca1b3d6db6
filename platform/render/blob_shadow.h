#pragma once

#include "platform/render/renderer.h"

namespace Platform {

/// A soft round shadow that lies flat at its object's position. All of them share one draw call.
class BlobShadow final : public Renderer {
public:
    static void Describe(Fields<BlobShadow>& fields);

    BlobShadow();

    Bounds WorldBounds() const override;
    void Draw(DrawList& list) const override;

private:
    float WorldRadius() const;

    float _radius = 0.7f;
    Color _color{0.02f, 0.01f, 0.06f, 0.5f};
};

}  // namespace Platform
