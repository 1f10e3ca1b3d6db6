/*
 * Copies a joint's placement from the skinned renderer to this object's transform. The joint's
 * name is looked up only when the renderer's skeleton differs from the remembered one.
 */
#include "platform/render/joint_attachment.h"

namespace Platform {

void JointAttachment::Describe(Fields<JointAttachment>& fields) {
    fields.Required("renderer", &JointAttachment::_renderer);
    fields.Required("joint", &JointAttachment::_joint);
}

void JointAttachment::Follow() {
    if (!_renderer || !_renderer->GetSkeleton()) return;
    if (_renderer->GetSkeleton() != _skeleton.get()) {
        // The skeleton is remembered even if the name is not found, so the error is logged once
        // and not every frame.
        _skeleton = _renderer->SharedMesh()->GetSkeleton();
        _jointIndex = _skeleton->Find(_joint);
        if (_jointIndex == Skeleton::NoJoint) Log::Error("{}: there is no joint \"{}\"", GetObject().Name(), _joint);
    }
    if (_jointIndex == Skeleton::NoJoint) return;

    const JointPose placement = _renderer->JointPlacement(_jointIndex);
    Transform& transform = GetTransform();
    Transform& body = _renderer->GetTransform();
    // The placement is relative to the renderer's object, so a direct child takes it as its local
    // values.
    if (transform.Parent().Get() == &body) {
        transform.SetLocalPosition(placement.position);
        transform.SetLocalRotation(placement.rotation);
    } else {
        transform.SetPosition(body.ToWorldPoint(placement.position));
        transform.SetRotation(body.Rotation() * placement.rotation);
    }
}

}  // namespace Platform
