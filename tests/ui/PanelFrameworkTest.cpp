/*
 * Exercises the screen manager on a small hand-built set of panels: registration by class name,
 * showing and hiding with callbacks, named operations, input blocking and the frame rate text.
 * Screens assembles the tree and adds it to the world, at which point the manager finds its
 * panels. Tests then call the manager and compare panel state, log text and frame numbers. A log
 * capture runs from before the tree is added, because registration itself is checked through its
 * messages.
 */
#include <gtest/gtest.h>

#include "platform/content/ComponentRegistry.h"
#include "platform/content/Registered.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/ui/InputDispatcher.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/PanelBase.h"
#include "ui/UIManager.h"
#include "ui/UiRig.h"

// Screens of these tests; registered by class name like the game's.
class PanelAlpha : public content::Registered<PanelAlpha, PanelBase> {};
class PanelBeta : public content::Registered<PanelBeta, PanelBase> {};
// Never placed in the tree, so it stands for a screen that the manager does not know.
class PanelNever : public content::Registered<PanelNever, PanelBase> {};
// A screen with a named operation, reached by code that cannot name its class.
class PanelGamma : public content::Registered<PanelGamma, PanelBase> {
 public:
  // Refresh becomes callable by its name only through this entry; other method names are refused.
  static void Describe(content::TypeBuilder<PanelGamma>& t) {
    t.Operation("Refresh", &PanelGamma::Refresh);
  }
  int refreshed = 0;
  void Refresh() { ++refreshed; }
};

namespace {
using engine::LogCapture;

/// Opens PanelBeta from its frame hook once, noting the frame of the open.
class Opener : public engine::ComponentOf<Opener> {
 public:
  std::function<void()> callBack;
  long openedAt = -1;
  void Update() override {
    // A negative openedAt means not opened yet, so the open happens in the first update only.
    if (openedAt >= 0) return;
    openedAt = engine::Time::FrameCount();
    UIManager::Instance->Show<PanelBeta>(callBack);
  }
};

/// A screen root with PanelAlpha (open), PanelBeta (closed, with a tall
/// scroll view) and a second PanelAlpha, and the manager on the root.
struct Screens : uitest::UiRig {
  Screens() {
    auto root = NewRoot();
    engine::GameObject* a = Element(*root, "Alpha", {270, 480}, {540, 960});
    alpha = a->AddComponent<PanelAlpha>();
    engine::GameObject* b = Element(*root, "Beta", {270, 480}, {540, 960});
    beta = b->AddComponent<PanelBeta>();
    engine::GameObject* view = Element(*b, "View", {270, 480}, {400, 400});
    scroll = view->AddComponent<ui::ScrollRect>();
    // Content 1200 high in a view 400 high leaves 800 to scroll, so the scroll position can really
    // change.
    engine::GameObject* content = Element(*view, "Content", {200, 600}, {400, 1200});
    scroll->content = content->GetComponent<ui::RectTransform>();
    beta->scrollRect = scroll;
    b->SetActive(false);
    // Added after the first PanelAlpha, so this is the duplicate that gets reported and dropped.
    Element(*root, "AlphaAgain", {0, 0})->AddComponent<PanelAlpha>();
    content::ComponentRegistry::Global().Add<PanelGamma>("PanelGamma");
    gamma = Element(*root, "Gamma", {0, 0})->AddComponent<PanelGamma>();
    engine::GameObject* fps = Element(*root, "Fps", {60, 20});
    label = fps->AddComponent<ui::Text>();
    // The manager's fields are filled in before AddToWorld, so they are ready when it wakes.
    manager = root->AddComponent<UIManager>();
    manager->fpsText = label;
    manager->_eventSystem = root->GetComponent<ui::InputDispatcher>();
    w.engine.AddToWorld(std::move(root));
  }

  // Members are initialised before the constructor body runs, so the capture already listens when
  // the panels register.
  LogCapture log;
  PanelAlpha* alpha = nullptr;
  PanelBeta* beta = nullptr;
  PanelGamma* gamma = nullptr;
  ui::ScrollRect* scroll = nullptr;
  ui::Text* label = nullptr;
  UIManager* manager = nullptr;
};

TEST(UIManager, RegistersByClassNameKeepsTheFirstDuplicateAndReportsTheMissingHome) {
  Screens s;
  EXPECT_EQ(&s.manager->Get<PanelAlpha>(), s.alpha);
  EXPECT_EQ(&s.manager->Get<PanelBeta>(), s.beta);
  EXPECT_EQ(s.log.Count("PanelAlphahas been register !"), 1);
  EXPECT_EQ(s.log.Count("PanelHome not register"), 1) << "the first screen is the home screen";
  // Get has no value to return for an unknown screen and throws, while Show and Hide only log.
  EXPECT_THROW(s.manager->Get<PanelNever>(), std::out_of_range);
}

TEST(UIManager, CallReachesAScreensNamedOperationByClassName) {
  Screens s;
  s.manager->Call("PanelGamma", "Refresh");
  EXPECT_EQ(s.gamma->refreshed, 1);
  // The screen is known here but the operation is not, which throws; an unknown screen, as in the
  // last call, only logs a message.
  EXPECT_THROW(s.manager->Call("PanelGamma", "Close"), std::logic_error);
  EXPECT_THROW(s.manager->Call("PanelAlpha", "Refresh"), std::logic_error);
  s.manager->Call("PanelMissing", "Refresh");
  EXPECT_EQ(s.log.Count("PanelMissing not register"), 1);
}

TEST(UIManager, UnregisteredShowAndHideOnlyLogAndDropTheCallback) {
  Screens s;
  int calls = 0;
  s.manager->Show<PanelNever>([&] { ++calls; });
  s.manager->Hide<PanelNever>([&] { ++calls; });
  s.w.Run(1.0);
  EXPECT_EQ(calls, 0);
  std::vector<std::string> warnings = s.log.Texts(engine::LogLevel::Warning);
  // The two texts differ by one space: Show logs the one with it and Hide the one without. Hide
  // was called last, so its text is the last warning.
  EXPECT_EQ(warnings.back(), "PanelNevernot register");
  EXPECT_EQ(warnings[warnings.size() - 2], "PanelNever not register");
}

TEST(UIManager, ShowIsImmediateButItsCallbackComesOnALaterFrameEvenWithTimeFrozen) {
  Screens s;
  s.w.Frame();
  // With the scale at 0 the callback can arrive only if its wait does not depend on scaled time.
  engine::Time::SetTimeScale(0);
  long calledAt = -1;
  bool showingAtOnce = false;
  auto* opener = s.w.engine.CreateObject("Opener")->AddComponent<Opener>();
  opener->callBack = [&] { calledAt = engine::Time::FrameCount(); };
  // The opener's Update runs within this frame and opens the panel, so the state is read before
  // another frame can pass.
  s.w.Frame();
  showingAtOnce = s.beta->IsShowing && s.beta->gameObject().activeSelf();
  EXPECT_TRUE(showingAtOnce);
  s.w.Frame();
  s.w.Frame();
  EXPECT_GT(calledAt, opener->openedAt) << "never in the frame of the open";
  // Frame numbers are compared, so the callback must come one or two frames after the open.
  EXPECT_LE(calledAt, opener->openedAt + 2);
}

TEST(UIManager, HideKeepsTheScreenUpUntilItsCompletionThenSwitchesOffBeforeTheCallback) {
  Screens s;
  s.manager->Show<PanelBeta>();
  s.w.Run(0.1);
  bool activeAtCallback = true, showingAtCallback = true;
  int calls = 0;
  s.manager->Hide<PanelBeta>([&] {
    ++calls;
    activeAtCallback = s.beta->gameObject().activeSelf();
    showingAtCallback = s.beta->IsShowing;
  });
  // Hide has returned but the panel is still active and marked as showing; both change before the
  // callback runs.
  EXPECT_TRUE(s.beta->gameObject().activeSelf());
  EXPECT_TRUE(s.beta->IsShowing);
  s.w.Run(0.1);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(activeAtCallback);
  EXPECT_FALSE(showingAtCallback);
}

TEST(UIManager, AClosedScreenReopensScrolledToTheTop) {
  Screens s;
  s.manager->Show<PanelBeta>();
  s.w.Run(0.1);
  // Position 0 is the bottom and 1 the top, so the panel is closed while scrolled fully down.
  s.scroll->SetVerticalNormalizedPosition(0);
  ASSERT_FLOAT_EQ(s.scroll->verticalNormalizedPosition(), 0);
  s.manager->Hide<PanelBeta>();
  s.w.Run(0.1);
  s.manager->Show<PanelBeta>();
  // Read straight after Show with no frame between, so the reset has to happen during the call.
  EXPECT_FLOAT_EQ(s.scroll->verticalNormalizedPosition(), 1);
}

TEST(UIManager, IgnoreSwitchesTheDispatcherAndLogsAtErrorLevel) {
  Screens s;
  s.manager->Ignore(true);
  EXPECT_FALSE(s.manager->_eventSystem->enabled());
  s.manager->Ignore(false);
  EXPECT_TRUE(s.manager->_eventSystem->enabled());
  EXPECT_EQ(s.log.Texts(engine::LogLevel::Error),
            (std::vector<std::string>{"isIgnore : True", "isIgnore : False"}));
}

TEST(UIManager, FrameRateReadoutStartsFarTooHighAndSettlesOnTheTrueRate) {
  Screens s;
  s.w.Frame();
  // The numbers fit a smoothed frame time that moves a tenth of the way to 1/60 s each frame. From
  // 0 it becomes 1/600 s, which reads 600; then 0.001667 + 0.0015 = 0.003167 s, which reads 316.
  EXPECT_EQ(s.label->text, "600 FPS") << "smoothing starts from a frame time of 0";
  s.w.Frame();
  EXPECT_EQ(s.label->text, "316 FPS");
  s.w.Run(10);
  EXPECT_EQ(s.label->text, "60 FPS");
  EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
}

}  // namespace
