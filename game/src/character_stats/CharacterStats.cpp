/*
 * Keeps a fighter's six combat stats with their starting values, upgrade rules and combined power,
 * and converts them to and from JSON. A level change raises the stat's OnStatLevelChanged; the
 * rule attached to it sets the next price and a new base, which recalculates the stat. StatList
 * holds pointers to the object's own fields, so it is rebuilt after a copy, an assignment or a
 * read.
 */
#include "game/character_stats/CharacterStats.h"

#include <array>
#include <climits>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "game/configs/ConstNames.h"

namespace Dulm::CharacterStats {

namespace {
// Integer steps of the rules wrap around like the unchecked arithmetic they stand for.
int WrapAdd(int a, int b) {
    // Unsigned arithmetic keeps overflow defined: INT_MAX + 1 becomes INT_MIN, where a signed
    // addition would be undefined behaviour.
    return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
int WrapMul(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}
// Conversion toward zero; a value outside the int range (or NaN) gives INT_MIN, as the processor's
// conversion does.
int TruncateToInt(float value) {
    // The lower bound is the next float below -2147483648, so INT_MIN itself still converts. The
    // test is written as a negated range because NaN fails both comparisons and must end up in
    // this branch.
    if (!(value > -2147483904.0f && value < 2147483648.0f))
        return INT_MIN;
    return static_cast<int>(value);
}
float ToFloat(int value) {
    return static_cast<float>(value);
}

// trunc((L + 1) x a + b), the price rule shared by several stats.
int PriceOf(int level, float a, float b) {
    // The float steps matter. At level 0 the health price is 0.4 + 7.6, which rounds to exactly 8
    // as a float; in double precision the same float constants sum to just under 8 and would
    // truncate to 7.
    const float next = ToFloat(WrapAdd(level, 1));
    const float product = next * a;
    const float sum = product + b;
    return TruncateToInt(sum);
}
}  // namespace

CharacterStats::CharacterStats() {
    AttackDamage = CharacterStat(10.0f, 0, Vexmoor::ConstNames::AttackName);
    Health = CharacterStat(110.0f, 0, Vexmoor::ConstNames::HealthName);
    HealthRecoveryRate = CharacterStat(6.3f, 0, Vexmoor::ConstNames::HealthRecoveryName);
    AttackSpeed = CharacterStat(1.0f, 0, Vexmoor::ConstNames::AttackSpeedName);
    CriticalChance = CharacterStat(0.1f, 0, Vexmoor::ConstNames::CritChanceName);
    CriticalDamage = CharacterStat(120.0f, 0, Vexmoor::ConstNames::CritDamageName);

    // The rules attached below run only on a later level change, so the prices for level 0 are
    // written out here, like the bases above.
    AttackDamage.StatUpgradeCost = 10;
    Health.StatUpgradeCost = 8;
    HealthRecoveryRate.StatUpgradeCost = 8;
    AttackSpeed.StatUpgradeCost = 22;
    CriticalChance.StatUpgradeCost = 9;
    CriticalDamage.StatUpgradeCost = 9;

    AttachLevelUpRules();
    // The order is a contract: CharacterSquad::SetQuestEvents casts a position in this list to
    // StatType, and the JSON list is written in it. Rebind repeats the same order, so change both
    // together.
    StatList = {&AttackDamage, &Health, &HealthRecoveryRate, &AttackSpeed, &CriticalChance, &CriticalDamage};
}

CharacterStats::CharacterStats(const CharacterStats& other)
    : AttackSpeed(other.AttackSpeed),
      AttackDamage(other.AttackDamage),
      Health(other.Health),
      HealthRecoveryRate(other.HealthRecoveryRate),
      CriticalChance(other.CriticalChance),
      CriticalDamage(other.CriticalDamage),
      _power(other._power),
      _prevPower(other._prevPower) {
    AttachLevelUpRules();
    // StatList is missing from the initialisers above because copied pointers would lead into the
    // other object's stats.
    Rebind();
}

CharacterStats& CharacterStats::operator=(const CharacterStats& other) {
    if (this == &other)
        return *this;
    AttackSpeed = other.AttackSpeed;
    AttackDamage = other.AttackDamage;
    Health = other.Health;
    HealthRecoveryRate = other.HealthRecoveryRate;
    CriticalChance = other.CriticalChance;
    CriticalDamage = other.CriticalDamage;
    _power = other._power;
    _prevPower = other._prevPower;
    // The level-up rules are not attached again, since the constructors have already attached them
    // to this object's stats.
    Rebind();
    return *this;
}

void CharacterStats::AttachLevelUpRules() {
    AttackDamage.OnStatLevelChanged.Add(&CharacterStats::AttackDamageLevelUp);
    Health.OnStatLevelChanged.Add(&CharacterStats::HealthLevelUp);
    HealthRecoveryRate.OnStatLevelChanged.Add(&CharacterStats::HealthRecoveryLevelUp);
    AttackSpeed.OnStatLevelChanged.Add(&CharacterStats::AttackSpeedLevelUp);
    CriticalChance.OnStatLevelChanged.Add(&CharacterStats::CriticalChanceLevelUp);
    CriticalDamage.OnStatLevelChanged.Add(&CharacterStats::CriticalDamageLevelUp);
}

void CharacterStats::Rebind() {
    StatList = {&AttackDamage, &Health, &HealthRecoveryRate, &AttackSpeed, &CriticalChance, &CriticalDamage};
    for (CharacterStat* stat : StatList)
        stat->MarkDirty();
}

CharacterStat& CharacterStats::GetStat(Vexmoor::StatType type) {
    switch (type) {
        case Vexmoor::StatType::ATK:
            return AttackDamage;
        case Vexmoor::StatType::HP:
            return Health;
        case Vexmoor::StatType::HPRecoveryRate:
            return HealthRecoveryRate;
        case Vexmoor::StatType::ASPD:
            return AttackSpeed;
        case Vexmoor::StatType::CritChance:
            return CriticalChance;
        case Vexmoor::StatType::CritDamage:
            return CriticalDamage;
    }
    throw std::out_of_range("CharacterStats: no stat for StatType " + std::to_string(static_cast<int>(type)));
}

float CharacterStats::CalculatePower() {
    // The formula is (chance x damage + attack) x speed. The starting values give (0.1 x 120 + 10)
    // x 1 = 22. Each call moves the stored power to _prevPower, even when nothing has changed.
    const float attack = AttackDamage.Value();
    const float attackSpeed = AttackSpeed.Value();
    const float critChance = CriticalChance.Value();
    const float critDamage = CriticalDamage.Value();
    const float critPart = critChance * critDamage;
    const float perHit = critPart + attack;
    const float power = perHit * attackSpeed;
    _prevPower = _power;
    _power = power;
    return power;
}

void CharacterStats::AddModifier(Vexmoor::StatType type, float value, StatModType modType,
                                 const void* source) {
    // The source pointer identifies the modifier, so each source has one per stat: a second call
    // with it replaces the first. Order is 0 throughout, which leaves the order of adding to
    // decide. Types other than HP and ATK are ignored.
    const StatModifier mod(value, modType, 0, source);
    CharacterStat* stat = nullptr;
    if (type == Vexmoor::StatType::HP) {
        stat = &Health;
    } else if (type == Vexmoor::StatType::ATK) {
        stat = &AttackDamage;
    } else {
        return;
    }
    if (!stat->ChangeModifier(mod))
        stat->AddModifier(mod);
    // Recalculating now raises OnStatChanged at once instead of at the next read.
    stat->CalculateStatValue();
}

// Price L + 10; base (L + 1) x 10.
void CharacterStats::AttackDamageLevelUp(CharacterStat& stat) {
    // In each of these rules the price is set before BaseValue, because BaseValue raises events
    // and its listeners then already find the new price. Level 4 costs 14 and has base 50.
    const int level = stat.StatLevel();
    stat.StatUpgradeCost = WrapAdd(level, 10);
    const float next = ToFloat(WrapAdd(level, 1));
    stat.BaseValue(next * 10.0f);
}

// Price trunc((L + 1) x 0.4 + 7.6); base (L + 1) x 10 + 100.
void CharacterStats::HealthLevelUp(CharacterStat& stat) {
    const int level = stat.StatLevel();
    // Level 4 gives 5 x 0.4 + 7.6 = 9.6, so price 9, and base 150.
    stat.StatUpgradeCost = PriceOf(level, 0.4f, 7.6f);
    const float next = ToFloat(WrapAdd(level, 1));
    const float product = next * 10.0f;
    stat.BaseValue(product + 100.0f);
}

// Price as health; base (L + 1) x 0.7 + 5.6.
void CharacterStats::HealthRecoveryLevelUp(CharacterStat& stat) {
    const int level = stat.StatLevel();
    stat.StatUpgradeCost = PriceOf(level, 0.4f, 7.6f);
    const float next = ToFloat(WrapAdd(level, 1));
    const float product = next * 0.7f;
    stat.BaseValue(product + 5.6f);
}

// Price 8 x L + 22; base L x 0.01 + 1.
void CharacterStats::AttackSpeedLevelUp(CharacterStat& stat) {
    const int level = stat.StatLevel();
    // Uses the level itself, not the next one: level 10 costs 102 and has base 1.1.
    stat.StatUpgradeCost = WrapAdd(WrapMul(8, level), 22);
    const float product = ToFloat(level) * 0.01f;
    stat.BaseValue(product + 1.0f);
}

// Price trunc((L + 1) x 7.6 + 1.4); base (L + 1) x 0.1.
void CharacterStats::CriticalChanceLevelUp(CharacterStat& stat) {
    const int level = stat.StatLevel();
    // Level 4 gives 5 x 7.6 + 1.4 = 39.4, so price 39, and base 0.5.
    stat.StatUpgradeCost = PriceOf(level, 7.6f, 1.4f);
    const float next = ToFloat(WrapAdd(level, 1));
    stat.BaseValue(next * 0.1f);
}

// Price trunc((L + 1) x 0.3 + 5.9); base L + 120.
void CharacterStats::CriticalDamageLevelUp(CharacterStat& stat) {
    const int level = stat.StatLevel();
    // Level 4 gives 5 x 0.3 + 5.9 = 7.4, so price 7, and base 124.
    stat.StatUpgradeCost = PriceOf(level, 0.3f, 5.9f);
    stat.BaseValue(ToFloat(level) + 120.0f);
}

}  // namespace Dulm::CharacterStats

namespace Vexmoor {

namespace {
using Dulm::CharacterStats::CharacterStat;
using Dulm::CharacterStats::CharacterStats;

// The six stat fields by their stored names, in file order.
template <class Stats>
auto NamedFields(Stats& stats) {
    using Stat = std::conditional_t<std::is_const_v<Stats>, const CharacterStat, CharacterStat>;
    // Write and Read share this table, so a renamed key no longer finds the value in data stored
    // earlier.
    return std::array<std::pair<std::string_view, Stat*>, 6>{{
        {"AttackSpeed", &stats.AttackSpeed},
        {"AttackDamage", &stats.AttackDamage},
        {"Health", &stats.Health},
        {"HealthRecoveryRate", &stats.HealthRecoveryRate},
        {"CriticalChance", &stats.CriticalChance},
        {"CriticalDamage", &stats.CriticalDamage},
    }};
}
}  // namespace

Json JsonCodec<CharacterStats>::Write(const CharacterStats& stats) {
    Json out = Json::object();
    for (const auto& [name, stat] : NamedFields(stats))
        out[std::string(name)] = WriteJson(*stat);
    // The stats are written a second time as a list; Read takes them from the named fields and
    // ignores this copy.
    Json list = Json::array();
    for (const CharacterStat* stat : stats.StatList)
        list.push_back(WriteJson(*stat));
    out["StatList"] = std::move(list);
    return out;
}

void JsonCodec<CharacterStats>::Read(const Json& value, CharacterStats& out, JsonReadMode mode,
                                     const std::string& field) {
    json_detail::CheckObject(value, field);
    for (const auto& [name, stat] : NamedFields(out)) {
        const auto it = value.find(std::string(name));
        // A missing stat fails only in Required mode; in other modes it keeps the value that `out`
        // already had.
        if (it != value.end()) {
            ReadJson(*it, *stat, mode, json_detail::Member(field, name));
        } else if (mode == JsonReadMode::Required) {
            json_detail::Fail(json_detail::Member(field, name), "missing");
        }
    }
    // Comes after the fields are filled, so that each stat is marked dirty and its value is worked
    // out from what was read.
    out.Rebind();
}

}  // namespace Vexmoor
