#pragma once

namespace qg
{

class ComponentRegistry;

// Registers the collider types for template files:
//   <Component type="BoxCollider" isTrigger="false" center="0 1 0" size="1 2 1"/>
//   <Component type="CapsuleCollider" center="0 1 0" radius="0.5" height="2" direction="Y"/>
//   <Component type="MeshCollider" vertices="x y z x y z ..." triangles="0 1 2 ..."/>
//   <Component type="CharacterController" center="0 1 0" radius="0.4" height="1.8"/>
void RegisterPhysicsComponents(ComponentRegistry& registry);

} // namespace qg
