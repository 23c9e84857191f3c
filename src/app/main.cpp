/*
 * Registers the components, parses the options, then lets each one-off mode answer before the game
 * itself starts.
 */
#include "app/AppComponents.h"
#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "app/MapMode.h"
#include "app/TiledProjectMode.h"
#include "platform/engine/Log.h"
#include "platform/host/Host.h"

int main(int argc, char** argv) {
  // Comes first because the Tiled project is built from the global component registry.
  RegisterAllComponents();
  using Unknown = app::AppOptions::Unknown;
  app::AppOptions options =
      app::AppOptions::Parse(argc, argv, app::GameOptions(),
                             host::ArgumentsFromAnAddress() ? Unknown::Ignore : Unknown::Refuse);
  for (const std::string& name : options.ignored())
    engine::Log::Warningf("the address's parameter \"{}\" is not the game's: passed over", name);
  // A mode returns a negative code when it was not asked for; 0 or more, success included, ends
  // the program here.
  if (int code = app::AnswerWithoutRunning(options); code >= 0) return code;
  if (int code = app::MapMode::ValidateAssetsIfAsked(options); code >= 0) return code;
  if (int code = app::TiledProjectMode::WriteIfAsked(options); code >= 0) return code;
  return app::GameApp::Main(std::move(options));
}
