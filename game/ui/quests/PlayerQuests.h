#pragma once
// The quest widget of the in-level display: shows the running quest of the quest database (its number,
// objective, progress and reward) and takes the progress the game feeds it; a quest whose progress reaches its
// target becomes ready to complete (its complete button turns interactable). After the last quest the widget
// stays hidden.

#include <memory>
#include <optional>
#include <string>

#include "configs/AssetProvider.h"
#include "configs/quests/QuestData.h"
#include "configs/quests/QuestDatabase.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Vexmoor {

class PlayerQuests : public engine::Component {
public:
    // Raised whenever a quest is shown (its listeners feed the new quest's progress).
    engine::Event<> OnNewQuest;

    // Keeps the provider and its quest database and reads "CurrentQuestID"; hides the widget when every quest is
    // done, otherwise shows the running quest.
    void Init(std::shared_ptr<const AssetProvider> assetProvider);
    // Shows quest `questID` (std::out_of_range outside the database).
    void SetQuestData(int questID);
    // Feeds the running quest: the objective and "(progress/target)" labels; ready once progress reaches the
    // target. `typeValue` is the type word of quests whose word the caller knows (a level name, a rush type).
    void UpdateProgress(int progressValue, std::optional<std::string> typeValue = std::nullopt);
    // The objective format of a quest type ("NaN" for an unknown one).
    static std::string GetObjectiveTextByType(QuestType type);

    // The running quest; nullptr when every quest is done or before Init.
    const QuestData* CurrentQuest() const noexcept { return _currentQuest.get(); }
    int CurrentQuestID() const noexcept { return _currentQuestIndex; }
    bool QuestReadyToComplete() const noexcept { return _questReadyToComplete; }

    // ---- template wiring ----
    void SetLabels(engine::Handle<engine::Label> number, engine::Handle<engine::Label> objective,
                   engine::Handle<engine::Label> progress, engine::Handle<engine::Label> reward) {
        _questNumberText = number;
        _questObjectiveText = objective;
        _questObjectiveProgressText = progress;
        _questRewardText = reward;
    }
    void SetCompleteButton(engine::Handle<engine::Button> button) { _completeQuestButton = button; }
    engine::Label* ObjectiveText() const noexcept { return _questObjectiveText.Get(); }
    engine::Label* ProgressText() const noexcept { return _questObjectiveProgressText.Get(); }
    engine::Label* NumberText() const noexcept { return _questNumberText.Get(); }

private:
    engine::Handle<engine::Label> _questNumberText;
    engine::Handle<engine::Label> _questObjectiveText;
    engine::Handle<engine::Label> _questObjectiveProgressText;
    engine::Handle<engine::Label> _questRewardText;
    engine::Handle<engine::Button> _completeQuestButton;
    std::shared_ptr<const AssetProvider> _assetProvider;
    std::shared_ptr<const QuestDatabase> _questDatabase;
    std::shared_ptr<const QuestData> _currentQuest;
    int _currentQuestIndex = 0;
    bool _questReadyToComplete = false;
};

}  // namespace Vexmoor
