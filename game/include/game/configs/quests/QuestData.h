#pragma once
// The quests: a goal of some type, the count to reach and the reward. Three kinds add the detail of their
// goal. Quests are authored inside the quest database; in its file each entry names its kind in the member
// "Kind" ("QuestData", "RushQuestData", "StatQuestData" or "SummonQuestData").

#include <memory>
#include <string>
#include <string_view>

#include "game/common/json/JsonCodec.h"
#include "game/configs/ConfigEnums.h"

namespace Vexmoor {

struct QuestData {
    Vexmoor::QuestType QuestType = Vexmoor::QuestType::defeatEnemies;
    int TargetQuestValue = 0;  // the count to reach, or for completeLevel the index of the main level
    int RewardAmount = 0;
    CurrencyType RewardType = CurrencyType::hard;

    QuestData() = default;
    QuestData(const QuestData&) = default;
    QuestData& operator=(const QuestData&) = default;
    virtual ~QuestData() = default;

    // The kind's name as used in the member "Kind".
    virtual std::string_view Kind() const { return "QuestData"; }

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("QuestType", self.QuestType);
        visit("TargetQuestValue", self.TargetQuestValue);
        visit("RewardAmount", self.RewardAmount);
        visit("RewardType", self.RewardType);
    }
};

// A quest to clear levels of a bonus mode.
struct RushQuestData : QuestData {
    LevelType RushType = LevelType::defaultLevel;

    std::string_view Kind() const override { return "RushQuestData"; }

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        QuestData::Fields(self, visit);
        visit("RushType", self.RushType);
    }
};

// A quest to raise one stat.
struct StatQuestData : QuestData {
    Vexmoor::StatType StatType = Vexmoor::StatType::ATK;

    std::string_view Kind() const override { return "StatQuestData"; }

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        QuestData::Fields(self, visit);
        visit("StatType", self.StatType);
    }
};

// A quest to summon items of one kind.
struct SummonQuestData : QuestData {
    EquipItemType SummonType = EquipItemType::Gear;

    std::string_view Kind() const override { return "SummonQuestData"; }

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        QuestData::Fields(self, visit);
        visit("SummonType", self.SummonType);
    }
};

// A quest entry of any kind, chosen by its member "Kind".
template <>
struct JsonCodec<std::shared_ptr<const QuestData>> {
    static Json Write(const std::shared_ptr<const QuestData>& quest);
    static void Read(const Json& value, std::shared_ptr<const QuestData>& out, JsonReadMode mode,
                     const std::string& field);
};

}  // namespace Vexmoor
