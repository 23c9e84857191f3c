#include "app/GameApp.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <thread>

#include "ads/AddAds.h"
#include "app/AdsOptions.h"
#include "app/BootScene.h"
#include "app/Canvas.h"
#include "app/DeviceOptions.h"
#include "app/GameScene.h"
#include "app/KeyCapture.h"
#include "app/NotificationLine.h"
#include "app/ScriptMode.h"
#include "app/StartupCost.h"
#include "app/WindowEvents.h"
#include "core/LanguageChoice.h"
#include "platform/content/Strings.h"
#include "platform/engine/Log.h"
#include "platform/host/Host.h"
#include "platform/sdk/DeviceLocale.h"
#include "platform/sdk/SdkRegistry.h"
#include "platform/store/SaveStore.h"
#include "platform/systems/StandardSystems.h"
#include "rewards/RewardsContext.h"
#include "services/AddServices.h"
#include "ui/Loading.h"

namespace app {
namespace {
constexpr double kFrame = 1.0 / 60.0;

constexpr double kBootRunSeconds = 10.0;

// The data folder keeps the log, the saves and the events: without it nothing
// the run does would be kept, so the run does not start. Opens the log there.
std::string UnusableDataDir(const std::string& dir) {
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec))
    return fmt::format("The data folder {} is not a folder and cannot be made one", dir);
  if (!engine::Log::OpenFile(dir + "/game.log"))
    return fmt::format("The data folder {} cannot be written: {}", dir, std::strerror(errno));
  return {};
}

long FramesIn(double seconds) {
  return static_cast<long>(seconds * 60.0 + 0.5);
}
}  // namespace

int GameApp::Main(AppOptions options) {
  // On the heap: in the browser the frame loop outlives this call (the page's
  // frames call back into the app after main's stack is given up), and the
  // app must still be there.
  auto app = std::unique_ptr<GameApp>(new GameApp(std::move(options)));
  return app->Run();
}

GameApp::GameApp(AppOptions options) {
  context_.options = std::move(options);
  context_.headless = context_.options.Has("headless");
  context_.audible = !context_.headless || context_.options.Has("play-sound");
  context_.dataDir = ResolveDataDir(context_.options);
  context_.assetsDir = ResolveAssetsDir(context_.options);
}

int GameApp::Run() {
  if (std::string unusable = UnusableDataDir(context_.dataDir); !unusable.empty()) {
    engine::Log::Error(unusable);
    return 2;
  }
  if (!ReadInputs()) return 2;
  // Scripted runs draw the same lucky-spin prizes every time.
  if (std::optional<double> seed = context_.options.GetNumber("seed"))
    rewards::SetRandomSeed(static_cast<uint32_t>(*seed));
  bool virtualTime = context_.headless || context_.options.Has("screenshot") ||
                     context_.options.Has("list-notifications");
  context_.virtualClock = virtualTime;
  if (virtualTime) {
    auto clock = std::make_unique<engine::VirtualClock>();
    engine::SystemDateTimeSource system;
    int64_t now = system.UtcMillis();
    date_ =
        std::make_unique<engine::VirtualDateTimeSource>(*clock, now, system.UtcOffsetMinutes(now));
    clock_ = std::move(clock);
  } else {
    clock_ = std::make_unique<engine::SteadyClock>();
    date_ = std::make_unique<engine::SystemDateTimeSource>();
  }
  engine_ = std::make_unique<engine::Engine>(*clock_, *date_, systems::StandardSystems());
  InstallDevice(*engine_, context_);
  if (!StartServices()) return 1;
  engine_->scenes().Register(Loading::kGameScene,
                             [this](engine::Engine& e) { BuildGameScene(e, context_); });
  if (StartsInBootScene(context_.options)) {
    // The splash alone lasts six seconds of game time.
    context_.defaultSeconds = kBootRunSeconds;
    BuildBootScene(*engine_, context_);
    context_.reporters.push_back(
        [this](nlohmann::json& line) { line["scene"] = engine_->scenes().activeScene(); });
  } else {
    page_.firstScene = Loading::kGameScene;
    BuildGameScene(*engine_, context_);
  }
  if (context_.exitCode != 0) return context_.exitCode;
  if (context_.options.Has("list-notifications")) return ListNotifications();
  if (context_.options.Has("screenshot")) return RunScreenshot();
  if (context_.headless && !host::HeadlessRunsDraw()) return RunHeadless();
  return RunWindow();
}

bool GameApp::ReadInputs() {
  std::string error;
  pause_ = SimulatedPause::From(context_.options, error);
  if (error.empty()) error = ScriptMode::Read(context_);
  std::vector<std::string> errors;
  if (error.empty()) ads_ = AdsConfigFor(context_, errors);
  if (!error.empty()) errors.push_back(error);
  for (const std::string& e : errors) engine::Log::Error(e);
  return errors.empty() && ads_;
}

bool GameApp::StartServices() {
  // The services object outlives scene switches and reads its cache from the
  // save store, so both come before the first scene.
  bootWrites_.emplace(store::SaveStore::Open(context_.dataDir));
  ChooseLanguage();
  services::ServicesConfig config;
  config.assetsDir = context_.assetsDir;
  config.dataDir = context_.dataDir;
  config.remoteConfigSource = context_.options.Get("remote-config");
  config.deepLink = context_.options.Get("deep-link");
  config.trackingEndpoint = context_.options.Get("tracking-endpoint");
  config.caFile = context_.options.Get("ca-file");
  config.openedFromNotification = context_.options.Get("open-from-notification");
  if (!services::AddServices(*engine_, config)) return false;
  ads::AddAds(*engine_, *ads_);
  return true;
}

void GameApp::ChooseLanguage() {
  // A table that cannot be read is logged; its texts show their ids.
  content::Strings::Load(context_.assetsDir);
  std::optional<std::string> code = context_.options.Get("language");
  LanguageChoice::Start(code ? content::LanguageOfLocale(*code) : std::nullopt,
                        sdk::PreferredLocales());
}

void GameApp::VirtualFrame() {
  auto& clock = static_cast<engine::VirtualClock&>(*clock_);
  if (pause_) pause_->BeforeFrame(static_cast<double>(framesRun_) * kFrame, *engine_, clock);
  clock.Advance(kFrame);
  engine_->Tick();
  bootWrites_.reset();
  ++framesRun_;
}

long GameApp::StepVirtual(double seconds) {
  long frames = FramesIn(seconds);
  long done = 0;
  for (; done < frames && !Finished(); ++done) VirtualFrame();
  return done;
}

bool GameApp::Finished() const {
  return context_.finished && context_.finished();
}

bool GameApp::HeadlessRunOver() {
  if (Finished()) return true;
  std::optional<double> seconds = context_.options.GetNumber("seconds");
  if (headlessFrames_ < 0) headlessFrames_ = FramesIn(seconds.value_or(context_.defaultSeconds));
  // A mode the game scene brought after the splash (a script) may need longer.
  if (framesRun_ >= headlessFrames_ && !seconds)
    headlessFrames_ = std::max(headlessFrames_, FramesIn(context_.defaultSeconds));
  return framesRun_ >= headlessFrames_;
}

void GameApp::PrintResult(long frames) {
  if (context_.resultLine) {
    host::ShowResult(context_.resultLine());
    return;
  }
  nlohmann::json line;
  line["frames"] = frames;
  line["seconds"] = static_cast<double>(frames) / 60.0;
  for (auto& report : context_.reporters) report(line);
  // Standard output carries only this line, so scripts can read it.
  host::ShowResult(line.dump());
}

int GameApp::RunHeadless() {
  // No keyboard here, but the settings screen still shows the saved keys.
  KeyBindings keys = KeyBindings::Load();
  KeyCapture remap(keys);
  auto start = std::chrono::steady_clock::now();
  while (!HeadlessRunOver()) {
    VirtualFrame();
    // Heard, the run keeps to the device's pace, so each sound starts when it is played.
    if (context_.audible)
      std::this_thread::sleep_until(start +
                                    std::chrono::duration_cast<std::chrono::nanoseconds>(
                                        std::chrono::duration<double>(framesRun_ * kFrame)));
  }
  engine_->SendApplicationQuit();
  PrintResult(framesRun_);
  return context_.exitCode;
}

int GameApp::ListNotifications() {
  // One frame starts the scene, which reschedules the month of reminders.
  StepVirtual(kFrame);
  sdk::SdkRegistry& registry = sdk::SdkRegistry::Of(*engine_);
  if (!registry.notifications()) return 1;
  for (const sdk::ScheduledNotification& n : registry.notifications()->Scheduled())
    std::cout << NotificationLine(n, engine_->dateTime()).dump() << '\n';
  std::cout.flush();
  engine_->SendApplicationQuit();
  return 0;
}

int GameApp::RunScreenshot() {
  KeyBindings keys = KeyBindings::Load();
  KeyCapture remap(keys);
  std::string path = context_.options.GetOr("screenshot", "screenshot.png");
  // At least one frame, so every component has started and drawn once.
  long frames = StepVirtual(context_.options.GetNumber("seconds").value_or(0.0));
  if (frames == 0) frames = StepVirtual(kFrame);
  // The frames above were stepped without drawing; only the state after the last one is rendered.
  auto canvas = Canvas::Offscreen();
  if (!canvas) {
    engine::Log::Errorf("The offscreen canvas could not be made: {}", SDL_GetError());
    return 1;
  }
  canvas->Render(*engine_);
  if (!canvas->SavePng(path)) return 1;
  if (context_.headless) PrintResult(frames);
  return context_.exitCode;
}

int GameApp::RunWindow() {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
    engine::Log::Errorf("SDL could not start: {}", SDL_GetError());
    return 1;
  }
  canvas_ = Canvas::Window("Ragdoll Rider");
  if (!canvas_) {
    SDL_Quit();
    return 1;
  }
  events_ = std::make_unique<WindowEvents>(*engine_, KeyBindings::Load());
  // Leaving a page is the phone's pause: the game saves before it goes.
  host::WatchVisibility([this](bool visible) {
    if (engine_) engine_->SendApplicationPause(!visible);
  });
  host::RunFrames([this] { return WindowFrame(); }, [this] { EndWindow(); });
  return context_.exitCode;
}

bool GameApp::WindowFrame() {
  if (!events_->Pump()) return false;
  // A headless run drawn as it plays (in a page) steps the virtual clock one
  // frame per display frame, so it ends as the same run without a window does.
  if (context_.headless) {
    if (HeadlessRunOver()) return false;
    VirtualFrame();
  } else {
    if (Finished()) return false;
    engine_->Tick();
    bootWrites_.reset();
  }
  canvas_->Render(*engine_);
  page_.Update(*engine_);
  if (context_.options.Has("first-frame")) {
    std::cout << StartupCost().dump() << std::endl;
    return false;
  }
  return true;
}

void GameApp::EndWindow() {
  engine_->SendApplicationQuit();
  if (context_.headless)
    PrintResult(framesRun_);
  else if (context_.resultLine)
    PrintResult(0);
  events_.reset();
  engine_.reset();
  // A run the page played keeps its last frame under the page's offer (with
  // its renderer gone the canvas went black); the page ends with its tab.
  if (context_.headless && host::HeadlessRunsDraw()) return;
  canvas_.reset();
  SDL_Quit();
}

}  // namespace app
