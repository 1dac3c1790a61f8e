/*
 * Builds common UI object trees in code. The widget builders put an Image on a root node, add the
 * control component to the same object, then create child nodes and hand pointers to them to the
 * control. Place and Stretch set the layout. Apart from the backdrop, which fills its parent, the
 * roots are left for the caller to position and size.
 */
#include "engine/ui/Factory.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIParticle.h"
#include "engine/world/ParticleSystem.h"

namespace engine::ui {

RectTransform& CreateNode(std::string name, RectTransform& parent) {
    GameObject& object = GameObject::Create(std::move(name), &parent.transform());
    RectTransform& rect = object.AddComponent<RectTransform>();
    rect.anchoredPosition(glm::vec2(0.0f));
    return rect;
}

void Place(RectTransform& rect, const glm::vec2& anchor, const glm::vec2& position, const glm::vec2& size,
           const glm::vec2& pivot) {
    // Both anchors share one point, so the rect does not stretch with its parent and sizeDelta
    // carries the whole size.
    rect.SetAnchors(anchor, anchor);
    rect.pivot(pivot);
    rect.sizeDelta(size);
    rect.anchoredPosition(position);
}

void Stretch(RectTransform& rect, const RectOffset& insets) {
    rect.SetAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
    rect.offsetMin(glm::vec2(insets.left, insets.bottom));
    // The upper offsets count from the parent's top right corner, hence the minus signs. Insets of
    // 10 on all sides give offsetMin (10, 10) and offsetMax (-10, -10).
    rect.offsetMax(glm::vec2(-insets.right, -insets.top));
}

Canvas& CreateCanvas(std::string name, RenderMode mode, int sortingOrder, Transform* parent) {
    GameObject& object = GameObject::Create(std::move(name), parent);
    object.AddComponent<RectTransform>();
    return object.AddComponent<Canvas>(mode, sortingOrder);
}

Image& CreateImage(std::string name, RectTransform& parent, std::shared_ptr<const Sprite> sprite,
                   Color color) {
    RectTransform& rect = CreateNode(std::move(name), parent);
    return rect.gameObject().AddComponent<Image>(std::move(sprite), color);
}

Label& CreateLabel(std::string name, RectTransform& parent, std::string text) {
    RectTransform& rect = CreateNode(std::move(name), parent);
    Label& label = rect.gameObject().AddComponent<Label>(std::move(text));
    // Labels let raycasts through, so a press on a caption reaches the graphic behind it.
    label.raycastTarget(false);
    return label;
}

Image& CreateBackdrop(std::string name, RectTransform& parent, Color color) {
    Image& image = CreateImage(std::move(name), parent, nullptr, color);
    Stretch(image.rectTransform());
    return image;
}

Button& CreateButton(std::string name, RectTransform& parent, std::string text,
                     std::shared_ptr<const Sprite> sprite) {
    Image& image = CreateImage(std::move(name), parent, std::move(sprite));
    Button& button = image.gameObject().AddComponent<Button>();
    // The image that shares the object with the button is also the one it tints.
    button.targetGraphic(&image);
    // An empty text creates no label child at all, so code that looks for one must allow for its
    // absence.
    if (!text.empty())
        Stretch(CreateLabel("Text", image.rectTransform(), std::move(text)).rectTransform());
    return button;
}

Toggle& CreateToggle(std::string name, RectTransform& parent, bool isOn) {
    Image& background = CreateImage(std::move(name), parent);
    Toggle& toggle = background.gameObject().AddComponent<Toggle>(isOn);
    toggle.targetGraphic(&background);
    Image& check = CreateImage("Checkmark", background.rectTransform());
    // The checkmark must not catch the press; the background carries the Toggle and is its target
    // graphic.
    check.raycastTarget(false);
    Stretch(check.rectTransform());
    toggle.graphic(&check);
    return toggle;
}

Slider& CreateSlider(std::string name, RectTransform& parent, float value) {
    Image& background = CreateImage(std::move(name), parent);
    Slider& slider = background.gameObject().AddComponent<Slider>();
    slider.targetGraphic(&background);
    Image& fill = CreateImage("Fill", background.rectTransform());
    fill.raycastTarget(false);
    // The fill covers the whole background and is cut horizontally, so the shown part can vary
    // without resizing the rect.
    fill.type(ImageType::Filled);
    fill.fillMethod(FillMethod::Horizontal);
    Stretch(fill.rectTransform());
    // The starting value is set without notifying, as it is not a change made by the user.
    slider.SetValueWithoutNotify(value);
    slider.fillRect(&fill.rectTransform());
    return slider;
}

TextInput& CreateTextInput(std::string name, RectTransform& parent, std::string placeholder) {
    Image& background = CreateImage(std::move(name), parent);
    TextInput& input = background.gameObject().AddComponent<TextInput>();
    input.targetGraphic(&background);
    Label& text = CreateLabel("Text", background.rectTransform());
    Stretch(text.rectTransform());
    // The hint lies over the same area as the text, both stretched across the background; the
    // input gets a pointer to each.
    Label& hint = CreateLabel("Placeholder", background.rectTransform(), std::move(placeholder));
    hint.color(Color::grey);
    Stretch(hint.rectTransform());
    input.textComponent(&text);
    input.placeholder(&hint);
    return input;
}

ScrollRect& CreateScrollView(std::string name, RectTransform& parent, bool list) {
    Image& background = CreateImage(std::move(name), parent);
    ScrollRect& scroll = background.gameObject().AddComponent<ScrollRect>();
    // The nesting matters: the mask on the viewport clips the content below it, while ScrollRect
    // sits on the background outside and gets pointers to both.
    RectTransform& viewport = CreateNode("Viewport", background.rectTransform());
    Stretch(viewport);
    viewport.gameObject().AddComponent<RectMask2D>();
    // A transparent image gives the viewport a graphic of its own without showing anything.
    viewport.gameObject().AddComponent<Image>(nullptr, Color::clear);
    RectTransform& content = CreateNode("Content", viewport);
    // Anchored along the viewport's top edge with the pivot at the top, the content follows the
    // viewport's width and grows downwards.
    content.SetAnchors(glm::vec2(0.0f, 1.0f), glm::vec2(1.0f, 1.0f));
    content.pivot(glm::vec2(0.5f, 1.0f));
    // A width delta of zero means exactly the viewport's width. The height also starts at zero, so
    // without `list` the caller has to size the content.
    content.sizeDelta(glm::vec2(0.0f, 0.0f));
    content.anchoredPosition(glm::vec2(0.0f));
    if (list) {
        auto& rows = content.gameObject().AddComponent<VerticalLayoutGroup>();
        rows.childControlWidth = true;
        rows.childForceExpandWidth = true;
        // The fitter takes the height from the rows, so the scrollable length follows what is
        // added.
        content.gameObject().AddComponent<ContentSizeFitter>().verticalFit = FitMode::PreferredSize;
    }
    scroll.viewport(&viewport);
    scroll.content(&content);
    return scroll;
}

UIParticle& CreateParticle(std::string name, RectTransform& parent, float duration, bool loop) {
    RectTransform& rect = CreateNode(std::move(name), parent);
    GameObject& object = rect.gameObject();
    // The object stays inactive while it is assembled, so playOnAwake is already off and both
    // components are present when it becomes active.
    object.SetActive(false);
    object.AddComponent<ParticleSystem>(duration, loop).playOnAwake(false);
    UIParticle& particle = object.AddComponent<UIParticle>();
    object.SetActive(true);
    return particle;
}

}  // namespace engine::ui
