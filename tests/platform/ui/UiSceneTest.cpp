/*
 * Loads interface scenes from JSON written to a temporary folder and checks what the loader makes
 * of them. The good scene is compared field by field with its file, including references between
 * controls, and its bound handlers are then run through a click and a state change. The other
 * tests feed in bad values and broken sprite sheets and expect the load to fail with a log line
 * that names the place.
 */
#include "platform/app/Log.hpp"
#include "platform/ui/AxisControl.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "UiTestWorld.hpp"
#include "support/TestEngine.hpp"

namespace {

using uitest::Counter;

// Rectangles are x, y, width and height in a 512 by 256 texture. The fixture writes no picture
// file, so this sheet has to state its size for the load to succeed.
const char* kSheet = R"({"texture": "textures/portraits.png", "size": [512, 256],
  "sprites": {"Portrait_Novák": [0, 0, 128, 128], "ganhou": [128, 0, 64, 32]}})";

// References such as graphic, fillRect and the onClick target are paths to objects in the same
// scene. Some point forward: Start names the Menu object, which comes last in the file, so
// references cannot be resolved while objects are still being read in order.
const char* kMenu = R"({"name": "Menu", "objects": [
  {"name": "Canvas", "components": [{"type": "Canvas", "referenceResolution": [1280, 720], "sortingOrder": 2}],
   "children": [
    {"name": "Slot", "components": [
       {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
        "anchoredPosition": [20, -20], "sizeDelta": [300, 80]},
       {"type": "Image", "sprite": "sprites/portraits.json#ganhou", "imageType": "tiled", "colour": [1, 1, 1, 0.5]}],
     "children": [
       {"name": "Portrait", "components": [{"type": "RectTransform"},
          {"type": "Image", "sprite": "sprites/portraits.json#Portrait_Novák", "raycastTarget": false,
           "imageType": "sliced", "border": [4, 5, 6, 7], "pixelsPerUnit": 2}]},
       {"name": "Name", "components": [{"type": "RectTransform"},
          {"type": "Text", "text": "Novák", "fontSize": 24, "alignment": "centre", "verticalAlignment": "bottom", "bold": true}]},
       {"name": "Time", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "00:27.045ms"}]}]},
    {"name": "Start", "components": [
       {"type": "RectTransform", "sizeDelta": [200, 60]},
       {"type": "Image"},
       {"type": "Button", "targetGraphic": "Canvas/Start", "interactable": true, "pressedColour": [0.5, 0.5, 0.5, 1],
        "onClick": [{"target": "Menu", "component": "Counter", "method": "Count"}]}]},
    {"name": "Musica", "components": [
       {"type": "RectTransform", "anchoredPosition": [0, -100]},
       {"type": "Image"},
       {"type": "Toggle", "isOn": false, "graphic": "Canvas/Musica/Check", "normalColour": [0.4, 0.4, 0.4, 1],
        "onValueChanged": [{"target": "Menu", "component": "Counter", "method": "Count"}]}],
     "children": [{"name": "Check", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]},
    {"name": "InputField", "components": [
       {"type": "RectTransform", "anchoredPosition": [0, 150], "sizeDelta": [400, 60]},
       {"type": "Image"},
       {"type": "InputField", "text": "Jones", "characterLimit": 12,
        "textComponent": "Canvas/InputField/Text", "placeholder": "Canvas/InputField/Placeholder"}],
     "children": [
       {"name": "Placeholder", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "Name Your Pilot"}]},
       {"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
    {"name": "Slider", "components": [
       {"type": "RectTransform", "anchoredPosition": [0, -250], "sizeDelta": [400, 20]},
       {"type": "Slider", "minValue": 0, "maxValue": 2, "value": 1.5, "fillRect": "Canvas/Slider/Fill"}],
     "children": [{"name": "Fill", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]},
    {"name": "Pitch", "components": [
       {"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0], "sizeDelta": [200, 400]},
       {"type": "Image"},
       {"type": "AxisControl", "axisName": "Vertical", "dragRange": 80}]}
  ]},
  {"name": "Menu", "components": [{"type": "Counter"}]}
]})";

class UiSceneTest : public ::testing::Test {
 protected:
  // The engine is given the folder while it is still empty. That works because the scene and its
  // sheet are read when loadNow runs, after this body has written them.
  UiSceneTest() : engine(testsupport::optionsIn(temp), uitest::makeRegistry()) {
    temp.write("sprites/portraits.json", kSheet);
    temp.write("scenes/Menu.json", kMenu);
  }
  // Finds the object at a path and returns its component of the given type; the path is printed if
  // the object is not there.
  template <typename T>
  T& at(const char* path) {
    plat::GameObject* o = engine.world().find(path);
    EXPECT_NE(o, nullptr) << path;
    return *o->getComponent<T>();
  }
  // Declared before the engine so that the folder exists when the engine is built and outlives it.
  testsupport::TempFolder temp;
  plat::Engine engine;
};

TEST_F(UiSceneTest, SceneFilesSetEveryControlAndItsReferences) {
  ASSERT_TRUE(engine.scenes().loadNow("Menu"));
  // One frame runs the layout, which the screen rectangles below depend on.
  engine.frame(1.0 / 60.0);

  EXPECT_EQ(at<plat::Canvas>("Canvas").sortingOrder, 2);
  const plat::Rect slot = at<plat::RectTransform>("Canvas/Slot").screenRect();
  // Anchor and pivot are both the top-left corner. The top edge is 720 - 20 = 700, the bottom 700
  // - 80 = 620, and the sides run from 20 to 20 + 300 = 320.
  EXPECT_EQ(slot.min, glm::vec2(20, 620));
  EXPECT_EQ(slot.max, glm::vec2(320, 700));

  auto& background = at<plat::Image>("Canvas/Slot");
  ASSERT_NE(background.sprite, nullptr);
  EXPECT_EQ(background.sprite->name, "ganhou");
  EXPECT_EQ(background.sprite->texturePath, "textures/portraits.png");
  // The sprite ends at x = 128 + 64 = 192 and y = 32, which gives 192 / 512 = 0.375 and 32 / 256 =
  // 0.125.
  EXPECT_EQ(background.sprite->uvBottomRight(), glm::vec2(0.375f, 0.125f));
  EXPECT_EQ(background.imageType, plat::ImageType::Tiled);
  auto& portrait = at<plat::Image>("Canvas/Slot/Portrait");
  EXPECT_EQ(portrait.sprite->name, "Portrait_Novák");
  EXPECT_EQ(portrait.imageType, plat::ImageType::Sliced);
  EXPECT_EQ(portrait.border, glm::vec4(4, 5, 6, 7));
  EXPECT_EQ(portrait.pixelsPerUnit, 2.0f);
  // The first text on a slot or below it is its name.
  plat::Text* name = engine.world().find("Canvas/Slot")->getComponentInChildren<plat::Text>();
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->text, "Novák");
  EXPECT_EQ(name->alignment, plat::HorizontalAlignment::Centre);
  EXPECT_EQ(name->verticalAlignment, plat::VerticalAlignment::Bottom);
  EXPECT_TRUE(name->bold);

  auto& toggle = at<plat::Toggle>("Canvas/Musica");
  EXPECT_FALSE(toggle.isOn());
  EXPECT_EQ(toggle.graphic, &at<plat::Image>("Canvas/Musica/Check"));
  EXPECT_EQ(toggle.colours().normal, glm::vec4(0.4f, 0.4f, 0.4f, 1));
  // A bare name also finds an object below the root; the full path would be Canvas/InputField.
  auto& entry = at<plat::InputField>("InputField");
  EXPECT_EQ(entry.text(), "Jones");
  EXPECT_EQ(entry.characterLimit(), 12);
  EXPECT_EQ(entry.textComponent, &at<plat::Text>("Canvas/InputField/Text"));
  EXPECT_FLOAT_EQ(at<plat::Slider>("Canvas/Slider").value(), 1.5f);
  EXPECT_EQ(at<plat::AxisControl>("Canvas/Pitch").dragRange, 80.0f);

  // The bound operations run when the controls are used.
  auto& counter = at<Counter>("Menu");
  // The Start button has no anchored position, so it sits at the screen centre, clear of the
  // controls above and below it. Press and release each get a frame of their own.
  engine.input().pointerDown(0, {640, 360});
  engine.frame(1.0 / 60.0);
  engine.input().pointerUp(0, {640, 360});
  engine.frame(1.0 / 60.0);
  EXPECT_EQ(counter.count, 1);
  // The file sets isOn to false, so this is a real change. It runs the toggle's own binding, which
  // leads to the same Counter.
  toggle.setIsOn(true);
  EXPECT_EQ(counter.count, 2);
}

// A value of the right JSON type can still be wrong: an unknown word in one case, a list of the
// wrong length in the other. The message must give the object, component and field, and what was
// expected.
TEST_F(UiSceneTest, BadInterfaceValuesFailTheLoadWithThePlace) {
  struct Bad {
    const char* content;
    const char* mustMention;
  };
  const Bad cases[] = {
      {R"({"name": "Bad", "objects": [{"name": "A", "components": [{"type": "Text", "alignment": "middle"}]}]})",
       "A Text.alignment: expected one of \"left\" \"centre\" \"right\""},
      {R"({"name": "Bad", "objects": [{"name": "A", "components": [{"type": "RectTransform", "pivot": [1]}]}]})",
       "A RectTransform.pivot: expected a list of 2 numbers"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mustMention);
    // Each round overwrites the same scene file, and loadNow has to read the new content.
    temp.write("scenes/Bad.json", c.content);
    // A new capture per round, so that lines()[0] belongs to this load.
    plat::log::Capture capture;
    EXPECT_FALSE(engine.scenes().loadNow("Bad"));
    ASSERT_FALSE(capture.lines().empty());
    EXPECT_NE(capture.lines()[0].text.find(c.mustMention), std::string::npos) << capture.lines()[0].text;
  }
}

TEST_F(UiSceneTest, ABrokenSpriteSheetFailsTheLoadWithTheFieldAndTheSheet) {
  // Three ways to fail: text that does not parse, a rectangle with two numbers instead of four,
  // and a sheet that gives no size and names a picture the test never writes.
  const char* sheets[] = {"{ not json", R"({"texture": "t.png", "sprites": {"x": [0, 0]}})",
                          R"({"texture": "missing.png", "sprites": {"x": [0, 0, 4, 4]}})"};
  int i = 0;
  for (const char* sheet : sheets) {
    SCOPED_TRACE(sheet);
    // Every sheet gets its own file name, bad0 to bad2, so no round can meet a sheet left from an
    // earlier one.
    const std::string file = "sprites/bad" + std::to_string(i++) + ".json";
    temp.write(file, sheet);
    // Joins the pieces into a scene whose image asks for sprite x of this sheet, for example
    // sprites/bad0.json#x.
    temp.write("scenes/Pics.json", std::string(R"({"name": "Pics", "objects": [{"name": "A", "components": [)") +
                                       R"({"type": "Image", "sprite": ")" + file + R"(#x"}]}]})");
    plat::log::Capture capture;
    ASSERT_FALSE(engine.scenes().loadNow("Pics"));
    // A failed load must leave none of its objects in the world.
    EXPECT_EQ(engine.world().find("A"), nullptr);
    // Exactly one line is expected, so the failure may not be reported again at a second level.
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_TRUE(capture.lines()[0].error);
    EXPECT_NE(capture.lines()[0].text.find("A Image.sprite"), std::string::npos) << capture.lines()[0].text;
    EXPECT_NE(capture.lines()[0].text.find(file), std::string::npos) << capture.lines()[0].text;
  }
}

}  // namespace
