/*
 * Registers the component classes first, then offers the arguments to two command-line modes; a
 * code of 0 or more ends the run, a negative one lets the game start.
 */
#include "app/AppComponents.h"
#include "app/GameApp.h"
#include "app/MapMode.h"
#include "app/TiledProjectMode.h"

int main(int argc, char** argv) {
  RegisterAllComponents();
  if (int code = app::MapMode::ValidateAssetsIfAsked(argc, argv); code >= 0) return code;
  if (int code = app::TiledProjectMode::WriteIfAsked(argc, argv); code >= 0) return code;
  return app::GameApp::Main(argc, argv);
}
