#pragma once
// The sides of a fight and the contract of everything that can take a hit (the squad's player character and
// the enemies). Scene objects that implement IDamage are also engine components, so an
// engine::Handle<IDamage> made from one reads empty once the object is destroyed.

#include <cstdint>

namespace engine {
class Transform;
}

namespace Vexmoor {

// Who dealt a hit. No receiver looks at it today; `System` marks the debug panel's kill of every enemy.
enum class Team : int32_t { Team1 = 0, Team2 = 1, System = 10 };

class IDamage {
public:
    virtual ~IDamage() = default;

    // True while the receiver still has health left.
    virtual bool IsAlive() const = 0;
    // The receiver's own side.
    virtual Vexmoor::Team Team() const = 0;
    // Where attackers aim and measure their reach from.
    virtual engine::Transform& DamageTransform() = 0;
    // Applies a hit of damageAmount dealt by damageTeam; returns whether the hit was taken.
    virtual bool Damage(float damageAmount, Vexmoor::Team damageTeam) = 0;
    // The receiver's death.
    virtual void OnDie() = 0;

protected:
    IDamage() = default;
    IDamage(const IDamage&) = default;
    IDamage& operator=(const IDamage&) = default;
};

}  // namespace Vexmoor
