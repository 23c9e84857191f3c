#include "app/GameApp.h"

#include <SDL.h>
#include <fmt/format.h>

#include <iostream>

#include "ads/AddAds.h"
#include "app/AdsOptions.h"
#include "app/Canvas.h"
#include "app/DeviceOptions.h"
#include "app/GameScene.h"
#include "app/NotificationLine.h"
#include "app/WindowEvents.h"
#include "platform/engine/Log.h"
#include "platform/host/Host.h"
#include "platform/sdk/SdkRegistry.h"
#include "platform/store/SaveStore.h"
#include "platform/systems/StandardSystems.h"
#include "services/AddServices.h"

namespace app {
namespace {
constexpr double kFrame = 1.0 / 60.0;
}  // namespace

int GameApp::Main(int argc, const char* const* argv) {
  GameApp app(AppOptions::Parse(argc, argv));
  return app.Run();
}

GameApp::GameApp(AppOptions options) {
  context_.options = std::move(options);
  context_.headless = context_.options.Has("headless");
  context_.dataDir = ResolveDataDir(context_.options);
  context_.assetsDir = ResolveAssetsDir(context_.options);
}

int GameApp::Run() {
  engine::Log::OpenFile(context_.dataDir + "/game.log");
  std::string error;
  context_.options.GetNumber("seconds", &error);
  if (!error.empty()) {
    engine::Log::Error(error);
    return 2;
  }
  bool virtualTime = context_.headless || context_.options.Has("screenshot") ||
                     context_.options.Has("list-notifications");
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
  if (!InstallDevice(*engine_, context_, error)) {
    engine::Log::Error(error);
    return 2;
  }
  if (!StartServices()) return 1;
  engine_->scenes().Register("Game", [this](engine::Engine& e) { BuildGameScene(e, context_); });
  BuildGameScene(*engine_, context_);
  if (context_.exitCode != 0) return context_.exitCode;
  if (context_.options.Has("list-notifications")) return ListNotifications();
  if (context_.options.Has("screenshot")) return RunScreenshot();
  if (context_.headless && !host::HeadlessRunsDraw()) return RunHeadless();
  return RunWindow();
}

bool GameApp::StartServices() {
  // The services object outlives scene switches and reads its cache from the
  // save store, so both come before the first scene.
  store::SaveStore::Open(context_.dataDir);
  services::ServicesConfig config;
  config.assetsDir = context_.assetsDir;
  config.dataDir = context_.dataDir;
  config.remoteConfigSource = context_.options.Get("remote-config");
  config.deepLink = context_.options.Get("deep-link");
  config.trackingEndpoint = context_.options.Get("tracking-endpoint");
  config.caFile = context_.options.Get("ca-file");
  config.openedFromNotification = context_.options.Get("open-from-notification");
  if (!services::AddServices(*engine_, config)) return false;
  std::vector<std::string> errors;
  std::optional<ads::AdsConfig> ads = AdsConfigFor(context_, errors);
  for (const std::string& e : errors) engine::Log::Error(e);
  if (!ads) return false;
  ads::AddAds(*engine_, *ads);
  return true;
}

long GameApp::StepVirtual(double seconds) {
  auto& clock = static_cast<engine::VirtualClock&>(*clock_);
  long frames = static_cast<long>(seconds * 60.0 + 0.5);
  long done = 0;
  for (; done < frames; ++done) {
    if (context_.finished && context_.finished()) break;
    clock.Advance(kFrame);
    engine_->Tick();
  }
  return done;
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

long GameApp::HeadlessFrames() const {
  double seconds = context_.options.GetNumber("seconds").value_or(context_.defaultSeconds);
  return static_cast<long>(seconds * 60.0 + 0.5);
}

int GameApp::RunHeadless() {
  long frames =
      StepVirtual(context_.options.GetNumber("seconds").value_or(context_.defaultSeconds));
  engine_->SendApplicationQuit();
  PrintResult(frames);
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
  std::string path = context_.options.GetOr("screenshot", "screenshot.png");
  // At least one frame, so every component has started and drawn once.
  long frames = StepVirtual(context_.options.GetNumber("seconds").value_or(0.0));
  if (frames == 0) frames = StepVirtual(kFrame);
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
  events_ = std::make_unique<WindowEvents>(*engine_);
  // Leaving a page is the phone's pause: the game saves before it goes.
  host::WatchVisibility([this](bool visible) {
    if (engine_) engine_->SendApplicationPause(!visible);
  });
  // A headless run drawn as it plays (in a page) steps the virtual clock one
  // frame per display frame, so it ends as the same run without a window does.
  long limit = context_.headless ? HeadlessFrames() : -1;
  host::RunFrames([this, limit] { return WindowFrame(limit); }, [this] { EndWindow(); });
  return context_.exitCode;
}

bool GameApp::WindowFrame(long limit) {
  if (!events_->Pump() || (context_.finished && context_.finished())) return false;
  if (limit >= 0) {
    if (framesRun_ >= limit) return false;
    static_cast<engine::VirtualClock&>(*clock_).Advance(kFrame);
    ++framesRun_;
  }
  engine_->Tick();
  canvas_->Render(*engine_);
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
  canvas_.reset();
  SDL_Quit();
}

}  // namespace app
