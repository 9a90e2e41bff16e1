/*
 * Derives world placement from the local position, rotation and scale by recursing up the parents,
 * and turns world values back into local ones when they are set. Nothing is cached, so a moved
 * parent shows in its descendants at the next read, at a cost that grows with depth. Hierarchy
 * calls go to the scene object and convert its results back to transforms.
 */
#include "engine/core/Transform.h"

#include "engine/core/SceneObject.h"

namespace engine {

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    // The order matters: the local matrix acts on a point first, then the parent's, up to the
    // root.
    if (const Transform* p = parent()) return p->localToWorldMatrix() * local;
    return local;
}

Vector3 Transform::position() const {
    if (const Transform* p = parent()) return p->TransformPoint(localPosition_);
    return localPosition_;
}

void Transform::SetPosition(const Vector3& w) {
    if (const Transform* p = parent())
        localPosition_ = p->InverseTransformPoint(w);
    else
        localPosition_ = w;
}

Quaternion Transform::rotation() const {
    if (const Transform* p = parent()) return p->rotation() * localRotation_;
    return localRotation_;
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    const Quaternion q = Quaternion::AngleAxis(degrees, axis);
    // The offset from the point is turned and added back: an object at (1, 0, 0) turned 180
    // degrees about the y axis through the origin lands at (-1, 0, 0).
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::SetRotation(const Quaternion& q) {
    if (const Transform* p = parent())
        localRotation_ = (Quaternion::Inverse(p->rotation()) * q).normalized();
    else
        localRotation_ = q.normalized();
}

Vector3 Transform::lossyScale() const {
    // Multiplies component by component: parent (2, 2, 2) and local (1, 3, 1) give (2, 6, 2).
    if (const Transform* p = parent()) return Vector3::Scale(p->lossyScale(), localScale_);
    return localScale_;
}

void Transform::Translate(const Vector3& d, Space relativeTo) {
    if (relativeTo == Space::World)
        SetPosition(position() + d);
    else
        SetPosition(position() + TransformDirection(d));
}

void Transform::Rotate(const Vector3& euler, Space relativeTo) {
    Quaternion q = Quaternion::Euler(euler);
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float degrees, Space relativeTo) {
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * Quaternion::AngleAxis(degrees, axis));
    else
        SetRotation(Quaternion::AngleAxis(degrees, axis) * rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
    Vector3 d = target - position();
    // The limit is on the squared length, so targets nearer than about 1e-6 units are ignored, as
    // they give no usable direction.
    if (d.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(d, worldUp));
}

Transform* Transform::parent() const {
    SceneObject* p = sceneObject()->parent();
    // Null marks a root, which ends the recursion in the world getters.
    return p ? &p->transform() : nullptr;
}

void Transform::SetParent(Transform* p, bool worldPositionStays) {
    sceneObject()->SetParent(p ? p->sceneObject() : nullptr, worldPositionStays);
}

Transform* Transform::root() const {
    return &sceneObject()->root()->transform();
}
int Transform::childCount() const {
    return sceneObject()->childCount();
}

Transform* Transform::GetChild(int index) const {
    SceneObject* c = sceneObject()->GetChild(index);
    return c ? &c->transform() : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
    SceneObject* c = sceneObject()->Find(path);
    return c ? &c->transform() : nullptr;
}

int Transform::GetSiblingIndex() const {
    return sceneObject()->GetSiblingIndex();
}
void Transform::SetSiblingIndex(int index) {
    sceneObject()->SetSiblingIndex(index);
}
void Transform::SetAsFirstSibling() {
    sceneObject()->SetSiblingIndex(0);
}
void Transform::SetAsLastSibling() {
    // An index far above any real child count stands for the last place, which saves asking the
    // parent for its count.
    sceneObject()->SetSiblingIndex(1 << 30);
}
bool Transform::IsChildOf(const Transform& ancestor) const {
    return sceneObject()->IsChildOf(ancestor.sceneObject());
}

}  // namespace engine
