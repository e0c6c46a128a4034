// The robot mascot of the splash screen: eases its head, shoulders, elbows and hands toward the
// targets of its gesture at a fixed angular speed, spins its radio mast, shows its mood on its
// face and deals new colours to its eight lights once a second.
#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/render_components.h"

namespace smash {

class MeshRenderer;

class Robot : public Behaviour {
  SMASH_BEHAVIOUR(Robot)

 public:
  static constexpr float kMastStep = 5;  // degrees per frame
  static constexpr float kColourPeriod = 1;  // seconds between new light colours

  ObjectRef facialexpression;
  Ref<MeshRenderer> changeface;
  MaterialRef happy, sad, mischevious, concentrated;
  ObjectRef head;
  float headrotationtarget = 0, headrotationactual = 0;
  ObjectRef leftarm, rightarm;
  float leftarmrotationtargetx = 0, leftarmrotationtargetz = 0, leftarmrotationactualx = 0, leftarmrotationactualz = 0;
  float rightarmrotationtargetx = 0, rightarmrotationtargetz = 0, rightarmrotationactualx = 0,
        rightarmrotationactualz = 0;
  ObjectRef leftarmjoint, rightarmjoint;
  float leftarmjointrotationtargetx = 0, leftarmjointrotationtargety = 0, leftarmjointrotationtargetz = 0;
  float leftarmjointrotationactualx = 0, leftarmjointrotationactualy = 0, leftarmjointrotationactualz = 0;
  float rightarmjointrotationtargetx = 0, rightarmjointrotationtargety = 0, rightarmjointrotationtargetz = 0;
  float rightarmjointrotationactualx = 0, rightarmjointrotationactualy = 0, rightarmjointrotationactualz = 0;
  ObjectRef lefthand, righthand;
  float lefthandrotationtargety = 0, lefthandrotationactualy = 0;
  float righthandrotationtargety = 0, righthandrotationactualy = 0;
  ObjectRef radiomast;
  bool onehandwave = false, twohandedwave = false, flapping = false, whatgives = false, defaultmovement = false;
  int movementcontroller = 0;  // 0 swinging out, 1 swinging back
  ObjectRef f1, f2, f3, f4, f5, f6, f7, f8;
  Ref<MeshRenderer> f1mesh, f2mesh, f3mesh, f4mesh, f5mesh, f6mesh, f7mesh, f8mesh;
  MaterialRef one, two, three, four, five;
  MaterialRef assignedmaterial1, assignedmaterial2, assignedmaterial3, assignedmaterial4, assignedmaterial5;
  float movementincrement = 5;  // degrees per frame

  void RandomColour1();
  void FlashythingsColour();
  void OneHandWave();
  void TwoHandWave();
  void FlappingHands();
  void WhatGives();
  void DefaultMovement();
  void BodyMovement(int movement);

  void awake() override;
  void update() override;

  static void describe(ClassBuilder<Robot>& c);

 private:
  void ease(float& actual, float target) const;
  void face(const MaterialRef& m);
};

}  // namespace smash
