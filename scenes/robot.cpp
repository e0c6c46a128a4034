// The robot is modelled facing its own +z and turned round to face the camera, so its right arm
// is on the viewer's left as a real one would be. Each joint is a pivot object at the joint with
// the limb hanging below it: turning the pivot swings everything beyond it.
//
//   head (turns about y)  <- neck on the body; face screen, eyes, radio mast on top
//   leftarm / rightarm (shoulders, x and z) -> upper arm, leftarmjoint / rightarmjoint (elbows,
//   x y z) -> forearm, lefthand / righthand (turn about y) -> a two-fingered mitten
#include "scenes/robot.h"

#include "frontend/robot.h"
#include "platform/core/render_components.h"
#include "platform/core/world.h"

namespace smash {

namespace {

MaterialRef paint(const char* name, Color c, float metallic, float smooth, Color glow = Color::black()) {
  MaterialRef m = makeMaterial(name, c);
  m->metallic = metallic;
  m->smoothness = smooth;
  m->emission = glow;
  return m;
}

MaterialRef screen(const char* name, Color c) {
  MaterialRef m = paint(name, c, 0, 0.9f, {c.r * 0.85f, c.g * 0.85f, c.b * 0.85f, 1});
  return m;
}

GameObject* node(World& w, GameObject* parent, const char* name, Vec3 localPos) {
  GameObject* o = w.create(name);
  o->setParent(parent, false);
  o->setLocalPosition(localPos);
  return o;
}

GameObject* part(World& w, GameObject* parent, const char* name, MeshDesc mesh, Vec3 localPos, Vec3 scale,
                 const MaterialRef& m, Vec3 euler = {}) {
  GameObject* o = node(w, parent, name, localPos);
  o->setLocalScale(scale);
  o->setLocalEulerAngles(euler);
  auto& r = o->addComponent<MeshRenderer>();
  r.mesh = mesh;
  r.material = m;
  return o;
}

const MeshDesc kBox{MeshShape::RoundedBox, 0.25f};
const MeshDesc kSphere{MeshShape::Sphere};
const MeshDesc kCylinder{MeshShape::Cylinder};

struct Looks {
  MaterialRef shell = paint("robotshell", {0.93f, 0.95f, 1.0f, 1}, 0.2f, 0.85f);
  MaterialRef trim = paint("robottrim", {0.2f, 0.55f, 1.0f, 1}, 0.4f, 0.8f, {0.02f, 0.08f, 0.2f, 1});
  MaterialRef joint = paint("robotjoint", {0.35f, 0.38f, 0.45f, 1}, 0.8f, 0.7f);
  MaterialRef dark = paint("robotdark", {0.05f, 0.06f, 0.1f, 1}, 0.3f, 0.9f);
  MaterialRef eye = screen("roboteye", {0.95f, 1.0f, 1.0f, 1});
  MaterialRef cheek = screen("robotcheek", {1.0f, 0.45f, 0.6f, 1});
  MaterialRef antenna = screen("robotantenna", {1.0f, 0.3f, 0.25f, 1});
};

/// One arm on side `sx` (+1 the robot's right, -1 its left); fills the robot's joint fields.
void buildArm(World& w, GameObject* body, Robot& robot, float sx, const Looks& look) {
  const bool right = sx > 0;
  GameObject* shoulder = node(w, body, right ? "rightarm" : "leftarm", {sx * 0.78f, 0.42f, 0});
  part(w, shoulder, "shoulderball", kSphere, {}, {0.34f, 0.34f, 0.34f}, look.joint);
  part(w, shoulder, "upperarm", kCylinder, {0, -0.3f, 0}, {0.2f, 0.5f, 0.2f}, look.shell);
  GameObject* elbow = node(w, shoulder, right ? "rightarmjoint" : "leftarmjoint", {0, -0.6f, 0});
  part(w, elbow, "elbowball", kSphere, {}, {0.24f, 0.24f, 0.24f}, look.joint);
  part(w, elbow, "forearm", kCylinder, {0, -0.27f, 0}, {0.18f, 0.45f, 0.18f}, look.trim);
  GameObject* hand = node(w, elbow, right ? "righthand" : "lefthand", {0, -0.55f, 0});
  part(w, hand, "palm", kBox, {0, -0.06f, 0}, {0.3f, 0.2f, 0.14f}, look.shell);
  part(w, hand, "fingerfront", kBox, {0.08f, -0.22f, 0}, {0.09f, 0.18f, 0.1f}, look.joint);
  part(w, hand, "fingerback", kBox, {-0.08f, -0.22f, 0}, {0.09f, 0.18f, 0.1f}, look.joint);
  if (right) {
    robot.rightarm = shoulder;
    robot.rightarmjoint = elbow;
    robot.righthand = hand;
  } else {
    robot.leftarm = shoulder;
    robot.leftarmjoint = elbow;
    robot.lefthand = hand;
  }
}

}  // namespace

GameObject* buildRobotMascot(World& w, Vec3 position) {
  Looks look;
  GameObject* root = w.create("Robot");
  root->setPosition(position);
  root->setEulerAngles({0, 180, 0});  // its +z towards the camera
  auto& robot = root->addComponent<Robot>();
  // Face moods and the chest lights' five colours.
  robot.happy = screen("facehappy", {0.35f, 1.0f, 0.55f, 1});
  robot.sad = screen("facesad", {0.35f, 0.55f, 1.0f, 1});
  robot.mischevious = screen("facemischevious", {0.85f, 0.35f, 1.0f, 1});
  robot.concentrated = screen("faceconcentrated", {0.2f, 0.9f, 1.0f, 1});
  robot.one = screen("lightred", {1.0f, 0.2f, 0.2f, 1});
  robot.two = screen("lightamber", {1.0f, 0.7f, 0.1f, 1});
  robot.three = screen("lightgreen", {0.3f, 1.0f, 0.3f, 1});
  robot.four = screen("lightblue", {0.25f, 0.55f, 1.0f, 1});
  robot.five = screen("lightpink", {1.0f, 0.35f, 0.85f, 1});

  // Body: a rounded barrel on two stubby legs.
  GameObject* body = node(w, root, "body", {0, 0, 0});
  part(w, body, "torso", kBox, {0, 0, 0}, {1.35f, 1.25f, 0.9f}, look.shell);
  part(w, body, "belt", kBox, {0, -0.5f, 0}, {1.4f, 0.16f, 0.95f}, look.trim);
  part(w, body, "chestplate", kBox, {0, 0.08f, 0.43f}, {0.95f, 0.62f, 0.08f}, look.dark);
  for (float sx : {-1.0f, 1.0f}) {
    part(w, body, sx < 0 ? "leftleg" : "rightleg", kCylinder, {sx * 0.32f, -0.9f, 0}, {0.26f, 0.5f, 0.26f},
         look.joint);
    part(w, body, sx < 0 ? "leftfoot" : "rightfoot", kBox, {sx * 0.34f, -1.2f, 0.08f}, {0.45f, 0.2f, 0.62f},
         look.trim);
  }
  // The eight lights on the chest plate, two rows of four.
  ObjectRef* lights[8] = {&robot.f1, &robot.f2, &robot.f3, &robot.f4, &robot.f5, &robot.f6, &robot.f7, &robot.f8};
  const char* names[8] = {"f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8"};
  for (int i = 0; i < 8; ++i) {
    const float x = -0.33f + 0.22f * float(i % 4), y = 0.22f - 0.26f * float(i / 4);
    *lights[i] = part(w, body, names[i], kSphere, {x, y, 0.48f}, {0.14f, 0.14f, 0.07f}, robot.one);
  }

  // Head on a short neck; the face is a screen whose colour shows the mood.
  part(w, body, "neck", kCylinder, {0, 0.7f, 0}, {0.3f, 0.2f, 0.3f}, look.joint);
  GameObject* head = node(w, body, "head", {0, 1.2f, 0});
  robot.head = head;
  part(w, head, "skull", kBox, {0, 0, 0}, {1.1f, 0.8f, 0.85f}, look.shell);
  GameObject* faceScreen = part(w, head, "facialexpression", kBox, {0, -0.02f, 0.4f}, {0.86f, 0.55f, 0.08f},
                                robot.concentrated);
  robot.facialexpression = faceScreen;
  for (float sx : {-1.0f, 1.0f}) {
    part(w, head, sx < 0 ? "lefteye" : "righteye", kSphere, {sx * 0.2f, 0.05f, 0.45f}, {0.17f, 0.2f, 0.06f},
         look.dark);
    part(w, head, sx < 0 ? "leftglint" : "rightglint", kSphere, {sx * 0.2f + 0.03f, 0.09f, 0.48f},
         {0.05f, 0.05f, 0.02f}, look.eye);
    part(w, head, sx < 0 ? "leftcheek" : "rightcheek", kSphere, {sx * 0.33f, -0.13f, 0.45f}, {0.1f, 0.06f, 0.02f},
         look.cheek);
    part(w, head, sx < 0 ? "leftear" : "rightear", kCylinder, {sx * 0.6f, 0, 0}, {0.22f, 0.12f, 0.22f}, look.trim,
         {0, 0, 90});
  }
  part(w, head, "mouth", kBox, {0, -0.17f, 0.45f}, {0.26f, 0.05f, 0.03f}, look.dark);

  // The radio mast spins on top of the head.
  GameObject* mast = node(w, head, "radiomast", {0, 0.4f, 0});
  robot.radiomast = mast;
  part(w, mast, "mastpole", kCylinder, {0, 0.2f, 0}, {0.06f, 0.4f, 0.06f}, look.joint);
  part(w, mast, "masttip", kSphere, {0, 0.44f, 0}, {0.14f, 0.14f, 0.14f}, look.antenna);
  part(w, mast, "mastdish", kBox, {0.14f, 0.3f, 0}, {0.22f, 0.05f, 0.05f}, look.trim);

  buildArm(w, body, robot, 1, look);
  buildArm(w, body, robot, -1, look);
  return root;
}

}  // namespace smash
