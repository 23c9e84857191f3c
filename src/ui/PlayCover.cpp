/*
 * Works out which parts of the canvas the play overlay hides, from the canvas bounds of its active
 * elements. OfGamePlay looks the panel up and has Fill collect the rectangles, and the two insets
 * then reduce them to one depth from the top and one from the bottom. The insets read only what
 * the last Fill stored, so Fill has to run again whenever the overlay changes.
 */
#include "ui/PlayCover.h"

#include <algorithm>

#include "ads/BannerArea.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/ButtonBase.h"
#include "ui/Control.h"
#include "ui/HoldButton.h"
#include "ui/PanelGamePlay.h"
#include "ui/UIManager.h"

namespace {
std::optional<render::Rect> ShownRect(const engine::Component* element) {
  if (!element || !element->gameObject().activeInHierarchy()) return std::nullopt;
  auto* rect = element->GetComponent<ui::RectTransform>();
  if (!rect) return std::nullopt;
  return rect->CanvasBounds();
}

void AddShown(std::vector<render::Rect>& out, const engine::Component* element) {
  if (std::optional<render::Rect> r = ShownRect(element)) out.push_back(*r);
}

render::Rect CanvasOf(const ui::RectTransform& rect) {
  const ui::RectTransform* root = &rect;
  while (const ui::RectTransform* up = root->ParentRect()) root = up;
  return root->CanvasBounds();
}
}  // namespace

std::optional<PlayCover> PlayCover::OfGamePlay() {
  const UIManager* ui = UIManager::Instance;
  auto* panel = ui ? dynamic_cast<PanelGamePlay*>(ui->Find("PanelGamePlay")) : nullptr;
  if (!panel || !panel->gameObject().activeInHierarchy()) return std::nullopt;
  PlayCover cover;
  cover.Fill(*panel);
  return cover;
}

void PlayCover::Fill(const PanelGamePlay& panel) {
  controls.clear();
  buttons.clear();
  hint.reset();
  banner.reset();
  // This comes before the banner, whose rectangle is built from the canvas. A panel without a
  // RectTransform leaves the previous canvas in place.
  if (auto* rect = panel.GetComponent<ui::RectTransform>()) canvas = CanvasOf(*rect);
  for (const engine::Component* b : {static_cast<engine::Component*>(panel.btnHome.get()),
                                     static_cast<engine::Component*>(panel.btnReplay.get()),
                                     static_cast<engine::Component*>(panel.btnPause.get())})
    AddShown(buttons, b);
  hint = ShownRect(panel.txtTut.get());
  if (const Control* c = panel.gameControl.get()) {
    AddShown(controls, c->btnleft.get());
    AddShown(controls, c->btnright.get());
    AddShown(controls, c->btnUp.get());
  }
  // The larger height wins: a slot of 100 and an inset of 140 give a strip 140 high that ends at
  // the canvas bottom.
  float room = std::max(BannerArea::SlotHeight(), BannerArea::BottomInset());
  if (room > 0) banner = render::Rect{canvas.x, canvas.y + canvas.h - room, canvas.w, room};
}

float PlayCover::TopInset() const {
  // Starting at the canvas edge makes the inset 0 when nothing is shown. On a canvas at y 0,
  // buttons ending at 120 and a hint ending at 180 give 180.
  float bottom = canvas.y;
  for (const render::Rect& b : buttons) bottom = std::max(bottom, b.y + b.h);
  if (hint) bottom = std::max(bottom, hint->y + hint->h);
  return bottom - canvas.y;
}

float PlayCover::BottomInset() const {
  // The highest top edge decides: on a canvas 1000 high, controls from 700 and a banner from 900
  // give 300.
  float top = canvas.y + canvas.h;
  for (const render::Rect& c : controls) top = std::min(top, c.y);
  if (banner) top = std::min(top, banner->y);
  return canvas.y + canvas.h - top;
}
