/*
 * Spreads the elements over a circle once, at start, by turning each index into an angle and that
 * into an anchored position.
 */
#include "rewards/CircleLayout.h"

#include <cmath>

#include "platform/ui/RectTransform.h"

void CircleLayout::Start() {
  if (elements.empty()) return;
  float step = 360.0f / static_cast<float>(elements.size());
  for (size_t i = 0; i < elements.size(); ++i) {
    // With eight elements the step is 45, so element 2 sits at 2 * 45 + 22.5 = 112.5 degrees, here
    // turned into radians.
    float a = (step * static_cast<float>(i) + additionalAngle) * 3.14159265f / 180.0f;
    // Screen y points down: counter-clockwise on screen is up for positive angles.
    if (ui::RectTransform* e = elements[i].get())
      e->SetAnchoredPosition({radius * std::cos(a), -radius * std::sin(a)});
  }
}

void CircleLayout::Describe(content::TypeBuilder<CircleLayout>& t) {
  t.Field("elements", &CircleLayout::elements, content::Required)
      .Field("radius", &CircleLayout::radius)
      .Field("additionalAngle", &CircleLayout::additionalAngle);
}
