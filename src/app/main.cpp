#include "app/AppComponents.h"
#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "app/MapMode.h"
#include "app/TiledProjectMode.h"

int main(int argc, char** argv) {
  RegisterAllComponents();
  app::AppOptions options = app::AppOptions::Parse(argc, argv);
  if (int code = app::AnswerWithoutRunning(options); code >= 0) return code;
  if (int code = app::MapMode::ValidateAssetsIfAsked(options); code >= 0) return code;
  if (int code = app::TiledProjectMode::WriteIfAsked(options); code >= 0) return code;
  return app::GameApp::Main(std::move(options));
}
