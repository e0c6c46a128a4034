#include <cmath>

#include "platform/core/render_components.h"

namespace smash {

void Material::setColor(Color c) {
  color = c;
  tinted = true;
}

// The well-known property names map onto the material's own fields; any other name is kept as is.
void Material::setFloat(std::string_view prop, float v) {
  if (!std::isfinite(v)) return;
  if (prop == "_Metallic") metallic = v;
  else if (prop == "_Glossiness" || prop == "_Smoothness") smoothness = v;
  floats[std::string(prop)] = v;
  tinted = true;
}

float Material::getFloat(std::string_view prop) const {
  if (prop == "_Metallic") return metallic;
  if (prop == "_Glossiness" || prop == "_Smoothness") return smoothness;
  auto it = floats.find(prop);
  return it == floats.end() ? 0.0f : it->second;
}

}  // namespace smash
