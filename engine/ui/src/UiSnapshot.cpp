/*
 * Turns the live UI into a flat list of node records, prints that list as text, and maps nodes to
 * paths and back. Capture updates the canvases and then walks each one depth first, carrying the
 * path and the clip rectangle down to the children. Text writes one line per record from the
 * captured data alone. PathOf and Find share the segment rules of the walk, where siblings of the
 * same name are told apart by an index, so those rules must change together.
 */
#include "engine/ui/UiSnapshot.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LineRenderer.h"
#include "engine/ui/PointerTrigger.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIAnimator.h"
#include "engine/ui/UIParticle.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

// A real with at most two decimals, without trailing zeros ("1", "0.5", "-12.25").
std::string Number(float value) {
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value > 0.0f ? "inf" : "-inf";
    std::string text = fmt::format("{:.2f}", value);
    // The two fixed decimals guarantee a point that stops the loop, so "100.00" becomes "100." and
    // then "100", never "1".
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    // Small negative values round to this: -0.001 prints as "-0.00" and is trimmed to "-0".
    if (text == "-0")
        text = "0";
    return text;
}

// Escaping line breaks keeps each node on a single line of the text, and escaping quotes and
// backslashes keeps the end of the string unambiguous. Other bytes pass through unchanged, so
// UTF-8 stays intact.
std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out.push_back(c);
        }
    }
    out.push_back('"');
    return out;
}

const char* Bool(bool value) {
    return value ? "true" : "false";
}

template <class T>
T* Find(const GameObject& node) {
    return node.GetComponent<T>();
}

// Joins the kinds with '+' in the fixed order below, not in component order, so the same set of
// non-graphic components reads the same on every node: a canvas with a group gives
// "Canvas+CanvasGroup". A node with none of them is a "Rect".
std::string KindOf(const GameObject& node) {
    std::vector<std::string> kinds;
    auto add = [&](bool present, const char* name) {
        if (present)
            kinds.emplace_back(name);
    };
    add(Find<Canvas>(node) != nullptr, "Canvas");
    add(Find<Button>(node) != nullptr, "Button");
    add(Find<Toggle>(node) != nullptr, "Toggle");
    add(Find<Slider>(node) != nullptr, "Slider");
    add(Find<ScrollRect>(node) != nullptr, "ScrollRect");
    add(Find<TextInput>(node) != nullptr, "TextInput");
    add(Find<ToggleGroup>(node) != nullptr, "ToggleGroup");
    add(Find<PointerTrigger>(node) != nullptr, "PointerTrigger");
    add(Find<UIParticle>(node) != nullptr, "UIParticle");
    add(Find<UIAnimator>(node) != nullptr, "UIAnimator");
    add(Find<LineRenderer>(node) != nullptr, "LineRenderer");
    // Each graphic names its own kind, so several on one node give several entries.
    for (const Graphic* g : node.GetComponents<Graphic>())
        kinds.emplace_back(g->kind());
    add(Find<CanvasGroup>(node) != nullptr, "CanvasGroup");
    add(Find<RectMask2D>(node) != nullptr, "RectMask2D");
    add(Find<VerticalLayoutGroup>(node) != nullptr, "VerticalLayoutGroup");
    add(Find<HorizontalLayoutGroup>(node) != nullptr, "HorizontalLayoutGroup");
    add(Find<GridLayoutGroup>(node) != nullptr, "GridLayoutGroup");
    add(Find<ContentSizeFitter>(node) != nullptr, "ContentSizeFitter");
    if (kinds.empty())
        return "Rect";
    std::string joined;
    for (const std::string& k : kinds) {
        if (!joined.empty())
            joined += '+';
        joined += k;
    }
    return joined;
}

// Builds space-separated key=value pairs in a fixed order. Some appear only when they depart from
// the usual, such as focus, a disabled graphic or a renderer alpha other than 1, which keeps plain
// nodes short.
std::string StateOf(const GameObject& node) {
    std::vector<std::string> parts;
    if (const Canvas* canvas = Find<Canvas>(node)) {
        parts.push_back(fmt::format("mode={}", RenderModeName(canvas->renderMode())));
        parts.push_back(fmt::format("order={}", canvas->sortingOrder()));
    }
    if (const Toggle* toggle = Find<Toggle>(node))
        parts.push_back(fmt::format("on={}", Bool(toggle->isOn())));
    if (const Slider* slider = Find<Slider>(node))
        parts.push_back("value=" + Number(slider->value()));
    if (const ScrollRect* scroll = Find<ScrollRect>(node)) {
        const glm::vec2 position = scroll->normalizedPosition();
        parts.push_back(fmt::format("scroll=({},{})", Number(position.x), Number(position.y)));
    }
    if (const TextInput* input = Find<TextInput>(node); input != nullptr && input->isFocused())
        parts.emplace_back("focused=true");
    if (const UIParticle* particle = Find<UIParticle>(node))
        parts.push_back(fmt::format("playing={}", Bool(particle->isPlaying())));
    if (const Image* image = Find<Image>(node)) {
        if (image->sprite())
            parts.push_back("sprite=" + image->sprite()->name());
        if (image->type() == ImageType::Filled) {
            parts.push_back("fill=" + Number(image->fillAmount()));
            parts.push_back(fmt::format("fillMethod={}", FillMethodName(image->fillMethod())));
        }
    }
    for (const Graphic* g : node.GetComponents<Graphic>()) {
        if (!g->enabled())
            parts.push_back(fmt::format("hidden={}", g->kind()));
        if (g->rendererAlpha() != 1.0f)
            parts.push_back("rendererAlpha=" + Number(g->rendererAlpha()));
    }
    std::string joined;
    for (const std::string& p : parts) {
        if (!joined.empty())
            joined += ' ';
        joined += p;
    }
    return joined;
}

Rect BoundsOf(const RectTransform& rect) {
    const std::array<glm::vec3, 4> corners = rect.GetWorldCorners();
    float xMin = corners[0].x;
    float xMax = corners[0].x;
    float yMin = corners[0].y;
    float yMax = corners[0].y;
    for (const glm::vec3& c : corners) {
        xMin = std::min(xMin, c.x);
        xMax = std::max(xMax, c.x);
        yMin = std::min(yMin, c.y);
        yMax = std::max(yMax, c.y);
    }
    return Rect::MinMax(xMin, yMin, xMax, yMax);
}

// Touching edges count as outside: a rectangle starting at x = 100 is outside a clip that ends at
// 100.
bool Outside(const Rect& r, const Rect& clip) {
    return r.xMax() <= clip.xMin() || r.xMin() >= clip.xMax() || r.yMax() <= clip.yMin() ||
           r.yMin() >= clip.yMax();
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float xMin = std::max(a.xMin(), b.xMin());
    const float yMin = std::max(a.yMin(), b.yMin());
    // The outer max stops a negative size when the rectangles do not meet: 0..10 and 20..30 give
    // 20..20, of width 0.
    const float xMax = std::max(xMin, std::min(a.xMax(), b.xMax()));
    const float yMax = std::max(yMin, std::min(a.yMax(), b.yMax()));
    return Rect::MinMax(xMin, yMin, xMax, yMax);
}

// The path segment of a node among its siblings: its name, with [k] when siblings share it.
std::string Segment(const GameObject& node) {
    const GameObject* parent = node.parent();
    const Canvas* canvas = node.GetComponent<Canvas>();
    // A root canvas keeps its bare name even if siblings share it.
    if (parent == nullptr || (canvas != nullptr && canvas->isRootCanvas()))
        return node.name();
    int index = 0;
    int same = 0;
    for (const GameObject* sibling : parent->children()) {
        if (sibling->name() != node.name())
            continue;
        // The count so far is the node's index, while the loop goes on to learn whether the name
        // is shared at all. Of three siblings named "Row", the second becomes "Row[1]"; a lone one
        // stays "Row".
        if (sibling == &node)
            index = same;
        ++same;
    }
    return same > 1 ? fmt::format("{}[{}]", node.name(), index) : node.name();
}

// Records a node before its children. The clip is passed by value, so a mask narrows it for its
// own descendants and not for its siblings.
void Walk(GameObject& node, const std::string& parentPath, std::optional<Rect> clip,
          const UiSnapshotOptions& options, std::vector<UiNodeInfo>& out) {
    const bool active = node.activeInHierarchy();
    // Leaves out the whole subtree, not just this node.
    if (!active && !options.includeInactive)
        return;
    const RectTransform* rect = node.GetComponent<RectTransform>();
    const std::string path = parentPath.empty() ? Segment(node) : parentPath + "/" + Segment(node);
    UiNodeInfo info;
    info.object = &node;
    info.path = path;
    info.kind = KindOf(node);
    info.active = active;
    info.alpha = CanvasGroup::GroupAlpha(node);
    info.state = StateOf(node);
    if (rect != nullptr) {
        info.rect = BoundsOf(*rect);
        // Compares with the masks of ancestors only; the node's own mask is added further down.
        // Nodes without a RectTransform are never marked as clipped.
        info.clipped = clip.has_value() && Outside(info.rect, *clip);
    }
    if (const Label* label = Find<Label>(node))
        info.text = label->text();
    // Comes after the label, so a node with both reports the input's text.
    if (const TextInput* input = Find<TextInput>(node))
        info.text = input->text();
    if (const Selectable* control = Find<Selectable>(node))
        info.interactable = control->IsInteractable();
    if (info.clipped)
        info.state += info.state.empty() ? "clipped=true" : " clipped=true";
    if (!active)
        info.state += info.state.empty() ? "active=false" : " active=false";
    // The record is moved from here on, which is why the children get the separate path string.
    out.push_back(std::move(info));

    if (const RectMask2D* mask = Find<RectMask2D>(node);
        mask != nullptr && mask->enabled() && rect != nullptr) {
        const Rect own = BoundsOf(*rect);
        // Nested masks intersect, so a descendant must lie within all of them to be visible.
        clip = clip ? Intersect(*clip, own) : own;
    }
    for (GameObject* child : node.children())
        Walk(*child, path, clip, options, out);
}

// Stops at the first root canvas on each branch and does not search below it.
void CollectRootCanvases(GameObject& node, std::vector<GameObject*>& out) {
    if (const Canvas* canvas = node.GetComponent<Canvas>(); canvas != nullptr && canvas->isRootCanvas()) {
        out.push_back(&node);
        return;
    }
    for (GameObject* child : node.children())
        CollectRootCanvases(*child, out);
}

// Splits "Row[2]" into ("Row", 2); a segment without a valid index gives (segment, -1).
std::pair<std::string_view, int> ParseSegment(std::string_view segment) {
    if (segment.empty() || segment.back() != ']')
        return {segment, -1};
    const std::size_t open = segment.rfind('[');
    // A bracket at the very start would leave no name, so "[2]" is taken as a plain segment.
    if (open == std::string_view::npos || open == 0)
        return {segment, -1};
    const std::string_view digits = segment.substr(open + 1, segment.size() - open - 2);
    int index = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // The digits must be used up completely: "Row[2x]", "Row[]" and "Row[-1]" all count as plain
    // names.
    if (error != std::errc() || end != digits.data() + digits.size() || index < 0)
        return {segment, -1};
    return {segment.substr(0, open), index};
}

GameObject* MatchChild(const std::vector<GameObject*>& candidates, std::string_view segment) {
    // The literal name is tried first, so a node really called "Row[2]" is found, and a bare "Row"
    // among several gives the first.
    for (GameObject* c : candidates)
        if (c->name() == segment)
            return c;
    const auto [name, index] = ParseSegment(segment);
    if (index < 0)
        return nullptr;
    // Counts same-named candidates from zero in list order, matching how Segment numbers siblings.
    int seen = 0;
    for (GameObject* c : candidates) {
        if (c->name() != name)
            continue;
        if (seen == index)
            return c;
        ++seen;
    }
    return nullptr;
}

}  // namespace

std::vector<UiNodeInfo> UiSnapshot::Capture(Runtime& runtime, const UiSnapshotOptions& options) {
    UiSystem& ui = UiSystem::Of(runtime);
    // Needed before the walk, because the records copy rectangles as they are at this moment.
    ui.UpdateCanvases();
    std::vector<UiNodeInfo> out;
    // Each canvas starts with an empty path and no clip, so neither carries over from one to the
    // next.
    for (Canvas* canvas : ui.CanvasesInDrawOrder())
        Walk(canvas->gameObject(), "", std::nullopt, options, out);
    return out;
}

// A line starts like "Menu/Play kind=Button rect=(10,20,160x40)". Text and interactable follow
// only if the record has them, then alpha, then the state if it is not empty.
std::string UiSnapshot::Text(const std::vector<UiNodeInfo>& nodes) {
    std::string out;
    for (const UiNodeInfo& n : nodes) {
        out += n.path;
        out += " kind=" + n.kind;
        out += fmt::format(" rect=({},{},{}x{})", Number(n.rect.x), Number(n.rect.y), Number(n.rect.width),
                           Number(n.rect.height));
        if (n.text)
            out += " text=" + Quoted(*n.text);
        if (n.interactable)
            out += fmt::format(" interactable={}", Bool(*n.interactable));
        out += " alpha=" + Number(n.alpha);
        if (!n.state.empty())
            out += " " + n.state;
        out += '\n';
    }
    return out;
}

std::string UiSnapshot::Dump(Runtime& runtime, const UiSnapshotOptions& options) {
    return Text(Capture(runtime, options));
}

// Gives an empty path for a node under no root canvas. The climb ends at the canvas, so objects
// above it do not appear in the path.
std::string UiSnapshot::PathOf(const GameObject& node) {
    const Canvas* root = FindRootCanvas(node);
    if (root == nullptr)
        return {};
    std::vector<std::string> segments;
    for (const GameObject* o = &node; o != nullptr; o = o->parent()) {
        segments.push_back(Segment(*o));
        if (o == &root->gameObject())
            break;
    }
    std::string path;
    // The segments were gathered from the node upwards, so they are joined in reverse.
    for (auto it = segments.rbegin(); it != segments.rend(); ++it) {
        if (!path.empty())
            path += '/';
        path += *it;
    }
    return path;
}

// Resolves a path one segment at a time, first among the root canvases and then among the children
// of each match. An empty path or an unmatched segment gives null. Activity is not checked, so
// inactive nodes are found too.
GameObject* UiSnapshot::Find(Runtime& runtime, std::string_view path) {
    std::vector<GameObject*> roots;
    for (GameObject* root : runtime.RootObjects())
        CollectRootCanvases(*root, roots);
    std::vector<GameObject*> candidates = roots;
    GameObject* current = nullptr;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        current = MatchChild(candidates, segment);
        if (current == nullptr)
            return nullptr;
        if (slash == std::string_view::npos)
            break;
        // A trailing slash leaves the path empty and ends the loop, so "Menu/" finds the same node
        // as "Menu".
        path.remove_prefix(slash + 1);
        candidates.assign(current->children().begin(), current->children().end());
    }
    return current;
}

}  // namespace engine
