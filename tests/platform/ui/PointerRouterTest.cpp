/*
 * Feeds pointer events to a small board of overlapping elements and compares what each element
 * received, and in which order. An event goes from the engine's input through the dispatcher to
 * the element it hits, whose recorder adds a line to one log shared by the whole board. The tests
 * cover several fingers, stacking, canvas groups, a disabled dispatcher, scrolling and masks.
 * Positions are element centres and y grows downwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/EngineFixture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputDispatcher.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"

namespace {
using engine::Vec2;
using Phase = engine::PointerEvent::Phase;

/// Writes down every event it gets as "name:kind".
class PointerRecorder : public engine::ComponentOf<PointerRecorder>, public ui::PointerHandler {
 public:
  std::vector<std::string>* log = nullptr;
  void OnPointerDown(const ui::PointerEventData&) override { Note("down"); }
  void OnPointerUp(const ui::PointerEventData&) override { Note("up"); }
  void OnPointerClick(const ui::PointerEventData&) override { Note("click"); }

 private:
  // Uses log without a check, so it must be set before the first event arrives; Add does that
  // while building the element.
  void Note(const char* kind) { log->push_back(name() + ":" + kind); }
};

/// A canvas with element A at (150, 300) and B at (390, 300), both 200×200,
/// and C on top of A's right half, each recording its events.
struct Board {
  Board() {
    // The tree is built detached and joins the world when complete. Only its ownership moves, so
    // the pointers kept in a, b and c stay good.
    auto tree = std::make_unique<engine::GameObject>("Root");
    ui::Canvas::AddTo(*tree);
    dispatcher = tree->AddComponent<ui::InputDispatcher>();
    a = Add(*tree, "A", {150, 300});
    b = Add(*tree, "B", {390, 300});
    c = Add(*tree, "C", {230, 300}, {80, 80});
    root = w.engine.AddToWorld(std::move(tree));
  }
  engine::GameObject* Add(engine::GameObject& parent, const char* name, Vec2 at,
                          Vec2 size = {200, 200}) {
    engine::GameObject* o = parent.CreateChild(name);
    auto* rt = o->AddComponent<ui::RectTransform>();
    // Both anchors at the parent's origin corner make the position independent of the parent's
    // size.
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(at);
    o->AddComponent<ui::Image>();
    o->AddComponent<PointerRecorder>()->log = &log;
    return o;
  }
  void Send(int id, Phase phase, Vec2 at) {
    w.engine.input().PushPointer({id, phase, at});
    // One frame per event, so its effect is in the log before the next one is sent.
    w.Frame();
  }

  // Before the engine: releases at shutdown still write to it.
  std::vector<std::string> log;
  enginetest::VirtualEngine w;
  engine::GameObject *root = nullptr, *a = nullptr, *b = nullptr, *c = nullptr;
  ui::InputDispatcher* dispatcher = nullptr;
};

using Log = std::vector<std::string>;

TEST(PointerRouter, EachFingerKeepsItsOwnPressSoAHeldButtonSurvivesATapElsewhere) {
  Board s;
  s.Send(1, Phase::Down, {100, 300});
  s.Send(2, Phase::Down, {400, 300});
  s.Send(2, Phase::Up, {400, 300});
  EXPECT_EQ(s.log, (Log{"A:down", "B:down", "B:up", "B:click"}));
  // A move of 20 by 10 within A is small enough to remain a click.
  s.Send(1, Phase::Move, {120, 310});
  s.Send(1, Phase::Up, {120, 310});
  EXPECT_EQ(s.log.back(), "A:click");
}

TEST(PointerRouter, TheTopMostElementTakesTheHitAndAReleaseElsewhereIsNoClick) {
  Board s;
  // C spans x 190 to 270 and A 50 to 250, so 230 lies in both and C wins as the later sibling. The
  // release at 400 is over B, which hears nothing of a press it never had.
  s.Send(1, Phase::Down, {230, 300});
  s.Send(1, Phase::Up, {400, 300});
  EXPECT_EQ(s.log, (Log{"C:down", "C:up"}));
}

TEST(PointerRouter, CanvasGroupsLetPointersThroughOrSwallowThem) {
  Board s;
  auto* group = s.c->AddComponent<ui::CanvasGroup>();
  group->blocksRaycasts = false;
  s.Send(1, Phase::Down, {230, 300});
  s.Send(1, Phase::Up, {230, 300});
  EXPECT_EQ(s.log, (Log{"A:down", "A:up", "A:click"})) << "C lets the pointer through to A";
  s.log.clear();
  group->blocksRaycasts = true;
  group->interactable = false;
  s.Send(1, Phase::Down, {230, 300});
  s.Send(1, Phase::Up, {230, 300});
  EXPECT_TRUE(s.log.empty()) << "C takes the hit but delivers nothing";
}

TEST(PointerRouter, SwitchingTheDispatcherOffReleasesHeldPointersAndIgnoresNewOnes) {
  Board s;
  s.Send(1, Phase::Down, {100, 300});
  s.dispatcher->SetEnabled(false);
  // No frame runs in between: switching off has to send the release itself.
  EXPECT_EQ(s.log, (Log{"A:down", "A:up"}));
  s.Send(2, Phase::Down, {400, 300});
  EXPECT_EQ(s.log.size(), 2u);
}

TEST(PointerRouter, DraggingAScrollViewScrollsItAndCancelsTheClickOfTheItemUnderTheFinger) {
  Board s;
  engine::GameObject* view = s.Add(*s.root, "View", {270, 700}, {300, 200});
  view->AddComponent<ui::RectMask>();
  auto* scroll = view->AddComponent<ui::ScrollRect>();
  // Content's centre puts its top edge on the view's top edge, at y 600, which is where position 1
  // shows it. Being a child of View, it takes the hit before View does.
  engine::GameObject* content = s.Add(*view, "Content", {150, 300}, {300, 600});
  scroll->content = content->GetComponent<ui::RectTransform>();
  scroll->SetVerticalNormalizedPosition(1);
  s.Send(1, Phase::Down, {270, 700});
  s.Send(1, Phase::Move, {270, 600});
  s.Send(1, Phase::Up, {270, 600});
  EXPECT_EQ(s.log, (Log{"Content:down", "Content:up"}));
  // The content is 600 high in a view of 200, which leaves 400 to scroll. Dragging up by 100 uses
  // a quarter of that, so 1 becomes 0.75.
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 100.0f / 400.0f, 1e-4f);
  s.Send(1, Phase::Down, {270, 620});
  s.Send(1, Phase::Up, {270, 620});
  EXPECT_EQ(s.log.back(), "Content:click") << "a still press is still a click";
}

TEST(PointerRouter, AMaskHidesTheClippedPartOfItsChildrenFromPointers) {
  Board s;
  engine::GameObject* view = s.Add(*s.root, "View", {270, 700}, {300, 200});
  // Keeps View's own image from taking hits, so whatever is logged comes from Tall.
  view->GetComponent<ui::Image>()->raycastTarget = false;
  view->AddComponent<ui::RectMask>();
  s.Add(*view, "Tall", {150, 300}, {300, 600});
  // Tall reaches from y 600 to 1200 but View ends at 800, so 900 is on Tall and outside the mask.
  s.Send(1, Phase::Down, {270, 900});
  EXPECT_TRUE(s.log.empty()) << "below the viewport";
  s.Send(1, Phase::Down, {270, 700});
  EXPECT_EQ(s.log, (Log{"Tall:down"}));
}

}  // namespace
