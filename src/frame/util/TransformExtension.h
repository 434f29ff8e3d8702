/*
 * Offers free functions that read a transform, change one part and write the whole property back
 * through its setters. The one-component functions delegate to the two-component ones, so world
 * position, local position and scale each follow the same pattern. Nothing here tests the
 * reference, so callers must pass an existing object.
 */
#pragma once

#include "frame/Prelude.h"

namespace Fizzgrove {

// Changes one property of a transform, or one component of it. The world is flat, so the only angle is the one about z.
namespace TransformExtension {

using Transform = Ref<SceneObject>;

inline void SetPosition(Transform t, float x, float y) { t->SetPosition({x, y}); }
// Reads y back first because the setter takes both coordinates; the other one-component setters
// keep their partner in the same way.
inline void SetPositionX(Transform t, float x) { SetPosition(t, x, t->Position().y); }
inline void SetPositionY(Transform t, float y) { SetPosition(t, t->Position().x, y); }
inline void AddPosition(Transform t, float x, float y) { t->SetPosition(t->Position() + Vec2(x, y)); }
// The zero leaves y as it is.
inline void AddPositionX(Transform t, float x) { AddPosition(t, x, 0); }
inline void AddPositionY(Transform t, float y) { AddPosition(t, 0, y); }

inline void SetLocalPosition(Transform t, float x, float y) { t->SetLocalPosition({x, y}); }
inline void SetLocalPositionX(Transform t, float x) { SetLocalPosition(t, x, t->LocalPosition().y); }
inline void SetLocalPositionY(Transform t, float y) { SetLocalPosition(t, t->LocalPosition().x, y); }
inline void AddLocalPosition(Transform t, float x, float y) { t->SetLocalPosition(t->LocalPosition() + Vec2(x, y)); }
inline void AddLocalPositionX(Transform t, float x) { AddLocalPosition(t, x, 0); }
inline void AddLocalPositionY(Transform t, float y) { AddLocalPosition(t, 0, y); }

inline void SetLocalScale(Transform t, float x, float y) { t->SetLocalScale(Vec2(x, y)); }
inline void SetLocalScaleX(Transform t, float x) { SetLocalScale(t, x, t->LocalScale().y); }
inline void SetLocalScaleY(Transform t, float y) { SetLocalScale(t, t->LocalScale().x, y); }
// Adds to the scale and does not multiply it: 2 plus 0.5 gives 2.5.
inline void AddLocalScale(Transform t, float x, float y) { t->SetLocalScale(t->LocalScale() + Vec2(x, y)); }
inline void AddLocalScaleX(Transform t, float x) { AddLocalScale(t, x, 0); }
inline void AddLocalScaleY(Transform t, float y) { AddLocalScale(t, 0, y); }

inline void SetEulerAnglesZ(Transform t, float z) { t->SetRotation(z); }
// The angle is summed without wrapping here: 350 plus 20 is passed on as 370.
inline void AddEulerAnglesZ(Transform t, float z) { t->SetRotation(t->Rotation() + z); }
inline void SetLocalEulerAnglesZ(Transform t, float z) { t->SetLocalRotation(z); }
inline void AddLocalEulerAnglesZ(Transform t, float z) { t->SetLocalRotation(t->LocalRotation() + z); }

}  // namespace TransformExtension

}  // namespace Fizzgrove
