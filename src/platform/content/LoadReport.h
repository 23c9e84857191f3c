#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace content {

/// The problems found while loading one file, each a line of the form
/// `file: object (id, name): field: problem` (or `file: map: field: problem`
/// for the map's own settings, `file: element (path): field: problem` for
/// an element of a screen, `file: problem` for the file as a whole).
class LoadReport {
 public:
  explicit LoadReport(std::string file) : file_(std::move(file)) {}

  /// A problem of one object; an id below 0 stands for the map itself.
  void Object(int id, std::string_view name, std::string_view field, std::string_view problem);
  void Map(std::string_view field, std::string_view problem);
  /// A problem of one element of a screen, named by its path ("PanelHome/btnPlay").
  void Element(std::string_view path, std::string_view field, std::string_view problem);
  void File(std::string_view problem);
  /// Takes over the lines of a file this one depends on (a template).
  void Append(const LoadReport& other);

  const std::string& file() const { return file_; }
  const std::vector<std::string>& errors() const { return errors_; }
  bool ok() const { return errors_.empty(); }

 private:
  std::string file_;
  std::vector<std::string> errors_;
};

}  // namespace content
