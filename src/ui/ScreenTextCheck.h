#pragma once

#include <string>

namespace content {
class LoadReport;
}
namespace engine {
class GameObject;
}

/// The asset check of a screen's texts in every language: each text's id
/// (and each id it declares code may put there) is in every string table,
/// and each text, laid out with the real font, fits its rectangle, after
/// shrinking where the screen allows it:
/// `file: PanelHome/btnPlay/Label: text overflows by 12 px (en: "...")`.
namespace ScreenTextCheck {

void Check(engine::GameObject& screen, const std::string& assetsDir, content::LoadReport& report);

}  // namespace ScreenTextCheck
