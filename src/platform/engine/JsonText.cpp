#include "platform/engine/JsonText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

struct TooDeep {};

std::string WithoutLibraryTag(std::string what) {
  // "[json.exception.parse_error.101] parse error at line 1, ..." -> "parse error at ..."
  if (size_t end = what.find("] "); what.rfind("[json.", 0) == 0 && end != std::string::npos)
    what = what.substr(end + 2);
  return what;
}

// Closes the descriptor on every way out.
struct FileDescriptor {
  int fd = -1;
  ~FileDescriptor() {
    if (fd >= 0) close(fd);
  }
};

// Whether lists and objects nest deeper than `maxDepth` anywhere outside strings. Up to the
// first syntax error this counts as the parser does, so where it says no, the parser would
// never have gone that deep either.
bool NestsDeeper(std::string_view text, int maxDepth) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > maxDepth) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

}  // namespace

std::optional<nlohmann::json> ParseJsonText(std::string_view text, std::string& error,
                                            int maxDepth) {
  using Event = nlohmann::json::parse_event_t;
  // The parser itself keeps its own stack; stopping it at the limit keeps a
  // deep document from ever reaching the recursive code after it. A parser
  // with a callback costs time that grows with the square of a list's length,
  // so only a document that may be too deep is read with one.
  auto guard = [maxDepth](int depth, Event event, nlohmann::json&) {
    if ((event == Event::object_start || event == Event::array_start) && depth >= maxDepth)
      throw TooDeep{};
    return true;
  };
  try {
    if (!NestsDeeper(text, maxDepth)) return nlohmann::json::parse(text.begin(), text.end());
    return nlohmann::json::parse(text.begin(), text.end(), guard);
  } catch (const TooDeep&) {
    error = "nested deeper than " + std::to_string(maxDepth) + " levels";
  } catch (const nlohmann::json::exception& e) {
    error = WithoutLibraryTag(e.what());
  }
  return std::nullopt;
}

std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::string& error,
                                           size_t maxBytes) {
  // Non-blocking open: a FIFO without a writer would otherwise wait forever.
  FileDescriptor file{open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  struct stat info {};
  if (file.fd < 0 || fstat(file.fd, &info) != 0) {
    error = std::string("cannot be read: ") + std::strerror(errno);
    return std::nullopt;
  }
  if (!S_ISREG(info.st_mode)) {
    error = "is not a regular file";
    return std::nullopt;
  }
  std::string text;
  char buffer[65536];
  for (;;) {
    ssize_t got = read(file.fd, buffer, sizeof buffer);
    if (got == 0) return text;
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error = std::string("cannot be read: ") + std::strerror(errno);
      return std::nullopt;
    }
    text.append(buffer, static_cast<size_t>(got));
    if (text.size() > maxBytes) {
      error = "holds more than " + std::to_string(maxBytes) + " bytes";
      return std::nullopt;
    }
  }
}

std::optional<nlohmann::json> ReadJsonFileText(const std::filesystem::path& path,
                                               std::string& error, int maxDepth) {
  std::optional<std::string> text = ReadRegularFile(path, error);
  return text ? ParseJsonText(*text, error, maxDepth) : std::nullopt;
}

}  // namespace engine
