/*
 * Finds an OptionSpec by name, validates the text given for it, and formats a table of them for
 * the help screen. The spec's value kind steers everything: CheckOptionValue branches on it, then
 * CheckNumber or CheckFile branches again for the finer cases. Problems travel back as complete
 * messages that name the option, and an empty string stands for no problem.
 */
#include "app/OptionSpec.h"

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
#include "platform/net/HttpClient.h"

namespace app {
namespace {

bool IsNumber(OptionValue v) {
  return v == OptionValue::Number || v == OptionValue::WholeNumber;
}

// Text set in the spec replaces the generated range, which otherwise names the kind and both
// limits.
std::string Need(const OptionSpec& spec) {
  if (!spec.need.empty()) return std::string(spec.need);
  return fmt::format("{} from {} to {}",
                     spec.value == OptionValue::WholeNumber ? "a whole number" : "a number",
                     spec.lowest, spec.highest);
}

std::string CheckNumber(const OptionSpec& spec, const std::string& text) {
  double v = 0;
  auto [end, ec] = compat::from_chars(text.data(), text.data() + text.size(), v);
  // All conditions must hold: parsing succeeded, it used the whole text (so "5 " with a trailing
  // space fails), the result is neither infinite nor NaN, and it lies within the limits, which are
  // themselves allowed. floor(v) == v lets 4.0 through as whole but not 4.5.
  bool good = ec == std::errc() && end == text.data() + text.size() && std::isfinite(v) &&
              v >= spec.lowest && v <= spec.highest &&
              (spec.value != OptionValue::WholeNumber || std::floor(v) == v);
  if (good) return {};
  return fmt::format("--{} needs {}, got {}", spec.name, Need(spec), text);
}

// Opened without blocking: a FIFO without a writer would wait forever.
std::string Unreadable(const std::string& path) {
  int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::string("cannot be read: ") + std::strerror(errno);
  struct stat info {};
  // The type is read from the descriptor rather than the path, so it belongs to the file just
  // opened. The descriptor is closed on either result.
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
  // An existing file is opened without being created or truncated, so the probe leaves its content
  // alone. A missing one is created exclusively, which also fails when its folder does not exist.
  int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | (existed ? 0 : O_CREAT | O_EXCL),
                0644);
  if (fd < 0) return std::string("cannot be written: ") + std::strerror(errno);
  close(fd);
  if (!existed) unlink(path.c_str());
  return {};
}

std::string CheckFile(const OptionSpec& spec, const std::string& path) {
  std::string problem;
  std::error_code ec;
  switch (spec.value) {
    case OptionValue::ReadFile:
      problem = Unreadable(path);
      break;
    case OptionValue::WriteFile:
      problem = Unwritable(path);
      break;
    case OptionValue::Folder:
      // Passing ec keeps is_directory from throwing; an error simply counts as not a folder.
      if (!std::filesystem::is_directory(path, ec)) problem = "is not a folder";
      break;
    default:
      // For a UrlOrFile value, Unreadable's own reason is dropped in favour of one message that
      // covers both accepted forms.
      if (!net::HttpClient::IsHttpUrl(path) && !Unreadable(path).empty())
        problem = "is neither an http(s) URL nor a regular file";
      break;
  }
  return problem.empty() ? problem : fmt::format("--{}: \"{}\" {}", spec.name, path, problem);
}

}  // namespace

const OptionSpec* FindOption(std::span<const OptionSpec> table, std::string_view name) {
  // The comparison is exact, so the name must come without its "--". The result points into the
  // table's storage, not to a copy.
  auto it = std::find_if(table.begin(), table.end(),
                         [&](const OptionSpec& spec) { return spec.name == name; });
  return it == table.end() ? nullptr : &*it;
}

std::string CheckOptionValue(const OptionSpec& spec, const std::string& value) {
  switch (spec.value) {
    case OptionValue::None:
    case OptionValue::Text:
      return {};
    case OptionValue::Number:
    case OptionValue::WholeNumber:
      return CheckNumber(spec, value);
    case OptionValue::YesNo:
      if (value == "yes" || value == "no") return {};
      return fmt::format("--{} needs yes or no, got {}", spec.name, value);
    default:
      return CheckFile(spec, value);
  }
}

std::string OptionHelp(std::span<const OptionSpec> table) {
  std::string out;
  for (const OptionSpec& spec : table) {
    std::string name = "--" + std::string(spec.name);
    // Square brackets mark a value that may be left out; a flag has no placeholder and shows its
    // bare name.
    if (!spec.placeholder.empty())
      name += spec.optional ? fmt::format(" [{}]", spec.placeholder)
                            : fmt::format(" {}", spec.placeholder);
    std::string range =
        IsNumber(spec.value) ? fmt::format(" ({} to {})", spec.lowest, spec.highest) : "";
    out += fmt::format("  {:<30} {}{}\n", name, spec.help, range);
  }
  return out;
}

}  // namespace app
