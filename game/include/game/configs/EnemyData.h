/*
 * Holds one enemy's values as plain data, with Fields passing each key and member to a visitor.
 * Templating on Self lets the same list serve const and mutable objects.
 */
#pragma once
// The combat values of one kind of enemy.

#include <string>

namespace Vexmoor {

struct EnemyData {
    std::string Name;
    float AttackRange = 0.0f;
    float AttackDamage = 0.0f;
    float AttackRate = 0.0f;
    float Health = 0.0f;
    float MoveSpeed = 0.0f;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("Name", self.Name);
        visit("AttackRange", self.AttackRange);
        visit("AttackDamage", self.AttackDamage);
        visit("AttackRate", self.AttackRate);
        visit("Health", self.Health);
        visit("MoveSpeed", self.MoveSpeed);
    }
};

}  // namespace Vexmoor
