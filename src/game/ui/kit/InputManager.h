#pragma once
#include <cstdint>

#include "engine/core/Math.h"
#include "game/utility/SingletonComponent.h"

namespace App::scripts::System {

// What the game reads of the player's input each frame, from the on-screen
// pad, the keyboard and a gamepad alike. A pad press is stamped with the frame
// its button was clicked in (the UI hands out clicks before any Update), so
// every Update, delayed call and LateUpdate of that frame sees it, and it is
// gone the frame after, whatever order the components run in.
// It wires the pad and the riddle windows' confirm and leave buttons (an A
// and a B on the screen) on its first frame and binds the engine's default actions
// ("A": Z and the gamepad's A; "B": X and its B; "Pause"; "Item").
class InputManager : public Assets::Brindle::Utility::SingletonComponent<InputManager> {
 public:
  void Awake() override;
  void Start() override;

  // An on-screen A (A, A-OK, the search button or a riddle's confirm) was
  // clicked this frame, or the action "A" went down while the flow owns the
  // keys (engine::InputOwner): so for the other key queries and the keys' part of Move.
  bool IsPressA() const;
  bool IsPressB() const;
  // B, or Escape: what leaves a window of the flow's own without an answer.
  bool IsPressBack() const;
  // The pause key or the pad's Start.
  bool IsPressPause() const;
  // The item key (Q) or the pad's Y.
  bool IsPressItem() const;
  // A, or Return: what turns a page or confirms a window.
  bool IsPressConfirm() const;
  // The keyboard's, d-pad's or stick's axes plus the on-screen stick; the
  // player normalises it, so both at once walk at the usual speed.
  engine::Vec2 Move() const;
  bool IsMove() const;
  // The primary pointer went down this frame, anywhere on the screen.
  bool IsTouchScreen() const;

  // The on-screen buttons call these.
  void PressA();
  void PressB();

 private:
  static constexpr std::uint64_t kNever = ~std::uint64_t{0};

  std::uint64_t pressAFrame_ = kNever;
  std::uint64_t pressBFrame_ = kNever;
};

}  // namespace App::scripts::System
