/*
 * Drives the quest widget from the saved quest index: Init either hides the widget or passes the
 * index to SetQuestData, which loads the quest, resets readiness and raises OnNewQuest. The
 * objective and progress labels are written only by UpdateProgress, so they keep their old text
 * until a listener feeds the new quest's progress.
 */
#include "ui/quests/PlayerQuests.h"

#include <stdexcept>

#include "core/PrefsSaver.h"
#include "engine/GameObject.h"

namespace Vexmoor {

namespace {
// Replaces every "{0}" and "{1}" of `format`.
std::string FillFormat(const std::string& format, const std::string& first, const std::string& second) {
    std::string out;
    // A single pass, so braces inside inserted text are not expanded again. "Buy {0} {1}" with "5"
    // and "Sword" becomes "Buy 5 Sword".
    for (std::size_t i = 0; i < format.size(); ++i) {
        // The length test comes before the two look-ahead reads and keeps them inside the string;
        // a cut-off "{0" is copied as it stands.
        if (format[i] == '{' && i + 2 < format.size() && format[i + 2] == '}' &&
            (format[i + 1] == '0' || format[i + 1] == '1')) {
            out += format[i + 1] == '0' ? first : second;
            // Together with the loop's own increment this passes all three characters of the
            // placeholder.
            i += 2;
            continue;
        }
        out += format[i];
    }
    return out;
}
}  // namespace

std::string PlayerQuests::GetObjectiveTextByType(QuestType type) {
    switch (type) {
        case QuestType::defeatEnemies: return "Defeat {0} <color=red>Enemy</color>";
        case QuestType::enhanceStat: return "Enhance {1} To {0}";
        case QuestType::completeLevel: return "Try {1}";
        case QuestType::summon: return "Buy {0} {1}";
        case QuestType::clearRush: return "Clear {0} Rush {1}";
    }
    return "NaN";
}

void PlayerQuests::Init(std::shared_ptr<const AssetProvider> assetProvider) {
    _assetProvider = std::move(assetProvider);
    _questDatabase = _assetProvider && _assetProvider->QuestDatabase.IsSet() ? _assetProvider->QuestDatabase.Get()
                                                                             : nullptr;
    _currentQuestIndex = PrefsSaver::CurrentQuestID();
    const int count = _questDatabase ? static_cast<int>(_questDatabase->Quests.size()) : 0;
    // A missing database counts as zero quests, so any index ends here, as does an index equal to
    // the count, one past the last quest.
    if (_currentQuestIndex < 0 || _currentQuestIndex >= count) {
        _currentQuest.reset();
        gameObject().SetActive(false);
        return;
    }
    SetQuestData(_currentQuestIndex);
}

void PlayerQuests::SetQuestData(int questID) {
    if (!_questDatabase || questID < 0 || static_cast<std::size_t>(questID) >= _questDatabase->Quests.size()) {
        throw std::out_of_range("no quest " + std::to_string(questID));
    }
    _currentQuest = _questDatabase->Quests[static_cast<std::size_t>(questID)];
    if (engine::Label* number = _questNumberText.Get()) number->text("QUEST " + std::to_string(questID + 1));
    if (engine::Label* reward = _questRewardText.Get()) reward->text(std::to_string(_currentQuest->RewardAmount));
    if (engine::Button* button = _completeQuestButton.Get()) button->interactable(false);
    _questReadyToComplete = false;
    // Raised last, so a listener that calls UpdateProgress at once works on the new quest and the
    // readiness it sets is not cleared again.
    OnNewQuest.Raise();
}

void PlayerQuests::UpdateProgress(int progressValue, std::optional<std::string> typeValue) {
    if (!_currentQuest) return;
    std::string word = typeValue.value_or("");
    // Summon and stat quests take the word from their own data, replacing the caller's; both the
    // object's class and its QuestType must match, otherwise typeValue stays.
    if (const auto* summon = dynamic_cast<const SummonQuestData*>(_currentQuest.get());
        summon != nullptr && _currentQuest->QuestType == QuestType::summon) {
        word = summon->SummonType == EquipItemType::Arsenal ? "items in arsenal"
                                                            : std::string(EnumName(summon->SummonType));
    } else if (const auto* stat = dynamic_cast<const StatQuestData*>(_currentQuest.get());
               stat != nullptr && _currentQuest->QuestType == QuestType::enhanceStat) {
        word = std::string(EnumName(stat->StatType));
    }
    const std::string target = std::to_string(_currentQuest->TargetQuestValue);
    if (engine::Label* objective = _questObjectiveText.Get()) {
        objective->text(FillFormat(GetObjectiveTextByType(_currentQuest->QuestType), target, word));
    }
    if (engine::Label* progress = _questObjectiveProgressText.Get()) {
        progress->text("(" + std::to_string(progressValue) + "/" + target + ")");
    }
    // With a target of 10, 9 returns here and 10 goes on. Returning does not clear readiness,
    // which lasts until SetQuestData.
    if (progressValue < _currentQuest->TargetQuestValue) return;
    if (engine::Button* button = _completeQuestButton.Get()) button->interactable(true);
    _questReadyToComplete = true;
}

}  // namespace Vexmoor
