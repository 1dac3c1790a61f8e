/*
 * Plays the game through its UI by looking at a snapshot of the nodes and pressing one control at
 * a time. Step waits for the next due moment, captures a Screen and hands it to Act, which tries
 * the tutorial, the dialogs, the open tab and then the level screen, and stops at the first press
 * that lands. What must last between steps lives in members such as the pending flags, the visit
 * record and the next-look times, since a Screen describes one moment and is then dropped. A held
 * press takes over Step until StepHold releases it.
 */
#include "autoplay/AutoPlayer.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/InputDriver.h"

namespace Vexmoor {

namespace {

// The screens the player knows, by the node paths the UI tree shows.
constexpr std::string_view kConsentDialog = "OttaroPrivacyPolicy";
constexpr std::string_view kNarrator = "Tutorial/Narrator";
constexpr std::string_view kNarratorContinue = "Tutorial/Narrator/Window/ContinueButton";
constexpr std::string_view kFingerName = "Finger";
constexpr std::string_view kCanvas = "GameCanvas";
constexpr std::string_view kLoseContinue = "GameCanvas/LevelLosePanel/Window/ContinueButton";
constexpr std::string_view kResultCloseButtons[] = {
    "GameCanvas/SummonResultPanel/Window/CloseButton",
    "GameCanvas/EnhanceResultPanel/Window/CloseButton",
};
constexpr std::string_view kQuestObjective = "GameCanvas/Display/Quests/Objective";
constexpr std::string_view kQuestComplete = "GameCanvas/Display/Quests/CompleteButton";
constexpr std::string_view kBossButton = "GameCanvas/Display/LevelProgressBar/States/Loop/BossButton";
constexpr std::string_view kLevelTitle = "GameCanvas/Display/LevelProgressBar/Title";
constexpr std::string_view kPower = "GameCanvas/Display/StatsPanel/PlayerStatsPanel/Power";
constexpr std::string_view kStatList = "GameCanvas/Display/StatsPanel/PlayerStatsPanel/List";
constexpr std::string_view kStatRows = "GameCanvas/Display/StatsPanel/PlayerStatsPanel/List/Viewport/Content";
constexpr std::string_view kSoftCurrency = "GameCanvas/Display/SoftCurrencyBar/Text";
constexpr std::string_view kHardCurrency = "GameCanvas/Display/HardCurrencyBar/Text";

constexpr std::string_view kAutoSkillToggle = "GameCanvas/Display/SkillBar/AutoSkillToggle";
constexpr std::string_view kHideStatsToggle = "GameCanvas/Display/HideStatsToggle";
constexpr std::string_view kFooter = "GameCanvas/Display/Footer";
constexpr std::string_view kCharacterTab = "Character";
constexpr std::string_view kCompanionsTab = "Companions";
constexpr std::string_view kSummonTab = "Summon";
constexpr std::string_view kBonusTab = "BonusLevels";

constexpr std::string_view kSummonPanel = "GameCanvas/SummonPanel";
constexpr std::string_view kSummonCards[] = {"GearCard", "SkillsCard", "CompanionsCard"};
constexpr std::string_view kCharacterPanel = "GameCanvas/MainCharacterPanel";
constexpr std::string_view kCompanionsPanel = "GameCanvas/CompanionsPanel";
constexpr std::string_view kBonusPanel = "GameCanvas/BonusLevelPanel";
constexpr std::string_view kBonusEnter = "GameCanvas/BonusLevelEnterPanel";
constexpr std::string_view kBonusRewardContinue = "GameCanvas/BonusLevelRewardPanel/Window/ContinueButton";
constexpr std::string_view kSkillSelected = "GameCanvas/SkillSelectedItemPanel";
constexpr std::string_view kCompanionSelected = "GameCanvas/CompanionSelectedItemPanel";
constexpr std::string_view kListEntry = "EquipItemScrollToggle";
// The preferences the summary reads.
constexpr std::string_view kLevelKey = "CurrentLevelID";
constexpr std::string_view kTutorialStageKey = "CurrentTutorialStage";

std::string Join(std::string_view a, std::string_view b) {
    std::string out(a);
    out += '/';
    out += b;
    return out;
}

std::string TabToggle(std::string_view tab) {
    return Join(Join(kFooter, tab), "Toggle");
}

// The last segment of a path without its [k] index.
std::string_view BaseName(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (const std::size_t open = name.find('['); open != std::string_view::npos)
        name = name.substr(0, open);
    return name;
}

std::string_view ParentOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
}

// A path counts as under itself. The slash after the prefix is required, so "List/Item[1]" isn't
// under "List/Item", though it starts with the same letters.
bool IsUnder(std::string_view path, std::string_view ancestor) {
    return path == ancestor || (path.size() > ancestor.size() &&
                                path.substr(0, ancestor.size()) == ancestor && path[ancestor.size()] == '/');
}

// A price or balance as the screens show it: a number with an optional magnitude suffix ("a" thousands, "b"
// millions, ...). Nothing for a text that is not one.
std::optional<double> ParseAmount(std::string_view text) {
    // Gathers the leading number, with a comma read as a decimal point, not as a thousands
    // separator: "2,5a" becomes "2.5", and i is left on the suffix.
    std::string digits;
    std::size_t i = 0;
    while (i < text.size() &&
           (std::isdigit(static_cast<unsigned char>(text[i])) != 0 || text[i] == '.' || text[i] == ',')) {
        digits.push_back(text[i] == ',' ? '.' : text[i]);
        ++i;
    }
    if (digits.empty())
        return std::nullopt;
    char* end = nullptr;
    double value = std::strtod(digits.c_str(), &end);
    if (end == digits.c_str())
        return std::nullopt;
    // "a" multiplies by 1000 once and "b" twice, so "2.5a" is 2500 and "1.5b" is 1500000. Other
    // characters after the number are ignored: "2/3" reads as 2.
    if (i < text.size() && text[i] >= 'a' && text[i] <= 'z')
        value *= std::pow(1000.0, text[i] - 'a' + 1);
    return value;
}

}  // namespace

// One look at the screen: every active node, by path.
class AutoPlayer::Screen {
public:
    // The nodes are captured once and not refreshed, so a press can put the picture out of date;
    // callers return after a press, and a later step builds a new Screen.
    Screen(engine::Runtime& runtime, bool includeInactive) : _runtime(runtime) {
        engine::UiSnapshotOptions options;
        options.includeInactive = includeInactive;
        _nodes = engine::UiSnapshot::Capture(runtime, options);
        _byPath.reserve(_nodes.size());
        for (std::size_t i = 0; i < _nodes.size(); ++i)
            _byPath.emplace(_nodes[i].path, i);
    }

    const Nodes& nodes() const noexcept { return _nodes; }

    const engine::UiNodeInfo* Get(std::string_view path) const {
        const auto it = _byPath.find(std::string(path));
        return it == _byPath.end() ? nullptr : &_nodes[it->second];
    }
    // Active, not faded out and not scrolled out of its list.
    bool Shown(std::string_view path) const {
        const engine::UiNodeInfo* node = Get(path);
        return node != nullptr && node->active && node->alpha > 0.01f && !node->clipped;
    }
    // A missing node and a node without text both give an empty string. As a result, StepHold also
    // lets go when a watched node that had text vanishes.
    std::string Text(std::string_view path) const {
        const engine::UiNodeInfo* node = Get(path);
        return node != nullptr && node->text ? *node->text : std::string();
    }
    // Looks for the pair as a plain substring. A missing node has neither "on=true" nor
    // "on=false", so lacking one doesn't mean having the other.
    bool StateHas(std::string_view path, std::string_view pair) const {
        const engine::UiNodeInfo* node = Get(path);
        return node != nullptr && node->state.find(pair) != std::string::npos;
    }
    // Shown, interactable when a control, and the top-most node under its centre (or one of its children) is
    // the node itself: a press there reaches it.
    std::optional<glm::vec2> PressPoint(std::string_view path) const {
        const engine::UiNodeInfo* node = Get(path);
        if (node == nullptr || !Shown(path) || (node->interactable && !*node->interactable))
            return std::nullopt;
        engine::InputDriver input(_runtime);
        glm::vec2 point;
        try {
            point = input.ScreenPointOf(*node->object);
        } catch (const std::invalid_argument&) {
            return std::nullopt;
        }
        // The hit comes from the live UI, not from the snapshot. A button's own label or icon on
        // top counts as the button, while a dialog drawn over it doesn't, so callers can try
        // buttons without first asking what covers them.
        const engine::GameObject* hit = input.TopHitAt(point);
        if (hit == nullptr || !IsUnder(engine::UiSnapshot::PathOf(*hit), path))
            return std::nullopt;
        return point;
    }
    bool Pressable(std::string_view path) const { return PressPoint(path).has_value(); }

    // The paths of the nodes directly under `parent` whose name (without index) is `name`, in tree order.
    std::vector<std::string> Children(std::string_view parent, std::string_view name) const {
        std::vector<std::string> out;
        for (const engine::UiNodeInfo& node : _nodes)
            if (ParentOf(node.path) == parent && BaseName(node.path) == name)
                out.push_back(node.path);
        return out;
    }

private:
    engine::Runtime& _runtime;
    Nodes _nodes;
    std::unordered_map<std::string, std::size_t> _byPath;
};

namespace {

// A node that takes presses: a button, a toggle or a raw pointer trigger.
bool IsControl(const AutoPlayer::Screen& screen, std::string_view path) {
    // Tells what the node is, not whether it can be pressed now; Press decides that.
    const engine::UiNodeInfo* node = screen.Get(path);
    if (node == nullptr)
        return false;
    for (std::string_view kind : {"Button", "Toggle", "PointerTrigger"})
        if (node->kind.find(kind) != std::string::npos)
            return true;
    return false;
}

}  // namespace

AutoPlayer::AutoPlayer(engine::Runtime& runtime, std::uint32_t seed)
    : _runtime(runtime), _random(seed), _levelAtStart(engine::PlayerPrefs::GetInt(kLevelKey)) {}

// Waits are measured on the runtime's clock, not the wall clock, so they don't depend on how fast
// headless frames run.
double AutoPlayer::Now() const {
    return _runtime.clock().unscaledTime;
}

void AutoPlayer::Wait() {
    // A jitter of whole hundredths from the player's own generator: the same seed gives the same waits.
    const int hundredths = static_cast<int>(_random() % 11U) - 5;
    // hundredths runs from -5 to 5, which the factor scales to at most MaxJitter either way. A
    // draw of 14 leaves 3 after the remainder, then -2, and shortens the wait by 0.4 of MaxJitter.
    _nextActionAt = Now() + PressInterval + static_cast<float>(hundredths) * (MaxJitter / 5.0f);
}

// A hold in progress comes first and ignores _nextActionAt, as its release depends on the watched
// text or on MaxHoldSeconds.
void AutoPlayer::Step() {
    if (_held) {
        StepHold();
        return;
    }
    if (Now() < _nextActionAt)
        return;
    const Screen screen(_runtime, false);
    // The consent dialog is left alone, and without the canvas there is nothing to play. Neither
    // case calls Wait, so the next call looks again at once.
    if (screen.Get(kConsentDialog) != nullptr || screen.Get(kCanvas) == nullptr)
        return;
    // Nothing to do looks again after the same moment.
    if (Act(screen))
        ++_presses;
    // A hold that has just begun sets no wait here; StepHold starts it after the release.
    if (!_held)
        Wait();
}

// The order of the stages is their priority. Each returns at its first press, because the snapshot
// may no longer describe the screen after it. False means that nothing was pressed.
bool AutoPlayer::Act(const Screen& screen) {
    bool narratorUp = false;
    if (ActOnTutorial(screen, narratorUp))
        return true;
    // A narrator whose continue button took no press blocks the later stages, so nothing behind it
    // is pressed.
    if (narratorUp)
        return false;
    if (ActOnDialogs(screen))
        return true;
    // The footer tab whose screen is open, if any.
    struct TabScreen {
        std::string_view panel, tab;
    };
    static constexpr TabScreen kTabScreens[] = {{kSummonPanel, kSummonTab},
                                                {kCharacterPanel, kCharacterTab},
                                                {kCompanionsPanel, kCompanionsTab},
                                                {kBonusPanel, kBonusTab}};
    // During a bonus level the bonus screen stays up as the level's progress display: no tab is open then.
    const bool bonusRunning = screen.Shown(Join(kBonusPanel, "ProgressImage"));
    const TabScreen* open = nullptr;
    for (const TabScreen& entry : kTabScreens)
        if (screen.Shown(entry.panel) && screen.Shown(kFooter) &&
            !(bonusRunning && entry.panel == kBonusPanel))
            open = &entry;
    if (open == nullptr) {
        // A visit of an inventory tab takes what a summon brought once, whatever came of it.
        if (_visitedPanel == kCharacterPanel)
            _pendingWeapon = _pendingArmor = _pendingSkills = false;
        if (_visitedPanel == kCompanionsPanel)
            _pendingCompanions = false;
        // Cleared after the checks above, which need it. Later steps without an open tab then drop
        // no flags, so a visit drops its flags once.
        _visitedPanel.clear();
        _visitPresses = 0;
        _doneThisVisit.clear();
        return OpenInventoryTabs(screen) || SwitchAutoSkillsOn(screen) || ShowStatList(screen) ||
               OpenLookTabs(screen) || ActOnStats(screen);
    }
    _visitedPanel = std::string(open->panel);
    // A screen that keeps taking presses without leading anywhere is left.
    if (_visitPresses >= PressesPerScreen)
        return Press(screen, TabToggle(open->tab), "leave the screen");
    // The leaving press above isn't counted and _visitPresses stays at the limit, so it is
    // repeated until the tab is closed, which resets the count.
    bool pressed = false;
    if (open->panel == kSummonPanel)
        pressed = ActOnSummonPanel(screen);
    else if (open->panel == kCharacterPanel)
        pressed = ActOnCharacterPanel(screen);
    else if (open->panel == kCompanionsPanel)
        pressed = ActOnMultiSlotPanel(screen, std::string(kCompanionsPanel), std::string(kCompanionSelected),
                                      _pendingCompanions);
    else
        pressed = ActOnBonusPanel(screen);
    // Landed presses alone are counted, so waiting on a screen, as for a rewarded video, doesn't
    // use up PressesPerScreen.
    if (pressed)
        ++_visitPresses;
    return pressed;
}

// A press that doesn't land isn't recorded, so a later step of the same visit can try it again.
// Act empties the record once no tab is open.
bool AutoPlayer::PressOncePerVisit(const Screen& screen, const std::string& path, std::string_view what) {
    if (_doneThisVisit.count(path) != 0 || !Press(screen, path, what))
        return false;
    _doneThisVisit.insert(path);
    return true;
}

// narratorUp is an answer to Act: it turns true when a narrator is in the snapshot but its
// continue button took no press. The return value is true after a press on that button or on what
// a finger points at.
bool AutoPlayer::ActOnTutorial(const Screen& screen, bool& narratorUp) {
    if (Press(screen, std::string(kNarratorContinue), "continue the narrator"))
        return true;
    // A narrator coming up (fading in, its continue not yet open) is waited for.
    narratorUp = screen.Get(kNarrator) != nullptr;
    if (narratorUp)
        return false;
    for (const engine::UiNodeInfo& node : screen.nodes()) {
        if (BaseName(node.path) != kFingerName)
            continue;
        const bool pointing =
            screen.Shown(Join(node.path, "BottomFinger")) || screen.Shown(Join(node.path, "UpFinger"));
        if (!pointing)
            continue;
        // The finger hangs under the node it points at, so its parent is the target.
        const std::string target(ParentOf(node.path));
        // A finger that stays on a node after it was pressed a few times asks for something else; it is
        // ignored until it moves.
        if (target == _fingerTarget && _fingerPresses >= MaxFingerPresses)
            continue;
        if (target != _fingerTarget) {
            _fingerTarget = target;
            _fingerPresses = 0;
        }
        bool pressed = false;
        // The row's level text is watched: for ".../PlayerStatsItem[1]/UpgradeButton" it is
        // ".../PlayerStatsItem[1]/Level", and the hold ends when that text changes.
        if (BaseName(target) == "UpgradeButton" && screen.Get(Join(ParentOf(target), "Level")) != nullptr) {
            // A stat row's upgrade button buys while held.
            pressed = Hold(screen, target, Join(ParentOf(target), "Level"), "follow the tutorial finger to");
        } else if (IsControl(screen, target)) {
            pressed = Press(screen, target, "follow the tutorial finger to");
        } else {
            // A finger on a panel points at the control in it (a quest's claim button, a footer tab's
            // toggle).
            for (const engine::UiNodeInfo& inner : screen.nodes()) {
                if (inner.path != target && IsUnder(inner.path, target) && IsControl(screen, inner.path) &&
                    Press(screen, inner.path, "follow the tutorial finger to")) {
                    pressed = true;
                    break;
                }
            }
        }
        // A target that took no press isn't counted, and the search goes on with the next finger.
        // If none leads to a press, Act carries on with the dialogs.
        if (pressed) {
            ++_fingerPresses;
            return true;
        }
    }
    return false;
}

// A Press fails when its button is absent or covered, so the dialogs needn't be told apart first.
bool AutoPlayer::ActOnDialogs(const Screen& screen) {
    if (Press(screen, std::string(kLoseContinue), "continue after the lost level"))
        return true;
    if (Press(screen, std::string(kBonusRewardContinue), "continue after the bonus level"))
        return true;
    for (std::string_view close : kResultCloseButtons) {
        // The new deadline replaces the one a rewarded video set, so the summon panel doesn't wait
        // out the rest of RewardWaitSeconds.
        if (Press(screen, std::string(close), "close the result")) {
            // The video closes behind the result; the next one waits for that.
            _awaitingRewardUntil = Now() + AdCloseSeconds;
            return true;
        }
    }
    // The bonus level's entry: enter while the keys allow (the button takes presses then), else close it.
    if (screen.Shown(kBonusEnter)) {
        return Press(screen, Join(kBonusEnter, "Window/EnterButton"), "enter the bonus level") ||
               Press(screen, Join(kBonusEnter, "Window/CloseButton"), "close the bonus level");
    }
    if (Press(screen, std::string(kQuestComplete), "complete the quest"))
        return true;
    return Press(screen, std::string(kBossButton), "call the boss");
}

// Takes one card a step and raises the pending flags that later send the player to the inventory
// tabs. They are raised with the press, before it is known what the summon brought.
bool AutoPlayer::ActOnSummonPanel(const Screen& screen) {
    // A rewarded video is playing: its summon comes when it ends.
    if (Now() < _awaitingRewardUntil)
        return false;
    for (std::string_view card : kSummonCards) {
        const std::string cardPath = Join(kSummonPanel, card);
        if (!screen.Shown(cardPath) || screen.Shown(Join(cardPath, "LockedTint")))
            continue;
        bool pressed = false;
        // _rewardsTaken limits a card to one video until nothing more can be taken and the set is
        // cleared. With the video used or its button not pressable, the same card falls to
        // SmallButton.
        if (_rewardsTaken.count(cardPath) == 0 &&
            Press(screen, Join(cardPath, "RewardButton"), "watch a rewarded video for a summon")) {
            _rewardsTaken.insert(cardPath);
            _awaitingRewardUntil = Now() + RewardWaitSeconds;
            pressed = true;
        } else if (Press(screen, Join(cardPath, "SmallButton"), "summon")) {
            pressed = true;
        }
        if (!pressed)
            continue;
        if (card == "GearCard")
            _pendingWeapon = _pendingArmor = true;
        if (card == "SkillsCard")
            _pendingSkills = true;
        if (card == "CompanionsCard")
            _pendingCompanions = true;
        return true;
    }
    // Nothing more to take: leave the tab and look again later.
    _rewardsTaken.clear();
    // Counts the interval anew from leaving; OpenLookTabs had counted it from opening.
    _nextSummonLookAt = Now() + SummonLookInterval;
    return Press(screen, TabToggle(kSummonTab), "close the summon tab");
}

// Tells from the sub-panel on show how far the visit has come, and presses one step further. An
// open inventory is finished first; from the hero view the order is weapons, armour, skills, then
// out.
bool AutoPlayer::ActOnCharacterPanel(const Screen& screen) {
    const std::string panel(kCharacterPanel);
    if (screen.Shown(Join(panel, "WeaponsPanel")))
        return ActOnGearPanel(screen, Join(panel, "WeaponsPanel"));
    if (screen.Shown(Join(panel, "ShieldsPanel")))
        return ActOnGearPanel(screen, Join(panel, "ShieldsPanel"));
    const bool pendingGear = _pendingWeapon || _pendingArmor;
    if (screen.Shown(Join(panel, "SkillsView"))) {
        if (_pendingSkills)
            return ActOnMultiSlotPanel(screen, Join(panel, "SkillsView/SkillsPanel"),
                                       std::string(kSkillSelected), _pendingSkills);
        if (pendingGear && Press(screen, Join(panel, "SubTabs/CharacterToggle"), "open the hero view"))
            return true;
        return Press(screen, TabToggle(kCharacterTab), "close the hero tab");
    }
    // The flag drops before the press, so a slot button that takes none isn't tried again and the
    // armour gets its turn. If the press lands, a later step finds WeaponsPanel shown and handles
    // it above.
    if (_pendingWeapon) {
        _pendingWeapon = false;
        if (Press(screen, Join(panel, "CharacterView/WeaponSlotButton"), "open the weapons"))
            return true;
    }
    if (_pendingArmor) {
        _pendingArmor = false;
        if (Press(screen, Join(panel, "CharacterView/ShieldSlotButton"), "open the armour"))
            return true;
    }
    // This flag stays up across the press, since the skills view asks for it. It is dropped below
    // when the toggle takes no press, and the tab is closed.
    if (_pendingSkills && Press(screen, Join(panel, "SubTabs/SkillsToggle"), "open the skills"))
        return true;
    _pendingSkills = false;
    return Press(screen, TabToggle(kCharacterTab), "close the hero tab");
}

// Runs over several steps: enhance once, select the entry with the best badge, equip it, then
// close. A step reads how far it has come from the badges and the toggle's state; the enhance
// press alone is kept in a member.
bool AutoPlayer::ActOnGearPanel(const Screen& screen, const std::string& panel) {
    if (PressOncePerVisit(screen, Join(panel, "EnhanceButton"), "enhance the items"))
        return true;
    // An entry whose best badge is scrolled out of the list doesn't count as shown and is passed
    // over; without another badge the panel is closed.
    for (const std::string& entry : screen.Children(Join(panel, "List"), kListEntry)) {
        const std::string toggle = Join(entry, "Toggle");
        if (!screen.Shown(Join(toggle, "Card/BestBadge")))
            continue;
        if (screen.Shown(Join(toggle, "Card/EquippedBadge")))
            break;
        // A locked best item (not owned yet) is left alone.
        if (!screen.StateHas(toggle, "on=true")) {
            if (Press(screen, toggle, "select the best item"))
                return true;
        } else if (Press(screen, Join(panel, "EquipButton"), "equip the best item")) {
            return true;
        }
        break;
    }
    return Press(screen, Join(panel, "CloseButton"), "close the inventory");
}

// Serves both the skills and the companions. Equipping takes a press on the list entry, one on the
// equip button in the details and one on a slot, each in its own step. The later stages are
// checked first, so a round already begun is finished before a new item is picked. pending is the
// caller's own flag, cleared here when nothing is left to select.
bool AutoPlayer::ActOnMultiSlotPanel(const Screen& screen, const std::string& panel,
                                     const std::string& selectedPanel, bool& pending) {
    const std::string closeTab = TabToggle(IsUnder(panel, kCompanionsPanel) ? kCompanionsTab : kCharacterTab);
    // The item's details: equip it, or close them when it cannot be.
    if (screen.Shown(selectedPanel)) {
        if (Press(screen, Join(selectedPanel, "Window/EquipButton"), "equip the item"))
            return true;
        return Press(screen, Join(selectedPanel, "Window/CloseButton"), "close the item");
    }
    // Equip mode: tap a free slot, else the first open one.
    std::vector<std::string> slots;
    // Slots are probed from Slot0 upwards until a path is missing, so the numbering must have no
    // gap.
    for (int k = 0; screen.Get(Join(panel, fmt::format("Slots/Slot{}", k))) != nullptr; ++k)
        slots.push_back(Join(panel, fmt::format("Slots/Slot{}", k)));
    std::vector<std::string> freeSlots;
    std::vector<std::string> openSlots;
    // An open slot is unlocked with its button shown, and it is free when no card shows on it. If
    // Slot0 holds a card, Slot1 is empty and Slot2 is locked, openSlots holds 0 and 1 and
    // freeSlots holds 1.
    for (const std::string& slot : slots) {
        if (screen.Shown(Join(slot, "LockImage")) || !screen.Shown(Join(slot, "Button")))
            continue;
        openSlots.push_back(slot);
        if (!screen.Shown(Join(slot, "Button/Card")))
            freeSlots.push_back(slot);
    }
    if (screen.Shown(Join(panel, "EquipMode"))) {
        const std::vector<std::string>& targets = freeSlots.empty() ? openSlots : freeSlots;
        for (const std::string& slot : targets)
            if (Press(screen, Join(slot, "Button"), "put the item into the slot"))
                return true;
        return Press(screen, Join(panel, "EquipMode/CancelButton"), "cancel the equipping");
    }
    if (PressOncePerVisit(screen, Join(panel, "EnhanceButton"), "enhance the items"))
        return true;
    // The list: the best unequipped item first, then the others in list order, while a slot is free.
    if (pending && !freeSlots.empty()) {
        std::vector<std::string> candidates;
        for (const std::string& entry : screen.Children(Join(panel, "List"), kListEntry)) {
            const std::string toggle = Join(entry, "Toggle");
            if (screen.Shown(Join(toggle, "Card/EquippedBadge")) || !screen.Pressable(toggle))
                continue;
            // The best goes to the front: entries x, y and then the best b give b, x, y.
            if (screen.Shown(Join(toggle, "Card/BestBadge")))
                candidates.insert(candidates.begin(), toggle);
            else
                candidates.push_back(toggle);
        }
        for (const std::string& toggle : candidates)
            if (Press(screen, toggle, "select an item"))
                return true;
    }
    // Reached when no item was selected; dropping the flag keeps OpenInventoryTabs from coming
    // straight back.
    pending = false;
    return Press(screen, closeTab, "close the tab");
}

// A chosen item's EnterButton is in the visit record, so if its entry panel was closed again, the
// next item with a key gets its turn. After the last one the tab is closed.
bool AutoPlayer::ActOnBonusPanel(const Screen& screen) {
    // The first bonus level with a key, once a visit.
    for (const std::string& item :
         screen.Children(Join(kBonusPanel, "List/Viewport/Content"), "BonusLevelItem")) {
        // A missing or unreadable text gives nothing and skips the item.
        const std::optional<double> keys = ParseAmount(screen.Text(Join(item, "KeyBar/Text")));
        if (keys && *keys >= 1.0 &&
            PressOncePerVisit(screen, Join(item, "EnterButton"),
                              fmt::format("choose the bonus level {}", screen.Text(Join(item, "Name")))))
            return true;
    }
    _nextBonusLookAt = Now() + BonusLookInterval;
    return Press(screen, TabToggle(kBonusTab), "close the bonus tab");
}

// Upgrades the cheapest affordable stat, or scrolls its row into view first. The choice is made
// afresh at each step, so no member has to remember the row between the scroll and the purchase.
bool AutoPlayer::ActOnStats(const Screen& screen) {
    const std::string rows(kStatRows);
    std::vector<std::string> statRows;
    for (const engine::UiNodeInfo& node : screen.nodes())
        if (ParentOf(node.path) == rows && BaseName(node.path) == "PlayerStatsItem")
            statRows.push_back(node.path);
    // A quest that names a stat ("Enhance ATK To 3") is followed: that row alone, saving up for it.
    const std::string objective = " " + screen.Text(kQuestObjective) + " ";
    std::optional<std::string> questRow;
    std::size_t questName = 0;
    for (const std::string& row : statRows) {
        const std::string name = screen.Text(Join(row, "Name"));
        // The added spaces make whole words match, and the longest matching name wins: with rows
        // "ATK" and "ATK SPD" and the objective "Enhance ATK SPD To 3", both are found and 7
        // characters beat 3.
        if (!name.empty() && name.size() > questName &&
            objective.find(" " + name + " ") != std::string::npos &&
            screen.Get(Join(row, "UpgradeButton")) != nullptr) {
            questRow = row;
            questName = name.size();
        }
    }
    // If the quest's row can't be paid for, no other row is left to choose, and the result is
    // false until it can.
    if (questRow)
        statRows = {*questRow};
    std::optional<std::string> cheapest;
    double cheapestCost = std::numeric_limits<double>::infinity();
    for (const std::string& row : statRows) {
        const std::string button = Join(row, "UpgradeButton");
        const engine::UiNodeInfo* info = screen.Get(button);
        // An affordable row shows its button at full strength.
        if (info == nullptr || info->alpha < 0.99f)
            continue;
        const std::optional<double> cost = ParseAmount(screen.Text(Join(button, "Cost")));
        // Suffixes are already turned into numbers, so "900" beats "1.2a" (1200). On a tie the
        // earlier row stays.
        if (cost && *cost < cheapestCost) {
            cheapestCost = *cost;
            cheapest = row;
        }
    }
    if (!cheapest)
        return false;
    const std::string button = Join(*cheapest, "UpgradeButton");
    const std::string name = screen.Text(Join(*cheapest, "Name"));
    const engine::UiNodeInfo* list = screen.Get(kStatList);
    // Get can't give null here: cheapest is set only for a row whose button this same snapshot
    // holds.
    const engine::Rect& row = screen.Get(button)->rect;
    const float rowMiddle = row.y + row.height * 0.5f;
    if (list != nullptr && screen.Shown(kStatList) &&
        (rowMiddle < list->rect.y || rowMiddle > list->rect.y + list->rect.height)) {
        // Swipe the list to bring the row to its middle, starting beside the buttons (on the rows' names).
        const glm::vec2 from(list->rect.x + list->rect.width * 0.25f,
                             list->rect.y + list->rect.height * 0.5f);
        // The drag is as long as the way from the row to the list's middle. With the list at y 100
        // and height 200, from.y is 200; a row middle of 350 gives to.y 50, a drag of -150, the
        // distance from 350 to 200.
        const glm::vec2 to(from.x, from.y + (from.y - rowMiddle));
        engine::InputDriver input(_runtime);
        input.Drag(from, to);
        engine::Log::Info(fmt::format("autoplay: scroll to {}: {}", name, kStatList));
        // The scroll uses up this step and counts as a press; the row is held in a later step,
        // with fresh positions.
        return true;
    }
    return Hold(screen, button, Join(*cheapest, "Level"),
                fmt::format("upgrade {} (cost {})", name, screen.Text(Join(button, "Cost"))));
}

bool AutoPlayer::OpenInventoryTabs(const Screen& screen) {
    if ((_pendingWeapon || _pendingArmor || _pendingSkills) &&
        Press(screen, TabToggle(kCharacterTab), "open the hero tab"))
        return true;
    return _pendingCompanions && Press(screen, TabToggle(kCompanionsTab), "open the squad tab");
}

// Asks for "on=false" itself, so nothing happens while the toggle is missing or already on.
bool AutoPlayer::SwitchAutoSkillsOn(const Screen& screen) {
    const std::string toggle(kAutoSkillToggle);
    return screen.StateHas(toggle, "on=false") && Press(screen, toggle, "switch the automatic skills on");
}

bool AutoPlayer::ShowStatList(const Screen& screen) {
    const std::string toggle(kHideStatsToggle);
    return screen.StateHas(toggle, "on=false") && Press(screen, toggle, "show the stat list");
}

// The next look is set on opening as well as on a normal close, so a screen left because of
// PressesPerScreen isn't reopened at once. When both looks are due, the summon tab goes first.
bool AutoPlayer::OpenLookTabs(const Screen& screen) {
    if (Now() >= _nextSummonLookAt && Press(screen, TabToggle(kSummonTab), "open the summon tab")) {
        _nextSummonLookAt = Now() + SummonLookInterval;
        return true;
    }
    if (Now() >= _nextBonusLookAt && Press(screen, TabToggle(kBonusTab), "open the bonus tab")) {
        _nextBonusLookAt = Now() + BonusLookInterval;
        return true;
    }
    return false;
}

// False means that nothing was sent to the game, so callers can chain attempts until one lands.
// what is used for the log alone.
bool AutoPlayer::Press(const Screen& screen, const std::string& path, std::string_view what) {
    const std::optional<glm::vec2> point = screen.PressPoint(path);
    if (!point)
        return false;
    engine::InputDriver input(_runtime);
    input.Click(*point);
    engine::Log::Info(fmt::format("autoplay: {}: {}", what, path));
    return true;
}

// Leaves the pointer down; StepHold lets go in a later Step. Step doesn't reach Act while _held is
// set, so there is one hold at a time.
bool AutoPlayer::Hold(const Screen& screen, const std::string& path, const std::string& watch,
                      std::string_view what) {
    const std::optional<glm::vec2> point = screen.PressPoint(path);
    if (!point)
        return false;
    engine::InputDriver input(_runtime);
    input.PointerDown(*point);
    // The watched text comes from the snapshot taken before the pointer went down, so a purchase
    // made at the very moment of the press still shows as a change.
    _held = HeldPress{*point, watch, screen.Text(watch), Now()};
    engine::Log::Info(fmt::format("autoplay: {}: {}", what, path));
    return true;
}

void AutoPlayer::StepHold() {
    const Screen screen(_runtime, false);
    const bool bought = screen.Text(_held->watch) != _held->watchedText;
    if (!bought && Now() - _held->since < MaxHoldSeconds)
        return;
    engine::InputDriver input(_runtime);
    // Released at the point of the press, wherever the node is now. _held is read here, so it is
    // reset afterwards.
    input.PointerUp(_held->point);
    _held.reset();
    Wait();
}

// Inactive nodes are captured too, so that entries in closed panels are counted. It reads the live
// UI and has to run before the runtime shuts down, as RunSession does.
std::string AutoPlayer::Summary() {
    const Screen screen(_runtime, true);
    int owned = 0;
    for (const engine::UiNodeInfo& node : screen.nodes()) {
        if (BaseName(node.path) != kListEntry || !IsUnder(node.path, kCanvas))
            continue;
        const engine::UiNodeInfo* tint = screen.Get(Join(node.path, "LockTint"));
        // The tint's own switch tells a locked entry; the list around it may be hidden.
        if (tint != nullptr && !tint->object->activeSelf())
            ++owned;
    }
    // The levels won are a difference: a stored level of 12 with 9 at the start gives 3. Texts of
    // missing nodes come out empty.
    return fmt::format(
        "autoplay summary: levels won {}, level \"{}\", power {}, soft currency {}, hard currency {}, items "
        "owned {}, "
        "tutorial stage {}, presses {}",
        engine::PlayerPrefs::GetInt(kLevelKey) - _levelAtStart, screen.Text(kLevelTitle), screen.Text(kPower),
        screen.Text(kSoftCurrency), screen.Text(kHardCurrency), owned,
        engine::PlayerPrefs::GetInt(kTutorialStageKey), _presses);
}

}  // namespace Vexmoor
