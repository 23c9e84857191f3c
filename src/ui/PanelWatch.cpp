/*
 * Shows how far a watched run has played and turns the back button into the BackAsked event,
 * leaving the actual return to its listeners.
 */
#include "ui/PanelWatch.h"

#include <algorithm>

#include "platform/content/TypeBuilder.h"
#include "platform/ui/Image.h"
#include "ui/ButtonBase.h"

void PanelWatch::SetProgress(float done) {
  // Values outside the range are pinned, so 1.2 shows a full bar and -0.1 an empty one.
  progress->fillAmount = std::clamp(done, 0.0f, 1.0f);
}

void PanelWatch::BackOnClick() {
  BackAsked.Raise();
}

void PanelWatch::AddEvent() {
  PanelBase::AddEvent();
  btnBack->AddEvent(ui::Action(this, &PanelWatch::BackOnClick));
}

void PanelWatch::RemoveEvent() {
  PanelBase::RemoveEvent();
  btnBack->RemoveEvent(ui::Action(this, &PanelWatch::BackOnClick));
}

void PanelWatch::Describe(content::TypeBuilder<PanelWatch>& t) {
  t.Field("btnBack", &PanelWatch::btnBack, content::Required)
      .Field("progress", &PanelWatch::progress, content::Required);
}
