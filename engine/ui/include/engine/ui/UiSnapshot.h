#pragma once
// engine::UiSnapshot: the visible UI tree as data and as text, for tests and the executable's --dump-ui.
//
// Capture runs the layout pass, then walks every active root canvas in draw order and, depth first, every
// active node under it (inactive ones too with includeInactive). Each node gives:
//   path          names from the root canvas down, joined by '/'; a name shared by siblings gets [k], its
//   index
//                 among them ("List/Content/Row[2]");
//   kind          the node's UI components joined by '+', controls first ("Button+Image"), "Rect" for none;
//   rect          its bounds on the screen (world x and y of its corners; for a world canvas its world
//   bounds); text          a label's text (tags included) or a text input's text; interactable  for controls:
//   whether player input applies (see Selectable.h); alpha         its canvas-group alpha; state
//   kind-specific state: a toggle's on, a slider's value, a scroll view's position, an image's
//                 sprite and fill, a particle's playing, a canvas's mode and order, a disabled graphic
//                 (hidden=), a check mark's renderer alpha, clipping (wholly outside a RectMask2D),
//                 inactivity.
// Text() prints one line per node:
//     Game/Dialog/Close kind=Button+Image rect=(40,1700,200x80) interactable=true alpha=1 sprite=Close
//     Game/Dialog/Close/Text kind=Label rect=(40,1700,200x80) text="Close" alpha=1

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Rect.h"

namespace engine {

class GameObject;
class Runtime;

struct UiNodeInfo {
    GameObject* object = nullptr;
    std::string path;
    std::string kind;
    Rect rect;
    std::optional<std::string> text;
    std::optional<bool> interactable;
    float alpha = 1.0f;
    bool active = true;
    bool clipped = false;
    // Space-separated key=value pairs.
    std::string state;
};

struct UiSnapshotOptions {
    bool includeInactive = false;
};

class UiSnapshot {
public:
    UiSnapshot() = delete;

    static std::vector<UiNodeInfo> Capture(Runtime& runtime, const UiSnapshotOptions& options = {});
    static std::string Text(const std::vector<UiNodeInfo>& nodes);
    // Capture and Text in one.
    static std::string Dump(Runtime& runtime, const UiSnapshotOptions& options = {});

    // The snapshot path of a node (empty for a node under no canvas).
    static std::string PathOf(const GameObject& node);
    // The node at a snapshot path among the runtime's root canvases (active or not), or nullptr.
    static GameObject* Find(Runtime& runtime, std::string_view path);
};

}  // namespace engine
