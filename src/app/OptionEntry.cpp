/*
 * Looks options up in a caller's table, checks the text given for one against the kind its entry
 * declares, and lays the table out as help. CheckOptionValue picks the check by kind and hands
 * numbers and paths to helpers that return a finished message. An empty string means "good" all
 * the way up. Path checks touch the real file system at the moment of the call.
 */
#include "app/OptionEntry.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "platform/compat/Charconv.h"
#include "platform/content/Language.h"
#include "platform/net/HttpClient.h"

namespace app {
namespace {

bool IsNumber(OptionValue v) {
  return v == OptionValue::Number || v == OptionValue::WholeNumber;
}

// The entry's own wording wins; without one, the phrase is built from the kind and the two bounds.
std::string Need(const OptionEntry& option) {
  if (!option.need.empty()) return std::string(option.need);
  return fmt::format("{} from {} to {}",
                     option.value == OptionValue::WholeNumber ? "a whole number" : "a number",
                     option.lowest, option.highest);
}

std::string CheckNumber(const OptionEntry& option, const std::string& text) {
  double v = 0;
  auto [end, ec] = compat::from_chars(text.data(), text.data() + text.size(), v);
  // The end test refuses trailing characters, so "12x" fails although 12 was read. Both bounds are
  // inclusive, and a whole number is judged by value: 3.0 passes, 3.5 does not.
  bool good = ec == std::errc() && end == text.data() + text.size() && std::isfinite(v) &&
              v >= option.lowest && v <= option.highest &&
              (option.value != OptionValue::WholeNumber || std::floor(v) == v);
  if (good) return {};
  return fmt::format("--{} needs {}, got {}", option.name, Need(option), text);
}

// Opened without blocking: a FIFO without a writer would wait forever.
std::string Unreadable(const std::string& path) {
  int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::string("cannot be read: ") + std::strerror(errno);
  struct stat info {};
  // Asking the open descriptor describes the very file that was opened; a folder opens read-only
  // without an error and is turned away here.
  bool regular = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  close(fd);
  return regular ? std::string() : "is not a regular file";
}

// A file that is missing is made and removed again, so the run that would
// write it at its end finds out now.
std::string Unwritable(const std::string& path) {
  struct stat info {};
  bool existed = stat(path.c_str(), &info) == 0;
  if (existed && !S_ISREG(info.st_mode)) return "is not a regular file";
  // Without O_TRUNC an existing file keeps its content. O_EXCL makes the open fail if the name has
  // appeared since stat, so the unlink below is reached only for a file created here.
  int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | (existed ? 0 : O_CREAT | O_EXCL),
                0644);
  if (fd < 0) return std::string("cannot be written: ") + std::strerror(errno);
  close(fd);
  if (!existed) unlink(path.c_str());
  return {};
}

std::string CheckFile(const OptionEntry& option, const std::string& path) {
  std::string problem;
  std::error_code ec;
  switch (option.value) {
    case OptionValue::ReadFile:
      problem = Unreadable(path);
      break;
    case OptionValue::WriteFile:
      problem = Unwritable(path);
      break;
    case OptionValue::Folder:
      // The error_code overload turns a failed lookup into false instead of an exception.
      if (!std::filesystem::is_directory(path, ec)) problem = "is not a folder";
      break;
    default:
      // UrlOrFile is checked here. The URL test comes first, so a URL is not opened as a path.
      if (!net::HttpClient::IsHttpUrl(path) && !Unreadable(path).empty())
        problem = "is neither an http(s) URL nor a regular file";
      break;
  }
  return problem.empty() ? problem : fmt::format("--{}: \"{}\" {}", option.name, path, problem);
}

}  // namespace

const OptionEntry* FindOption(std::span<const OptionEntry> table, std::string_view name) {
  // Names match exactly, and the first of two equal names wins. The pointer leads into the
  // caller's table and lives only as long as it.
  auto it = std::find_if(table.begin(), table.end(),
                         [&](const OptionEntry& option) { return option.name == name; });
  return it == table.end() ? nullptr : &*it;
}

std::string CheckOptionValue(const OptionEntry& option, const std::string& value) {
  switch (option.value) {
    case OptionValue::None:
    case OptionValue::Text:
      return {};
    case OptionValue::Number:
    case OptionValue::WholeNumber:
      return CheckNumber(option, value);
    case OptionValue::YesNo:
      if (value == "yes" || value == "no") return {};
      return fmt::format("--{} needs yes or no, got {}", option.name, value);
    case OptionValue::Language:
      // The message below spells the codes out, so it has to change together with kLanguages.
      for (content::Language l : content::kLanguages)
        if (value == content::LanguageCode(l)) return {};
      return fmt::format("--{} needs zh or en, got {}", option.name, value);
    default:
      return CheckFile(option, value);
  }
}

std::string OptionHelp(std::span<const OptionEntry> table) {
  std::string out;
  for (const OptionEntry& option : table) {
    std::string name = "--" + std::string(option.name);
    if (!option.placeholder.empty())
      name += option.optional ? fmt::format(" [{}]", option.placeholder)
                              : fmt::format(" {}", option.placeholder);
    std::string range =
        IsNumber(option.value) ? fmt::format(" ({} to {})", option.lowest, option.highest) : "";
    // The name column is padded to 30 characters; a longer name is not cut but pushes its help to
    // the right.
    out += fmt::format("  {:<30} {}{}\n", name, option.help, range);
  }
  return out;
}

}  // namespace app
