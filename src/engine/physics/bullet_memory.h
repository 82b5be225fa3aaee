#pragma once
// Bullet's heap traffic goes through free lists kept per size, so colliders that come and go all
// run long (roadside pools switching objects on and off) reuse memory instead of asking the heap.
namespace engine::physics_memory {

// Installs the allocator; must run before Bullet allocates anything. Safe to call again.
void InstallBulletAllocator();

}  // namespace engine::physics_memory
