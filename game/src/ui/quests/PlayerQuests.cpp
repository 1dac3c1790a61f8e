/*
 * Shows the current quest, follows its progress and pays its reward. Init loads the saved quest
 * index, SetQuestData shows that quest and raises OnNewQuest, and UpdateProgress refreshes the
 * text and marks the quest ready once the target is reached. The button then calls CompleteQuest,
 * which pays, saves the next index and shows the next quest, or hides the widget after the last
 * one. A listener may call UpdateProgress from inside OnNewQuest, and the order of steps in
 * SetQuestData allows for that.
 */
#include "game/ui/quests/PlayerQuests.h"

#include <stdexcept>

#include "clients/EventParameters.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Haptics.h"
#include "engine/ui/UiTweens.h"
#include "game/common/helpers/AppMetricaReport.h"
#include "game/core/PrefsSaver.h"
#include "game/core/services/CurrencyService.h"
#include "game/core/services/ServiceContainer.h"
#include "game/core/services/VibrationService.h"
#include "game/ui/canvas/UiLook.h"
#include "game/ui/tutorial/Tutorial.h"

namespace Vexmoor {

namespace {
// Replaces every "{0}" and "{1}" of `format`.
std::string FillFormat(const std::string& format, const std::string& first, const std::string& second) {
    // Copies the format once from left to right and never scans inserted text again, so a brace
    // inside a value stays as it is. "Enhance {1} To {0}" with "5" and "Attack" becomes "Enhance
    // Attack To 5".
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        // The bound keeps both look-ahead reads inside the string while still matching a
        // placeholder at its very end: in "Buy {0} {1}", of 11 characters, the last brace opens at
        // 8 and 8 + 2 is below 11.
        if (format[i] == '{' && i + 2 < format.size() && format[i + 2] == '}' &&
            (format[i + 1] == '0' || format[i + 1] == '1')) {
            out += format[i + 1] == '0' ? first : second;
            // Together with the loop's own increment this steps over all three characters of the
            // placeholder.
            i += 2;
            continue;
        }
        out += format[i];
    }
    return out;
}

// Gives null for a service that is not registered, so the quest widget works without it; users of
// the stored pointers must test them.
template <class TService>
TService* FindService() {
    ServiceContainer& services = ServiceContainer::Instance();
    return services.Has<TService>() ? &services.Get<TService>() : nullptr;
}

void SetAlpha(engine::Image* image, float alpha) {
    if (image == nullptr)
        return;
    engine::Color color = image->color();
    color.a = alpha;
    image->color(color);
}

// The tutorial stage during which a ready quest is pointed at.
constexpr int QuestFingerStage = static_cast<int>(TutorialMainStages::showCameraSwitch);
}  // namespace

// In these patterns {0} receives the target value and {1} the descriptive word, as UpdateProgress
// passes them. A pattern may leave one out: the enemy quest has no {1}, so its word is not shown.
std::string PlayerQuests::GetObjectiveTextByType(QuestType type) {
    switch (type) {
        case QuestType::defeatEnemies:
            return "Defeat {0} <color=red>Enemy</color>";
        case QuestType::enhanceStat:
            return "Enhance {1} To {0}";
        case QuestType::completeLevel:
            return "Try {1}";
        case QuestType::summon:
            return "Buy {0} {1}";
        case QuestType::clearRush:
            return "Clear {0} Rush {1}";
    }
    return "NaN";
}

void PlayerQuests::Init(std::shared_ptr<const AssetProvider> assetProvider) {
    _assetProvider = std::move(assetProvider);
    _questDatabase = _assetProvider && _assetProvider->QuestDatabase.IsSet()
                         ? _assetProvider->QuestDatabase.Get()
                         : nullptr;
    _currencyService = FindService<CurrencyService>();
    _vibrationService = FindService<VibrationService>();
    _currentQuestIndex = PrefsSaver::CurrentQuestID();
    const int count = _questDatabase ? static_cast<int>(_questDatabase->Quests.size()) : 0;
    // An index equal to the count means that all quests are done. Without a database the count is
    // 0, so any saved index hides the widget too.
    if (_currentQuestIndex < 0 || _currentQuestIndex >= count) {
        _currentQuest.reset();
        gameObject().SetActive(false);
        return;
    }
    // This raises OnNewQuest, so a listener has to be subscribed before Init to hear about the
    // first quest.
    SetQuestData(_currentQuestIndex);
    if (engine::Button* button = _completeQuestButton.Get()) {
        button->onClick.Clear();
        button->onClick.Add(this, &PlayerQuests::CompleteQuest);
    }
}

// Throws when there is no database or the ID is out of range; Init and CompleteQuest check the
// range before they call it.
void PlayerQuests::SetQuestData(int questID) {
    if (!_questDatabase || questID < 0 ||
        static_cast<std::size_t>(questID) >= _questDatabase->Quests.size()) {
        throw std::out_of_range("no quest " + std::to_string(questID));
    }
    // 1. and 2.
    _currentQuest = _questDatabase->Quests[static_cast<std::size_t>(questID)];
    // IDs count from 0 and the title from 1: ID 0 reads "QUEST 1".
    if (engine::Label* number = _questNumberText.Get())
        number->text("QUEST " + std::to_string(questID + 1));
    if (engine::Label* reward = _questRewardText.Get())
        reward->text(std::to_string(_currentQuest->RewardAmount));
    // 3. Every paying currency shows its icon (the soft currency too).
    if (_assetProvider) {
        const SpriteName* icon = nullptr;
        switch (_currentQuest->RewardType) {
            case CurrencyType::soft:
                icon = &_assetProvider->SoftCurrencyIconSprite;
                break;
            case CurrencyType::hard:
                icon = &_assetProvider->HardCurrencyIconSprite;
                break;
            case CurrencyType::keyGoldRush:
                icon = &_assetProvider->GoldKeyIconSprite;
                break;
            case CurrencyType::keyBossRush:
                icon = &_assetProvider->BossKeyIconSprite;
                break;
        }
        // A reward type without a case above leaves the pointer null, and the icon and crystals
        // then keep their previous picture.
        if (icon != nullptr) {
            std::shared_ptr<const engine::Sprite> sprite = GameSprite(*icon);
            if (engine::Image* image = _effects.currencyIcon.Get())
                image->sprite(sprite);
            if (engine::UIParticle* crystals = _effects.questCompleteCrystals.Get())
                crystals->texture(sprite);
        }
    }
    // 4.
    StopReadyEffects();
    // 5.
    OnNewQuest.Raise();
    // 6. (unless the new quest is ready at once and its pulse has started)
    if (!_questReadyToComplete)
        SetAlpha(_effects.feedbackFrame.Get(), 0.0f);
    // 7.
    if (Tutorial* tutorial = Tutorial::Instance())
        tutorial->CheckQuestIDForNarrator(questID);
    // 8.
    if (_vibrationService != nullptr)
        _vibrationService->PlayVibration(engine::HapticImpact::Light);
}

// Returns the widget to the not-ready state. SetQuestData calls it before OnNewQuest, because a
// listener may make the new quest ready at once, and a later reset would wipe that out.
void PlayerQuests::StopReadyEffects() {
    if (engine::UIParticle* frame = _effects.questCompleteFrame.Get())
        frame->Stop();
    if (engine::Button* button = _completeQuestButton.Get())
        button->interactable(false);
    _questReadyToComplete = false;
    _pingTweenAnimation.Kill();
}

// Takes the total progress so far, not an increment. typeValue is the word for quests whose data
// does not supply one, and without either the word is empty. With no current quest the call does
// nothing.
void PlayerQuests::UpdateProgress(int progressValue, std::optional<std::string> typeValue) {
    if (!_currentQuest)
        return;
    // 1.
    std::string word = typeValue.value_or("");
    // Both the class and the declared type must match before the quest's own data replaces the
    // word passed in. A summon quest for the arsenal with target 5 reads "Buy 5 items in arsenal".
    if (const auto* summon = dynamic_cast<const SummonQuestData*>(_currentQuest.get());
        summon != nullptr && _currentQuest->QuestType == QuestType::summon) {
        word = summon->SummonType == EquipItemType::Arsenal ? "items in arsenal"
                                                            : std::string(EnumName(summon->SummonType));
    } else if (const auto* stat = dynamic_cast<const StatQuestData*>(_currentQuest.get());
               stat != nullptr && _currentQuest->QuestType == QuestType::enhanceStat) {
        word = std::string(EnumName(stat->StatType));
    }
    // 2. and 3.
    const std::string target = std::to_string(_currentQuest->TargetQuestValue);
    if (engine::Label* objective = _questObjectiveText.Get()) {
        objective->text(FillFormat(GetObjectiveTextByType(_currentQuest->QuestType), target, word));
    }
    if (engine::Label* progress = _questObjectiveProgressText.Get()) {
        // With progress 3 and target 10 this reads "(3/10)"; progress above the target is shown as
        // it is.
        progress->text("(" + std::to_string(progressValue) + "/" + target + ")");
    }
    // 4.
    if (progressValue < _currentQuest->TargetQuestValue)
        return;
    // 5.
    if (engine::UIParticle* frame = _effects.questCompleteFrame.Get())
        frame->Play();
    engine::Button* button = _completeQuestButton.Get();
    // The button is unlocked only here, once the target is reached, and StopReadyEffects locks it
    // again for the next quest.
    if (button != nullptr)
        button->interactable(true);
    // 6.
    Tutorial* tutorial = Tutorial::Instance();
    if (tutorial != nullptr && tutorial->CurrentStage() == QuestFingerStage && button != nullptr) {
        TutorialFingerRequest finger;
        // The button's local position is used together with this widget as parent, so the finger
        // is placed in the widget's own space.
        finger.position = button->transform().localPosition();
        finger.parent = &transform();
        tutorial->ShowTutorialFinger(finger);
    }
    // 7.
    _questReadyToComplete = true;
    // Progress may be reported again while the quest waits to be collected; without the Kill each
    // report would add another endless pulse to the same image.
    _pingTweenAnimation.Kill();
    if (engine::Image* feedback = _effects.feedbackFrame.Get()) {
        // Fades between 0 and 1 and back without end, until StopReadyEffects or the next report
        // kills it.
        _pingTweenAnimation =
            engine::DOFade(*feedback, 1.0f, PulseSeconds).From(0.0f).SetLoops(-1, engine::LoopType::Yoyo);
    }
}

void PlayerQuests::CompleteQuest() {
    if (!_currentQuest)
        return;
    // A copy of the shared pointer keeps this quest's data alive through the payment, even if
    // _currentQuest changes meanwhile.
    const std::shared_ptr<const QuestData> completed = _currentQuest;
    // The reward is paid now: the crystals only show it flying off, so hiding them or closing the game while
    // they fly loses nothing.
    if (_currencyService != nullptr) {
        const int amount = completed->RewardAmount;
        switch (completed->RewardType) {
            case CurrencyType::soft:
                _currencyService->AddSoftCurrency(amount);
                break;
            case CurrencyType::hard:
                _currencyService->AddHardCurrency(amount);
                break;
            case CurrencyType::keyGoldRush:
                _currencyService->AddGoldKeyCurrency(amount);
                break;
            case CurrencyType::keyBossRush:
                _currencyService->AddBossKeyCurrency(amount);
                break;
        }
    }
    if (engine::UIParticle* crystals = _effects.questCompleteCrystals.Get()) {
        // Stopped first so that crystals still flying from the previous quest start over.
        crystals->Stop();
        crystals->Play();
    }
    // 3.
    clients::EventParameters data;
    // Added before the index moves on, so the report names the quest just completed.
    data.Add("questID", _currentQuestIndex);
    ReportToAppMetrica("QuestComplete", data);
    // 4.
    ++_currentQuestIndex;
    // Saved before the next quest is shown, so Init resumes at the new quest after a restart.
    // After the last quest the saved value equals the count and Init keeps the widget hidden.
    PrefsSaver::CurrentQuestID(PrefsSaver::CurrentQuestID() + 1);
    // 5. and 6.
    const int count = _questDatabase ? static_cast<int>(_questDatabase->Quests.size()) : 0;
    // With 10 quests, completing index 9 makes the index 10, so the widget is reset and hidden
    // instead of asking SetQuestData for a quest that does not exist.
    if (_currentQuestIndex >= count) {
        StopReadyEffects();
        _currentQuest.reset();
        gameObject().SetActive(false);
        return;
    }
    // The finger leaves the completed quest before the next one is shown (a next quest ready at once shows
    // its own), and the kill count starts over first so that the next quest's feed reads 0.
    Tutorial* tutorial = Tutorial::Instance();
    if (tutorial != nullptr && tutorial->CurrentStage() == QuestFingerStage)
        tutorial->HideTutorialFinger();
    PrefsSaver::QuestEnemiesDefeated(0);
    SetQuestData(_currentQuestIndex);
    // A flash left from a quick earlier completion is stopped, so that two tweens do not drive the
    // same image.
    _feedbackFlash.Kill();
    if (engine::Image* background = _effects.feedbackBackground.Get()) {
        // Two yoyo loops make one flash: up to full alpha and back to 0, taking FlashSeconds each
        // way.
        _feedbackFlash =
            engine::DOFade(*background, 1.0f, FlashSeconds).From(0.0f).SetLoops(2, engine::LoopType::Yoyo);
    }
}

}  // namespace Vexmoor
