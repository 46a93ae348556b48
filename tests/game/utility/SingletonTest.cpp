/*
 * Covers two ways to reach a shared object. SingletonComponent looks up an active component in the
 * loaded scene and remembers it until it is destroyed, whereas Singleton creates its object on
 * first use and keeps it until Clear.
 */
#include <gtest/gtest.h>

#include "engine/core/CoreRuntime.h"
#include "game/utility/Singleton.h"
#include "game/utility/SingletonComponent.h"

using Assets::Brindle::Utility::Singleton;
using Assets::Brindle::Utility::SingletonComponent;

namespace {

class SoundBoard : public SingletonComponent<SoundBoard> {};

class SingletonComponentTest : public ::testing::Test {
 protected:
  SingletonComponentTest() {
    for (const char* name : {"Title", "Game"}) {
      // The lambda copies the name pointer because it outlives the loop variable; the string
      // literal it points to lasts for the whole program.
      runtime_.scenes().Register(name, [name](engine::Scene& scene) {
        scene.CreateObject(std::string(name) + "Board").AddComponent<SoundBoard>();
      });
    }
  }
  engine::CoreRuntime runtime_;
};

TEST_F(SingletonComponentTest, FindsTheObjectOfTheSceneThatIsLoaded) {
  ASSERT_TRUE(runtime_.scenes().LoadSceneNow("Title"));
  SoundBoard* title = SoundBoard::I();
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->gameObject().name(), "TitleBoard");
  runtime_.scenes().LoadScene("Game");
  runtime_.StepFrame();
  SoundBoard* game = SoundBoard::I();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->gameObject().name(), "GameBoard") << "the destroyed title object is not returned";
}

TEST_F(SingletonComponentTest, KeepsTheFirstFoundUntilItIsDestroyed) {
  engine::Scene& scene = runtime_.scene();
  engine::GameObject& hidden = scene.CreateObject("Hidden");
  hidden.AddComponent<SoundBoard>();
  // Hidden is created first, so without the active check the lookup could return it instead of
  // First.
  hidden.SetActive(false);
  engine::GameObject& first = scene.CreateObject("First");
  first.AddComponent<SoundBoard>();
  SoundBoard* found = SoundBoard::I();
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->gameObject().name(), "First") << "inactive objects are skipped";
  hidden.SetActive(true);
  EXPECT_EQ(SoundBoard::I(), found) << "cached, not searched again";
  // Destroying the cached object forces a new search, which now finds Hidden because it was
  // activated above.
  scene.Destroy(first);
  ASSERT_NE(SoundBoard::I(), nullptr);
  EXPECT_EQ(SoundBoard::I()->gameObject().name(), "Hidden");
  scene.Destroy(hidden);
  EXPECT_EQ(SoundBoard::I(), nullptr);
  scene.CreateObject("Late").AddComponent<SoundBoard>();
  EXPECT_NE(SoundBoard::I(), nullptr) << "an absent answer is not cached";
}

struct Counter {
  static inline int made = 0;
  Counter() { ++made; }
  int value = 0;
};

TEST(SingletonTest, MakesOneObjectUntilCleared) {
  // The singleton is shared by the whole process, so an object left by earlier code would keep the
  // constructor from running and leave the count at zero.
  Singleton<Counter>::Clear();
  Counter::made = 0;
  Singleton<Counter>::I().value = 7;
  EXPECT_EQ(Singleton<Counter>::I().value, 7);
  EXPECT_EQ(Counter::made, 1);
  Singleton<Counter>::Clear();
  EXPECT_EQ(Singleton<Counter>::I().value, 0);
  EXPECT_EQ(Counter::made, 2);
}

}  // namespace
