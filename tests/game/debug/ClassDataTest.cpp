#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/CoreRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "game/debug/ClassData.h"

namespace {

using DebugCustom::ClassData;
using DebugCustom::ControlKind;
using DebugCustom::DebugAttribute;
using DebugCustom::MemberData;

// A lamp that shows some of its members to the inspector and hides the rest.
class InspectedLamp : public engine::Component {
 public:
  int Count = 3;
  int Brightness = 4;
  float Speed = 1.5f;
  std::string Label = "lamp";
  bool Lit = false;
  engine::Vec2 Offset{1.0f, 2.0f};
  int Hidden = 7;
  int presses = 0;

  int Level() const { return level_; }
  void SetLevel(int level) { level_ = level; }
  void Press() { ++presses; }

  static void DebugMembers(DebugCustom::ClassBuilder<InspectedLamp>& members) {
    members.Function("Press", &InspectedLamp::Press, DebugAttribute("Press me"));
    members.Property("Level", &InspectedLamp::Level, &InspectedLamp::SetLevel, DebugAttribute("", 0, 5));
    members.Field("Count", &InspectedLamp::Count);
    members.Field("Brightness", &InspectedLamp::Brightness, DebugAttribute("Bright", 0, 10));
    members.Field("Speed", &InspectedLamp::Speed, DebugAttribute("Speed", 0.0f, 2.0f));
    members.Field("Label", &InspectedLamp::Label);
    members.Field("Lit", &InspectedLamp::Lit, DebugAttribute("Lit", 0, 1));
    members.Field("Offset", &InspectedLamp::Offset);
  }

 private:
  int level_ = 2;
};

class InspectedLampTest : public ::testing::Test {
 protected:
  InspectedLampTest() : lamp_(runtime_.scene().CreateObject("Lamp").AddComponent<InspectedLamp>()) {}

  const MemberData& FieldNamed(const std::string& name) const {
    for (const MemberData& member : data_.FieldList) {
      if (member.Name == name) return member;
    }
    throw std::runtime_error("no field " + name);
  }

  engine::CoreRuntime runtime_;
  InspectedLamp& lamp_;
  ClassData data_ = ClassData::Of(lamp_);
};

TEST_F(InspectedLampTest, ListsTheMarkedMembersInTheirOrderUnderTheirLabels) {
  EXPECT_EQ(data_.Type, typeid(InspectedLamp));
  EXPECT_NE(data_.Name.find("InspectedLamp"), std::string::npos) << data_.Name;
  ASSERT_EQ(data_.FunctionList.size(), 1U);
  EXPECT_EQ(data_.FunctionList[0].Name, "Press me");
  ASSERT_EQ(data_.PropertyList.size(), 1U);
  EXPECT_EQ(data_.PropertyList[0].Name, "Level") << "an empty label takes the member's name";
  std::vector<std::string> fields;
  for (const MemberData& member : data_.FieldList) fields.push_back(member.Name);
  EXPECT_EQ(fields, (std::vector<std::string>{"Count", "Bright", "Speed", "Label", "Lit", "Offset"}));
}

TEST_F(InspectedLampTest, PicksTheControlByTheValueTypeThenTheRange) {
  EXPECT_EQ(FieldNamed("Lit").Control(), ControlKind::Toggle) << "a bool is a toggle even with a range";
  EXPECT_EQ(FieldNamed("Bright").Control(), ControlKind::Slider);
  EXPECT_EQ(FieldNamed("Speed").Control(), ControlKind::Slider);
  EXPECT_EQ(FieldNamed("Count").Control(), ControlKind::ValueField);
  EXPECT_EQ(FieldNamed("Label").Control(), ControlKind::ValueField);
  EXPECT_EQ(FieldNamed("Offset").Control(), ControlKind::ValueField);
  EXPECT_EQ(data_.PropertyList[0].Control(), ControlKind::Slider);
}

TEST_F(InspectedLampTest, TypedTextIsWrittenOnlyWhenItParsesAsTheMembersType) {
  struct Case {
    const char* field;
    const char* typed;
    bool written;
    const char* shownAfter;
  };
  const Case cases[] = {
      {"Count", "12", true, "12"},     {"Count", "-4", true, "-4"},     {"Count", "12abc", false, "3"},
      {"Count", "", false, "3"},       {"Count", "1.5", false, "3"},    {"Count", "99999999999", false, "3"},
      {"Speed", "0.25", true, "0.25"}, {"Speed", "-3", true, "-3"},     {"Speed", "fast", false, "1.5"},
      {"Speed", "", false, "1.5"},     {"Label", "desk", true, "desk"}, {"Label", "", true, ""},
      {"Offset", "3,4", false, ""},
  };
  for (const Case& c : cases) {
    InspectedLamp& lamp = runtime_.scene().CreateObject("Fresh").AddComponent<InspectedLamp>();
    const ClassData data = ClassData::Of(lamp);
    const MemberData* member = nullptr;
    for (const MemberData& candidate : data.FieldList) {
      if (candidate.Name == c.field) member = &candidate;
    }
    ASSERT_NE(member, nullptr) << c.field;
    const std::string before = TextOf(member->Get());
    EXPECT_EQ(member->WriteText(c.typed), c.written) << c.field << " <- '" << c.typed << "'";
    const std::string after = TextOf(member->Get());
    if (std::string(c.field) == "Offset") {
      EXPECT_EQ(after, before) << "a type the inspector does not edit is never written";
    } else {
      EXPECT_EQ(after, c.shownAfter) << c.field << " <- '" << c.typed << "'";
    }
  }
}

TEST_F(InspectedLampTest, AnIntSliderWritesTheWholeNumberPart) {
  struct Case {
    const char* field;
    float position;
    const char* shownAfter;
  };
  const Case cases[] = {
      {"Bright", 6.9f, "6"}, {"Bright", 0.4f, "0"}, {"Bright", 10.0f, "10"}, {"Speed", 1.25f, "1.25"}};
  for (const Case& c : cases) {
    EXPECT_TRUE(FieldNamed(c.field).WriteSlider(c.position)) << c.field;
    EXPECT_EQ(TextOf(FieldNamed(c.field).Get()), c.shownAfter) << c.field << " at " << std::to_string(c.position);
  }
  EXPECT_FALSE(FieldNamed("Offset").WriteSlider(1.0f));
  EXPECT_FALSE(FieldNamed("Label").WriteSlider(1.0f)) << "a slider writes numbers only";
  EXPECT_EQ(lamp_.Label, "lamp");
}

TEST_F(InspectedLampTest, SliderEndsFollowTheMembersType) {
  EXPECT_EQ(FieldNamed("Bright").SliderRange(), (std::pair<float, float>{0.0f, 10.0f}));
  EXPECT_EQ(FieldNamed("Speed").SliderRange(), (std::pair<float, float>{0.0f, 2.0f}));
}

TEST_F(InspectedLampTest, ReadsAndWritesTheLiveObject) {
  lamp_.Count = 40;
  EXPECT_EQ(TextOf(FieldNamed("Count").Get()), "40") << "a control reads the member as it is now";
  EXPECT_TRUE(FieldNamed("Lit").WriteBool(true));
  EXPECT_TRUE(lamp_.Lit);
  EXPECT_FALSE(FieldNamed("Count").WriteBool(true)) << "only a bool takes a toggle";
  EXPECT_TRUE(data_.PropertyList[0].WriteSlider(4.7f));
  EXPECT_EQ(lamp_.Level(), 4) << "a property is written through its setter";
  data_.FunctionList[0].Info();
  data_.FunctionList[0].Info();
  EXPECT_EQ(lamp_.presses, 2);
  EXPECT_EQ(lamp_.Hidden, 7);
}

TEST_F(InspectedLampTest, KnowsWhenItsObjectIsGone) {
  EXPECT_TRUE(data_.IsClass());
  runtime_.scene().Destroy(lamp_.gameObject());
  runtime_.StepFrame();
  EXPECT_FALSE(data_.IsClass());
}

}  // namespace
