#pragma once
// Vexmoor::AutoPlayer: a scripted player for the executable's --autoplay. It plays as a new player would, and
// only through what a player has: it reads the UI tree (engine::UiSnapshot) and presses nodes with the
// engine's input driver, never calling the game's code. After every frame step the session calls Step(); once
// about 0.3 s of unscaled time has passed since its last press (a human-like moment, varied a little by the
// seed), it looks at the screen and presses the first thing that applies, in this order:
//
//   1. the tutorial narrator's continue button (while the narrator comes up, nothing else);
//   2. the node the tutorial finger points at (the finger's parent);
//   3. the lose dialog's continue button;
//   4. the continue of a bonus level's reward dialog, the close button of a summon or enhance result dialog,
//      a bonus level's enter button (while keys allow, else its close button);
//   5. a quest's complete (claim) button;
//   6. the boss button while the level loops;
//   7. on an open screen: the summon screen's rewarded summons (while enabled) and affordable summons, the
//      inventory screens' best item into each slot (select it, equip it, tap a free slot), a bonus level
//      while keys allow, the enhance button when items are ready; then the screen's close button or its
//      footer tab;
//   8. the hero and squad tabs after a summon of their kind;
//   9. the skill bar's automatic use, when it is off and open; the stat list's toggle when the list is
//   hidden;
//  10. the summon tab and the bonus tab, every while;
//  11. the cheapest affordable stat upgrade (held until a level is bought), swiping the list to it; a quest
//      that names a stat ("Enhance ATK To 3") is followed instead, saving up for that stat.
//
// Each press writes one log line "autoplay: <what>: <node path>". It never touches the publisher's consent
// dialog (that stays --accept-consent): while it is shown the player waits. Everything it does follows from
// the frames stepped and the seed, so a run is the same for the same seed.

#include <cstdint>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/UiSnapshot.h"

namespace engine {
class Runtime;
}

namespace Vexmoor {

class AutoPlayer {
public:
    // The wait between two presses, in unscaled seconds; each wait is this plus up to +-MaxJitter.
    static constexpr float PressInterval = 0.3f;
    static constexpr float MaxJitter = 0.05f;
    // The longest a stat upgrade is held when no level is bought (e.g. while time is stopped).
    static constexpr float MaxHoldSeconds = 1.0f;
    // How long the summon tab is left alone after a look, in unscaled seconds.
    static constexpr float SummonLookInterval = 20.0f;
    // How long the summon screen is left alone for a rewarded video to end and its summon to come.
    static constexpr float RewardWaitSeconds = 15.0f;
    static constexpr float AdCloseSeconds = 2.0f;
    // A footer tab's screen is left after this many presses on it (a safety net against a screen that does
    // not react as expected).
    static constexpr int PressesPerScreen = 24;
    // How long the bonus tab is left alone after a look, in unscaled seconds.
    static constexpr float BonusLookInterval = 60.0f;
    // Presses on the node one tutorial finger stays on before the finger is ignored (until it moves).
    static constexpr int MaxFingerPresses = 3;

    AutoPlayer(engine::Runtime& runtime, std::uint32_t seed);

    // Looks at the screen and acts when its wait is over; call after every frame step.
    void Step();

    int Presses() const noexcept { return _presses; }
    // One line for the end of a run: levels won since the player started (from the preference
    // "CurrentLevelID"), the tutorial stage ("CurrentTutorialStage"), and what the screen shows: level,
    // power, currencies and items owned (the unlocked entries of the inventory lists).
    std::string Summary();

    // One look at the screen: the active nodes by path.
    class Screen;

private:
    using Nodes = std::vector<engine::UiNodeInfo>;

    bool Act(const Screen& screen);
    // `narratorUp`: the narrator is on the screen, not yet to be continued (the player waits for it).
    bool ActOnTutorial(const Screen& screen, bool& narratorUp);
    bool ActOnDialogs(const Screen& screen);
    bool ActOnSummonPanel(const Screen& screen);
    bool ActOnCharacterPanel(const Screen& screen);
    bool ActOnMultiSlotPanel(const Screen& screen, const std::string& panel, const std::string& selectedPanel,
                             bool& pending);
    bool ActOnGearPanel(const Screen& screen, const std::string& panel);
    bool ActOnBonusPanel(const Screen& screen);
    bool ActOnStats(const Screen& screen);
    bool OpenInventoryTabs(const Screen& screen);
    bool SwitchAutoSkillsOn(const Screen& screen);
    bool ShowStatList(const Screen& screen);
    bool OpenLookTabs(const Screen& screen);

    // Presses (down and up) at the node's centre when the node is pressable; logs "autoplay: <what> <path>".
    bool Press(const Screen& screen, const std::string& path, std::string_view what);
    // Press, at most once while the current footer tab's screen stays open.
    bool PressOncePerVisit(const Screen& screen, const std::string& path, std::string_view what);
    // Holds the node down until its `watch` label changes or MaxHoldSeconds pass.
    bool Hold(const Screen& screen, const std::string& path, const std::string& watch, std::string_view what);
    void StepHold();
    void Wait();
    double Now() const;

    engine::Runtime& _runtime;
    std::mt19937 _random;
    int _levelAtStart = 0;
    double _nextActionAt = 0.0;
    int _presses = 0;

    struct HeldPress {
        glm::vec2 point{0.0f};
        std::string watch;
        std::string watchedText;
        double since = 0.0;
    };
    std::optional<HeldPress> _held;

    // What the player has in mind between looks.
    double _nextSummonLookAt = 0.0;
    double _awaitingRewardUntil = 0.0;
    std::set<std::string> _rewardsTaken;  // the summon cards whose rewarded summon was pressed on this visit
    bool _pendingWeapon = false;
    bool _pendingArmor = false;
    bool _pendingSkills = false;
    bool _pendingCompanions = false;
    double _nextBonusLookAt = 0.0;
    std::string _fingerTarget;
    int _fingerPresses = 0;
    std::string _visitedPanel;  // the footer tab's screen open at the last look
    int _visitPresses = 0;
    std::set<std::string> _doneThisVisit;
};

}  // namespace Vexmoor
