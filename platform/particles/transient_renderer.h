#pragma once

#include "platform/render/renderer.h"

namespace Platform {

class Registry;

/// A renderer that is idle most of the time. Only while it is awake is it advanced each frame and seen by cameras.
class TransientRenderer : public Renderer {
protected:
    /// Nothing while the component is off.
    void Awaken();
    void Rest();

    void OnEnable() override {}
    void OnDisable() override { Rest(); }

private:
    friend void RegisterParticles(Registry& registry);

    static void AdvanceAll();
    virtual void Advance(float deltaTime) = 0;

    bool _isAwake = false;
    bool _isListed = false;
};

void RegisterParticles(Registry& registry);

}  // namespace Platform
