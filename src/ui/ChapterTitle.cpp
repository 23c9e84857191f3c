/*
 * Finds a chapter's title by its text key: 3 becomes "chapter.3" and gives that entry's text,
 * while 6 matches no entry and gives "第 6 章".
 */
#include "ui/ChapterTitle.h"

#include <fmt/format.h>

#include <string_view>

namespace {
struct KeyedText {
  std::string_view key;
  std::string_view text;
};

constexpr KeyedText kTitles[] = {
    {"chapter.1", "第一章 草原初骑"}, {"chapter.2", "第二章 峡谷弹簧"},
    {"chapter.3", "第三章 城市机关"}, {"chapter.4", "第四章 黄昏隧道"},
    {"chapter.5", "第五章 雪原终极"},
};
}  // namespace

std::string ChapterTitle(int chapter) {
  std::string key = fmt::format("chapter.{}", chapter);
  for (const KeyedText& t : kTitles)
    if (t.key == key) return std::string(t.text);
  return fmt::format("第 {} 章", chapter);
}
