/*
 * Computes world poses and matrices from local ones on demand and keeps them until something above
 * or here changes. Setters store a local value and call Touch, which marks this pose and the
 * current ones below it stale. The next query reaches Refresh, which brings the parent up to date
 * first and then rebuilds if needed. World-space setters convert through the parent into local
 * values, and hierarchy edits go through GameObject::Reattach.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace Engine {

namespace {

// Shared by every transform, so a stamp never repeats, not even across destroyed objects.
uint64_t lastVersion = 0;

// The first stamp is 1, which leaves 0 free to mean "no parent" in a pose and "not built yet" for
// the local matrix.
uint64_t NextVersion() { return ++lastVersion; }

}  // namespace

Transform::Transform() : localVersion(NextVersion()) {}

Transform* Transform::Parent() const {
    GameObject* p = GetGameObject().ParentObject();
    return p ? &p->GetTransform() : nullptr;
}

// The new stamp outdates the kept local matrix, and the marking outdates the world poses that
// depend on it.
void Transform::Touch() {
    localVersion = NextVersion();
    MarkStale();
}

void Transform::MarkStale() const {
    // A fresh transform (possibly not yet on its object) is stale already.
    if (worldPose.stale) return;
    worldPose.stale = true;
    if (!worldPose.childCurrent) return;
    worldPose.childCurrent = false;
    // Children already gone, or going, while their parent's tree is taken down are skipped.
    for (const auto& child : GetGameObject().Children())
        if (child && !child->destroying) child->GetTransform().MarkStale();
}

// Reached when the pose is stale or any hierarchy change has happened since its last check. Asking
// the parent for its pose repeats the check up the chain, so the version compared below is the
// parent's latest.
const Transform::WorldPose& Transform::Refresh() const {
    const uint64_t hierarchy = GameObject::HierarchyVersion();
    const Transform* p = Parent();
    const WorldPose* above = p ? &p->World() : nullptr;
    const uint64_t parentVersion = above ? above->version : 0;
    worldPose.checkedAtHierarchy = hierarchy;
    // Current from here on, so the parent's next marking must come down here.
    if (p) p->worldPose.childCurrent = true;
    // Both tests are needed: a local change leaves the parent version equal, and a new parent does
    // not set the stale flag. After a re-parenting elsewhere both pass, and the pose keeps its
    // values and its version.
    if (!worldPose.stale && worldPose.parentVersion == parentVersion) return worldPose;
    if (above) {
        // The position goes through the parent's full matrix because that can hold shear, from
        // uneven scale above a rotation, which the separate rotation and scale products cannot
        // express.
        worldPose.position = Vector3(p->Matrix() * Vector4(localPosition, 1.0f));
        worldPose.rotation = above->rotation * localRotation;
        worldPose.lossyScale = above->lossyScale * localScale;
    } else {
        worldPose.position = localPosition;
        worldPose.rotation = localRotation;
        worldPose.lossyScale = localScale;
    }
    worldPose.parentVersion = parentVersion;
    // The new version tells the children, at their next check, that they were built on an older
    // pose.
    worldPose.version = NextVersion();
    worldPose.stale = false;
    worldPose.hasMatrix = false;
    worldPose.hasInverse = false;
    return worldPose;
}

// Expects a refreshed pose, which Matrix() ensures by calling World() first; otherwise the matrix
// would be flagged as current for outdated values.
const Matrix4x4& Transform::BuildMatrix() const {
    if (localMatrixVersion != localVersion) {
        // A point is scaled first, then rotated, then moved. With scale 2, no rotation and
        // position (5, 0, 0), the point (1, 0, 0) maps to (7, 0, 0).
        localMatrix =
            glm::scale(glm::translate(Matrix4x4(1.0f), localPosition) * glm::mat4_cast(localRotation), localScale);
        localMatrixVersion = localVersion;
    }
    const Transform* p = Parent();
    worldPose.localToWorld = p ? p->Matrix() * localMatrix : localMatrix;
    worldPose.hasMatrix = true;
    return worldPose.localToWorld;
}

Matrix4x4 Transform::WorldToLocalMatrix() const {
    // Must come before the inverse test, since a refresh inside it clears hasInverse.
    const Matrix4x4& localToWorld = Matrix();
    if (!worldPose.hasInverse) {
        worldPose.worldToLocal = glm::inverse(localToWorld);
        worldPose.hasInverse = true;
    }
    return worldPose.worldToLocal;
}

void Transform::SetPosition(const Vector3& world) {
    const Transform* p = Parent();
    SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(const Quaternion& world) {
    const Transform* p = Parent();
    // World rotation is parent times local, so the parent's inverse is applied on the left.
    // Normalizing stops rounding errors from building up.
    localRotation = glm::normalize(p ? glm::inverse(p->Rotation()) * world : world);
    Touch();
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& up) {
    SetRotation(Quat::LookRotation(worldPoint - Position(), up));
}

void Transform::Rotate(const Vector3& eulerDegrees) {
    // Multiplying on the right turns the object about its own axes rather than its parent's.
    localRotation = glm::normalize(localRotation * Quat::Euler(eulerDegrees));
    Touch();
}

Vector3 Transform::TransformPoint(const Vector3& local) const { return Vector3(Matrix() * Vector4(local, 1.0f)); }

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    return Vector3(WorldToLocalMatrix() * Vector4(world, 1.0f));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject& self = GetGameObject();
    if (newParent == Parent()) return;
    if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
    // The world pose is read before Reattach, because afterwards these queries would answer
    // relative to the new parent.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = LossyScale();
    Scene* scene = self.GetScene();
    self.Reattach(newParent ? &newParent->GetGameObject() : nullptr, scene ? scene : &SceneManager::ActiveScene());
    if (!worldPositionStays) return;
    SetPosition(position);
    SetRotation(rotation);
    if (const Transform* p = Parent()) {
        const Vector3 ps = p->LossyScale();
        // World scale 6 under a parent scale of 2 gives local scale 3. An axis on which the
        // parent's scale is 0 gets 0, since no local value could restore it.
        SetLocalScale(
            Vector3(ps.x != 0 ? scale.x / ps.x : 0, ps.y != 0 ? scale.y / ps.y : 0, ps.z != 0 ? scale.z / ps.z : 0));
    } else {
        SetLocalScale(scale);
    }
}

int Transform::ChildCount() const { return static_cast<int>(GetGameObject().Children().size()); }

Transform* Transform::GetChild(int index) const {
    const auto& children = GetGameObject().Children();
    if (index < 0 || static_cast<size_t>(index) >= children.size()) return nullptr;
    return &children[static_cast<size_t>(index)]->GetTransform();
}

int Transform::GetSiblingIndex() const {
    const GameObject& self = GetGameObject();
    const GameObject* p = self.ParentObject();
    if (!p) {
        const Scene* scene = self.GetScene();
        for (int i = 0; scene && i < scene->RootCount(); ++i)
            if (scene->GetRoot(i) == &self) return i;
        return 0;
    }
    const auto& siblings = p->Children();
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == &self) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    GameObject& self = GetGameObject();
    // Clamped so that a negative index means the first place and is not taken for the -1 that
    // SetAsLastSibling passes.
    self.Reattach(self.ParentObject(), self.GetScene(), std::max(index, 0));
}

void Transform::SetAsLastSibling() {
    GameObject& self = GetGameObject();
    self.Reattach(self.ParentObject(), self.GetScene(), -1);
}

Transform* Transform::Find(std::string_view childName) const {
    // Looks at direct children only and returns the first match in sibling order.
    for (const auto& child : GetGameObject().Children())
        if (child->Name() == childName) return &child->GetTransform();
    return nullptr;
}

// The walk starts at this transform, so it counts as its own child; SetParent relies on that to
// refuse parenting a transform to itself.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->Parent())
        if (t == ancestor) return true;
    return false;
}

}  // namespace Engine
