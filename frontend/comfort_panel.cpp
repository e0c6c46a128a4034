/*
 * Puts the comfort settings on screen: captions on the four switches and letter size on the
 * billboard. The settings live in Comfort, not here; each press goes through its setter and
 * redraws, and update redraws every frame, so a change made elsewhere shows as well. start must
 * record the billboard's original height before any scaling.
 */
#include "frontend/comfort_panel.h"

#include <string>

#include "shared/comfort.h"
#include "platform/core/audio_source.h"
#include "platform/core/render_components.h"
#include "platform/core/world.h"
#include "platform/text/text.h"
#include "platform/ui/widgets.h"

namespace smash {

namespace {

// Writes only on a difference, because update comes here every frame; a missing object or Button
// is skipped.
void caption(const ObjectRef& o, const std::string& text) {
  if (auto* b = o ? o->getComponent<Button>() : nullptr; b && b->text != text) b->text = text;
}


}  // namespace

void ComfortPanel::start() {
  billboard_ = world().findAny("Billboard");
  // Read once, before the first scaling: measuring again later would compound, 125% applied twice
  // giving about 156%.
  if (auto* t = billboard_ ? billboard_->getComponent<WorldText>() : nullptr) billboardHeight_ = t->height;
  showCaptions();
  sizeBillboard();
}

void ComfortPanel::update() {
  // Hidden with the pause screen, the panel is closed: the next pause opens on the pause card.
  if (comfortpanel && comfortpanel->activeSelf() && !comfortpanel->activeInHierarchy()) comfortpanel->setActive(false);
  showCaptions();
  sizeBillboard();
}

void ComfortPanel::OpenComfort() {
  if (comfortpanel) comfortpanel->setActive(true);
  // A click still sounding is left to finish rather than restarted.
  if (AudioSource* source = click.get(); source && !source->isPlaying()) source->play();
}

void ComfortPanel::CloseComfort() {
  if (comfortpanel) comfortpanel->setActive(false);
}

void ComfortPanel::ToggleReducedMotion() {
  Comfort::setReducedMotion(world().store(), !Comfort::reducedMotion);
  showCaptions();
}

void ComfortPanel::ToggleColourHelp() {
  Comfort::setColourHelp(world().store(), !Comfort::colourHelp);
  showCaptions();
}

void ComfortPanel::NextTextScale() {
  Comfort::setTextScale(world().store(), Comfort::nextTextScale(Comfort::textScale));
  showCaptions();
  sizeBillboard();
}

void ComfortPanel::ToggleLeftHanded() {
  Comfort::setLeftHanded(world().store(), !Comfort::leftHanded);
  showCaptions();
}

void ComfortPanel::showCaptions() {
  caption(motionswitch, tr(Comfort::reducedMotion ? "comfort.motion_on" : "comfort.motion_off"));
  caption(colourswitch, tr(Comfort::colourHelp ? "comfort.colour_on" : "comfort.colour_off"));
  caption(textswitch, tr("comfort.text_size", Comfort::textScale));
  caption(handswitch, tr(Comfort::leftHanded ? "comfort.hand_on" : "comfort.hand_off"));
}

// Scales from the recorded height, not the current one, so repeated calls give the same result: at
// 125 a height of 0.4 becomes 0.5 and wrapping turns on. With no height recorded nothing changes.
void ComfortPanel::sizeBillboard() {
  auto* t = billboard_ ? billboard_->getComponent<WorldText>() : nullptr;
  if (!t || billboardHeight_ <= 0) return;
  t->height = billboardHeight_ * float(Comfort::textScale) / 100.0f;
  t->wrap = Comfort::textScale > 100;
}

void ComfortPanel::describe(ClassBuilder<ComfortPanel>& c) {
  c.op("OpenComfort", &ComfortPanel::OpenComfort);
  c.op("CloseComfort", &ComfortPanel::CloseComfort);
  c.op("ToggleReducedMotion", &ComfortPanel::ToggleReducedMotion);
  c.op("ToggleColourHelp", &ComfortPanel::ToggleColourHelp);
  c.op("NextTextScale", &ComfortPanel::NextTextScale);
  c.op("ToggleLeftHanded", &ComfortPanel::ToggleLeftHanded);
}

SMASH_REGISTER(ComfortPanel)

}  // namespace smash
