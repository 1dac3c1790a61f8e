#pragma once
// The quest widget of the in-level display: shows the running quest of the quest database (its number,
// objective, progress and reward) and takes the progress the game feeds it; a quest whose progress reaches
// its target becomes ready to complete (its complete button turns interactable, the frame effect plays and
// the frame pulses). Completing pays the reward at once, sends "QuestComplete", lets the crystals fly off and
// shows the next quest. After the last quest the widget stays hidden.

#include <memory>
#include <optional>
#include <string>

#include "engine/base/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIParticle.h"
#include "engine/world/Tween.h"
#include "game/configs/AssetProvider.h"
#include "game/configs/quests/QuestData.h"
#include "game/configs/quests/QuestDatabase.h"

namespace Vexmoor {

class CurrencyService;
class VibrationService;

class PlayerQuests : public engine::Component {
public:
    static constexpr float PulseSeconds = 0.25f;
    static constexpr float FlashSeconds = 0.15f;

    // Raised whenever a quest is shown (its listeners feed the new quest's progress).
    engine::Event<> OnNewQuest;

    // Keeps the provider and its quest database, fetches the currency and vibration services and reads
    // "CurrentQuestID"; hides the widget when every quest is done, otherwise shows the running quest and
    // binds the complete button.
    void Init(std::shared_ptr<const AssetProvider> assetProvider);
    // Shows quest `questID` (std::out_of_range outside the database).
    void SetQuestData(int questID);
    // Feeds the running quest: the objective and "(progress/target)" labels; ready once progress reaches the
    // target. `typeValue` is the type word of quests whose word the caller knows (a level name, a rush type).
    void UpdateProgress(int progressValue, std::optional<std::string> typeValue = std::nullopt);
    // The objective format of a quest type ("NaN" for an unknown one).
    static std::string GetObjectiveTextByType(QuestType type);
    // The complete button: pays the running quest's reward, reports it and shows the next quest (or hides the
    // widget after the last one).
    void CompleteQuest();

    // The running quest; nullptr when every quest is done or before Init.
    const QuestData* CurrentQuest() const noexcept { return _currentQuest.get(); }
    int CurrentQuestID() const noexcept { return _currentQuestIndex; }
    bool QuestReadyToComplete() const noexcept { return _questReadyToComplete; }

    // ---- template wiring ----
    struct Effects {
        engine::Handle<engine::Image> currencyIcon;
        engine::Handle<engine::UIParticle> questCompleteFrame;
        engine::Handle<engine::UIParticle> questCompleteCrystals;
        engine::Handle<engine::Image> feedbackBackground;
        engine::Handle<engine::Image> feedbackFrame;
    };
    void SetLabels(engine::Handle<engine::Label> number, engine::Handle<engine::Label> objective,
                   engine::Handle<engine::Label> progress, engine::Handle<engine::Label> reward) {
        _questNumberText = number;
        _questObjectiveText = objective;
        _questObjectiveProgressText = progress;
        _questRewardText = reward;
    }
    void SetCompleteButton(engine::Handle<engine::Button> button) { _completeQuestButton = button; }
    void SetEffects(Effects effects) { _effects = std::move(effects); }
    engine::Label* ObjectiveText() const noexcept { return _questObjectiveText.Get(); }
    engine::Label* ProgressText() const noexcept { return _questObjectiveProgressText.Get(); }
    engine::Label* NumberText() const noexcept { return _questNumberText.Get(); }
    engine::Label* RewardText() const noexcept { return _questRewardText.Get(); }
    engine::Button* CompleteButton() const noexcept { return _completeQuestButton.Get(); }
    const Effects& QuestEffects() const noexcept { return _effects; }

private:
    void StopReadyEffects();

    engine::Handle<engine::Label> _questNumberText;
    engine::Handle<engine::Label> _questObjectiveText;
    engine::Handle<engine::Label> _questObjectiveProgressText;
    engine::Handle<engine::Label> _questRewardText;
    engine::Handle<engine::Button> _completeQuestButton;
    Effects _effects;
    std::shared_ptr<const AssetProvider> _assetProvider;
    std::shared_ptr<const QuestDatabase> _questDatabase;
    std::shared_ptr<const QuestData> _currentQuest;
    CurrencyService* _currencyService = nullptr;  // registered for the whole process
    VibrationService* _vibrationService = nullptr;
    int _currentQuestIndex = 0;
    bool _questReadyToComplete = false;
    engine::Tween _pingTweenAnimation;
    engine::Tween _feedbackFlash;
};

}  // namespace Vexmoor
