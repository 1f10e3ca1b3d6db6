#pragma once

#include "platform/behaviour/behaviour_task.h"

namespace Platform {

/// An action that takes its object somewhere, by whatever means a subclass has.
class MovementTask : public ActionTask {
protected:
    /// Whether the destination was accepted.
    virtual bool SetDestination(const Vector3& destination) = 0;
    /// Whether moving also turns the object.
    virtual void UpdateRotation(bool update) = 0;
    virtual bool HasPath() const = 0;
    virtual Vector3 Velocity() const = 0;
    virtual bool HasArrived() const = 0;
    virtual void Stop() = 0;
};

}  // namespace Platform
