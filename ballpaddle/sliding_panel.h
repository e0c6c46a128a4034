// The sliding panels of the arena, one rule set with its members as rows: a panel slides back out
// of the way (to -0.76 in local depth) while something of interest is inside its volume and the
// level is live, and forward again (to -0.5) once one leaves; the first one out sends it forward
// even if another is still inside. Members: `SliderMovement` (the ceiling's panels: bricks,
// fighters, bombers) and `SliderMovementSides` (the side panels: the paddle).
#pragma once

#include <span>
#include <string_view>

#include "platform/core/behaviour.h"
#include "shared/family_member.h"

namespace smash {

class SlidingPanel : public Behaviour {
 public:
  static constexpr float kForwardZ = -0.5f;
  static constexpr float kBackZ = -0.76f;
  static constexpr float kStep = 0.02f;

  /// The tags that slide the member's panels.
  struct Row {
    std::span<const std::string_view> tags;
  };

  /// Something of interest is inside the panel's volume.
  bool movement = false;
  /// The panel's local depth, kept between kBackZ and kForwardZ.
  float z = kForwardZ;

  void awake() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;

 protected:
  explicit SlidingPanel(const Row& row) : row_(&row) {}

  template <class C>
  static void describeMember(ClassBuilder<C>& c, const Row&) {
    c.template field<bool>("movement", &SlidingPanel::movement);
    c.template field<float>("z", &SlidingPanel::z);
  }

 private:
  bool slidesFor(std::string_view tag) const;

  const Row* row_;
};

SMASH_FAMILY_MEMBER(SliderMovement, SlidingPanel);
SMASH_FAMILY_MEMBER(SliderMovementSides, SlidingPanel);

}  // namespace smash
