/*
 * Walks the object trees under the engine's roots, keeps the texts that can be seen, and writes
 * each as one JSON object with its path, wording, canvas rectangle and laid-out width.
 */
#include "app/TextDump.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <vector>

#include "app/ScriptTarget.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/TextLayout.h"

namespace app {

bool WriteShownTexts(engine::Engine& engine, const std::string& path) {
  std::ofstream out(path, std::ios::trunc);
  if (!out) return false;
  std::vector<ui::Text*> texts;
  for (const auto& root : engine.roots()) root->GetComponentsInChildren(texts);
  for (ui::Text* t : texts) {
    const std::string& shown = t->Shown();
    // Transparency is judged by the label's own alpha; IsShown decides for the object it sits on.
    if (shown.empty() || t->color.a <= 0 || !t->enabled() || !IsShown(t->gameObject())) continue;
    render::Rect r = t->gameObject().GetComponent<ui::RectTransform>()->CanvasBounds();
    nlohmann::ordered_json line{{"element", textlayout::ElementPath(t->gameObject())},
                                {"text", shown},
                                {"rect", {r.x, r.y, r.w, r.h}},
                                {"width", textlayout::Lay(*t, shown).width}};
    // A label holding invalid UTF-8 gets replacement characters here; the default handler would
    // throw.
    out << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
  }
  // Flushing first brings errors in still-buffered lines into the result.
  return static_cast<bool>(out.flush());
}

}  // namespace app
