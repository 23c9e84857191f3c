#pragma once

#include <memory>
#include <optional>

#include "ads/AdsConfig.h"
#include "app/AppContext.h"
#include "app/Canvas.h"
#include "app/PageReport.h"
#include "app/SimulatedPause.h"
#include "app/WindowEvents.h"
#include "platform/engine/Engine.h"
#include "platform/store/WriteBatch.h"

namespace app {

/// The process: reads the command line, makes the engine on the right clock,
/// builds the game scene and runs it headless, to a screenshot or in a window.
class GameApp {
 public:
  /// Runs the command line; returns the process exit code.
  static int Main(AppOptions options);

 private:
  explicit GameApp(AppOptions options);
  int Run();
  /// Reads every value and file the run needs before anything starts, so a
  /// bad one ends it with nothing played, saved or sent; false after logging
  /// what is wrong.
  bool ReadInputs();
  /// Opens the save store and makes the long-lived services and ads objects.
  bool StartServices();
  /// The texts' language: the command line's, the saved choice, or the device's.
  void ChooseLanguage();
  int RunHeadless();
  int RunScreenshot();
  /// Prints every scheduled reminder, one JSON line each, after one frame.
  int ListNotifications();
  int RunWindow();
  /// One frame of the window: events, a tick (on the virtual clock in a
  /// headless run), drawing. False ends the run.
  bool WindowFrame();
  void EndWindow();
  /// One frame of 1/60 s on the virtual clock, with the simulated pause.
  void VirtualFrame();
  /// Frames at 60 per second on the virtual clock until `seconds` pass or
  /// the mode says it is finished. Returns the frames run.
  long StepVirtual(double seconds);
  bool Finished() const;
  /// A headless run lasts --seconds, else the mode's default, which a mode
  /// the game scene brought after the splash (a script) may have raised.
  bool HeadlessRunOver();
  void PrintResult(long frames);

  AppContext context_;
  std::unique_ptr<engine::Clock> clock_;
  std::unique_ptr<engine::DateTimeSource> date_;
  std::unique_ptr<engine::Engine> engine_;
  std::optional<SimulatedPause> pause_;
  std::optional<ads::AdsConfig> ads_;
  std::unique_ptr<Canvas> canvas_;
  std::unique_ptr<WindowEvents> events_;
  PageReport page_;
  // The boot's writes (first-launch keys, the notifications it schedules),
  // from the store's opening to the end of the first frame; last, so it
  // ends before anything above closes the store.
  std::optional<store::WriteBatch> bootWrites_;
  /// Frames run on the virtual clock so far.
  long framesRun_ = 0;
  /// Where a headless run stops, once known (-1 before its first frame).
  long headlessFrames_ = -1;
};

}  // namespace app
