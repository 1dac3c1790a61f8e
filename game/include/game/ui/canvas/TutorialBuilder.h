#pragma once
// The tutorial's template and the comic intro's canvas, assembled in code from the look table like the game
// canvas. The tutorial is a screen canvas drawn above the game canvas:
//   BlackBackground  (hidden; takes every press while the narrator talks)
//   Narrator         (hidden; a canvas group over its "Window" with the "Text" and the "ContinueButton")
//   Isolation        (hidden; the four edge pieces "Up", "Down", "Right", "Left" around the control pointed
//   at) Finger           (hidden; its "Background", the "BottomFinger" and "UpFinger" images and its "Text")
//   SwipeFinger      (hidden; its "Image")
// None of the finger and frame images take presses, so a finger never hides the control it points at. The
// narrator's messages are the configuration assets "Configs/Tutorial/NarratorMessage00" to "...15".

#include <string>
#include <string_view>
#include <vector>

#include "game/configs/TutorialNarratorMessageData.h"

namespace engine {
class GameObject;
}

namespace Vexmoor {

class UiLook;

namespace canvas {

inline constexpr std::string_view TutorialRootName = "Tutorial";
inline constexpr std::string_view ComicsCanvasName = "ComicsCanvas";
inline constexpr int TutorialStageCount = 16;
// Draw orders: the tutorial above the game canvas, the comic intro above the tutorial.
inline constexpr int TutorialSortingOrder = 20;
inline constexpr int ComicsSortingOrder = 30;

// The resource path of the narrator message of `stage`.
std::string NarratorMessagePath(int stage);
// The sixteen narrator messages from the content folder (MissingAssetError when one is missing).
std::vector<TutorialNarratorMessageData> LoadNarratorMessages();

// Builds the tutorial (a template builder: the new root is returned).
engine::GameObject& BuildTutorial();
engine::GameObject& BuildTutorial(const UiLook& look, std::vector<TutorialNarratorMessageData> messages);
// Builds the comic intro: a canvas with a canvas group and the animation the tutorial plays.
engine::GameObject& BuildComicsCanvas();
engine::GameObject& BuildComicsCanvas(const UiLook& look);

}  // namespace canvas
}  // namespace Vexmoor
