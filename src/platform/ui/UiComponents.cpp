/*
 * Tells the component registry which interface component types a scene file may name and which of
 * their members it may fill. Each type is added under a string name, and its builder then chains
 * the entries: field takes a data member, property takes a setter, so the value passes through the
 * setter's code. Two templates add the entries shared by graphics and by selectables, then hand
 * the same builder back so that a type's own entries can follow. The strings belong to the scene
 * format: changing one breaks the files that use it, while a C++ member can be renamed freely.
 */
#include "platform/ui/UiComponents.hpp"

#include "platform/audio/AudioSource.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/ui/AxisControl.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/FocusScope.hpp"
#include "platform/ui/KeyShortcut.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Toggle.hpp"
#include "platform/ui/ToggleOpposite.hpp"
#include "platform/ui/UiFieldTraits.hpp"

namespace plat {

namespace {
// Members declared in a base class are named with their type spelled out, so that
// the member pointer converts to one of the registered type.
template <typename T>
ComponentRegistry::Builder<T>& graphicFields(ComponentRegistry::Builder<T>& b) {
  // The builder's type depends on T, so the template keyword is needed for the < after field and
  // property to open an argument list.
  return b.template field<glm::vec4>("colour", &T::colour).template property<bool>("raycastTarget", &T::setRaycastTarget);
}

// Serves Button, Toggle and InputField. Slider and AxisControl do not go through it, so an entry
// added here does not reach them.
template <typename T>
ComponentRegistry::Builder<T>& selectableFields(ComponentRegistry::Builder<T>& b) {
  return b.template property<bool>("interactable", &T::setInteractable)
      .template field<Graphic*>("targetGraphic", &T::targetGraphic)
      .template field<AudioSource*>("clickSound", &T::clickSound)
      .template property<glm::vec4>("normalColour", &T::setNormalColour)
      .template property<glm::vec4>("pressedColour", &T::setPressedColour)
      .template property<glm::vec4>("disabledColour", &T::setDisabledColour);
}
}  // namespace

void registerUiComponents(ComponentRegistry& registry) {
  registry.add<Canvas>("Canvas")
      .field("referenceResolution", &Canvas::referenceResolution)
      .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
      .field("sortingOrder", &Canvas::sortingOrder);

  registry.add<RectTransform>("RectTransform")
      .property<glm::vec2>("anchorMin", &RectTransform::setAnchorMin)
      .property<glm::vec2>("anchorMax", &RectTransform::setAnchorMax)
      .property<glm::vec2>("pivot", &RectTransform::setPivot)
      .property<glm::vec2>("anchoredPosition", &RectTransform::setAnchoredPosition)
      .property<glm::vec2>("sizeDelta", &RectTransform::setSizeDelta);

  // The builder gets a name because graphicFields takes a non-const reference, which cannot bind
  // to a temporary.
  auto text = registry.add<Text>("Text");
  graphicFields(text)
      .field("text", &Text::text)
      .field("fontSize", &Text::fontSize)
      .field("minFontSize", &Text::minFontSize)
      .field("alignment", &Text::alignment)
      .field("verticalAlignment", &Text::verticalAlignment)
      .field("bold", &Text::bold);

  auto image = registry.add<Image>("Image");
  graphicFields(image)
      .field("sprite", &Image::sprite)
      .field("imageType", &Image::imageType)
      .field("border", &Image::border)
      .field("pixelsPerUnit", &Image::pixelsPerUnit);

  auto button = registry.add<Button>("Button");
  selectableFields(button).field("onClick", &Button::onClick);

  auto toggle = registry.add<Toggle>("Toggle");
  // isOn goes to the setter that does not notify. A toggle starts on, so with setIsOn a scene's
  // false would count as a change and run onValueChanged during loading.
  selectableFields(toggle)
      .property("isOn", &Toggle::setIsOnWithoutNotify)
      .field("graphic", &Toggle::graphic)
      .field("onValueChanged", &Toggle::onValueChanged);

  // The range belongs to characterLimit, the entry just before it: 0 is accepted, -1 lies outside.
  auto inputField = registry.add<InputField>("InputField");
  selectableFields(inputField)
      .property("characterLimit", &InputField::setCharacterLimit)
      .within(0, INT32_MAX)
      .property("text", &InputField::setText)
      .field("textComponent", &InputField::textComponent)
      .field("placeholder", &InputField::placeholder);

  registry.add<Slider>("Slider")
      .property("minValue", &Slider::setMinValue)
      .property("maxValue", &Slider::setMaxValue)
      .property("value", &Slider::setValue)
      .field("fillRect", &Slider::fillRect);

  registry.add<AxisControl>("AxisControl")
      .field("axisName", &AxisControl::axisName)
      .field("dragRange", &AxisControl::dragRange)
      .field("knob", &AxisControl::knob)
      .field("knobTravel", &AxisControl::knobTravel);
  registry.add<FocusScope>("FocusScope");
  registry.add<KeyShortcut>("KeyShortcut").field("keys", &KeyShortcut::keys).field("onPress", &KeyShortcut::onPress);
  // Follow is a method entry because it is a handler to bind to a toggle's onValueChanged, not a
  // value to fill in.
  registry.add<ToggleOpposite>("ToggleOpposite")
      .field("opposite", &ToggleOpposite::opposite)
      .method("Follow", &ToggleOpposite::Follow);
}

}  // namespace plat
